#pragma once

#include <QString>

#include <optional>

class Prompts;

// The selection of the analysis command as given on the command line; an option
// not given is the default (both teams, every player, no group, any task, the
// stones' resting places).
struct AnalysisOptions
{
    std::optional<QString> side;   // 0 team 1, 1 team 2, 2 both teams
    std::optional<QString> player; // 0-4 a player index (lead … alternate), 5 every player
    std::optional<QString> group;  // 0 none, 1 draws, 2 takeouts, 3 clockwise, 4 counter-clockwise
    std::optional<QString> task;   // 0-10 a task code
    std::optional<QString> source; // 0 target, 1 broom, 2 where the stone came to rest
};

// talvstats-cli analysis FILE OUT [--side S] [--player P] [--group G] [--task T]
// [--source N]: writes the house image with the analysis marks of that
// selection, as the analysis window's Save image does. OUT's extension chooses
// png, jpg or gif; an OUT without one gets ".png". Returns the exit status: 2
// for a value out of its range.
int analysisCommand(const QString& file, const QString& out, const AnalysisOptions& options,
                    Prompts& prompts);
