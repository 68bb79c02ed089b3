#include "PrintCommand.h"
#include "CommandBasics.h"

#include "core/base/LocalFiles.h"
#include "core/base/WholeFile.h"
#include "core/files/Document.h"
#include "core/print/ScoreSheet.h"

#include <cstdio>

namespace {} // namespace

int printCommand(const QString& file, const QString& out, Prompts& prompts)
{
    CTALVStatsDoc document;
    if (!openGameFile(document, file, prompts))
        return ExitStatus::CannotRead;
    QByteArray pages;
    {
        // The sheet's words without a number, as the program prints them.
        const WindowTextsInstalled windowTexts;
        pages = ScoreSheet::pdf(document.game(), document.fields());
    }
    if (pages.isEmpty()) {
        printError(out + QStringLiteral(": the pages cannot be made."));
        return ExitStatus::CannotWrite;
    }
    const WholeFile::Result written = WholeFile::save(out, pages);
    if (!written.ok()) {
        printError(out + QStringLiteral(": the PDF cannot be written: ") + written.reason);
        return ExitStatus::CannotWrite;
    }
    return ExitStatus::Ok;
}
