/*
 * Tests a tournament that adds saved game files one at a time into combined statistics for one
 * followed team. Helpers save games either through a document or directly with writeGameFile. A
 * scripted questions object answers which side to follow, confirms the first game's players and
 * maps later players, and it records every question it gets. The tests check that a side is found
 * by team name, that players are remapped to first-game indices, that cancelled or unreadable
 * files are skipped, and how the game count enables the diagram. They also check the names given
 * for the report, and that reading files only for their statistics gives the same totals, report
 * text and scratch document as opening each file whole.
 */
#include "core/stats/Tournament.h"
#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"
#include "core/base/Texts.h"
#include "core/files/Document.h"
#include "core/files/DocumentJson.h"
#include "core/files/GameFile.h"
#include "core/stats/StatsReport.h"

#include "support/ScriptedPrompts.h"
#include "support/TestSettings.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Answers the tournament's questions from a script and notes what was asked.
class ScriptedQuestions : public TournamentQuestions
{
public:
    // Answers for chooseSide, used front to back; once the list is empty every further question
    // gets -1.
    QList<int> sides;
    std::optional<PlayerNames> firstPlayers; // nothing: keep the names offered
    bool cancelFirstPlayers = false;
    std::optional<CStatsData::PlayerMap> mapAnswer; // nothing: the proposal
    int sideQuestions = 0;
    QStringList knownNames;
    QStringList askedTeams; // the first team of each game asked about
    QList<CStatsData::PlayerMap> proposals;

    // Counts each call and records the known name and the file's first team, so tests can check
    // how often a side was asked for and about which game.
    int chooseSide(const CGame& game, const QString& known) override
    {
        ++sideQuestions;
        knownNames.append(known);
        askedTeams.append(game.Teams[0].Text);
        return sides.isEmpty() ? -1 : sides.takeFirst();
    }
    std::optional<PlayerNames> confirmFirstGamePlayers(const PlayerNames& names,
                                                       const QStringList&) override
    {
        // Cancelling takes priority over any scripted firstPlayers.
        if (cancelFirstPlayers)
            return std::nullopt;
        // Without scripted names the offered names are accepted unchanged.
        return firstPlayers ? *firstPlayers : names;
    }
    std::optional<CStatsData::PlayerMap> mapPlayers(const PlayerNames&, const PlayerNames&,
                                                    const CStatsData::PlayerMap& proposal,
                                                    bool) override
    {
        // Every proposal is kept, so a test can compare what the tournament proposed before the
        // scripted answer replaces it.
        proposals.append(proposal);
        // Without a scripted mapAnswer the tournament's own proposal is accepted as it is.
        return mapAnswer ? mapAnswer : std::optional(proposal);
    }
};

// A small CIS file: the first two stones of a game.
QByteArray cisFile()
{
    // 42 zero bytes open the file.
    QByteArray bytes(42, '\0');                     // the header's words
    bytes += QByteArray("\x00\x00\x00\x01\x00", 5); // last stone: end 0, order 1
    // Each text is written with a one-byte length prefix, so "Bern" becomes the byte 4 followed by
    // its four letters.
    for (const QByteArray& text : {QByteArray("Bern"), QByteArray("x"), QByteArray("\nDATA:\n")})
        bytes += char(text.size()) + text;
    bytes += QByteArray("\x00\x02\x01\x01\x00", 5); // end 0, 2 : 1, first thrower word
    // Two stone records, each 6 bytes followed by 68 zero bytes.
    for (int k = 0; k < 2; ++k) {
        bytes += QByteArray("\x02\x01\x03\x00\x01", 5) + 'c'; // task, handle, points, comment
        bytes += QByteArray(17 * 4, '\0');                    // positions
    }
    return bytes;
}

