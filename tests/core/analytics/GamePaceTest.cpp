#include "core/analytics/GamePace.h"
#include "core/analytics/PlayedStones.h"
#include "core/record/Game.h"
#include "core/record/Vocabulary.h"

#include "support/TestSettings.h"

#include <map>

namespace {

// Sets the delivery times of one end; deliveries not named get no time.
void setTimes(CGame& game, int end, const std::map<int, qint64>& times)
{
    for (int d = 0; d < CEnd::StoneCount; ++d) {
        const PlayedStone played = PlayedStones::at(game, end, d);
        const auto it = times.find(d);
        game.Ends[std::size_t(end)].Stones[std::size_t(played.record)].DeliveryTime =
            it == times.end() ? 0 : it->second;
    }
}

} // namespace

class GamePaceTest : public SettingsTest
{};

// End 1 (team 1 first, start 1000): team 1 thinks 40 s, team 2 20 s; delivery 6
// (team 2's third stone) and the last one have no time, so the interval of
// delivery 6 and of delivery 7 (team 1) are not known either; the end runs to
// delivery 15 at 1460: 7:40.
// End 2 (team 2 first, no start time): 10 s apart, delivery 10 (team 1) 300 s
// late, delivery 13 (team 2) before delivery 12 (the clock was set back).
// End 3 is being played: its times are left out.
//   team 1: end 1 7 x 40 s, 1 missing; end 2 8 intervals, 370 s. 15 intervals,
//           650 s: mean 43 s, longest 300 s, 1 missing.
//   team 2: end 1 6 x 20 s, 2 missing; end 2 6 intervals, 60 s, 2 missing.
//           12 intervals, 180 s: mean 15 s, longest 20 s, 4 missing.
TEST_F(GamePaceTest, IntervalsLeaveOutMissingAndBackwardTimes)
{
    CGame game{NewGameOptions{}};
    game.GameState = 6;
    game.setRecordingPosition({2, 0, 0, 0});

    game.Ends[0].FirstThrowerFlag = 0;
    game.Ends[0].EndStartTime = 1000;
    std::map<int, qint64> first;
    for (int d = 0; d < 15; ++d) {
        if (d != 5)
            first[d] = 1000 + 60 * (d / 2) + (d % 2 == 0 ? 40 : 60);
    }
    setTimes(game, 0, first);

    game.Ends[1].FirstThrowerFlag = 1;
    game.Ends[1].EndStartTime = 0;
    std::map<int, qint64> second;
    for (int d = 0; d < 16; ++d)
        second[d] = d <= 8 ? 5000 + 10 * d : 5380 + 10 * (d - 9);
    for (int d = 12; d < 16; ++d)
        second[d] = 5100 + 10 * (d - 12);
    setTimes(game, 1, second);

    game.Ends[2].EndStartTime = 9000;
    setTimes(game, 2, {{0, 9999}});

    const GamePace pace = paceOf(game);
    ASSERT_EQ(pace.ends.size(), 2u);
    EXPECT_EQ(pace.ends[0].seconds, std::optional<qint64>(460));
    EXPECT_EQ(pace.ends[1].seconds, std::nullopt);
    EXPECT_EQ(durationText(pace.ends[0].seconds), QStringLiteral("7:40"));

    EXPECT_EQ(pace.teams[0], (TeamPace{15, 650, 300, 1}));
    EXPECT_EQ(pace.teams[0].meanSeconds(), std::optional<qint64>(43));
    EXPECT_EQ(pace.teams[1], (TeamPace{12, 180, 20, 4}));
    EXPECT_EQ(pace.teams[1].meanSeconds(), std::optional<qint64>(15));
}

// End 1: ten stones 30 s apart (team 2's second one judged "no statistics"),
// then conceded: the program records the last six as "no statistics" at once.
// End 2 was lost by a late team: sixteen stones "not played". Neither the
// conceded stones nor the lost end count, as intervals or as missing times.
TEST_F(GamePaceTest, StonesNeverDeliveredTakeNoPart)
{
    CGame game{NewGameOptions{}};
    game.GameState = 6;
    game.setRecordingPosition({2, 0, 0, 0});
    game.Ends[0].EndStartTime = 1000;
    for (int d = 0; d < CEnd::StoneCount; ++d) {
        CStone& stone = game.Ends[0].Stones[std::size_t(PlayedStones::at(game, 0, d).record)];
        stone.Task = d >= 10 || d == 3 ? Vocabulary::TaskNoStatistics : d % 11;
        stone.DeliveryTime = d < 10 ? 1000 + 30 * (d + 1) : 1500;
    }
    game.Ends[1].EndStartTime = 2000;
    for (CStone& stone : game.Ends[1].Stones) {
        stone.Task = Vocabulary::TaskNotPlayed;
        stone.DeliveryTime = 2000;
    }

    const GamePace pace = paceOf(game);
    ASSERT_EQ(pace.ends.size(), 2u);
    EXPECT_EQ(pace.ends[0].seconds, std::optional<qint64>(300));
    EXPECT_EQ(pace.ends[1].seconds, std::nullopt);
    for (const TeamPace& team : pace.teams)
        EXPECT_EQ(team, (TeamPace{5, 150, 30, 0}));
}

TEST_F(GamePaceTest, AGameWithoutTimesHasNoPace)
{
    CGame game{NewGameOptions{}};
    game.GameState = 8;
    game.setRecordingPosition({1, 0, 0, 0});
    const GamePace pace = paceOf(game);
    ASSERT_EQ(pace.ends.size(), 1u);
    EXPECT_EQ(pace.ends[0].seconds, std::nullopt);
    for (const TeamPace& team : pace.teams) {
        EXPECT_EQ(team.missing, 8);
        EXPECT_EQ(team.meanSeconds(), std::nullopt);
        EXPECT_EQ(team.longest(), std::nullopt);
        EXPECT_EQ(durationText(team.meanSeconds()), QStringLiteral("-"));
    }
}

TEST_F(GamePaceTest, DurationsAreMinutesAndSeconds)
{
    const std::pair<qint64, const char*> cases[] = {
        {0, "0:00"}, {59, "0:59"}, {60, "1:00"}, {3725, "62:05"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(durationText(seconds), QLatin1String(text)) << seconds;
}
