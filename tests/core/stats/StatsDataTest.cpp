/*
 * Checks CStatsData, which tallies the stones of one or more games by team, player slot and
 * statistic code. From these tallies it gives counts, point sums, percentage texts, differences to
 * the opponent and end percentages. Each team has eight records per end; with the preassigned
 * players, records 2k and 2k+1 fall to slot k, and slot 5 covers the whole team. Games come from
 * gameWith, whose position bounds the counted range. A change made to a game after it was added
 * shows in the results.
 */
#include "core/stats/StatsData.h"
#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"
#include "core/record/Game.h"

#include "support/TestSettings.h"

namespace {

struct Shot
{
    // record is 0..7 within the team's eight stones; task, handle and points are stored as given,
    // even out of range.
    int end, team, record, task, handle, points;
    int playerIndex = -2; // -2: keep the preassigned player
};

// A game with the given stones recorded and its position after end 19 (or
// where given), so every stone is in range.
CGame gameWith(std::initializer_list<Shot> shots, GamePosition position = {19, 3, 1, 1})
{
    CGame game{NewGameOptions{}};
    for (const Shot& s : shots) {
        // A team's eight stones lie together, so team 1's record r is stone 8 + r.
        CStone& stone = game.Ends[std::size_t(s.end)].Stones[std::size_t(s.team * 8 + s.record)];
        stone.Task = s.task;
        stone.Handle = s.handle;
        stone.Points = s.points;
        // Only a given index replaces the preassigned player, so bad values such as 9 and -3 can
        // be stored.
        if (s.playerIndex != -2)
            stone.PlayerIndex = s.playerIndex;
    }
    game.setCurrentPosition(position);
    return game;
}

} // namespace

class StatsDataTest : public SettingsTest
{};

TEST_F(StatsDataTest, AGameWithoutStonesHasNoData)
{
    const CGame game = gameWith({});
    CStatsData stats;
    stats.AddGame(game, true, 0, false);
    for (const int code : {0, 1, 2, 3, 31, 5, 53, 10, 20, 22, 71, 72, 81, 82, 701, 720}) {
        EXPECT_EQ(stats.GetCount(0, 5, code), 0) << code;
        EXPECT_EQ(stats.GetPercentText(1, 2, code), CStatsData::noDataText()) << code;
    }
    EXPECT_EQ(stats.GetTeamPercent(0), -1);
    EXPECT_EQ(stats.GetEndPercent(0, 5, 0, true), -1);
    // 160 = 20 ends (0..19) × 8 records of team 0.
    EXPECT_EQ(stats.GetCount(0, 5, 21), 160); // every unrecorded record lands in "through"
    // Eight characters, the width of every percentage text below.
    EXPECT_EQ(CStatsData::noDataText().size(), 8);
}

TEST_F(StatsDataTest, PercentagesAreEightCharactersRightAligned)
{
    struct Case
    {
        std::initializer_list<Shot> shots;
        const char* text;
    };
    // One stone with 4 points is 100 %; (5 + 4) / 8 = 112.5 % and (2 + 3 + 3) / 12 = 66.7 %.
    const Case cases[] = {
        {{{0, 0, 0, 0, 0, 4}}, " 100.0 %"},
        {{{0, 0, 0, 0, 0, 5}, {0, 0, 1, 6, 1, 4}}, " 112.5 %"},
        {{{0, 0, 0, 0, 0, 2}, {0, 0, 1, 0, 1, 3}, {0, 0, 2, 6, 1, 3}}, "  66.7 %"},
        {{{0, 0, 0, 0, 0, 0}}, "   0.0 %"},
    };
    for (const Case& c : cases) {
        CStatsData stats;
        const CGame game = gameWith(c.shots); // the statistics keep a pointer to it
        stats.AddGame(game, true, 0, false);
        EXPECT_EQ(stats.GetPercentText(0, 5, 0), QLatin1String(c.text));
    }
}