// Every figure of an accumulator that is not zero, and its per-game numbers.
QStringList figures(const CStatsData& stats)
{
    // The first line holds the accumulator-wide values, so a difference there shows even when
    // every per-team figure matches.
    QStringList out = {QStringLiteral("%1 %2 %3 %4")
                           .arg(stats.highestIndex())
                           .arg(stats.endIndexSum())
                           .arg(stats.splitEnd())
                           .arg(stats.showsCountsOnly())};
    for (int team = 0; team < 2; ++team) {
        for (int index = 0; index < CStatsData::IndexCount; ++index)
            out.append(QStringLiteral("score %1 %2: %3")
                           .arg(team)
                           .arg(index)
                           .arg(stats.teamScore(team, index)));
        // The slot loop includes WholeTeam itself, so the whole-team figures are compared as well.
        for (int slot = 0; slot <= CStatsData::WholeTeam; ++slot) {
            for (int index = 0; index < CStatsData::IndexCount; ++index)
                out.append(QStringLiteral("%1 %2 end %3: %4")
                               .arg(team)
                               .arg(slot)
                               .arg(index)
                               .arg(stats.GetEndPercent(team, slot, index, true)));
            // Codes 0 to 999 are scanned and only non-zero pairs are listed, so two accumulators
            // compare equal exactly when their lists match line by line.
            for (int code = 0; code < 1000; ++code) {
                const int count = stats.GetCount(team, slot, code);
                const int sum = stats.GetPointSum(team, slot, code);
                if (count != 0 || sum != 0)
                    out.append(QStringLiteral("%1 %2 %3: %4 %5")
                                   .arg(team)
                                   .arg(slot)
                                   .arg(code)
                                   .arg(count)
                                   .arg(sum));
            }
        }
    }
    return out;
}

// The document as its views and the report see it: the document block, the
// game with all twenty ends, the position and the document's own state.
QString documentState(const CTALVStatsDoc& document)
{
    // A copy, so changing RecordEnd leaves the document untouched.
    CGame game = document.game();
    // Setting RecordEnd to the last end serialises every end, whatever the recording position is.
    game.RecordEnd = CGame::EndCount - 1;
    QJsonObject o = documentToJson(document.fields(), game);
    // The position is read from the document's game, not from the copy whose RecordEnd was
    // changed.
    const GamePosition p = document.game().currentPosition();
    // Position, sheet direction, review mode, path, title, caption and the modified flag are
    // joined, so two documents compare equal only if all of them match.
    o[QStringLiteral("state")] = QStringLiteral("%1 %2 %3 %4 %5 %6 | %7 | %8 | %9 %10")
                                     .arg(p.End)
                                     .arg(p.Player)
                                     .arg(p.Stone)
                                     .arg(p.Order)
                                     .arg(document.game().SheetDirection)
                                     .arg(document.game().ReviewMode)
                                     .arg(document.path(), document.title(), document.StateCaption)
                                     .arg(document.IsModified());
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

} // namespace

