/*
 * Edits the games folder, the backup folder and the autosave interval. load reads the stored
 * folders and keeps copies of them. check compares the resolved edited folders with the resolved
 * loaded ones and tests only those that changed, offering to create missing ones. write stores the
 * resolved folders and the interval, and apply hands the interval to the active game.
 */
#include "SavePage.h"

#include "core/base/Prompts.h"
#include "core/base/SettingsKeys.h"
#include "core/base/UserFolders.h"
#include "core/files/Document.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

QString SavePage::defaultGamesFolder()
{
    return UserFolders::gamesFolder();
}

QString SavePage::defaultBackupFolder() const
{
    // Built on the edited games folder: a games field "Club" gives the user's games folder with
    // Club, a separator, Backup and a separator appended.
    return UserFolders::withTrailingSeparator(resolved(gamesFolder_, defaultGamesFolder()) +
                                              QStringLiteral("Backup"));
}

QString SavePage::resolved(const QString& folder, const QString& fallback)
{
    const QString trimmed = folder.trimmed();
    if (trimmed.isEmpty())
        return UserFolders::withTrailingSeparator(fallback);
    // A relative folder is appended to the user's games folder, not to the edited games field.
    if (QDir::isRelativePath(trimmed))
        return UserFolders::withTrailingSeparator(UserFolders::gamesFolder() + trimmed);
    return UserFolders::withTrailingSeparator(trimmed);
}

SavePage::AutoSave SavePage::choiceOf(int interval)
{
    if (interval < 1)
        return AutoSave::Off;
    if (interval == 4)
        return AutoSave::Interval4;
    if (interval == 16)
        return AutoSave::Interval16;
    // So 2 or 8 fall back to the first button, while 0 or -5 turn autosave off.
    return AutoSave::Interval1;
}

void SavePage::load(const PreferencesTarget&)
{
    gamesFolder_ = UserFolders::withTrailingSeparator(Settings::read(Key::Setup::Path));
    const QString backup = Settings::read(Key::Setup::BackupPath);
    // An empty stored backup folder shows the default built from the games folder just read.
    backupFolder_ =
        backup.isEmpty() ? defaultBackupFolder() : UserFolders::withTrailingSeparator(backup);
    // The loaded values are kept so check tests only folders the user changed.
    loadedGames_ = gamesFolder_;
    loadedBackup_ = backupFolder_;
    autoSave_ = choiceOf(Settings::read(Key::Preferences::AutoSaveIntervall));
}

bool SavePage::checkFolder(const QString& folder, Prompts& prompts) const
{
    // Without the trailing separator, or a file would not be found at all.
    const QFileInfo info(QDir::cleanPath(QDir::fromNativeSeparators(folder)));
    if (info.exists() && !info.isDir()) {
        prompts.message(QCoreApplication::translate("SavePage", "%1 is not a folder.")
                            .arg(QDir::toNativeSeparators(folder)),
                        Prompts::Icon::Error);
        return false;
    }
    if (!info.exists()) {
        if (!prompts.askYesNo(
                QCoreApplication::translate("SavePage", "The folder %1 does not exist. Create it?")
                    .arg(QDir::toNativeSeparators(folder))))
            return false;
        if (!QDir().mkpath(folder)) {
            prompts.message(
                QCoreApplication::translate("SavePage", "The folder %1 could not be created.")
                    .arg(QDir::toNativeSeparators(folder)),
                Prompts::Icon::Error);
            return false;
        }
    }
    // Opening the probe proves a file can be created there; the temporary file is removed again
    // when the probe goes out of scope.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("write-test-XXXXXX")));
    if (!probe.open()) {
        prompts.message(
            QCoreApplication::translate("SavePage", "No file can be written in the folder %1.")
                .arg(QDir::toNativeSeparators(folder)),
            Prompts::Icon::Error);
        return false;
    }
    return true;
}

bool SavePage::check(Prompts& prompts)
{
    const QString games = resolved(gamesFolder_, defaultGamesFolder());
    // Both sides are resolved, so an empty field and the default it stands for compare equal and
    // are not tested.
    if (games != resolved(loadedGames_, defaultGamesFolder()) && !checkFolder(games, prompts))
        return false;
    const QString backup = resolved(backupFolder_, defaultBackupFolder());
    if (backup != resolved(loadedBackup_, defaultBackupFolder()) && !checkFolder(backup, prompts))
        return false;
    return true;
}

void SavePage::write()
{
    // The backup default follows the games folder as it is written.
    const QString backup = resolved(backupFolder_, defaultBackupFolder());
    Settings::write(Key::Setup::Path, resolved(gamesFolder_, defaultGamesFolder()));
    Settings::write(Key::Setup::BackupPath, backup);
    Settings::write(Key::Preferences::AutoSaveIntervall, int(autoSave_));
}

void SavePage::apply(const PreferencesTarget& target)
{
    if (CTALVStatsDoc* doc = target.document) {
        // The document takes the button's interval number, 0 when autosave is off.
        doc->AutoSaveIntervall = int(autoSave_);
        Q_EMIT doc->viewsToRefresh();
    }
}
