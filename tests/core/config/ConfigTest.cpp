/*
 * Checks CConfig, the registry of categories, events, teams, players, sessions, sheets and
 * statisticians kept in a binary file. The tests cover where the file lies under the folder
 * settings, the default set written on a first run, default team names and codes, resets, the
 * exact binary form, failed and damaged reads, and saves that fail part-way. ConfigTest loads the
 * English texts and points ConfigPath at its own temporary folder before each test, so Load and
 * Save use TALVStats.config there. Round trips compare whole configurations with == after toBytes
 * and fromBytes, or after Save and a fresh Load.
 */
#include "core/config/Config.h"
#include "core/config/ConfigExchange.h"

#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"
#include "core/base/UserFolders.h"
#include "core/files/BinaryReader.h"
#include "core/files/BinaryWriter.h"

#include "support/FileSizeLimit.h"
#include "support/TestSettings.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace {

// Returns empty bytes when the file cannot be opened.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // On failure, ASSERT leaves only this helper, not the calling test.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

// English texts; the registry lives in its own folder.
class ConfigTest : public SettingsTest
{
protected:
    void SetUp() override
    {
        // The base fixture's setup runs first. The texts must be loaded before Load builds the
        // default names checked below, such as Competition and My Team.
        SettingsTest::SetUp();
        loadLanguage(QStringLiteral("ENG"));
        Settings::write(Key::Setup::ConfigPath, folder_.path());
    }
    QString filePath() const { return folder_.path() + QStringLiteral("/TALVStats.config"); }

    QTemporaryDir folder_;
};

// A relative ConfigPath or Path lies inside the user's games folder, as the
// games' paths do: the configuration file never depends on the folder the
// program was started in.
TEST_F(ConfigTest, ARelativeFolderSettingLiesInsideTheGamesFolder)
{
    QTemporaryDir home, workingFolder;
    const QByteArray previousHome = qgetenv("HOME");
    // HOME and the working folder both move to fresh temporary folders. The scope guard restores
    // them even when an ASSERT ends the test early.
    qputenv("HOME", QFile::encodeName(home.path()));
    const QString previousFolder = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(workingFolder.path()));
    const auto restore = qScopeGuard([&] {
        QDir::setCurrent(previousFolder);
        qputenv("HOME", previousHome);
    });
    const QString games = UserFolders::gamesFolder();
    ASSERT_TRUE(games.startsWith(home.path())) << games.toStdString();
    const QString sep = QDir::separator();
    const QString own = folder_.path();

    // A relative ConfigPath lies under the games folder, and an empty one falls back to Path,
    // relative or absolute. An absolute ConfigPath is used as it stands and wins over Path.
    const struct
    {
        QString configPath, path;
        QString folder; // where the file goes
    } cases[] = {
        {"Registry", "", games + "Registry" + sep},
        {"Registry/2026", "Games", games + "Registry/2026" + sep},
        {"", "Games", games + "Games" + sep},
        {"", own, own + sep},
        {own, "Games", own + sep},
    };
    for (const auto& c : cases) {
        Settings::write(Key::Setup::ConfigPath, c.configPath);
        Settings::write(Key::Setup::Path, c.path);
        const QString path = CConfig::filePath();
        EXPECT_EQ(path.toStdString(), (c.folder + QStringLiteral("TALVStats.config")).toStdString())
            << c.configPath.toStdString() << "|" << c.path.toStdString();
        // filePath also creates the folder it returns.
        EXPECT_TRUE(QDir(c.folder).exists()) << c.folder.toStdString();
    }
    // Nothing was made in the working folder, so no relative path was resolved against it.
    EXPECT_TRUE(QDir(workingFolder.path()).isEmpty());
}