class TournamentTest : public SettingsTest
{
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        // English texts, so Texts::get and error strings such as "Unexpected file format." match
        // in the tests.
        loadLanguage(QStringLiteral("ENG"));
        // The configured folder is the temporary folder, so every file the tests save lies under
        // it.
        Settings::write(Key::Setup::Path, folder_.path());
    }

    // A saved game: team names and player names as given, every stone of the
    // first end of team 1 (file order) scored with the given points.
    QString saveGame(const QString& name, const QString& team1, const QString& team2,
                     const PlayerNames& players1, int points)
    {
        CTALVStatsDoc document;
        // A new document before editing, so the game starts at its first stone.
        document.OnNewDocument();
        CGame& game = document.game();
        game.Teams[0].Text = team1;
        game.Teams[1].Text = team2;
        for (int i = 0; i < 5; ++i)
            game.Teams[0].Players[std::size_t(i)].Text = players1[std::size_t(i)];
        // Sixteen stones in turn: stones of team slot 0 get the points and the others get none,
        // and each stone is committed with state 6 before moving on.
        for (int i = 0; i < 16; ++i) {
            CStone& s = game.currentStone();
            s.Task = 0;
            s.Handle = 0;
            s.Points = game.CurrentTeamSlot() == 0 ? points : 0;
            game.SetGameState(6);
            game.NextStone();
        }
        // The end score is set explicitly, and team totals are then recomputed from the ends.
        game.Ends[0].EndScore = {2, 0}; // the total the file holds
        game.RecomputeTeamTotals();
        // Saved inside this subfolder, so fileListLine shows only the part after it, for example
        // "g1.cus".
        const QString path = folder_.filePath(QStringLiteral("HAVRIK Coach Tool/") + name);
        // The subfolder is created first because the path lies inside it.
        QDir().mkpath(QFileInfo(path).path());
        EXPECT_TRUE(document.SaveAs(path, prompts_));
        return path;
    }

    // A game of several ends with remarks, comments and tags, and shots of
    // every kind, also outside the vocabulary; recorded up to the position
    // given (an end of -1: stored without ends).
    QString saveVariedGame(const QString& name, const QString& team1, const QString& team2,
                           const PlayerNames& players1, const PlayerNames& players2,
                           bool mixedDoubles, GamePosition recorded, int state, int seed)
    {
        NewGameOptions options;
        options.MixedDoubles = mixedDoubles;
        CGame game(options);
        DocumentFields fields;
        fields.City = QStringLiteral("Füssen");
        game.Teams[0].Text = team1;
        game.Teams[1].Text = team2;
        for (int i = 0; i < 5; ++i) {
            game.Teams[0].Players[std::size_t(i)].Text = players1[std::size_t(i)];
            game.Teams[1].Players[std::size_t(i)].Text = players2[std::size_t(i)];
        }
        // With an End of -1 the loop still fills end 0.
        for (int e = 0; e <= std::max(recorded.End, 0); ++e) {
            CEnd& end = game.Ends[std::size_t(e)];
            // The seed shifts the first thrower and the scores, so files with different seeds
            // differ.
            end.FirstThrowerFlag = (e + seed) % 2;
            end.EndScore = {(e + seed) % 3, e % 2};
            for (int i = 0; i < CEnd::StoneCount; ++i) {
                CStone& s = end.Stones[std::size_t(i)];
                // n differs for every stone of a file. For seed 1, end 2, stone 3: n = 7 + 32 + 3
                // = 42, so Task = 11, Handle = -1 and Points = 5; values of -1 and high values
                // give shots outside the vocabulary.
                const int n = seed * 7 + e * 16 + i;
                s.Task = n % 15 - 1;
                s.Handle = n % 7 - 1;
                s.Points = (n * 3) % 10 - 1;
                // Every stone whose n is a multiple of 23 gets player index 127.
                if (n % 23 == 0)
                    s.PlayerIndex = 127;
                s.Remark = QStringLiteral("Remark %1").arg(n);
                s.Comment = n % 2 ? QStringLiteral("Comment on %1").arg(n) : QString();
                s.DeliveryTime = 1700000000 + n;
                s.Tags = {{1700000000 + n, 3, QStringLiteral("Draw"), QStringLiteral("Good")}};
            }
        }
        // State and recording position are set after the ends are filled.
        game.GameState = state;
        game.setRecordingPosition(recorded);
        const QString path = folder_.filePath(name);
        // Written directly into the folder's root, without prompts or a document.
        EXPECT_TRUE(writeGameFile(path, fields, game).ok);
        return path;
    }

    static PlayerNames players(const char* a, const char* b, const char* c, const char* d,
                               const char* e)
    {
        return {QLatin1String(a), QLatin1String(b), QLatin1String(c), QLatin1String(d),
                QLatin1String(e)};
    }

    // Not named after the program: the file list cuts paths at its name.
    QTemporaryDir folder_{QDir::tempPath() + QStringLiteral("/tournament-XXXXXX")};
    ScriptedPrompts prompts_;
    ScriptedQuestions questions_;
};

