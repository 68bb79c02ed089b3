#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

class CGame;

// How closely two statisticians agree who recorded the same game (A and B):
// the stones both recorded at the same end, team and stone of the end are
// compared judgement by judgement.
namespace Agreement {

// A count of stones that agree out of those that were compared.
struct Rate
{
    int agreeing = 0;
    int compared = 0;
};

// Quadratic-weighted Cohen's kappa of the points 0..4. table[a][b] counts the
// pairs in which A gave a and B gave b points; the pairs in which either side
// holds anything else are left out, each counted once under the first reason
// that applies: no points, a not-counted code (7, 8), bonus points (5, 6).
struct Kappa
{
    std::array<std::array<int, 5>, 5> table{};
    int leftOutNoPoints = 0;
    int leftOutNotCounted = 0;
    int leftOutBonusPoints = 0;

    int pairs() const;
    // 1 - Σ w·O / Σ w·E with w = (a - b)² / 16 and E the counts expected from
    // both sides' totals; none when Σ w·E is 0 (no pairs, or every pair in one
    // category).
    std::optional<double> value() const;
};

// A stone's three judgements as codes (-1: none).
struct Judgement
{
    int task = -1;
    int handle = -1;
    int points = -1;
};

struct Disagreement
{
    int end = 0;      // 1-based
    int teamSlot = 0; // 0 team 1, 1 team 2
    int stone = 0;    // stone of the end, 1-based
    QString player;   // A's player; "A's / B's" where B named another
    Judgement a, b;
};

// The stones of one player that count in the percentages, and their points,
// on each side.
struct PlayerFigures
{
    int teamSlot = 0;
    QString player;
    int stonesA = 0, pointsA = 0;
    int stonesB = 0, pointsB = 0;
};

struct Result
{
    QString refusal; // why the games cannot be compared; empty when they were
    std::array<QString, 2> teams;
    int compared = 0;
    // Stones only one record holds (it recorded further, or its end had the
    // other team delivering first): not compared.
    int onlyInA = 0, onlyInB = 0;
    Rate task, handle, points;
    int pointsPairs = 0; // pairs in which both points are values 0..6
    int pointsDifferenceSum = 0;
    Kappa kappa;
    std::vector<PlayerFigures> players; // in line-up order, team 1 first
    std::vector<Disagreement> disagreements;

    bool refused() const { return !refusal.isEmpty(); }
    // Σ |a - b| over pointsPairs; none without pairs.
    std::optional<double> meanAbsolutePointsDifference() const;
};

Result compare(const CGame& a, const CGame& b);

// A player's percentage as the statistics report works it out: 25 × points ÷
// stones; none without stones.
std::optional<double> percentage(int stones, int points);

// The figures of a comparison as the window and the text show them, in the
// language of the window texts: the summary as (label, value) rows, and the
// tables of the players' percentages ("87.5 % (16)": percentage and stones;
// "-" without stones) and of the disagreements, each stone's task, handle and
// points given by code and name.
struct Table
{
    QStringList header;
    std::vector<QStringList> rows;
};
std::vector<QStringList> summaryRows(const Result& result);
Table playerTable(const Result& result);
Table disagreementTable(const Result& result);

// The result as text in the language of the window texts (tab-separated
// tables, as the clipboard takes them) and as JSON with stable English keys.
// fileA and fileB name the two records.
QString toText(const Result& result, const QString& fileA, const QString& fileB);
QJsonObject toJson(const Result& result, const QString& fileA, const QString& fileB);

} // namespace Agreement
