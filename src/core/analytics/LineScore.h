#pragma once

#include <QString>

#include <array>
#include <optional>
#include <vector>

class CGame;

// A share of ends: numerator out of denominator.
struct Ratio
{
    int numerator = 0;
    int denominator = 0;

    // The percentage in tenths (625 for 62.5 %), halves rounded away from
    // zero; nothing when the denominator is 0.
    std::optional<int> percentTenths() const;
    bool operator==(const Ratio&) const = default;
};

// "5 / 8 = 62.5 %" (one decimal, halves rounded up), "-" when the denominator is 0.
QString ratioText(const Ratio& ratio);

// One end of the line score as the scoreboard shows it.
struct LineScoreEnd
{
    int number = 0;             // from 1
    std::array<int, 2> score{}; // team 1, team 2 (slots 0 and 1)
    int hammerSlot = 0;         // the team that delivered the last stone
    bool counted = true;        // false: a score of 9 or more, shown but left out of every figure
    bool extra = false;         // an extra end, after the game's regular ends

    bool blank() const { return counted && score[0] == 0 && score[1] == 0; }
};

// A team's ends counted by what happened with and without the hammer. Only
// counted ends take part.
struct EndEfficiency
{
    int hammerEnds = 0;                  // ends with the hammer (blanks included)
    int blanksWithHammer = 0;            // 0 : 0 with the hammer
    int scoredOneWithHammer = 0;         // the team scored exactly 1 with the hammer
    int scoredTwoWithHammer = 0;         // exactly 2
    int scoredThreeOrMoreWithHammer = 0; // 3 or more
    int stolenOneAgainst = 0;            // with the hammer, the opponent scored 1
    int stolenTwoOrMoreAgainst = 0;      // with the hammer, the opponent scored 2 or more
    int endsWithoutHammer = 0;           // blanks included
    int steals = 0;                      // the team scored without the hammer
    int opponentScored = 0;              // without the hammer, the opponent scored
    int opponentHeldToOne = 0;           // without the hammer, the opponent scored exactly 1

    // Ends with the hammer scoring 2 or more / ends with the hammer that were not blank.
    Ratio hammerEfficiency() const;
    // Opponent held to exactly 1 / ends without the hammer in which the opponent scored.
    Ratio forceEfficiency() const;
    // Steals / ends without the hammer.
    Ratio stealEfficiency() const;
    // Steals against (1, 2 or more) / ends with the hammer.
    Ratio stealDefence() const;

    EndEfficiency& operator+=(const EndEfficiency& other);
    bool operator==(const EndEfficiency&) const = default;
};

struct LineScoreTeam
{
    QString name;
    QString shortName;
    int total = 0; // the counted points, as the game counts its totals
    EndEfficiency efficiency;
};

// The line score of one game: the ends that are over, the totals and each
// team's end efficiency.
struct GameLineScore
{
    std::array<LineScoreTeam, 2> teams;
    std::vector<LineScoreEnd> ends;
    int regularEnds = 0;     // the ends the game is played over, extra ends not included
    int extraEnds = 0;       // extra ends among the ends
    int firstEndHammer = -1; // team slot with the hammer in the first end; -1 without ends
};

// The ends that are over: those before the recording position's end, and in a
// finished game also that end unless the recording position stands at its
// first stone (the totals of a finished game count it).
int playedEnds(const CGame& game);

// Team slot (0, 1) of the team with that exact name, -1 when neither.
int teamSlotNamed(const CGame& game, const QString& name);

GameLineScore lineScoreOf(const CGame& game);

// One game of a team followed over a tournament.
struct TournamentFormGame
{
    QString label; // where the game came from (the file name)
    QString opponent;
    int teamScore = 0;
    int opponentScore = 0;
    EndEfficiency team;
    EndEfficiency opponentEfficiency;
};

// A team followed over many games, with totals for the team and for its
// opponents together.
struct TournamentForm
{
    QString team;
    std::vector<TournamentFormGame> games;
    EndEfficiency teamTotal;
    EndEfficiency opponentsTotal;
    int pointsFor = 0;
    int pointsAgainst = 0;

    // Adds the game in which the team plays; false (nothing added) when
    // neither team of the game has the team's name.
    bool add(const CGame& game, const QString& label);
    bool add(const GameLineScore& score, const QString& label);
    // Adds the game with the team in the given slot (0 or 1), whatever its
    // name there; false (nothing added) for another slot.
    bool add(const GameLineScore& score, int teamSlot, const QString& label);
};
