#include "GamePace.h"

#include "LineScore.h"
#include "PlayedStones.h"

#include "core/record/Game.h"
#include "core/record/Vocabulary.h"

std::optional<qint64> TeamPace::meanSeconds() const
{
    if (intervals == 0)
        return std::nullopt;
    return (totalSeconds + intervals / 2) / intervals;
}

std::optional<qint64> TeamPace::longest() const
{
    if (intervals == 0)
        return std::nullopt;
    return longestSeconds;
}

namespace {

// The recorded stones of the ends that are over, without those never
// delivered: a late team's end (task "not played") and the stones "End not
// played out" recorded after the end was conceded (the run of "no statistics"
// through the end's last stone). The program records those itself, all in the
// same moment.
std::vector<PlayedStone> deliveredStones(const CGame& game, int played)
{
    std::vector<PlayedStone> stones = PlayedStones::recorded(game);
    std::erase_if(stones, [&](const PlayedStone& s) {
        return s.end >= played || s.stone->Task == Vocabulary::TaskNotPlayed;
    });
    std::vector<PlayedStone> delivered;
    delivered.reserve(stones.size());
    for (std::size_t i = 0; i < stones.size();) {
        std::size_t next = i;
        while (next < stones.size() && stones[next].end == stones[i].end)
            ++next;
        std::size_t kept = next;
        if (stones[next - 1].delivery == CEnd::StoneCount - 1) {
            while (kept > i && stones[kept - 1].stone->Task == Vocabulary::TaskNoStatistics)
                --kept;
        }
        delivered.insert(delivered.end(), stones.begin() + qsizetype(i),
                         stones.begin() + qsizetype(kept));
        i = next;
    }
    return delivered;
}

} // namespace

GamePace paceOf(const CGame& game)
{
    GamePace pace;
    const int played = playedEnds(game);
    pace.ends.resize(std::size_t(played));
    for (int e = 0; e < played; ++e)
        pace.ends[std::size_t(e)].number = e + 1;

    int end = -1;
    qint64 start = 0;
    qint64 previous = 0; // time of the previous delivery of the end, 0 when not known
    qint64 last = 0;     // the latest delivery time of the end so far
    const auto closeEnd = [&]() {
        if (end >= 0 && start > 0 && last > 0)
            pace.ends[std::size_t(end)].seconds = last - start;
    };
    for (const PlayedStone& delivered : deliveredStones(game, played)) {
        if (delivered.end != end) {
            closeEnd();
            end = delivered.end;
            start = game.Ends[std::size_t(end)].EndStartTime;
            previous = start > 0 ? start : 0;
            last = 0;
        }
        const qint64 time = delivered.stone->DeliveryTime;
        TeamPace& team = pace.teams[std::size_t(delivered.teamSlot)];
        if (time > 0 && previous > 0 && time >= previous) {
            const qint64 interval = time - previous;
            ++team.intervals;
            team.totalSeconds += interval;
            team.longestSeconds = std::max(team.longestSeconds, interval);
        } else {
            ++team.missing;
        }
        previous = time > 0 ? time : 0;
        if (time > 0 && start > 0 && time >= start)
            last = time;
    }
    closeEnd();
    return pace;
}

QString durationText(std::optional<qint64> seconds)
{
    if (!seconds)
        return QStringLiteral("-");
    const qint64 s = *seconds;
    return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}
