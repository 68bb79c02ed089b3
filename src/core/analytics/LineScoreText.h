#pragma once

#include "GamePace.h"
#include "LineScore.h"

#include <QJsonObject>
#include <QStringList>

// The line score, end efficiency and pace as text (the words of the language
// in force, for a fixed-width font) and as JSON (English keys that stay).
namespace LineScoreText {

// A word of the line score, marked QT_TRANSLATE_NOOP("LineScore", ...), in the
// language in force: the window shares the words of the text.
QString word(const char* text);

// An end as the scoreboard heads it: its number, or E1, E2, ... for an extra end.
QString endHeading(const LineScoreEnd& end, int regularEnds);
// What "*", "X" and "E" stand for.
QString legend();

// The rows of the efficiency table: their names, and one team's values in the
// same order (counts, then the four ratios as ratioText gives them).
QStringList efficiencyLabels();
QStringList efficiencyValues(const EndEfficiency& efficiency);

// The rows of a team's pace (mean and longest interval, missing times): their
// names, and one team's values in the same order.
QStringList paceLabels();
QStringList paceValues(const TeamPace& pace);

// The columns of the tournament form's lines (game, opponent, score, the four
// ratios), and one line's texts.
QStringList formHeadings();
QStringList formLine(const QString& game, const QString& opponent, int own, int other,
                     const EndEfficiency& efficiency);

// The scoreboard (ends across, "*" before the hammer team's score, "X" for an
// end that is not counted, extra ends headed "E" and their number), the
// efficiency table and the pace of one game.
QString gameText(const GameLineScore& score, const GamePace& pace);
// One line a game (opponent, score, the four ratios of the followed team),
// the totals over all games, and the efficiency tables of the team and of
// its opponents together.
QString formText(const TournamentForm& form);

QJsonObject efficiencyJson(const EndEfficiency& efficiency);
QJsonObject gameJson(const GameLineScore& score, const GamePace& pace);
QJsonObject formJson(const TournamentForm& form);

} // namespace LineScoreText