TEST_F(TournamentTest, TheFollowedTeamIsTeamZeroWithTheFirstGamesPlayers)
{
    const PlayerNames sui = players("Ann", "Bea", "Cleo", "Dora", "Eve");
    const QString first =
        saveGame(QStringLiteral("g1.cus"), QStringLiteral("SUI"), QStringLiteral("CAN"), sui, 4);
    // Later: SUI as team 2 of the file, Bea and Cleo exchanged.
    const QString second = saveGame(QStringLiteral("g2.cus"), QStringLiteral("SWE"),
                                    QStringLiteral("SUI"), players("a", "b", "c", "d", "e"), 0);
    {
        // The second file is reopened and saved again, so its SUI players appear in a different
        // order than in the first game.
        CTALVStatsDoc swap;
        ASSERT_TRUE(swap.OpenDocument(second, prompts_));
        CTeam& team = swap.game().Teams[1];
        const PlayerNames exchanged = players("Ann", "Cleo", "Bea", "Dora", "Eve");
        for (int i = 0; i < 5; ++i)
            team.Players[std::size_t(i)].Text = exchanged[std::size_t(i)];
        // The file's second (now Cleo) made both stones for 25 %.
        swap.game().Ends[0].Stones[10].Points = 1;
        swap.game().Ends[0].Stones[11].Points = 1;
        ASSERT_TRUE(swap.SaveAs(second, prompts_));
    }

    CTournament tournament(prompts_, questions_);
    // No game yet, so statistics are disabled.
    EXPECT_FALSE(tournament.statisticsEnabled());
    // Side 0 follows the file's first team, SUI.
    questions_.sides = {0};
    ASSERT_TRUE(tournament.addGame(first));
    EXPECT_EQ(questions_.sideQuestions, 1); // the first game always asks
    // On the first game no name is known yet, so an empty string is passed.
    EXPECT_EQ(questions_.knownNames.value(0), QString());
    EXPECT_EQ(tournament.teamName(), QStringLiteral("SUI"));
    EXPECT_EQ(tournament.referenceNames(), sui);
    EXPECT_TRUE(tournament.statisticsEnabled());
    EXPECT_FALSE(tournament.diagramEnabled());

    // In this file SUI is the second team; it is found by its name.
    ASSERT_TRUE(tournament.addGame(second));
    EXPECT_EQ(questions_.sideQuestions, 1); // found by name: no question
    // Every player's name is known, so mapPlayers is never called.
    EXPECT_TRUE(questions_.proposals.isEmpty());
    const CStatsData totals = tournament.statistics();
    // 16 = 8 stones of the followed team per game, over two games.
    EXPECT_EQ(totals.GetCount(0, 5, 0), 16);
    // The file's second (Cleo) is tallied under Cleo's first-game index 2.
    EXPECT_EQ(totals.GetCount(0, 2, 0), 4);
    // First game: Cleo's two stones with 4 points each make 8; second game: two stones with 1
    // point each make 2.
    EXPECT_EQ(totals.GetPointSum(0, 2, 0), 8 + 2);
    // The second file's end score {2, 0} belongs to SWE, so the opponents get 2 at game index 1
    // and the followed team gets 0.
    EXPECT_EQ(totals.teamScore(1, 0), 0);
    EXPECT_EQ(totals.teamScore(0, 1), 0);
    EXPECT_EQ(totals.teamScore(1, 1), 2);
    EXPECT_EQ(tournament.fileList(), (QStringList{"g1.cus", "g2.cus"}));
    // With two games added the diagram becomes available.
    EXPECT_TRUE(tournament.diagramEnabled());
}

TEST_F(TournamentTest, AnUnknownPlayerIsAskedForAndCancelledChoicesSkipTheFile)
{
    const QString first = saveGame(QStringLiteral("a.cus"), QStringLiteral("NOR"),
                                   QStringLiteral("DEN"), players("P", "Q", "R", "S", "T"), 3);
    const QString newcomer = saveGame(QStringLiteral("b.cus"), QStringLiteral("NOR"),
                                      QStringLiteral("ITA"), players("R", "Q", "X", "S", "T"), 3);
    CTournament tournament(prompts_, questions_);
    // A cancelled confirmation makes addGame fail and adds no game.
    questions_.cancelFirstPlayers = true;
    questions_.sides = {1};
    EXPECT_FALSE(tournament.addGame(first));
    EXPECT_EQ(tournament.games(), 0);
    questions_.cancelFirstPlayers = false;
    questions_.sides = {0};
    ASSERT_TRUE(tournament.addGame(first));

    // The scripted answer maps the file's third player (X) to index 7.
    questions_.mapAnswer = CStatsData::PlayerMap{2, 1, 7, 3, 4};
    ASSERT_TRUE(tournament.addGame(newcomer));
    ASSERT_EQ(questions_.proposals.size(), 1);
    // Known names keep their first-game indices (R to 2, Q to 1, S to 3, T to 4), and the unknown
    // X is proposed at its own position 2 even though R already has it.
    EXPECT_EQ(questions_.proposals[0], (CStatsData::PlayerMap{2, 1, 2, 3, 4}));
    // Index 7 chosen for player 2 counts as the alternate.
    EXPECT_EQ(tournament.statistics().GetCount(0, 4, 0), 2);

    // A missing file fails and leaves the game count at 2.
    EXPECT_FALSE(tournament.addGame(folder_.filePath(QStringLiteral("missing.cus"))));
    EXPECT_EQ(tournament.games(), 2);
    tournament.fileDialogCancelled();
    // Cancelling the file dialog shows text 5144 through the prompts.
    EXPECT_EQ(prompts_.messages.value(0), Texts::get(5144));
}

