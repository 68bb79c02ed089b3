#pragma once

#include <vector>

class CGame;
struct CEnd;
struct CStone;

// A stone in the order of play: where its record lies in the end and which
// delivery of the end it was.
struct PlayedStone
{
    int end = 0;           // 0-based
    int delivery = 0;      // 0..15 in the end; a mixed-doubles end starts at 6
    int teamSlot = 0;      // 0 team 1, 1 team 2
    int record = 0;        // index into CEnd::Stones
    int position = 0;      // line-up position 0..3
    int stoneOfPlayer = 0; // 0 or 1
    const CStone* stone = nullptr;
};

// The stones a statistician has recorded and the ends that are over, read
// from a game record the way the order of play fills it.
namespace PlayedStones {

// The team that delivers the last stone of the end (the hammer).
int hammerSlot(const CEnd& end);

// The stone of the end as the players count it, from 1: 1..16, or 1..10 for a
// mixed-doubles end, whose deliveries start after the positioned stones.
int stoneNumber(const PlayedStone& played, bool mixedDoubles);

// The stone record delivered at that place of the end (delivery 0..15).
PlayedStone at(const CGame& game, int end, int delivery);

// Every stone before the recording position, in the order of play. Stones
// skipped by "end not played out" or a late team are recorded too, with the
// task the program gave them.
std::vector<PlayedStone> recorded(const CGame& game);

// The ends that are over: those before the end of the recording position
// (their scores are set). At most the game's twenty ends.
int completedEnds(const CGame& game);

} // namespace PlayedStones
