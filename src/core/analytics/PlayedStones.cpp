#include "PlayedStones.h"

#include "core/record/Game.h"

#include <algorithm>

namespace PlayedStones {

namespace {

// The first delivery of a mixed-doubles end: the first stone of player 1's
// second stone (records 0..2 of each team are the positioned stones' places).
constexpr int kFirstMixedDoublesDelivery = 6;

qint64 orderKey(qint64 end, qint64 delivery)
{
    return end * CEnd::StoneCount + delivery;
}

} // namespace

int hammerSlot(const CEnd& end)
{
    return (end.FirstThrowerFlag & 1) == 0 ? 1 : 0;
}

int stoneNumber(const PlayedStone& played, bool mixedDoubles)
{
    return played.delivery + 1 - (mixedDoubles ? kFirstMixedDoublesDelivery : 0);
}

PlayedStone at(const CGame& game, int end, int delivery)
{
    PlayedStone played;
    played.end = std::clamp(end, 0, CGame::EndCount - 1);
    played.delivery = std::clamp(delivery, 0, CEnd::StoneCount - 1);
    const CEnd& record = game.Ends[std::size_t(played.end)];
    const int order = played.delivery & 1;
    const int teamStone = played.delivery >> 1; // 0..7: the team's stone of the end
    played.teamSlot = (order ^ record.FirstThrowerFlag) & 1;
    played.position = teamStone / 2;
    played.stoneOfPlayer = teamStone % 2;
    played.record = played.teamSlot * CEnd::StonesPerTeam + teamStone;
    played.stone = &record.Stones[std::size_t(played.record)];
    return played;
}

std::vector<PlayedStone> recorded(const CGame& game)
{
    // The recording position may be anything a file held: clamp it into the game.
    const GamePosition at_ = game.recordingPosition();
    const qint64 end = std::clamp<qint64>(at_.End, 0, CGame::EndCount - 1);
    const qint64 delivery = std::clamp<qint64>(2 * (2 * qint64(at_.Player) + at_.Stone) + at_.Order,
                                               0, CEnd::StoneCount);
    const qint64 limit = orderKey(end, delivery);
    const int first = game.isMixedDoubles() ? kFirstMixedDoublesDelivery : 0;

    std::vector<PlayedStone> stones;
    stones.reserve(std::size_t(std::min<qint64>(limit, CGame::EndCount * CEnd::StoneCount)));
    for (int e = 0; e <= int(end); ++e) {
        for (int d = first; d < CEnd::StoneCount && orderKey(e, d) < limit; ++d)
            stones.push_back(at(game, e, d));
    }
    return stones;
}

int completedEnds(const CGame& game)
{
    return std::clamp(game.RecordEnd, 0, CGame::EndCount);
}

} // namespace PlayedStones