TEST_F(TournamentTest, DiagramUpToNineteenGamesStatisticsBeyond)
{
    const QString file = saveGame(QStringLiteral("x.cus"), QStringLiteral("JPN"),
                                  QStringLiteral("KOR"), players("a", "b", "c", "d", "e"), 2);
    CTournament tournament(prompts_, questions_);
    questions_.sides = {0};
    // The same file is added 21 times; the diagram is enabled only while 2 to 19 games are
    // counted.
    for (int i = 0; i < 21; ++i) {
        ASSERT_TRUE(tournament.addGame(file)); // a file chosen again is added again
        EXPECT_EQ(tournament.diagramEnabled(), i + 1 >= 2 && i + 1 <= 19) << i;
    }
    EXPECT_TRUE(tournament.statisticsEnabled());
    const CStatsData totals = tournament.statistics();
    EXPECT_EQ(totals.GetCount(0, 5, 0), 21 * 8);
    // With 21 games added, highestIndex still reports 19.
    EXPECT_EQ(totals.highestIndex(), 19);
    EXPECT_EQ(totals.GetEndPercent(0, 5, 19, true), 50);
}

TEST_F(TournamentTest, PreparedNamesForTheReport)
{
    const QString file = saveGame(QStringLiteral("y.cus"), QStringLiteral("Scotland"),
                                  QStringLiteral("Wales"), players("a", "b", "c", "d", "e"), 2);
    CTournament tournament(prompts_, questions_);
    // Side 1 follows Wales, the file's second team.
    questions_.sides = {1};
    // The confirmed names replace the first game's names; the prepared report shows them, for
    // example "F" at index 3.
    questions_.firstPlayers = players("L", "S", "T", "F", "A");
    ASSERT_TRUE(tournament.addGame(file));
    // Renames the scratch document: the followed team keeps its name, and the opponents become
    // text 1187, with its first three characters as short name and as the prefix of each player
    // name.
    tournament.prepareForStatistics();
    const CGame& game = tournament.scratchDocument().game();
    EXPECT_EQ(game.Teams[0].Text, QStringLiteral("Wales"));
    EXPECT_EQ(game.Teams[1].Text, Texts::get(1187));
    EXPECT_EQ(game.Teams[1].ShortName, Texts::get(1187).left(3));
    EXPECT_EQ(game.Teams[0].Players[3].Text, QStringLiteral("F"));
    EXPECT_EQ(game.Teams[1].Players[4].Text,
              Texts::get(1187).left(3) + QStringLiteral(" Alternate"));

    // The third and fourth position words of text 5011 have their digit replaced by B and A.
    EXPECT_EQ(CTournament::positionWords(true).mid(2, 2),
              (QStringList{Texts::get(5011).arg(3).replace('3', 'B'),
                           Texts::get(5011).arg(4).replace('4', 'A')}));
}