TEST_F(ConfigTest, FirstRunWritesTheDefaultSet)
{
    CConfig config;
    // Starts as "stale" so the test shows that a successful Load clears the problem rather than
    // leaving it.
    QString problem = QStringLiteral("stale");
    config.Load({}, &problem);
    EXPECT_TRUE(problem.isEmpty());
    EXPECT_TRUE(config.enabled);
    EXPECT_EQ(config.path, filePath());
    ASSERT_TRUE(QFile::exists(filePath()));

    // The default set is one category with three events, each with two teams of five players.
    ASSERT_EQ(config.categories.size(), 1u);
    const CConfigCategory& category = config.categories[0];
    EXPECT_EQ(category.id, 1);
    EXPECT_EQ(category.name, QStringLiteral("Competition"));
    EXPECT_EQ(category.note, QStringLiteral("Created automatically"));
    ASSERT_EQ(category.events.size(), 3u);
    const char* eventNames[] = {"Round robin", "Play-offs", "Final"};
    for (int e = 0; e < 3; ++e) {
        const CConfigEvent& event = category.events[std::size_t(e)];
        EXPECT_EQ(event.id, e + 1);
        EXPECT_EQ(event.name, QLatin1String(eventNames[e]));
        ASSERT_EQ(event.teams.size(), 2u);
        for (int t = 0; t < 2; ++t) {
            // My Team keeps the id of the team it was built as.
            EXPECT_EQ(event.teams[std::size_t(t)].id, e == 0 && t == 0 ? 1 : t);
            EXPECT_EQ(event.teams[std::size_t(t)].players.size(), 5u);
        }
    }
    const CConfigTeam* myTeam = config.myTeam();
    ASSERT_TRUE(myTeam);
    EXPECT_EQ(myTeam->name, QStringLiteral("My Team (own team)"));
    EXPECT_EQ(myTeam->code, QStringLiteral("MYm"));
    const CConfigTeam& second = category.events[0].teams[1];
    EXPECT_EQ(second.name, QStringLiteral("Team 2"));
    EXPECT_EQ(second.code, QStringLiteral("TE2"));
    EXPECT_EQ(second.note, QStringLiteral("Created automatically"));

    // There are nine sessions and eight sheets, each numbered from 1, and no statisticians.
    ASSERT_EQ(config.sessions.size(), 9u);
    EXPECT_EQ(config.sessions[8].id, 9);
    EXPECT_EQ(config.sessions[8].name, QStringLiteral("Session 9"));
    ASSERT_EQ(config.sheets.size(), 8u);
    EXPECT_EQ(config.sheets[0].id, 1);
    EXPECT_EQ(config.sheets[0].name, QStringLiteral("Sheet 1"));
    EXPECT_TRUE(config.statisticians.empty());

    CConfig again;
    again.Load();
    // A second Load reads back the file the first one wrote and must give an equal configuration.
    EXPECT_EQ(again, config);
}

TEST_F(ConfigTest, FirstRunOnAFreshAccountMakesTheWholeFolderPath)
{
    // The application-data folder itself may not exist yet.
    const QString nested = folder_.path() + QStringLiteral("/share/HAVRIK/");
    Settings::write(Key::Setup::ConfigPath, nested);
    CConfig config;
    config.Load();
    EXPECT_TRUE(QFile::exists(nested + QStringLiteral("TALVStats.config")));
}

TEST_F(ConfigTest, DefaultTeamPlayers)
{
    struct Case
    {
        int mixedDoubles;
        const char* labels[5];
    };
    // With MixedDoubles set, the third and fourth players are labelled B and A; the other labels
    // stay numbered.
    const Case cases[] = {
        {0, {"Player 1", "Player 2", "Player 3", "Player 4", "Player 5"}},
        {1, {"Player 1", "Player 2", "Player B", "Player A", "Player 5"}},
    };
    // Player ids run 4, 3, 2, 1, 5 while the numbers run 1 to 5, so the fourth player, the only
    // skip, has id 1.
    const qint32 ids[] = {4, 3, 2, 1, 5};
    for (const Case& c : cases) {
        Settings::write(Key::Options::MixedDoubles, c.mixedDoubles);
        const CConfigTeam team = CConfig::DefaultTeam(QStringLiteral("Bern"));
        EXPECT_EQ(team.id, 1);
        EXPECT_EQ(team.code, QStringLiteral("BEn"));
        ASSERT_EQ(team.players.size(), 5u);
        for (std::size_t k = 0; k < 5; ++k) {
            const CConfigPlayer& player = team.players[k];
            // Each name starts with the team code and a space: Bern gives BEn, so the first player
            // is "BEn Player 1".
            EXPECT_EQ(player.name, QStringLiteral("BEn ") + QLatin1String(c.labels[k]));
            EXPECT_EQ(player.id, ids[k]);
            EXPECT_EQ(player.number, qint16(k + 1));
            EXPECT_EQ(player.skip, k == 3 ? 1 : 0);
            EXPECT_TRUE(player.note.isEmpty());
        }
    }
}

