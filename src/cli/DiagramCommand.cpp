#include "DiagramCommand.h"
#include "CommandBasics.h"

#include "core/base/LocalFiles.h"
#include "core/files/Document.h"
#include "core/house/ImageFiles.h"
#include "core/stats/DiagramData.h"
#include "core/stats/DiagramPainter.h"
#include "core/stats/StatsData.h"

#include <cstdio>

namespace {} // namespace

int diagramCommand(const QString& file, const QString& out, Prompts& prompts)
{
    CTALVStatsDoc document;
    if (!openGameFile(document, file, prompts))
        return ExitStatus::CannotRead;
    const CStatsData stats(document.game());
    const DocumentFields& fields = document.fields();
    // A new diagram window's choice: the teams, both of them.
    const Diagram::DiagramData data =
        Diagram::ofGame(document.game(), stats, Diagram::Choice{}, fields.Dark, fields.Light);
    // The failure message (5030) goes to standard error through the prompts.
    return Diagram::renderImage(ImageFiles::withDefaultExtension(out), data,
                                Diagram::Colours::of(fields), prompts)
               ? ExitStatus::Ok
               : ExitStatus::CannotWrite;
}
