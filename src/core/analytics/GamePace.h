#pragma once

#include <QString>

#include <array>
#include <optional>
#include <vector>

class CGame;

// How long an end took: from its start to the last of its deliveries that
// carries a time.
struct EndPace
{
    int number = 0;                // from 1
    std::optional<qint64> seconds; // nothing when the start or every delivery time is missing
};

// The intervals before one team's deliveries. An interval runs from the
// previous delivery of the end (or the end's start, for its first delivery)
// to the delivery; one whose times are missing or run backwards is not known.
struct TeamPace
{
    int intervals = 0; // deliveries with a known interval
    qint64 totalSeconds = 0;
    qint64 longestSeconds = 0;
    int missing = 0; // deliveries whose interval is not known

    std::optional<qint64> meanSeconds() const; // to the nearest second, halves up
    std::optional<qint64> longest() const;     // nothing without intervals
    bool operator==(const TeamPace&) const = default;
};

// The pace of the ends that are over (those of the line score), from the
// stones delivered: stones the program recorded itself for a late team's end
// or an end not played out take no part.
struct GamePace
{
    std::vector<EndPace> ends;
    std::array<TeamPace, 2> teams; // team slots 0 and 1
};

GamePace paceOf(const CGame& game);

// "m:ss" (minutes go on past 59), "-" for nothing.
QString durationText(std::optional<qint64> seconds);