TEST_F(StatsDataTest, StatisticCodesSelectHandlesAndTasks)
{
    // One stone each: draw with handle 2; takeout with handle 1; draw with handle 4.
    const CGame game = gameWith({{0, 0, 0, 3, 2, 4}, {0, 0, 1, 8, 1, 2}, {0, 0, 2, 5, 4, 1}});
    CStatsData stats;
    stats.AddGame(game, true, 0, false);
    struct Case
    {
        int code, count;
    };
    // Each count is what the three stones above produce under that code; codes 99 and -1 select
    // nothing.
    const Case cases[] = {
        {0, 3},  {7, 3},  {8, 3},  {1, 2},  {2, 1},  {3, 2},   {31, 2},  {32, 0}, {4, 1},  {41, 0},
        {42, 1}, {5, 1},  {51, 1}, {52, 0}, {53, 1}, {54, 0},  {6, 1},   {61, 1}, {63, 1}, {64, 0},
        {13, 0}, {18, 1}, {15, 0}, {81, 2}, {82, 1}, {701, 3}, {702, 0}, {99, 0}, {-1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stats.GetCount(0, 5, c.code), c.count) << c.code;
    // Code 3 covers two stones whose points add up to 5, the draws with 4 and 1.
    EXPECT_EQ(stats.GetPointSum(0, 5, 3), 5);
    EXPECT_EQ(stats.GetCount(0, 0, 0), 2); // records 0 and 1 belong to the lead
    EXPECT_EQ(stats.GetCount(0, 1, 0), 1);
    // Slot 6 and team 2 lie outside the ranges and count nothing.
    EXPECT_EQ(stats.GetCount(0, 6, 0), 0);
    EXPECT_EQ(stats.GetCount(2, 5, 0), 0);
}

TEST_F(StatsDataTest, ThroughNotPlayedAndOutOfRangeStonesAreNeverCounted)
{
    const CGame game = gameWith({
        {0, 0, 0, 11, 0, 3},   // through: code 21 only, with 0 points
        {0, 0, 1, 12, 0, 7},   // not played as the form records it
        {0, 0, 2, 13, 1, 8},   // no statistics
        {0, 0, 3, 22, 0, 4},   // task out of range
        {0, 0, 4, 1, 9, 4},    // handle out of range
        {0, 0, 5, 1, 0, 4, 9}, // player out of range
        {0, 0, 6, 1, 0, 4, -3},
        {0, 1, 0, 12, 0, 2}, // not played with points: counted as task 12
    });
    CStatsData stats;
    stats.AddGame(game, true, 0, false);
    // None of these stones enters code 0.
    EXPECT_EQ(stats.GetCount(0, 5, 0), 0);
    EXPECT_EQ(stats.GetPercentText(0, 5, 21), CStatsData::noDataText());
    EXPECT_EQ(stats.GetCount(0, 5, 22), 0);
    EXPECT_EQ(stats.GetCount(0, 5, 23), 0);
    // Points are cleared only for "through" and points outside 0..6; the stones
    // moved there for a bad task, handle or player keep theirs.
    EXPECT_EQ(stats.GetPointSum(0, 5, 21), 16);
    EXPECT_EQ(stats.GetCount(0, 4, 21), 2); // the two stones of players outside 0..4
    EXPECT_EQ(stats.GetCount(1, 5, 22), 1);
    // Team 1's not-played stone has 2 of 4 points, 50 %.
    EXPECT_EQ(stats.GetPercentText(1, 5, 22), QStringLiteral("  50.0 %"));
    // Team 0 has no counted stone, so there is no team percentage: -1.
    EXPECT_EQ(stats.GetTeamPercent(0), -1);
}

TEST_F(StatsDataTest, TheRangeFollowsThePositionUnlessTheWholeGameIsAsked)
{
    CGame game = gameWith({});
    for (int end = 0; end < 6; ++end) {
        for (CStone& stone : game.Ends[std::size_t(end)].Stones) {
            stone.Task = 0;
            stone.Handle = 0;
            stone.Points = 4;
        }
    }
    game.Ends[3].FirstThrowerFlag = 1;
    game.setCurrentPosition({3, 1, 0, 1}); // end 3, stone index 2, second side to play
    Settings::write(Key::Options::StatsAllGame, 0);
    // With StatsAllGame at 0 the count stops at the current position.
    const CStatsData upToHere(game);
    // Ends 0..2 fully, two stones each in end 3, and team 2's third (it delivers first).
    EXPECT_EQ(upToHere.GetCount(0, 5, 0), 24 + 2);
    EXPECT_EQ(upToHere.GetCount(1, 5, 0), 24 + 3);
    EXPECT_EQ(upToHere.endIndexSum(), 3);
    Settings::write(Key::Options::StatsAllGame, 1);
    const CStatsData all(game);
    // 48 = 6 recorded ends × 8 stones.
    EXPECT_EQ(all.GetCount(0, 5, 0), 48);
    // endIndexSum follows the position's end even when the whole game is counted.
    EXPECT_EQ(all.endIndexSum(), 3);
}

TEST_F(StatsDataTest, SecondStonesAndEndHalves)
{
    const CGame game =
        gameWith({{0, 0, 1, 0, 0, 4}, {2, 0, 0, 0, 0, 2}, {6, 0, 0, 0, 0, 3}}, {9, 0, 0, 0});
    CStatsData stats;
    stats.AddGame(game, true, 0, false);
    // The split is half the end index: one game at end 9 splits at 4.
    EXPECT_EQ(stats.splitEnd(), 4);
    EXPECT_EQ(stats.GetCount(0, 0, 82), 1);
    // Code 81 counts the two first stones (record 0), code 82 the second stone (record 1).
    EXPECT_EQ(stats.GetCount(0, 0, 81), 2);
    EXPECT_EQ(stats.GetCount(0, 5, 71), 2);
    // Ends before the split give 4 + 2 = 6 of 8 points, 75 %.
    EXPECT_EQ(stats.GetPercentText(0, 5, 71), QStringLiteral("  75.0 %"));
    EXPECT_EQ(stats.GetCount(0, 5, 72), 1);
    // Code 70x picks end x - 1: 703 is end 2, and 707 is end 6 with 3 of 4 points.
    EXPECT_EQ(stats.GetCount(0, 5, 703), 1);
    EXPECT_EQ(stats.GetPercentText(0, 5, 707), QStringLiteral("  75.0 %"));

    CStatsData early;
    const CGame earlyGame = gameWith({{0, 0, 0, 0, 0, 4}}, {1, 0, 0, 0});
    early.AddGame(earlyGame, true, 0, false);
    // A game at end 1 splits at 0, so no end falls into the first half.
    EXPECT_EQ(early.splitEnd(), 0);
    EXPECT_EQ(early.GetPercentText(0, 5, 71), CStatsData::noDataText()); // no first half
}

TEST_F(StatsDataTest, DifferenceToTheOpponent)
{
    const CGame game = gameWith({{0, 0, 0, 0, 0, 4},
                                 {0, 0, 1, 0, 0, 4},
                                 {0, 0, 2, 0, 0, 0},
                                 {0, 1, 0, 0, 0, 2},
                                 {0, 0, 6, 0, 0, 4}});
    CStatsData stats;
    stats.AddGame(game, true, 0, false);
    // Team 0 has 12 of 16 points (75 %), team 1 has 2 of 4 (50 %): +25.0 %.
    EXPECT_EQ(stats.GetDifferenceText(0, 5, 0), QStringLiteral("  +25.0 %").right(8));
    // Leads only: team 0's 100 % against team 1's 50 %.
    EXPECT_EQ(stats.GetDifferenceText(0, 0, 0), QStringLiteral(" +50.0 %"));
    EXPECT_EQ(stats.GetDifferenceText(1, 0, 0), QStringLiteral(" -50.0 %"));
    EXPECT_EQ(stats.GetDifferenceText(0, 3, 0), QStringLiteral(" 100.0 %")); // no opponent
    EXPECT_EQ(stats.GetDifferenceText(1, 3, 0), CStatsData::noDataText());

    const CGame twoThirds =
        gameWith({{0, 0, 0, 0, 0, 4}, {0, 0, 1, 0, 0, 4}, {0, 0, 2, 0, 0, 0}, {0, 1, 0, 0, 0, 2}});
    stats.Reset();
    stats.AddGame(twoThirds, true, 0, false);
    // 8 of 12 (66.7 %) minus 50 % gives +16.7 %.
    EXPECT_EQ(stats.GetDifferenceText(0, 5, 0), QStringLiteral(" +16.7 %"));
    stats.Reset();
    const CGame even = gameWith({{0, 0, 0, 0, 0, 2}, {0, 1, 0, 0, 0, 2}});
    stats.AddGame(even, true, 0, false);
    // Equal results still show a sign, "+0.0".
    EXPECT_EQ(stats.GetDifferenceText(0, 5, 0), QStringLiteral("  +0.0 %"));
}

TEST_F(StatsDataTest, CountsInsteadOfPercentagesWhileHiddenAndInProgress)
{
    CGame game = gameWith({{0, 0, 0, 0, 0, 4}, {0, 0, 1, 0, 0, 4}, {0, 0, 2, 0, 0, 4}});
    game.GameState = 6;
    Settings::write(Key::Preferences::DisplayStats, 0);
    CStatsData stats;
    stats.AddGame(game, true, 0, false);
    // GameState 6 with DisplayStats 0 shows plain counts.
    EXPECT_EQ(stats.GetPercentText(0, 5, 0), QStringLiteral("3"));
    EXPECT_EQ(stats.GetDifferenceText(0, 5, 0), QStringLiteral("3"));
    game.GameState = 8;
    // The changed game state takes effect without adding the game again: at state 8 percentages
    // are shown.
    EXPECT_EQ(stats.GetPercentText(0, 5, 0), QStringLiteral(" 100.0 %"));
}

TEST_F(StatsDataTest, TournamentIndexesSwappingMapAndMerge)
{
    // Game A: the tournament team is team 2 of the file; its lead played third.
    CGame a = gameWith({{0, 1, 0, 0, 0, 4}, {0, 1, 1, 0, 0, 2}, {0, 0, 0, 0, 0, 0}});
    a.Teams[0].TeamTotal = 3;
    a.Teams[1].TeamTotal = 5;
    CGame b = gameWith({{0, 0, 0, 0, 0, 1}});
    CStatsData tournament;
    // With the fourth argument true, file team 2 becomes the tournament team, and the map sends
    // the lead's slot 0 to slot 2; game B is added as index 1 without a swap or a map.
    tournament.AddGame(a, true, 0, true, {2, 1, 0, 3, 4});
    tournament.AddGame(b, true, 1, false);
    EXPECT_EQ(tournament.highestIndex(), 1);
    EXPECT_EQ(tournament.GetCount(0, 2, 0), 2); // team 2's lead tallied as third
    EXPECT_EQ(tournament.GetCount(0, 0, 0), 1); // game B's lead
    EXPECT_EQ(tournament.GetCount(1, 0, 0), 1); // the opponent is not mapped
    // Team totals are swapped too: team 0 takes game A's second team total, 5.
    EXPECT_EQ(tournament.teamScore(0, 0), 5);
    EXPECT_EQ(tournament.teamScore(1, 0), 3);
    // With true the third argument picks a game by its index: game A gives 4 + 2 of 8 points, 75
    // %; game B gives 1 of 4, 25 %; index 2 has no game.
    EXPECT_EQ(tournament.GetEndPercent(0, 2, 0, true), 75);
    EXPECT_EQ(tournament.GetEndPercent(0, 5, 1, true), 25);
    EXPECT_EQ(tournament.GetEndPercent(0, 5, 2, true), -1);
    // Two games at end 19 sum to 38, and the split is 38 / 4 = 9.
    EXPECT_EQ(tournament.splitEnd(), 38 / 4);

    CStatsData copy;
    // Merging adds the tallies, so merging twice doubles the counts (4) and the end sum (76) while
    // the highest index and the team score stay.
    copy.Merge(tournament);
    copy.Merge(tournament);
    EXPECT_EQ(copy.GetCount(0, 2, 0), 4);
    EXPECT_EQ(copy.highestIndex(), 1);
    EXPECT_EQ(copy.teamScore(0, 0), 5);
    EXPECT_EQ(copy.endIndexSum(), 76);
}

TEST_F(StatsDataTest, EndPercentFromTheGameAndTeamMinusOne)
{
    CGame game =
        gameWith({{4, 1, 0, 0, 0, 4}, {4, 1, 1, 0, 0, 1}, {4, 1, 6, 11, 0, 4}, {4, 1, 7, 0, 0, 3}});
    game.setCurrentPosition({4, 0, 0, 1}); // team 2 delivers next
    CStatsData stats;
    stats.AddGame(game, true, 0, false);
    // With false the third argument is an end of the game: stones 0, 1 and 7 count, (4 + 1 + 3) /
    // 12 = 66.7 %, cut to 66; the through stone is left out.
    EXPECT_EQ(stats.GetEndPercent(1, 5, 4, false), 66);
    // Team -1 answers as team index 1 here: its lead has 4 + 1 of 8 points, 62.5 %, given as 62.
    EXPECT_EQ(stats.GetEndPercent(-1, 0, 4, false), 62);
    // Slot 3 holds records 6 and 7; only record 7 counts, 3 of 4 points, 75 %.
    EXPECT_EQ(stats.GetEndPercent(1, 3, 4, false), 75);
    EXPECT_EQ(stats.GetEndPercent(0, 5, 4, false), -1);
    // End 20 lies beyond the twenty ends, so the result is -1.
    EXPECT_EQ(stats.GetEndPercent(1, 5, 20, false), -1);
    EXPECT_EQ(stats.GetCount(-1, 5, 0), 3);
    EXPECT_EQ(stats.GetTeamPercent(-1), 66);
}
