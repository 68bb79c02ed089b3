#include "PrintCommand.h"
#include "CommandBasics.h"

#include "core/files/Document.h"
#include "core/print/ScoreSheet.h"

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
    return writeWholePdf(out, pages, QStringLiteral("the pages"));
}