TEST_F(ConfigTest, DefaultTeamCodes)
{
    // The code is the first two characters in capitals followed by the last one in lower case. So
    // "bern a" gives BE plus a, "x" gives X plus x, and an empty name gives an empty code.
    const std::pair<const char*, const char*> cases[] = {
        {"x", "Xx"}, {"ab", "ABb"}, {"My Team", "MYm"}, {"", ""}, {"bern a", "BEa"}};
    for (const auto& [name, code] : cases)
        EXPECT_EQ(CConfig::DefaultTeamCode(QLatin1String(name)), QLatin1String(code)) << name;
}

TEST_F(ConfigTest, ResetKeepsOrDropsMyTeam)
{
    CConfig config;
    config.Load();
    CConfigTeam* myTeam = config.myTeam();
    myTeam->players[0].name = QStringLiteral("Anna");
    // A statistician is added so the reset can be seen to clear the list.
    config.statisticians.push_back({});

    // A reset without an argument keeps My Team, its edited players included, and rebuilds the
    // rest.
    config.ResetToDefaults();
    ASSERT_TRUE(config.myTeam());
    // A name that already has the suffix gets it a second time.
    EXPECT_EQ(config.myTeam()->name, QStringLiteral("My Team (own team) (own team)"));
    EXPECT_EQ(config.myTeam()->players[0].name, QStringLiteral("Anna"));
    EXPECT_TRUE(config.statisticians.empty());

    // With true, My Team is dropped and the first team is named Team 1. This reset also writes the
    // file, which reads back equal.
    config.ResetToDefaults(true);
    EXPECT_EQ(config.myTeam()->name, QStringLiteral("Team 1"));
    CConfig saved;
    ASSERT_TRUE(saved.fromBytes(readAll(filePath())));
    EXPECT_EQ(saved, config);
}

TEST_F(ConfigTest, BinaryFormOfOneRecordOfEachKind)
{
    CConfig config;
    CConfigPlayer player;
    player.id = 2;
    player.name = QStringLiteral("A");
    player.number = -1;
    player.skip = 1;
    CConfigTeam team;
    team.id = 3;
    team.code = QStringLiteral("B");
    team.players = {player};
    CConfigEvent event;
    event.id = 4;
    event.teams = {team};
    CConfigCategory category;
    category.id = 5;
    category.name = QStringLiteral("\u00e9");
    category.note = QStringLiteral("n");
    category.events = {event};
    config.categories = {category};
    config.sheets = {CConfigBase{6, QStringLiteral("S"), {}}};

    // Counts take two bytes and ids four, little-endian. A string is ff fe ff, then one length
    // byte counting UTF-16 units, then the units little-endian, so é is e9 00 and an empty string
    // is ff fe ff 00. A player's number of -1 takes two bytes, ffff, and the skip flag four.
    const QByteArray expected = QByteArray::fromHex("0100" // categories
                                                    "05000000"
                                                    "fffeff01e900"
                                                    "fffeff016e00"
                                                    "0100" // category, events
                                                    "04000000"
                                                    "fffeff00"
                                                    "fffeff00"
                                                    "0100" // event, teams
                                                    "03000000"
                                                    "fffeff00"
                                                    "fffeff00"
                                                    "fffeff014200"
                                                    "0100" // team, code, players
                                                    "02000000"
                                                    "fffeff014100"
                                                    "fffeff00"
                                                    "ffff"
                                                    "01000000" // player
                                                    "0000"     // sessions
                                                    "0100"
                                                    "06000000"
                                                    "fffeff015300"
                                                    "fffeff00" // sheets
                                                    "0000");   // statisticians
    // Comparing as hex makes a failure show the differing bytes readably.
    EXPECT_EQ(config.toBytes().toHex(), expected.toHex());
    CConfig read;
    ASSERT_TRUE(read.fromBytes(expected));
    EXPECT_EQ(read, config);
}

TEST_F(ConfigTest, ReadsEightBitStrings)
{
    // One session named "Caf\xe9" in the 8-bit form, id 1.
    const QByteArray bytes = QByteArray::fromHex("0000"
                                                 "0100"
                                                 "01000000"
                                                 "04436166e9"
                                                 "00"
                                                 "0000"
                                                 "0000");
    // A string without the ff fe ff marker is a length byte followed by single bytes: here 04,
    // then four bytes, with 0xE9 read as é.
    CConfig config;
    ASSERT_TRUE(config.fromBytes(bytes));
    ASSERT_EQ(config.sessions.size(), 1u);
    EXPECT_EQ(config.sessions[0].name, QStringLiteral("Caf\u00e9"));
}

