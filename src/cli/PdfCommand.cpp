/*
 * Chooses the paper, opens the game file and writes the coach's report as a PDF through
 * writeWholePdf. The report is named after the input file's complete base name, so "game.v2.cus"
 * gives "game.v2".
 */
#include "PdfCommand.h"
#include "CommandBasics.h"

#include "core/files/Document.h"
#include "core/print/CoachReport.h"

#include <QFileInfo>

int pdfCommand(const QString& file, const QString& out, const QString& paper, Prompts& prompts)
{
    CoachReport::Paper size = CoachReport::defaultPaper();
    // Checked before the file is opened, so a bad paper is a usage error even for an unreadable
    // file. Names match without case, and an empty name keeps defaultPaper's choice.
    if (paper.compare(QLatin1String("a4"), Qt::CaseInsensitive) == 0) {
        size = CoachReport::Paper::A4;
    } else if (paper.compare(QLatin1String("letter"), Qt::CaseInsensitive) == 0) {
        size = CoachReport::Paper::Letter;
    } else if (!paper.isEmpty()) {
        printError(QStringLiteral("talvstats-cli pdf: the paper must be a4 or letter."));
        return ExitStatus::Usage;
    }
    CTALVStatsDoc document;
    if (!openGameFile(document, file, prompts))
        return ExitStatus::CannotRead;
    QByteArray pages;
    {
        // The report's words in the language of the program.
        const WindowTextsInstalled windowTexts;
        pages = CoachReport::pdf(document.game(), document.fields(),
                                 QFileInfo(file).completeBaseName(), size);
    }
    return writeWholePdf(out, pages, QStringLiteral("the report"));
}
