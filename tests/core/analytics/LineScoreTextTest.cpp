/*
 * Checks the text and JSON reports that LineScoreText builds from a game's line score and pace,
 * and from a tournament form over several games. One finished game is built here and compared
 * against the full expected scoreboard, efficiency table and pace table. Other checks cover team
 * labels when short names do not tell the teams apart, the same figures in JSON, and the per-game
 * and total rows of a tournament form.
 */
#include "core/analytics/LineScoreText.h"
#include "core/analytics/PlayedStones.h"
#include "core/record/Game.h"

#include "support/TestSettings.h"

#include <QJsonArray>

namespace {

// Two regular ends and an extra one, finished after it:
//   end 1: CAN has the hammer, blank; end 2: NOR, 9 : 0 not counted;
//   extra end: CAN scores 2 with the hammer.
// Every delivery 30 s after the one before, except the fourth of the extra end
// (CAN), which has no time: CAN misses it, NOR the next one.
CGame finishedGame()
{
    NewGameOptions options;
    // With TotalEnds set to 1, the expected text still lists ends 1 and 2 as regular and the third
    // as the extra end E1.
    options.TotalEnds = 1;
    CGame game{options};
    game.Teams[0].Text = QStringLiteral("Norway");
    game.Teams[0].ShortName = QStringLiteral("NOR");
    game.Teams[1].Text = QStringLiteral("Canada");
    game.Teams[1].ShortName = QStringLiteral("CAN");
    // Each row is first thrower, team 1 score, team 2 score. Flag 0 gives CAN the hammer, so end 1
    // is CAN's blank, end 2 is NOR's 9 : 0 that is not counted, and end 3 is CAN's 2 with the
    // hammer.
    const std::array<std::array<int, 3>, 3> ends = {{{0, 0, 0}, {1, 9, 0}, {0, 0, 2}}};
    for (int e = 0; e < 3; ++e) {
        CEnd& end = game.Ends[std::size_t(e)];
        end.FirstThrowerFlag = ends[std::size_t(e)][0];
        end.EndScore = {ends[std::size_t(e)][1], ends[std::size_t(e)][2]};
        // Ends start 1000 s apart while each lasts 16 × 30 = 480 s, so no end's times run into the
        // next one.
        end.EndStartTime = 1000 * (e + 1);
        for (int d = 0; d < CEnd::StoneCount; ++d) {
            // In the extra end NOR delivers first, so delivery 3 is CAN's second stone. Its
            // interval is lost, and so is NOR's at delivery 4, which has no previous time to
            // measure from.
            const bool missing = e == 2 && d == 3;
            // The delivery order is mapped to the stone's record slot through PlayedStones, so the
            // times follow the order of play rather than the array order.
            end.Stones[std::size_t(PlayedStones::at(game, e, d).record)].DeliveryTime =
                missing ? 0 : end.EndStartTime + 30 * (d + 1);
        }
    }
    // State 8 with the recording position at the start of a fourth end means the game finished
    // after the third end, so all three ends are played.
    game.GameState = 8;
    game.setRecordingPosition({3, 0, 0, 0});
    return game;
}

} // namespace

class LineScoreTextTest : public SettingsTest
{};

TEST_F(LineScoreTextTest, GameTextShowsScoreboardEfficiencyAndPace)
{
    const CGame game = finishedGame();
    // NOR's only hammer end is not counted, so NOR shows 0 hammer ends and a dash for hammer
    // efficiency (0 / 0). CAN's hammer efficiency is 1 / 1 because its blank is left out of the
    // denominator. Each end lasts 480 s, which prints as 8:00.
    const QString expected =
        QStringLiteral("Line score: Norway - Canada  0 : 2\n"
                       "End   1   2  E1  Total\n"
                       "NOR   0  *X   0      0\n"
                       "CAN  *0   X  *2      2\n"
                       "* hammer (last stone), X not counted (a score of 9 or more), E extra end\n"
                       "\n"
                       "End efficiency                          NOR              CAN\n"
                       "Hammer ends                               0                2\n"
                       "Blanks with hammer                        0                1\n"
                       "Scored 1 with hammer                      0                0\n"
                       "Scored 2 with hammer                      0                1\n"
                       "Scored 3 or more with hammer              0                0\n"
                       "Stolen against: 1                         0                0\n"
                       "Stolen against: 2 or more                 0                0\n"
                       "Ends without hammer                       2                0\n"
                       "Steals                                    0                0\n"
                       "Hammer efficiency                         -  1 / 1 = 100.0 %\n"
                       "Force efficiency              0 / 1 = 0.0 %                -\n"
                       "Steal efficiency              0 / 2 = 0.0 %                -\n"
                       "Steal defence                             -    0 / 2 = 0.0 %\n"
                       "First end's hammer: CAN\n"
                       "Extra ends: 1\n"
                       "\n"
                       "Pace\n"
                       "End  End length\n"
                       "1          8:00\n"
                       "2          8:00\n"
                       "E1         8:00\n"
                       "                   NOR   CAN\n"
                       "Mean interval     0:30  0:30\n"
                       "Longest interval  0:30  0:30\n"
                       "Missing times        1     1\n");
    const QString text = LineScoreText::gameText(lineScoreOf(game), paceOf(game));
    EXPECT_EQ(text, expected) << qPrintable(text);
}

