#include "GamePace.h"

#include "LineScore.h"
#include "PlayedStones.h"

#include "core/record/Game.h"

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

GamePace paceOf(const CGame& game)
{
    GamePace pace;
    const int played = playedEnds(game);
    pace.ends.resize(std::size_t(played));
    for (int e = 0; e < played; ++e)
        pace.ends[std::size_t(e)].number = e + 1;

    // The stones recorded before the recording position; in a finished game
    // that also covers the end it stopped in.
    int end = -1;
    qint64 start = 0;
    qint64 previous = 0; // time of the previous delivery of the end, 0 when not known
    qint64 last = 0;     // the latest delivery time of the end so far
    const auto closeEnd = [&]() {
        if (end >= 0 && start > 0 && last > 0)
            pace.ends[std::size_t(end)].seconds = last - start;
    };
    for (const PlayedStone& played_ : PlayedStones::recorded(game)) {
        if (played_.end >= played)
            break;
        if (played_.end != end) {
            closeEnd();
            end = played_.end;
            start = game.Ends[std::size_t(end)].EndStartTime;
            previous = start > 0 ? start : 0;
            last = 0;
        }
        const qint64 time = played_.stone->DeliveryTime;
        TeamPace& team = pace.teams[std::size_t(played_.teamSlot)];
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
