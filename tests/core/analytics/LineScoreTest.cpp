#include "core/analytics/LineScore.h"
#include "core/record/Game.h"

#include "support/TestSettings.h"

#include <vector>

namespace {

struct EndRecord
{
    int firstThrower; // 0: team 1 delivers first, team 2 has the hammer
    int score1;
    int score2;
};

CGame gameOf(const std::vector<EndRecord>& ends, int state, GamePosition recording,
             int totalEnds = 9)
{
    NewGameOptions options;
    options.TotalEnds = totalEnds;
    CGame game{options};
    game.Teams[0].Text = QStringLiteral("Norway");
    game.Teams[0].ShortName = QStringLiteral("NOR");
    game.Teams[1].Text = QStringLiteral("Canada");
    game.Teams[1].ShortName = QStringLiteral("CAN");
    for (std::size_t e = 0; e < ends.size(); ++e) {
        game.Ends[e].FirstThrowerFlag = ends[e].firstThrower;
        game.Ends[e].EndScore = {ends[e].score1, ends[e].score2};
    }
    game.GameState = state;
    game.setRecordingPosition(recording);
    return game;
}

// Game A: eight regular ends (TotalEnds 7), tied 4 : 4, one extra end;
// finished at the first stone of the tenth end.
//   end  hammer  score  what happened
//   1    CAN     0:0    blank with the hammer
//   2    CAN     0:2    CAN 2 with the hammer
//   3    NOR     1:0    NOR 1 with the hammer
//   4    CAN     1:0    NOR steals 1
//   5    CAN     0:1    CAN 1 with the hammer
//   6    NOR     9:0    not counted: left out of every figure
//   7    NOR     0:1    CAN steals 1
//   8    NOR     2:0    NOR 2 with the hammer
//   9 E  CAN     0:1    CAN 1 with the hammer (extra end)
// NOR: hammer ends 3, 7, 8 (3), no blank, 1 once, 2 once; stolen 1 once (7).
//      Without: 1, 2, 4, 5, 9 (5); steal 4; CAN scored in 2, 5, 9, held to 1 in 5, 9.
//      hammer 1/3, force 2/3, steal 1/5, steal defence 1/3.
// CAN: hammer ends 1, 2, 4, 5, 9 (5), blank 1; 1 in 5 and 9, 2 in 2; stolen 1 in 4.
//      Without: 3, 7, 8 (3); steal 7; NOR scored in 3 and 8, held to 1 in 3.
//      hammer 1/4, force 1/2, steal 1/3, steal defence 1/5.
CGame gameA()
{
    return gameOf({{0, 0, 0},
                   {0, 0, 2},
                   {1, 1, 0},
                   {0, 1, 0},
                   {0, 0, 1},
                   {1, 9, 0},
                   {1, 0, 1},
                   {1, 2, 0},
                   {0, 0, 1}},
                  8, {9, 0, 0, 0}, 7);
}

// Game B: set up, no end played: every ratio "-".
CGame gameB()
{
    return gameOf({}, 5, {0, 0, 0, 0});
}

// Game C: finished in the middle of the fourth end, whose score was entered.
//   end  hammer  score
//   1    NOR     0:0    blank with the hammer
//   2    NOR     4:0    NOR 3 or more with the hammer
//   3    CAN     2:0    NOR steals 2
//   4    CAN     0:2    CAN 2 with the hammer (the game stops here)
//   5    (5:0 in the record, not played)
// NOR: hammer 1/1, force 0/1, steal 1/2, steal defence 0/2.
// CAN: hammer 1/2, force 0/1, steal 0/2, steal defence 1/2 (stolen 2 or more once).
CGame gameC()
{
    return gameOf({{1, 0, 0}, {1, 4, 0}, {0, 2, 0}, {0, 0, 2}, {0, 5, 0}}, 8, {3, 2, 0, 1});
}

EndEfficiency counts(std::array<int, 11> c)
{
    return {c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], c[10]};
}

} // namespace

class LineScoreTest : public SettingsTest
{};