TEST_F(ConfigTest, LongListsTakeTheEscapedCount)
{
    const struct
    {
        quint32 records;
        const char* countBytes;
    } cases[] = {{65534, "feff"}, {65535, "ffffffff0000"}, {70000, "ffff70110100"}};
    for (const auto& c : cases) {
        CConfig config;
        // Only the last record is named, so the comparison also checks that record after the long
        // run of empty ones.
        config.statisticians.resize(c.records);
        config.statisticians.back().name = QStringLiteral("last");
        const QByteArray bytes = config.toBytes();
        const QByteArray count = QByteArray::fromHex(c.countBytes);
        // The statisticians' count starts at offset 6, after the two-byte counts of categories,
        // sessions and sheets, all zero here.
        EXPECT_EQ(bytes.mid(6, count.size()).toHex(), count.toHex()) << c.records;
        CConfig read;
        ASSERT_TRUE(read.fromBytes(bytes)) << c.records;
        EXPECT_EQ(read, config);
    }
}

TEST_F(ConfigTest, ShortOrOverCountedBytesFailAndChangeNothing)
{
    CConfig config;
    config.Load();
    const CConfig before = config;
    const QByteArray whole = config.toBytes();
    // The cases are empty input, the whole data cut by one byte or to 40 bytes, and an escaped
    // count of 0xFFFFFFFF categories. The last is one category with one event and one team whose
    // escaped player count is 0x00010000, that is 65536, with no bytes after it.
    const QByteArray cases[] = {
        {},
        whole.left(whole.size() - 1),
        whole.left(40),
        // 0xFFFFFFFF categories in six bytes: refused before anything is made.
        QByteArray::fromHex("ffffffffffff"),
        // A player count far beyond what is left.
        QByteArray::fromHex("0100"
                            "01000000"
                            "00"
                            "00"
                            "0100"
                            "01000000"
                            "00"
                            "00"
                            "0100"
                            "01000000"
                            "00"
                            "00"
                            "00"
                            "ffff00000100"),
    };
    for (const QByteArray& bytes : cases) {
        // Each failed read must leave config equal to its earlier state, however far the read got
        // before failing.
        EXPECT_FALSE(config.fromBytes(bytes)) << bytes.toHex().constData();
        EXPECT_EQ(config, before);
    }
}

TEST_F(ConfigTest, SaveWritesEverythingAndFailsWithoutAFolder)
{
    CConfig config;
    config.Load();
    config.statisticians.push_back({1, QStringLiteral("Eva"), QStringLiteral("coach")});
    // Save writes to the path that Load set, and a new Load must see the added statistician.
    ASSERT_TRUE(config.Save());
    CConfig again;
    again.Load();
    EXPECT_EQ(again, config);

    // Save does not create missing folders, unlike filePath, and it also fails with an empty path.
    config.path = folder_.path() + QStringLiteral("/missing/folder/TALVStats.config");
    EXPECT_FALSE(config.Save());
    config.path.clear();
    EXPECT_FALSE(config.Save());
}

// A disk that fills while the registry or an export is written: the save
// fails, the registry file stays as it was and no cut export is left.
TEST_F(ConfigTest, AFullDiskKeepsTheRegistryFileAndLeavesNoCutExport)
{
    CConfig config;
    config.Load();
    ASSERT_TRUE(config.Save());
    const QByteArray before = readAll(filePath());
    ASSERT_GT(before.size(), 200);
    config.statisticians.push_back({1, QStringLiteral("Eva"), QStringLiteral("coach")});
    const QString exported = folder_.path() + QStringLiteral("/export.config");
    {
        // The limit is half the size of the file, so each write stops part-way through.
        const FileSizeLimit full(rlim_t(before.size() / 2));
        EXPECT_FALSE(config.Save());
        EXPECT_FALSE(ConfigExchange::Export(config, 0, exported));
    }
    // The registry file keeps its earlier bytes and no partial export remains. With the limit
    // gone, both writes succeed.
    EXPECT_EQ(readAll(filePath()), before);
    EXPECT_FALSE(QFile::exists(exported));
    EXPECT_TRUE(config.Save());
    EXPECT_TRUE(ConfigExchange::Export(config, 0, exported));
}