TEST_F(TournamentTest, PlayerDialogKeepsThePlayingPositionsAPermutation)
{
    struct Case
    {
        CStatsData::PlayerMap before;
        int row, index;
        CStatsData::PlayerMap after;
    };
    // Choosing an index held by another row swaps the two rows; choosing the row's own index
    // changes nothing.
    const Case cases[] = {
        {{0, 1, 2, 3, 4}, 0, 2, {2, 1, 0, 3, 4}},
        {{0, 1, 2, 3, 4}, 4, 1, {0, 4, 2, 3, 1}},
        {{0, 1, 2, 3, 4}, 1, 4, {0, 4, 2, 3, 4}}, // the alternate may be chosen freely
        {{0, 1, 2, 3, 4}, 2, 2, {0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        CStatsData::PlayerMap map = c.before;
        CTournament::choosePlayer(map, c.row, c.index);
        EXPECT_EQ(map, c.after) << c.row << " " << c.index;
    }
    // The part after the tool's folder is kept; a path without that folder is returned whole.
    EXPECT_EQ(CTournament::fileListLine(QStringLiteral("/home/u/HAVRIK Coach Tool/WCC/g.cus")),
              QStringLiteral("WCC/g.cus"));
    EXPECT_EQ(CTournament::fileListLine(QStringLiteral("/data/g.cus")),
              QStringLiteral("/data/g.cus"));
    // Names are matched against the reference: B to 1, A to 0, C to 2, and the empty names keep
    // positions 3 and 4.
    EXPECT_EQ(
        CTournament::proposedMap(players("B", "A", "C", "", ""), players("A", "B", "C", "", "")),
        (CStatsData::PlayerMap{1, 0, 2, 3, 4}));
}

// Files are read for their statistics and only the last one as a whole
// document: the totals, the report and the scratch document are those of
// reading every file into the scratch document in turn.
TEST_F(TournamentTest, ReadingForTheStatisticsCountsWhatReadingWholeDocumentsCounts)
{
    // Statistics counted while the active game runs; DisplayStats 0 makes the report show counts.
    Settings::write(Key::Preferences::DisplayStats, 0); // counts while the active game runs
    const PlayerNames sui = players("Ann", "Bea", "Cleo", "Dora", "Eve");
    const PlayerNames other = players("o1", "o2", "o3", "o4", "o5");
    const QString full =
        saveVariedGame(QStringLiteral("full.cus"), QStringLiteral("SUI"), QStringLiteral("CAN"),
                       sui, other, false, {3, 2, 0, 1}, 8, 1);
    const QString swapped = saveVariedGame(
        QStringLiteral("swapped.cus"), QStringLiteral("SWE"), QStringLiteral("SUI"), other,
        players("Ann", "Cleo", "Bea", "Dora", "Eve"), false, {5, 3, 1, 1}, 8, 2);
    const QString mixed =
        saveVariedGame(QStringLiteral("mixed.cus"), QStringLiteral("SUI"), QStringLiteral("NOR"),
                       sui, other, true, {2, 3, 0, 0}, 8, 3);
    // Unfinished, stored without ends: its one default end counts up to the
    // position (DisplayStats 0: the report shows counts).
    const QString noEnds =
        saveVariedGame(QStringLiteral("noends.cus"), QStringLiteral("SUI"), QStringLiteral("DEN"),
                       sui, other, false, {-1, 2, 1, 1}, 6, 4);
    // A copy cut to 3/5 of the full file's bytes.
    const QString truncated = folder_.filePath(QStringLiteral("truncated.cus"));
    {
        QFile in(full);
        QFile out(truncated);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly));
        const QByteArray bytes = in.readAll();
        out.write(bytes.left(bytes.size() * 3 / 5)); // inside the ends, after the game state
    }
    const QString cis = folder_.filePath(QStringLiteral("old.cis"));
    {
        QFile out(cis);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(cisFile());
    }

    struct File
    {
        QString path;
        bool swap = false;
        CStatsData::PlayerMap map = CStatsData::IdentityMap;
        // Equality looks only at the path, so contains() finds a file whatever its swap or map.
        bool operator==(const File& other) const { return path == other.path; }
    };
    // In the swapped file SUI is the second team with Bea and Cleo exchanged, hence swap and the
    // map {0, 2, 1, 3, 4}.
    const File fullFile{full}, swappedFile{swapped, true, {0, 2, 1, 3, 4}}, mixedFile{mixed},
        noEndsFile{noEnds}, truncatedFile{truncated}, cisFileAdded{cis};
    const struct
    {
        const char* name;
        QList<File> files;
        // Whole documents read: for the first game's question, a CIS import and
        // the scratch document at the end, not for every file.
        int wholeReads;
    } runs[] = {
        {"truncated last", {fullFile, swappedFile, mixedFile, noEndsFile, truncatedFile}, 2},
        {"CIS last", {fullFile, truncatedFile, mixedFile, swappedFile, cisFileAdded}, 2},
        {"CIS between", {fullFile, noEndsFile, cisFileAdded, swappedFile, mixedFile}, 3},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.name);
        // The whole way: every file opened into one document and added.
        CTALVStatsDoc reference;
        reference.OnNewDocument();
        CStatsData expected;
        expected.Reset();
        int index = 0;
        for (const File& file : run.files) {
            // A file that fails to open is skipped and does not advance the game index, as the
            // tournament does with its failures.
            if (reference.OpenDocument(file.path, prompts_))
                expected.AddGame(reference.game(), false, index++, file.swap, file.map);
        }
        // The reference's active game is its own document, just as the tournament's totals point
        // at its scratch game.
        expected.setActiveGame(&reference.game());

        // The questions are reset for each run, so the counts and records start empty.
        questions_ = ScriptedQuestions{};
        questions_.sides = {0, 0}; // the first game, and the CIS file's unknown teams
        // The identity map answers any player question, matching the maps the reference uses.
        questions_.mapAnswer = CStatsData::IdentityMap;
        CTournament tournament(prompts_, questions_);
        int wholeReads = 0;
        // Each viewsToRefresh signal of the scratch document counts as one whole-document read.
        QObject::connect(&tournament.scratchDocument(), &CTALVStatsDoc::viewsToRefresh,
                         [&] { ++wholeReads; });
        QStringList errors;
        for (const File& file : run.files) {
            if (!tournament.addGame(file.path))
                errors.append(tournament.lastError());
        }
        const bool withCis = run.files.contains(cisFileAdded);
        const bool withTruncated = run.files.contains(truncatedFile);
        // Only the truncated file fails, and with exactly this error text.
        EXPECT_EQ(errors, withTruncated ? QStringList{QStringLiteral("Unexpected file format.")}
                                        : QStringList{});
        // Games counted equal the files the reference opened.
        EXPECT_EQ(tournament.games(), index);
        EXPECT_EQ(questions_.askedTeams.value(0), QStringLiteral("SUI"));
        // The CIS file's teams are unknown: asked about with the imported game.
        EXPECT_EQ(questions_.askedTeams.size(), withCis ? 2 : 1);

        // Named for the report before anything else looks at the scratch document.
        tournament.prepareForStatistics();
        CTALVStatsDoc& scratch = tournament.scratchDocument();
        EXPECT_EQ(scratch.game().Teams[0].Text, QStringLiteral("SUI"));
        EXPECT_EQ(scratch.game().Teams[1].Text, Texts::get(1187));
        // The report names are copied onto the reference, so the comparison ignores the renaming
        // done by prepareForStatistics.
        for (int t = 0; t < 2; ++t) {
            CTeam& team = reference.game().Teams[std::size_t(t)];
            const CTeam& named = scratch.game().Teams[std::size_t(t)];
            team.Text = named.Text;
            team.ShortName = named.ShortName;
            for (int i = 0; i < 5; ++i)
                team.Players[std::size_t(i)].Text = named.Players[std::size_t(i)].Text;
        }
        EXPECT_EQ(documentState(scratch), documentState(reference));
        EXPECT_TRUE(scratch.fields() == reference.fields());
        EXPECT_EQ(wholeReads, run.wholeReads);

        const CStatsData totals = tournament.statistics();
        // The active game of the totals is the scratch document's game.
        EXPECT_EQ(totals.activeGame(), &scratch.game());
        EXPECT_EQ(figures(totals), figures(expected));
        // totals() gives the same figures as statistics().
        EXPECT_EQ(figures(tournament.totals()), figures(expected));
        const ReportSubject subject = ReportSubject::ofTournament(scratch.game(), scratch.title());
        // For every report view, the exported text from the tournament's totals must match the
        // text from the whole-document totals.
        for (int view = 0; view < CStatsReport::ViewCount; ++view) {
            CStatsReport fast(totals, subject);
            CStatsReport whole(expected, subject);
            fast.setView(view);
            whole.setView(view);
            EXPECT_EQ(fast.exportText(false), whole.exportText(false)) << view;
        }
    }
}