TEST_F(LineScoreTest, RatioTextShowsBothCountsAndOneDecimal)
{
    const struct
    {
        Ratio ratio;
        const char* text;
    } cases[] = {
        {{5, 8}, "5 / 8 = 62.5 %"},
        {{1, 3}, "1 / 3 = 33.3 %"},
        {{2, 3}, "2 / 3 = 66.7 %"},
        {{1, 16}, "1 / 16 = 6.3 %"},
        {{1, 400}, "1 / 400 = 0.3 %"},
        {{3, 3}, "3 / 3 = 100.0 %"},
        {{0, 4}, "0 / 4 = 0.0 %"},
        {{0, 0}, "-"},
        {{5, 0}, "-"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ratioText(c.ratio), QString::fromUtf8(c.text)) << c.text;
}

TEST_F(LineScoreTest, HandWorkedGamesGiveTheirFigures)
{
    // hammerEnds, blanks, 1, 2, 3+, stolen 1, stolen 2+, without, steals, opp. scored, held to 1
    const struct
    {
        const char* name;
        CGame game;
        std::array<int, 2> totals;
        std::size_t ends;
        int extraEnds;
        int firstHammer;
        std::array<EndEfficiency, 2> figures;
        std::array<std::array<const char*, 4>, 2> ratios; // hammer, force, steal, defence
    } cases[] = {
        {"A",
         gameA(),
         {4, 5},
         9,
         1,
         1,
         {counts({3, 0, 1, 1, 0, 1, 0, 5, 1, 3, 2}), counts({5, 1, 2, 1, 0, 1, 0, 3, 1, 2, 1})},
         {{{"1 / 3 = 33.3 %", "2 / 3 = 66.7 %", "1 / 5 = 20.0 %", "1 / 3 = 33.3 %"},
           {"1 / 4 = 25.0 %", "1 / 2 = 50.0 %", "1 / 3 = 33.3 %", "1 / 5 = 20.0 %"}}}},
        {"B",
         gameB(),
         {0, 0},
         0,
         0,
         -1,
         {EndEfficiency{}, EndEfficiency{}},
         {{{"-", "-", "-", "-"}, {"-", "-", "-", "-"}}}},
        {"C",
         gameC(),
         {6, 2},
         4,
         0,
         0,
         {counts({2, 1, 0, 0, 1, 0, 0, 2, 1, 1, 0}), counts({2, 0, 0, 1, 0, 0, 1, 2, 0, 1, 0})},
         {{{"1 / 1 = 100.0 %", "0 / 1 = 0.0 %", "1 / 2 = 50.0 %", "0 / 2 = 0.0 %"},
           {"1 / 2 = 50.0 %", "0 / 1 = 0.0 %", "0 / 2 = 0.0 %", "1 / 2 = 50.0 %"}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const GameLineScore score = lineScoreOf(c.game);
        EXPECT_EQ(score.ends.size(), c.ends);
        EXPECT_EQ(score.extraEnds, c.extraEnds);
        EXPECT_EQ(score.firstEndHammer, c.firstHammer);
        for (int slot = 0; slot < 2; ++slot) {
            const LineScoreTeam& team = score.teams[std::size_t(slot)];
            EXPECT_EQ(team.total, c.totals[std::size_t(slot)]) << slot;
            EXPECT_EQ(team.efficiency, c.figures[std::size_t(slot)]) << slot;
            const EndEfficiency& e = team.efficiency;
            const std::array<Ratio, 4> ratios = {e.hammerEfficiency(), e.forceEfficiency(),
                                                 e.stealEfficiency(), e.stealDefence()};
            for (std::size_t r = 0; r < ratios.size(); ++r)
                EXPECT_EQ(ratioText(ratios[r]), QString::fromUtf8(c.ratios[std::size_t(slot)][r]))
                    << slot << " " << r;
        }
    }
}

TEST_F(LineScoreTest, EndsCarryHammerBlankCountedAndExtraMarks)
{
    const GameLineScore score = lineScoreOf(gameA());
    ASSERT_EQ(score.ends.size(), 9u);
    EXPECT_EQ(score.regularEnds, 8);
    EXPECT_EQ(score.teams[0].shortName, QStringLiteral("NOR"));
    const std::vector<int> hammer = {1, 1, 0, 1, 1, 0, 0, 0, 1};
    for (std::size_t i = 0; i < score.ends.size(); ++i) {
        const LineScoreEnd& end = score.ends[i];
        EXPECT_EQ(end.number, int(i) + 1);
        EXPECT_EQ(end.hammerSlot, hammer[i]) << i;
        EXPECT_EQ(end.blank(), i == 0) << i;
        EXPECT_EQ(end.counted, i != 5) << i;
        EXPECT_EQ(end.extra, i == 8) << i;
    }
    EXPECT_EQ(score.ends[1].score, (std::array<int, 2>{0, 2}));
}

TEST_F(LineScoreTest, PlayedEndsFollowTheRecordingPositionAndTheState)
{
    const struct
    {
        int state;
        GamePosition recording;
        bool mixedDoubles;
        int ends;
    } cases[] = {
        {6, {3, 2, 0, 1}, false, 3},   // in progress: the ends before the current one
        {8, {3, 0, 0, 0}, false, 3},   // finished after the third end
        {8, {3, 2, 0, 1}, false, 4},   // finished in the fourth end: it counts
        {8, {19, 3, 1, 1}, false, 20}, // the twentieth end finished at its last stone
        {8, {2, 1, 1, 0}, true, 2},    // mixed doubles: the first stone is player 1's second
        {8, {2, 1, 1, 1}, true, 3},    {5, {0, 0, 0, 0}, false, 0},
    };
    for (const auto& c : cases) {
        NewGameOptions options;
        options.MixedDoubles = c.mixedDoubles;
        CGame game{options};
        game.GameState = c.state;
        game.setRecordingPosition(c.recording);
        EXPECT_EQ(playedEnds(game), c.ends) << c.state << " " << c.recording.End;
    }
}

TEST_F(LineScoreTest, TournamentFormFollowsOneTeamOverTheGames)
{
    // Norway is team 1 in game A and team 2 in game C.
    CGame c = gameC();
    std::swap(c.Teams[0], c.Teams[1]);
    for (CEnd& end : c.Ends) {
        end.FirstThrowerFlag ^= 1;
        std::swap(end.EndScore[0], end.EndScore[1]);
    }
    CGame other = gameB();
    other.Teams[0].Text = QStringLiteral("Sweden");
    other.Teams[1].Text = QStringLiteral("Italy");

    TournamentForm form;
    form.team = QStringLiteral("Norway");
    EXPECT_TRUE(form.add(gameA(), QStringLiteral("a.cus")));
    EXPECT_FALSE(form.add(other, QStringLiteral("b.cus")));
    EXPECT_TRUE(form.add(c, QStringLiteral("c.cus")));

    ASSERT_EQ(form.games.size(), 2u);
    EXPECT_EQ(form.games[1].label, QStringLiteral("c.cus"));
    EXPECT_EQ(form.games[1].opponent, QStringLiteral("Canada"));
    EXPECT_EQ(form.games[1].teamScore, 6);
    EXPECT_EQ(form.games[1].opponentScore, 2);
    EXPECT_EQ(form.pointsFor, 10);
    EXPECT_EQ(form.pointsAgainst, 7);
    // Norway: A 1/3, 2/3, 1/5, 1/3 and C 1/1, 0/1, 1/2, 0/2.
    EXPECT_EQ(form.teamTotal.hammerEfficiency(), (Ratio{2, 4}));
    EXPECT_EQ(form.teamTotal.forceEfficiency(), (Ratio{2, 4}));
    EXPECT_EQ(form.teamTotal.stealEfficiency(), (Ratio{2, 7}));
    EXPECT_EQ(form.teamTotal.stealDefence(), (Ratio{1, 5}));
    // Canada twice: A 1/4, 1/2, 1/3, 1/5 and C 1/2, 0/1, 0/2, 1/2.
    EXPECT_EQ(form.opponentsTotal.hammerEfficiency(), (Ratio{2, 6}));
    EXPECT_EQ(form.opponentsTotal.forceEfficiency(), (Ratio{1, 3}));
    EXPECT_EQ(form.opponentsTotal.stealEfficiency(), (Ratio{1, 5}));
    EXPECT_EQ(form.opponentsTotal.stealDefence(), (Ratio{2, 7}));

    // By slot: the team counts as itself even where both teams share a name.
    CGame twins = gameC();
    twins.Teams[1].Text = twins.Teams[0].Text;
    TournamentForm bySlot;
    bySlot.team = QStringLiteral("Norway");
    EXPECT_FALSE(bySlot.add(lineScoreOf(twins), 2, QStringLiteral("x.cus")));
    EXPECT_TRUE(bySlot.add(lineScoreOf(twins), 1, QStringLiteral("c.cus")));
    ASSERT_EQ(bySlot.games.size(), 1u);
    EXPECT_EQ(bySlot.games[0].teamScore, 2);
    EXPECT_EQ(bySlot.games[0].opponentScore, 6);
    EXPECT_EQ(bySlot.teamTotal.stealDefence(), (Ratio{1, 2}));
}