TEST_F(ConfigTest, DamagedFileIsKeptBesideTheDefaults)
{
    CConfig config;
    config.Load();
    config.statisticians.push_back({1, QStringLiteral("Eva"), {}});
    // The return value of Save is not checked here; the bytes read back are what the damaged
    // copies are cut from.
    config.Save();
    const QByteArray good = readAll(filePath());
    // One copy loses its last three bytes. The other is four 0xFF bytes: an escape with only two
    // of its four count bytes after it.
    const QByteArray damaged[] = {good.left(good.size() - 3), QByteArray::fromHex("ffffffff")};

    writeAll(filePath(), damaged[0]);
    QString problem;
    CConfig loaded;
    loaded.Load({}, &problem);
    // Load keeps the damaged bytes as TALVStats.config.unreadable and names that copy in the
    // problem. It then loads the defaults and writes them to the file.
    EXPECT_TRUE(problem.contains(QStringLiteral("TALVStats.config.unreadable")))
        << problem.toStdString();
    EXPECT_EQ(readAll(filePath() + QStringLiteral(".unreadable")), damaged[0]);
    EXPECT_TRUE(loaded.statisticians.empty());
    EXPECT_EQ(loaded.myTeam()->name, QStringLiteral("My Team (own team)"));
    EXPECT_EQ(readAll(filePath()), loaded.toBytes());

    // A second damaged file does not replace the first copy.
    writeAll(filePath(), damaged[1]);
    loaded.Load({}, &problem);
    EXPECT_FALSE(problem.isEmpty());
    EXPECT_EQ(readAll(filePath() + QStringLiteral(".unreadable")), damaged[0]);
    // The second copy takes the next name, .unreadable-2.
    EXPECT_EQ(readAll(filePath() + QStringLiteral(".unreadable-2")), damaged[1]);
}

TEST_F(ConfigTest, DisabledRegistryLeavesTheFileAlone)
{
    // The file holds no categories, sessions or sheets, and one statistician, id 7, named E with
    // an empty note.
    const QByteArray mine = QByteArray::fromHex("0000"
                                                "0000"
                                                "0000"
                                                "0100"
                                                "07000000"
                                                "fffeff014500"
                                                "fffeff00");
    writeAll(filePath(), mine);
    // Config set to 0 disables the registry. The file stays untouched, and the configuration holds
    // one category and no statisticians rather than the file's contents.
    Settings::write(Key::Setup::Config, 0);
    CConfig config;
    config.Load();
    EXPECT_FALSE(config.enabled);
    EXPECT_EQ(config.categories.size(), 1u);
    EXPECT_TRUE(config.statisticians.empty());
    EXPECT_EQ(readAll(filePath()), mine);

    // Once the registry is enabled again, the same file is read and its one statistician appears.
    Settings::write(Key::Setup::Config, 1);
    config.Load();
    ASSERT_EQ(config.statisticians.size(), 1u);
    EXPECT_EQ(config.statisticians[0].name, QStringLiteral("E"));
}

TEST_F(ConfigTest, FilePathFollowsTheSettings)
{
    QTemporaryDir other;
    const QString games = other.path() + QStringLiteral("/games");
    const QString config = other.path() + QStringLiteral("/config");
    struct Case
    {
        QString configPath, path, activeFolder, fileName, expected;
    };
    // ConfigPath comes first, with or without a trailing slash, and ConfigFilename replaces the
    // default name. Without ConfigPath, Path is used, then the folder passed to filePath; with
    // none of them, filePath gives the bare file name.
    const Case cases[] = {
        {config, games, {}, {}, config + QStringLiteral("/TALVStats.config")},
        {config + QStringLiteral("/"),
         {},
         {},
         QStringLiteral("mine.cfg"),
         config + QStringLiteral("/mine.cfg")},
        {{}, games, {}, {}, games + QStringLiteral("/TALVStats.config")},
        {{}, {}, other.path(), {}, other.path() + QStringLiteral("/TALVStats.config")},
        {{}, {}, {}, {}, QStringLiteral("TALVStats.config")},
    };
    for (const Case& c : cases) {
        Settings::write(Key::Setup::ConfigPath, c.configPath);
        Settings::write(Key::Setup::Path, c.path);
        // The name setting is removed rather than written empty, so the default name applies.
        if (c.fileName.isEmpty())
            Settings::remove(QStringLiteral("Setup"), QStringLiteral("ConfigFilename"));
        else
            Settings::write(Key::Setup::ConfigFilename, c.fileName);
        EXPECT_EQ(CConfig::filePath(c.activeFolder), c.expected);
        // section with 0 and -2 drops the last slash-separated part, leaving the folder. For the
        // bare file name that is empty, so nothing is checked.
        const QString folder = c.expected.section(QLatin1Char('/'), 0, -2);
        if (!folder.isEmpty()) {
            EXPECT_TRUE(QDir(folder).exists()) << folder.toStdString();
        }
    }
}