TEST_F(LineScoreTextTest, TeamsWithoutDistinctShortNamesGoByTheirNames)
{
    CGame game = finishedGame();
    // One case gives both teams the same short name and the other a blank one. In both cases the
    // full team names replace the short names, and the columns widen to fit them.
    for (const QString& shortName : {QStringLiteral("NOR"), QStringLiteral(" ")}) {
        game.Teams[1].ShortName = shortName;
        const QString text = LineScoreText::gameText(lineScoreOf(game), paceOf(game));
        EXPECT_TRUE(text.contains(QStringLiteral("\nNorway   0  *X   0      0\n"
                                                 "Canada  *0   X  *2      2\n")))
            << qPrintable(text);
        EXPECT_TRUE(text.contains(QStringLiteral("First end's hammer: Canada\n")));
    }
}

TEST_F(LineScoreTextTest, JsonCarriesTheSameFigures)
{
    const CGame game = finishedGame();
    const QJsonObject json = LineScoreText::gameJson(lineScoreOf(game), paceOf(game));
    const QJsonArray ends = json[QStringLiteral("ends")].toArray();
    ASSERT_EQ(ends.size(), 3);
    // Team numbers in the JSON count from 1, so 2 is CAN.
    EXPECT_EQ(ends[0][QStringLiteral("hammerTeam")].toInt(), 2);
    EXPECT_TRUE(ends[0][QStringLiteral("blank")].toBool());
    EXPECT_FALSE(ends[1][QStringLiteral("counted")].toBool());
    EXPECT_TRUE(ends[2][QStringLiteral("extra")].toBool());
    EXPECT_EQ(ends[2][QStringLiteral("seconds")].toInteger(), 480);
    EXPECT_EQ(json[QStringLiteral("firstEndHammerTeam")].toInt(), 2);
    EXPECT_EQ(json[QStringLiteral("extraEnds")].toInt(), 1);

    const QJsonArray teams = json[QStringLiteral("teams")].toArray();
    const QJsonObject norway = teams[0][QStringLiteral("efficiency")].toObject();
    // Undefined ratios keep their object but carry a null percent, where the text shows a dash.
    EXPECT_TRUE(norway[QStringLiteral("hammerEfficiency")][QStringLiteral("percent")].isNull());
    EXPECT_EQ(norway[QStringLiteral("endsWithoutHammer")].toInt(), 2);
    const QJsonObject canada = teams[1][QStringLiteral("efficiency")].toObject();
    EXPECT_EQ(canada[QStringLiteral("hammerEfficiency")].toObject(),
              (QJsonObject{{QStringLiteral("numerator"), 1},
                           {QStringLiteral("denominator"), 1},
                           {QStringLiteral("percent"), 100.0}}));
    EXPECT_EQ(teams[1][QStringLiteral("total")].toInt(), 2);
    const QJsonObject pace = teams[1][QStringLiteral("pace")].toObject();
    EXPECT_EQ(pace[QStringLiteral("meanSeconds")].toInteger(), 30);
    EXPECT_EQ(pace[QStringLiteral("missing")].toInt(), 1);
}

TEST_F(LineScoreTextTest, TournamentFormListsTheGamesAndTotals)
{
    TournamentForm form;
    form.team = QStringLiteral("Canada");
    // The same game is added twice, so every Canada figure doubles: 4 : 0 in points, hammer
    // efficiency 2 / 2 and steal defence 0 / 4.
    form.add(finishedGame(), QStringLiteral("first.cus"));
    form.add(finishedGame(), QStringLiteral("second.cus"));
    const QString text = LineScoreText::formText(form);
    EXPECT_TRUE(text.startsWith(QStringLiteral(
        "Tournament form of Canada\n"
        "Game        Opponent  Score  Hammer efficiency  Force efficiency  Steal efficiency  "
        "Steal defence\n"
        "first.cus   Norway    2 : 0    1 / 1 = 100.0 %                 -                 -  "
        "0 / 2 = 0.0 %\n"
        "second.cus  Norway    2 : 0    1 / 1 = 100.0 %                 -                 -  "
        "0 / 2 = 0.0 %\n"
        "Total                 4 : 0    2 / 2 = 100.0 %                 -                 -  "
        "0 / 4 = 0.0 %\n")))
        << qPrintable(text);
    // Canada never lacked the hammer, so its steal efficiency is a dash, while its opponents'
    // figure is 0 / 4.
    EXPECT_TRUE(text.contains(
        QStringLiteral("Steal efficiency                            -  0 / 4 = 0.0 %")))
        << qPrintable(text);

    const QJsonObject json = LineScoreText::formJson(form);
    EXPECT_EQ(json[QStringLiteral("games")].toArray().size(), 2);
    EXPECT_EQ(json[QStringLiteral("pointsFor")].toInt(), 4);
    EXPECT_EQ(json[QStringLiteral("opponentsTotal")][QStringLiteral("stealEfficiency")]
                  [QStringLiteral("denominator")]
                      .toInt(),
              4);
}
