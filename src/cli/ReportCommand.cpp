/*
 * Opens a game file, builds its statistics and the report for the chosen view. It then prints the
 * report's exported text to standard output, either every row or only the visible rows.
 */
#include "ReportCommand.h"
#include "CommandBasics.h"

#include "core/base/LocalFiles.h"
#include "core/files/Document.h"
#include "core/stats/StatsData.h"
#include "core/stats/StatsReport.h"

#include <cstdio>

namespace {} // namespace

int reportCommand(const QString& file, int view, bool visible, Prompts& prompts)
{
    // Checked before the file is opened, so an out-of-range view never reads the file.
    if (view < 0 || view >= CStatsReport::ViewCount) {
        std::fprintf(stderr, "talvstats-cli: the view must be 0 to 3.\n");
        return ExitStatus::Usage;
    }
    CTALVStatsDoc document;
    if (!openGameFile(document, file, prompts))
        return ExitStatus::CannotRead;
    const CStatsData stats(document.game());
    CStatsReport report(stats, ReportSubject::ofGame(document.game()));
    report.setView(view);
    const QByteArray text = report.exportText(visible).toUtf8();
    std::fwrite(text.constData(), 1, std::size_t(text.size()), stdout);
    return ExitStatus::Ok;
}
