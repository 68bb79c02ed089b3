#include "core/analytics/Agreement.h"
#include "core/analytics/PlayedStones.h"
#include "core/record/Game.h"

#include "support/TestSettings.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <vector>

namespace {

// A game of two named teams with `count` stones recorded in the order of play;
// stone i gets task i % 11, handle i % 2 and points i % 5.
CGame recordedGame(int count)
{
    CGame game{NewGameOptions{}};
    const char* teams[] = {"Bern", "Oslo"};
    for (int t = 0; t < 2; ++t) {
        game.Teams[std::size_t(t)].Text = QLatin1String(teams[t]);
        for (int p = 0; p < CTeam::PlayerCount; ++p)
            game.Teams[std::size_t(t)].Players[std::size_t(p)].Text =
                QStringLiteral("%1 %2").arg(QLatin1String(teams[t])).arg(p + 1);
    }
    for (int i = 0; i < count; ++i) {
        CStone& s = game.currentStone();
        s.Task = i % 11;
        s.Handle = i % 2;
        s.Points = i % 5;
        game.NextStone();
    }
    return game;
}

CStone& stoneAt(CGame& game, int end, int delivery)
{
    return const_cast<CStone&>(*PlayedStones::at(game, end, delivery).stone);
}

} // namespace

class AgreementTest : public SettingsTest
{};

TEST(KappaTest, WeightedKappaOfHandWorkedTables)
{
    using Table = std::array<std::array<int, 5>, 5>;
    struct Case
    {
        const char* name;
        Table table; // rows: A's points 0..4, columns: B's
        std::optional<double> kappa;
    };
    // The first table by hand: N = 10, row totals 1 2 3 3 1, column totals
    // 1 1 4 3 1. Σ (a-b)² O = 3 (three pairs one point apart), so Σ w·O = 3/16.
    // Σ (a-b)² r_a c_b = 60 + 52 + 36 + 54 + 44 = 246 (rows 0..4), so
    // Σ w·E = 246 / (16 · 10). kappa = 1 - 3 · 10 / 246 = 36/41.
    const Case cases[] = {
        {"three near misses",
         Table{
             {{1, 0, 0, 0, 0}, {0, 1, 1, 0, 0}, {0, 0, 2, 1, 0}, {0, 0, 1, 2, 0}, {0, 0, 0, 0, 1}}},
         36.0 / 41.0},
        // A always 3, B always 4: O' = N, E' = N · N, kappa = 0.
        {"always one apart",
         Table{
             {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 6}, {0, 0, 0, 0, 0}}},
         0.0},
        // Two pairs 0/4 and 4/0: O' = 32, r = c = (1, 0, 0, 0, 1), E' = 32, kappa = 1 - 2 = -1.
        {"opposite ends",
         Table{
             {{0, 0, 0, 0, 1}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}}},
         -1.0},
        {"full agreement",
         Table{
             {{2, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 3, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 4}}},
         1.0},
        // Every pair in one category: Σ w·E = 0, kappa undefined.
        {"one category", Table{{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 7, 0, 0}}}, std::nullopt},
        {"no pairs", Table{}, std::nullopt},
    };
    for (const Case& c : cases) {
        Agreement::Kappa kappa;
        kappa.table = c.table;
        const std::optional<double> value = kappa.value();
        ASSERT_EQ(value.has_value(), c.kappa.has_value()) << c.name;
        if (value) {
            EXPECT_NEAR(*value, *c.kappa, 1e-12) << c.name;
        }
    }
}

