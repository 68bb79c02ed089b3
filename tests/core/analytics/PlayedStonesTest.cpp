/*
 * Checks how PlayedStones turns a recorded CGame into one list in order of play, where each entry
 * carries its end, record index, team slot, player position and a pointer into the game. It also
 * checks the hammer, stone numbers and completed ends. deliver stamps each stone's Points with its
 * end and delivery, so every entry can be matched to its stone.
 */
#include "core/analytics/PlayedStones.h"
#include "core/record/Game.h"

#include "support/TestSettings.h"

#include <vector>

namespace {

// Moves the game through `count` deliveries as recording does, marking each
// stone record with its delivery number so the order can be read back.
void deliver(CGame& game, int count)
{
    for (int i = 0; i < count; ++i) {
        // CurrentEnd is read before NextStone, so the stamp belongs to the stone being recorded;
        // the third delivery of end 1 gets 102.
        game.currentStone().Points = game.CurrentEnd * 100 + i;
        game.NextStone();
    }
}

} // namespace

class PlayedStonesTest : public SettingsTest
{};

TEST_F(PlayedStonesTest, RecordedStonesFollowTheOrderOfPlayAndTheHammer)
{
    CGame game{NewGameOptions{}};
    game.Ends[1].FirstThrowerFlag = 1; // team 2 delivers first in the second end
    deliver(game, 16);
    ASSERT_EQ(game.CurrentEnd, 1);
    deliver(game, 3);

    const std::vector<PlayedStone> stones = PlayedStones::recorded(game);
    ASSERT_EQ(stones.size(), 19u);
    for (std::size_t i = 0; i < stones.size(); ++i) {
        const PlayedStone& s = stones[i];
        // This works only because end 0 holds 16 stones, so entry 16 is delivery 0 of end 1.
        const int delivery = int(i % 16);
        EXPECT_EQ(s.stone->Points, s.end * 100 + delivery) << i;
        EXPECT_EQ(PlayedStones::stoneNumber(s, false), delivery + 1);
        // The flag set on end 1 shifts that end by one, so its delivery 0 is expected in slot 1.
        EXPECT_EQ(s.teamSlot, (delivery + (s.end == 1 ? 1 : 0)) % 2) << i;
        EXPECT_EQ(s.stone, &game.Ends[std::size_t(s.end)].Stones[std::size_t(s.record)]);
    }
    // The sixteenth stone is its team's eighth: the fourth player, index 3, throwing their second
    // stone, index 1.
    EXPECT_EQ(stones[15].position, 3);
    EXPECT_EQ(stones[15].stoneOfPlayer, 1);
    EXPECT_EQ(PlayedStones::hammerSlot(game.Ends[0]), 1);
    EXPECT_EQ(PlayedStones::hammerSlot(game.Ends[1]), 0);
    EXPECT_EQ(PlayedStones::completedEnds(game), 1);
}

TEST_F(PlayedStonesTest, MixedDoublesEndsHaveTenStonesAfterThePositionedOnes)
{
    NewGameOptions options;
    options.MixedDoubles = true;
    CGame game{options};
    game.setCurrentPosition({0, 1, 1, 0});
    game.setRecordingPosition(game.currentPosition());
    // Eleven deliveries fill the ten-stone end and start the next, whose numbering begins again at
    // 1.
    deliver(game, 11);

    const std::vector<PlayedStone> stones = PlayedStones::recorded(game);
    ASSERT_EQ(stones.size(), 11u);
    EXPECT_EQ(PlayedStones::stoneNumber(stones.front(), true), 1);
    EXPECT_EQ(PlayedStones::stoneNumber(stones[9], true), 10);
    EXPECT_EQ(stones[10].end, 1);
    EXPECT_EQ(PlayedStones::stoneNumber(stones[10], true), 1);
}

TEST_F(PlayedStonesTest, APositionOutsideTheGameIsClampedIntoIt)
{
    CGame game{NewGameOptions{}};
    // A position past the game clamps to its end, so every end counts as complete.
    game.setRecordingPosition({1000, 9, 9, 9});
    EXPECT_EQ(PlayedStones::recorded(game).size(), std::size_t(CGame::EndCount * 16));
    EXPECT_EQ(PlayedStones::completedEnds(game), CGame::EndCount);
    game.setRecordingPosition({-5, -1, 0, 0});
    EXPECT_TRUE(PlayedStones::recorded(game).empty());
    EXPECT_EQ(PlayedStones::completedEnds(game), 0);
}
