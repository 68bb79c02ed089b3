/*
 * Collects the pieces every command-line command shares. Errors go to standard error in the local
 * file-name encoding, and opening a game prints the file and the reason when it fails. Saving a
 * whole PDF maps an empty or failed save to CannotWrite. A scoped guard installs the window-text
 * translator of the selected language and removes it when it ends.
 */
#include "CommandBasics.h"

#include "core/app/LanguageModule.h"
#include "core/base/LocalFiles.h"
#include "core/base/ProgramFolder.h"
#include "core/base/WholeFile.h"
#include "core/files/Document.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

void printError(const QString& text)
{
    // The text is encoded with the local file-name encoding, so names come out as the bytes they
    // were given as, and each message ends in one newline.
    std::fprintf(stderr, "%s\n", LocalFiles::encodeName(text).constData());
}

bool openGameFile(CTALVStatsDoc& document, const QString& path, Prompts& prompts)
{
    QString error;
    if (document.OpenDocument(path, prompts, &error))
        return true;
    printError(path + QStringLiteral(": ") + error);
    return false;
}

int writeWholePdf(const QString& out, const QByteArray& pages, const QString& what)
{
    // Empty pages mean the PDF could not be made, so nothing is saved and any earlier file at out
    // is left alone.
    if (pages.isEmpty()) {
        printError(out + QStringLiteral(": ") + what + QStringLiteral(" cannot be made."));
        return ExitStatus::CannotWrite;
    }
    const WholeFile::Result written = WholeFile::save(out, pages);
    if (!written.ok()) {
        printError(out + QStringLiteral(": the PDF cannot be written: ") + written.reason);
        return ExitStatus::CannotWrite;
    }
    return ExitStatus::Ok;
}

WindowTextsInstalled::WindowTextsInstalled()
{
    const QString code = LanguageModule::selectCode();
    const QString texts = ProgramFolder::locate(QStringLiteral("TALVStatsUI_%1.qm").arg(code));
    // The checks short-circuit: the translator is loaded and installed only when the language is
    // available and its .qm file exists. installed_ records whether the destructor must remove it.
    installed_ = LanguageModule::isAvailable(code) && QFileInfo::exists(texts) &&
                 translator_.load(texts) && QCoreApplication::installTranslator(&translator_);
}

WindowTextsInstalled::~WindowTextsInstalled()
{
    // The translator is removed only when it was installed, so a failed constructor leaves the
    // application's translators as they were.
    if (installed_)
        QCoreApplication::removeTranslator(&translator_);
}