TEST_F(AgreementTest, FindsExactlyTheStonesScoredDifferently)
{
    const CGame a = recordedGame(40); // two ends and a half
    CGame b = a;
    // End 1, stone 3 (team 1's second stone): another task.
    stoneAt(b, 0, 2).Task = 9;
    // End 2, stone 8 (team 2's fourth stone): another handle.
    stoneAt(b, 1, 7).Handle = 1 - stoneAt(b, 1, 7).Handle;
    // End 3, stone 5 (the game's 37th stone, 1 point): 0 points.
    stoneAt(b, 2, 4).Points = 0;

    const Agreement::Result result = Agreement::compare(a, b);
    ASSERT_FALSE(result.refused()) << result.refusal.toStdString();
    EXPECT_EQ(result.compared, 40);
    EXPECT_EQ(result.task.agreeing, 39);
    EXPECT_EQ(result.handle.agreeing, 39);
    EXPECT_EQ(result.points.agreeing, 39);
    ASSERT_EQ(result.disagreements.size(), 3u);

    struct Expected
    {
        int end, team, stone;
        const char* player;
    };
    const Expected expected[] = {
        {1, 0, 3, "Bern 1"}, // team 1 delivers first: its stones are the odd ones
        {2, 1, 8, "Oslo 2"},
        {3, 0, 5, "Bern 2"},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        const Agreement::Disagreement& d = result.disagreements[i];
        EXPECT_EQ(d.end, expected[i].end) << i;
        EXPECT_EQ(d.teamSlot, expected[i].team) << i;
        EXPECT_EQ(d.stone, expected[i].stone) << i;
        EXPECT_EQ(d.player, QLatin1String(expected[i].player)) << i;
    }
    EXPECT_EQ(result.disagreements[0].b.task, 9);
    EXPECT_EQ(result.disagreements[0].a.task, 2);
    EXPECT_EQ(result.disagreements[2].a.points, 36 % 5);
    EXPECT_EQ(result.disagreements[2].b.points, 0);
    EXPECT_EQ(result.pointsPairs, 40);
    EXPECT_EQ(result.pointsDifferenceSum, 1);

    // B stopped recording earlier: only the stones both hold are compared.
    const CGame shorter = recordedGame(20);
    const Agreement::Result partly = Agreement::compare(a, shorter);
    EXPECT_EQ(partly.compared, 20);
    EXPECT_EQ(partly.onlyInA, 20);
    EXPECT_EQ(partly.onlyInB, 0);
    EXPECT_TRUE(partly.disagreements.empty());
    EXPECT_EQ(Agreement::compare(shorter, a).compared, 20);
    EXPECT_EQ(Agreement::compare(shorter, a).onlyInB, 20);

    // B has the other team delivering first in the second end: none of that
    // end's stones is at the same place, so they are left out on both sides.
    CGame otherHammer = a;
    otherHammer.Ends[1].FirstThrowerFlag = 1;
    const Agreement::Result swapped = Agreement::compare(a, otherHammer);
    EXPECT_EQ(swapped.compared, 24);
    EXPECT_EQ(swapped.onlyInA, 16);
    EXPECT_EQ(swapped.onlyInB, 16);
}

TEST_F(AgreementTest, PlayersPercentagesAndLeftOutPairs)
{
    // One end: team 1's stones are deliveries 0, 2, .., 14 (players 1..4, two stones each).
    CGame a = recordedGame(16);
    CGame b = a;
    struct Pair
    {
        int delivery, pointsA, pointsB, taskA;
    };
    // Bern 1 (deliveries 0 and 2): A 4 + 3, B 4 + 2 -> 87.5 % and 75 %.
    // Bern 2 (4 and 6): A bonus 5 and 4, B 4 and 4: both count (bonus points are values).
    // Bern 3 (8 and 10): A a not-counted code 7, B 3; a through (task 11) that counts nowhere.
    // Bern 4 (12 and 14): no points on A's first; 0 and 0.
    const Pair pairs[] = {
        {0, 4, 4, 0}, {2, 3, 2, 0},   {4, 5, 4, 0},   {6, 4, 4, 0},
        {8, 7, 3, 0}, {10, 2, 2, 11}, {12, -1, 1, 0}, {14, 0, 0, 0},
    };
    for (const Pair& p : pairs) {
        stoneAt(a, 0, p.delivery).Points = p.pointsA;
        stoneAt(b, 0, p.delivery).Points = p.pointsB;
        stoneAt(a, 0, p.delivery).Task = p.taskA;
        stoneAt(b, 0, p.delivery).Task = p.taskA;
    }
    const Agreement::Result result = Agreement::compare(a, b);
    ASSERT_FALSE(result.refused());
    EXPECT_EQ(result.kappa.leftOutBonusPoints, 1);
    EXPECT_EQ(result.kappa.leftOutNotCounted, 1);
    EXPECT_EQ(result.kappa.leftOutNoPoints, 1);
    EXPECT_EQ(result.kappa.pairs(), 16 - 3);
    // Pairs with points values 0..6 on both sides: all but the 7 and the -1.
    EXPECT_EQ(result.pointsPairs, 14);

    struct Row
    {
        const char* player;
        int stonesA, pointsA, stonesB, pointsB;
    };
    const Row rows[] = {
        {"Bern 1", 2, 7, 2, 6},
        {"Bern 2", 2, 9, 2, 8},
        {"Bern 3", 0, 0, 1, 3},
        {"Bern 4", 1, 0, 2, 1},
    };
    ASSERT_GE(result.players.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const Agreement::PlayerFigures& row = result.players[i];
        EXPECT_EQ(row.teamSlot, 0);
        EXPECT_EQ(row.player, QLatin1String(rows[i].player));
        EXPECT_EQ(row.stonesA, rows[i].stonesA) << rows[i].player;
        EXPECT_EQ(row.pointsA, rows[i].pointsA) << rows[i].player;
        EXPECT_EQ(row.stonesB, rows[i].stonesB) << rows[i].player;
        EXPECT_EQ(row.pointsB, rows[i].pointsB) << rows[i].player;
    }
    EXPECT_EQ(Agreement::percentage(2, 7), 87.5);
    EXPECT_EQ(Agreement::percentage(0, 0), std::nullopt);
    // The players of team 2 follow, and no one without counted stones is listed.
    EXPECT_EQ(result.players.size(), 8u);
    EXPECT_EQ(result.players[4].player, QLatin1String("Oslo 1"));
}

