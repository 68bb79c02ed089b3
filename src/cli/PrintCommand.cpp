#include "PrintCommand.h"
#include "CommandBasics.h"

#include "core/app/LanguageModule.h"
#include "core/base/LocalFiles.h"
#include "core/base/ProgramFolder.h"
#include "core/base/WholeFile.h"
#include "core/files/Document.h"
#include "core/print/ScoreSheet.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTranslator>

#include <cstdio>

namespace {} // namespace

int printCommand(const QString& file, const QString& out, Prompts& prompts)
{
    CTALVStatsDoc document;
    if (!openGameFile(document, file, prompts))
        return ExitStatus::CannotRead;
    // The sheet's words without a number come with the window texts of the
    // language in force, as the program prints them.
    QTranslator windowTexts;
    const QString code = LanguageModule::selectCode();
    const QString texts = ProgramFolder::locate(QStringLiteral("TALVStatsUI_%1.qm").arg(code));
    if (LanguageModule::isAvailable(code) && QFileInfo::exists(texts) && windowTexts.load(texts))
        QCoreApplication::installTranslator(&windowTexts);

    const QByteArray pages = ScoreSheet::pdf(document.game(), document.fields());
    QCoreApplication::removeTranslator(&windowTexts);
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
