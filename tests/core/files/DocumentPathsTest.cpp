/*
 * Checks how DocumentPaths turns game names and the Setup/Path and Setup/BackupPath settings into
 * file names and folder paths. Each test writes settings through the SettingsTest fixture, builds
 * names with the names() helper and compares the result with a path assembled by hand. fileName
 * and folderLevel are checked as string functions. newDocumentPath must not create folders, while
 * derivedPath must create the competition and event folders it returns.
 */
#include "core/files/DocumentPaths.h"
#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"
#include "core/base/UserFolders.h"

#include "support/TestSettings.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>

using DocumentPaths::Replacements;

class DocumentPathsTest : public SettingsTest
{
protected:
    // Session, sheet and teams are fixed, so every expected file name ends in
    // Session1-SheetB-SUI-CAN; pass -1 as competitionId to leave out the competition folder.
    DocumentPaths::GameNames names(const QString& competition, const QString& event,
                                   qint16 competitionId = 3) const
    {
        return {competitionId,
                competition,
                event,
                QStringLiteral("Session 1"),
                QStringLiteral("Sheet B"),
                QStringLiteral("SUI"),
                QStringLiteral("CAN")};
    }
    QTemporaryDir games_;
};

TEST_F(DocumentPathsTest, FileNameFromSessionSheetAndTeams)
{
    struct Case
    {
        const char *session, *sheet, *team1, *team2;
        Replacements replacements;
        const char* expected;
    };
    // With Replacements::All, Round Robin 3 becomes RR3, Tie-breaker becomes TB and Tie-break 2
    // becomes TB2, and spaces are dropped. NewDocument only drops spaces, giving Tie-break2. Tie
    // Break is not shortened. Slashes, backslashes and apostrophes vanish, so A/B gives AB and x\y
    // gives xy.
    const Case cases[] = {
        {"Session 1", "Sheet B", "SUI", "CAN", Replacements::All, "Session1-SheetB-SUI-CAN"},
        {"Round Robin 3", "A", "SUI", "CAN", Replacements::All, "RR3-A-SUI-CAN"},
        {"Tie-breaker", "A", "B", "C", Replacements::All, "TB-A-B-C"},
        {"Tie-break 2", "A", "B", "C", Replacements::All, "TB2-A-B-C"},
        {"Tie-break 2", "A", "B", "C", Replacements::NewDocument, "Tie-break2-A-B-C"},
        {"Tie Break", "A", "B", "C", Replacements::All, "TieBreak-A-B-C"},
        {"Women's Curling", "A/B", "O'N", "x\\y", Replacements::All, "Women--AB-ON-xy"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DocumentPaths::fileName(QString::fromUtf8(c.session), QString::fromUtf8(c.sheet),
                                          QString::fromUtf8(c.team1), QString::fromUtf8(c.team2),
                                          c.replacements),
                  QString::fromUtf8(c.expected))
            << c.session;
}

TEST_F(DocumentPathsTest, NamesNeverLeadOutOfTheGamesFolder)
{
    struct Case
    {
        const char* name;
        const char* level;
    };
    // folderLevel keeps a name to one folder level: ../../etc gives etc and a/../b gives a b. Tabs
    // and newlines are dropped, and a name that is only .. or / becomes empty.
    const Case cases[] = {{"WCC 2026", "WCC 2026"}, {"../../etc", "etc"}, {"..", ""},
                          {"a/../b", "a b"},        {"x\ty\n", "xy"},     {"/", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(DocumentPaths::folderLevel(QString::fromUtf8(c.name)), QString::fromUtf8(c.level))
            << c.name;
}

TEST_F(DocumentPathsTest, NewDocumentPathUnderSetupPath)
{
    Settings::write(Key::Setup::Path, games_.path());
    const QString sep = QDir::separator();
    EXPECT_EQ(DocumentPaths::newDocumentPath(names(QStringLiteral("WCC"), QStringLiteral("Men"))),
              games_.path() + sep + "WCC" + sep + "Men" + sep + "Session1-SheetB-SUI-CAN");
    // No competition id: no competition folder; nothing is created yet.
    EXPECT_EQ(
        DocumentPaths::newDocumentPath(names(QStringLiteral("WCC"), QStringLiteral("Men"), -1)),
        games_.path() + sep + "Men" + sep + "Session1-SheetB-SUI-CAN");
    EXPECT_FALSE(QDir(games_.filePath(QStringLiteral("Men"))).exists());

    // An empty Setup/Path falls back to UserFolders::gamesFolder(). Only the prefix is compared
    // because that folder depends on the environment.
    Settings::write(Key::Setup::Path, QString());
    EXPECT_TRUE(DocumentPaths::newDocumentPath(names({}, QStringLiteral("Men")))
                    .startsWith(UserFolders::gamesFolder()));
}

TEST_F(DocumentPathsTest, FinishedGameGoesToTheBackupFolderAndFoldersAreMade)
{
    Settings::write(Key::Setup::Path, games_.filePath(QStringLiteral("games")));
    Settings::write(Key::Setup::BackupPath, games_.filePath(QStringLiteral("backup")));
    // The competition ../WCC is cut down to WCC, so both paths stay below their folders. The event
    // keeps its space as a folder name. The folders are not made beforehand, so the exists checks
    // show that derivedPath made them.
    const auto game = names(QStringLiteral("../WCC"), QStringLiteral("Tie Break"));
    const QString inPlay = DocumentPaths::derivedPath(game, 6);
    EXPECT_EQ(inPlay,
              QDir::toNativeSeparators(games_.filePath(QStringLiteral("games/WCC/Tie Break/"
                                                                      "Session1-SheetB-SUI-CAN"))));
    EXPECT_TRUE(QDir(games_.filePath(QStringLiteral("games/WCC/Tie Break"))).exists());
    const QString finished = DocumentPaths::derivedPath(game, 8);
    EXPECT_TRUE(finished.startsWith(games_.filePath(QStringLiteral("backup/WCC/"))));
    EXPECT_TRUE(QDir(games_.filePath(QStringLiteral("backup/WCC/Tie Break"))).exists());
}

TEST_F(DocumentPathsTest, ADerivedPathIsNeverRelative)
{
    // This test's documents folder: derived paths make their folders.
    const QByteArray home = qgetenv("HOME");
    // With HOME pointed at the temporary folder, gamesFolder() resolves inside it, so the folders
    // made below are removed with it. The scope guard restores HOME even when an ASSERT leaves the
    // test early.
    qputenv("HOME", QFile::encodeName(games_.path()));
    const auto restore = qScopeGuard([&] { qputenv("HOME", home); });
    const QString base = UserFolders::gamesFolder();
    ASSERT_TRUE(base.startsWith(games_.path())) << base.toStdString();
    const QString own = games_.filePath(QStringLiteral("own"));
    const QString sep = QDir::separator();

    // An empty path uses base, which already ends in a separator. A relative path such as season
    // is resolved below base, and the absolute own folder is used as is. Of these states only 8
    // and 9 use the backup setting, which becomes base plus Backup when empty. State 7 keeps
    // Setup/Path even with a backup folder set.
    const struct
    {
        const char* path;   // Setup/Path; "*" for the folder own
        const char* backup; // Setup/BackupPath
        int state;
        QString folder; // where the competition and event folders go
    } cases[] = {
        {"", "", 7, base},
        {"*", "", 7, own + sep},
        {"", "", 3, base},
        {"", "", 6, base},
        {"", "", 8, base + "Backup" + sep},
        {"season", "", 6, base + "season" + sep},
        {"season", "old", 7, base + "season" + sep},
        {"", "old", 8, base + "old" + sep},
        {"", "old", 9, base + "old" + sep},
    };
    const auto game = names(QStringLiteral("WCC"), QStringLiteral("Men"));
    for (const auto& c : cases) {
        const std::string label =
            std::string(c.path) + "|" + c.backup + "|" + std::to_string(c.state);
        Settings::write(Key::Setup::Path, QLatin1String(c.path) == QLatin1String("*")
                                              ? own
                                              : QString::fromUtf8(c.path));
        Settings::write(Key::Setup::BackupPath, QString::fromUtf8(c.backup));
        const QString derived = DocumentPaths::derivedPath(game, c.state);
        EXPECT_EQ(derived, c.folder + "WCC" + sep + "Men" + sep + "Session1-SheetB-SUI-CAN")
            << label;
        EXPECT_TRUE(QDir::isAbsolutePath(derived)) << label;
        EXPECT_TRUE(QDir(c.folder + "WCC" + sep + "Men").exists()) << label;
    }
    // newDocumentPath resolves a relative Setup/Path against the same base as derivedPath.
    Settings::write(Key::Setup::Path, QStringLiteral("season"));
    EXPECT_EQ(DocumentPaths::newDocumentPath(game),
              base + "season" + sep + "WCC" + sep + "Men" + sep + "Session1-SheetB-SUI-CAN");
}