TEST_F(AgreementTest, RefusesGamesOfOtherTeamsOrLineups)
{
    struct Case
    {
        const char* name;
        void (*change)(CGame&);
        const char* inMessage;
    };
    const Case cases[] = {
        {"team 1", [](CGame& g) { g.Teams[0].Text = QStringLiteral("Genf"); }, "Genf"},
        {"team 2", [](CGame& g) { g.Teams[1].Text = QStringLiteral("Umeå"); }, "Umeå"},
        {"a player of team 2",
         [](CGame& g) { g.Teams[1].Players[2].Text = QStringLiteral("Kari"); }, "Kari"},
        {"the alternate of team 1",
         [](CGame& g) { g.Teams[0].Players[4].Text = QStringLiteral("Reto"); }, "Reto"},
        {"two players swapped",
         [](CGame& g) { std::swap(g.Teams[0].Players[0].Text, g.Teams[0].Players[1].Text); },
         "Bern 2, Bern 1"},
        {"mixed doubles", [](CGame& g) { g.MixedDoubles = 1; }, "mixed"},
    };
    const CGame a = recordedGame(10);
    for (const Case& c : cases) {
        CGame b = a;
        c.change(b);
        const CGame* both[] = {&a, &b};
        for (const auto& [x, y] : {std::pair{both[0], both[1]}, std::pair{both[1], both[0]}}) {
            const Agreement::Result result = Agreement::compare(*x, *y);
            EXPECT_TRUE(result.refused()) << c.name;
            EXPECT_TRUE(result.refusal.contains(QString::fromUtf8(c.inMessage))) << c.name;
            EXPECT_EQ(result.compared, 0) << c.name;
            EXPECT_TRUE(Agreement::toText(result, "a", "b").contains(result.refusal));
            EXPECT_EQ(Agreement::toJson(result, "a", "b").value("refused").toString(),
                      result.refusal);
        }
    }
    EXPECT_FALSE(Agreement::compare(a, a).refused());
}

TEST_F(AgreementTest, TextAndJsonShowTheFiguresAndADashForWhatIsUndefined)
{
    CGame a = recordedGame(3);
    for (int d = 0; d < 3; ++d)
        stoneAt(a, 0, d).Points = 3;
    CGame b = a;
    stoneAt(b, 0, 1).Task = 4;

    const Agreement::Result result = Agreement::compare(a, b);
    const QString text = Agreement::toText(result, "one.cus", "two.cus");
    const QStringList lines = text.split(QLatin1Char('\n'));
    const QStringList wanted = {
        "A\tone.cus",
        "Teams\tBern – Oslo",
        "Stones compared\t3",
        "Recorded only in A / only in B\t0 / 0",
        "Task agreement\t2 / 3 = 66.7 %",
        "Points agreement\t3 / 3 = 100.0 %",
        "Mean absolute points difference\t0 / 3 = 0.00",
        "Weighted kappa of the points 0-4\t-", // every pair 3/3: undefined
        "Pairs in the kappa\t3",
        "Bern\tBern 1\t75.0 % (2)\t75.0 % (2)",
        "Disagreements (1)",
    };
    for (const QString& line : wanted)
        EXPECT_TRUE(lines.contains(line)) << line.toStdString() << "\n" << text.toStdString();
    EXPECT_TRUE(lines.filter(QRegularExpression("^1\tOslo\t2\tOslo 1\t")).size() == 1)
        << text.toStdString();

    const QJsonObject json = Agreement::toJson(result, "one.cus", "two.cus");
    EXPECT_EQ(json["stonesCompared"].toInt(), 3);
    EXPECT_EQ(json["task"].toObject()["agreeing"].toInt(), 2);
    EXPECT_TRUE(json["weightedKappa"].toObject()["value"].isNull());
    EXPECT_EQ(json["weightedKappa"].toObject()["table"].toArray()[3].toArray()[3].toInt(), 3);
    const QJsonObject disagreement = json["disagreements"].toArray()[0].toObject();
    EXPECT_EQ(disagreement["stone"].toInt(), 2);
    EXPECT_EQ(disagreement["team"].toInt(), 2);
    EXPECT_EQ(disagreement["b"].toObject()["task"].toObject()["code"].toInt(), 4);
}
