/*
 * Builds the line score of a game, and a team's form over a tournament, as plain text and as JSON.
 * The text side gathers cells into rows of QStringList and lays them out in tableText. Every
 * visible word goes through word(), so text and window share translations in the "LineScore"
 * context. The JSON side writes English keys and 1-based team numbers, and puts null where a value
 * is absent. The efficiency and pace helpers work in pairs of labels and values, and the tables
 * index each pair by position, so both halves of a pair must keep the same order.
 */
#include "LineScoreText.h"

#include <QCoreApplication>
#include <QJsonArray>

#include <algorithm>

namespace LineScoreText {

// Looks the text up in the "LineScore" translation context. The QT_TRANSLATE_NOOP markers at the
// call sites use the same context, so the strings are extracted under it, and a text with no
// translation comes back unchanged.
QString word(const char* text)
{
    return QCoreApplication::translate("LineScore", text);
}

// Extra ends are numbered on from the regular ones, so the heading subtracts regularEnds. With 8
// regular ends, end number 9 is headed E1 and end 10 is headed E2, while a regular end keeps its
// own number.
QString endHeading(const LineScoreEnd& end, int regularEnds)
{
    return end.extra ? QStringLiteral("E%1").arg(end.number - regularEnds)
                     : QString::number(end.number);
}

namespace {

// A table for a fixed-width font: the first `leftColumns` columns left-aligned,
// the others right-aligned, two blanks between columns.
QString tableText(const std::vector<QStringList>& rows, qsizetype leftColumns = 1)
{
    // Each column is as wide as its longest cell over all rows. Rows may differ in length, so the
    // vector grows to the longest row. Example: the cells "End", "10" and "Team A" in column 0
    // give a width of 6.
    std::vector<qsizetype> widths;
    for (const QStringList& row : rows) {
        widths.resize(std::max(widths.size(), std::size_t(row.size())));
        for (qsizetype c = 0; c < row.size(); ++c)
            widths[std::size_t(c)] = std::max(widths[std::size_t(c)], row[c].size());
    }
    QString text;
    for (const QStringList& row : rows) {
        // Each cell is padded to its column width. A shorter row simply ends early, because only
        // its own cells are written.
        QString line;
        for (qsizetype c = 0; c < row.size(); ++c) {
            if (c > 0)
                line += QStringLiteral("  ");
            const qsizetype width = widths[std::size_t(c)];
            line += c < leftColumns ? row[c].leftJustified(width) : row[c].rightJustified(width);
        }
        // A left-aligned or empty last cell would leave trailing blanks, so they are stripped and
        // every line ends at its last visible character.
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        text += line + QLatin1Char('\n');
    }
    return text;
}

// The teams' short names, or their names when a short name is missing or both
// are the same.
std::array<QString, 2> teamLabels(const GameLineScore& score)
{
    // Short names are compared after trimming, so "A" and " A " count as the same. In that case
    // both teams fall back to their full names.
    const QString short1 = score.teams[0].shortName.trimmed();
    const QString short2 = score.teams[1].shortName.trimmed();
    if (short1.isEmpty() || short2.isEmpty() || short1 == short2)
        return {score.teams[0].name, score.teams[1].name};
    return {short1, short2};
}

QString endCell(const LineScoreEnd& end, int slot)
{
    // The hammer mark goes before the cell whether or not the end counted. With the hammer team in
    // slot 0 scoring 2, the rows show "*2" and "0". An uncounted end shows "*X" and "X".
    const QString hammer = end.hammerSlot == slot ? QStringLiteral("*") : QString();
    if (!end.counted)
        return hammer + QStringLiteral("X");
    return hammer + QString::number(end.score[std::size_t(slot)]);
}

QString efficiencyTable(const QStringList& heads, const std::vector<EndEfficiency>& columns)
{
    std::vector<QStringList> rows;
    // The heading row puts the table name over the label column, then one heading per values
    // column. heads and columns must be in the same team order.
    rows.push_back(QStringList{word(QT_TRANSLATE_NOOP("LineScore", "End efficiency"))} + heads);
    const QStringList labels = efficiencyLabels();
    std::vector<QStringList> values;
    for (const EndEfficiency& e : columns)
        values.push_back(efficiencyValues(e));
    // The table is transposed: each label becomes a row and each team's values become a column.
    // Indexing v[r] relies on efficiencyValues giving exactly one value per label, 13 in all: nine
    // counts, then four ratios.
    for (qsizetype r = 0; r < labels.size(); ++r) {
        QStringList row{labels[r]};
        for (const QStringList& v : values)
            row << v[r];
        rows.push_back(row);
    }
    return tableText(rows);
}

QJsonValue optionalJson(std::optional<qint64> value)
{
    // An absent value is written as JSON null rather than left out, so every object keeps the same
    // keys.
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

QJsonObject ratioJson(const Ratio& ratio)
{
    // The percentage comes in tenths and is divided here, so 667 tenths is written as 66.7. When
    // percentTenths gives nothing, percent is null, but numerator and denominator are still
    // written.
    const std::optional<int> tenths = ratio.percentTenths();
    return {{QStringLiteral("numerator"), ratio.numerator},
            {QStringLiteral("denominator"), ratio.denominator},
            {QStringLiteral("percent"),
             tenths ? QJsonValue(*tenths / 10.0) : QJsonValue(QJsonValue::Null)}};
}

} // namespace

QStringList efficiencyLabels()
{
    // This order is the row order of every efficiency table. It must match the order in which
    // efficiencyValues emits its values.
    return {word(QT_TRANSLATE_NOOP("LineScore", "Hammer ends")),
            word(QT_TRANSLATE_NOOP("LineScore", "Blanks with hammer")),
            word(QT_TRANSLATE_NOOP("LineScore", "Scored 1 with hammer")),
            word(QT_TRANSLATE_NOOP("LineScore", "Scored 2 with hammer")),
            word(QT_TRANSLATE_NOOP("LineScore", "Scored 3 or more with hammer")),
            word(QT_TRANSLATE_NOOP("LineScore", "Stolen against: 1")),
            word(QT_TRANSLATE_NOOP("LineScore", "Stolen against: 2 or more")),
            word(QT_TRANSLATE_NOOP("LineScore", "Ends without hammer")),
            word(QT_TRANSLATE_NOOP("LineScore", "Steals")),
            word(QT_TRANSLATE_NOOP("LineScore", "Hammer efficiency")),
            word(QT_TRANSLATE_NOOP("LineScore", "Force efficiency")),
            word(QT_TRANSLATE_NOOP("LineScore", "Steal efficiency")),
            word(QT_TRANSLATE_NOOP("LineScore", "Steal defence"))};
}

QStringList efficiencyValues(const EndEfficiency& e)
{
    QStringList values;
    // The nine counts come first, in label order. The four ratios follow, formatted by ratioText.
    for (const int count :
         {e.hammerEnds, e.blanksWithHammer, e.scoredOneWithHammer, e.scoredTwoWithHammer,
          e.scoredThreeOrMoreWithHammer, e.stolenOneAgainst, e.stolenTwoOrMoreAgainst,
          e.endsWithoutHammer, e.steals})
        values << QString::number(count);
    for (const Ratio& ratio :
         {e.hammerEfficiency(), e.forceEfficiency(), e.stealEfficiency(), e.stealDefence()})
        values << ratioText(ratio);
    return values;
}

QString legend()
{
    return word(QT_TRANSLATE_NOOP(
        "LineScore", "* hammer (last stone), X not counted (a score of 9 or more), E extra end"));
}

QStringList paceLabels()
{
    return {word(QT_TRANSLATE_NOOP("LineScore", "Mean interval")),
            word(QT_TRANSLATE_NOOP("LineScore", "Longest interval")),
            word(QT_TRANSLATE_NOOP("LineScore", "Missing times"))};
}

QStringList paceValues(const TeamPace& pace)
{
    // Three values, in paceLabels order. The mean and the longest interval go through durationText
    // as TeamPace reports them, and the count of missing times is printed as a plain number.
    return {durationText(pace.meanSeconds()), durationText(pace.longest()),
            QString::number(pace.missing)};
}

QStringList formHeadings()
{
    // Seven columns, one for each of the seven cells that formLine returns.
    return {word(QT_TRANSLATE_NOOP("LineScore", "Game")),
            word(QT_TRANSLATE_NOOP("LineScore", "Opponent")),
            word(QT_TRANSLATE_NOOP("LineScore", "Score")),
            word(QT_TRANSLATE_NOOP("LineScore", "Hammer efficiency")),
            word(QT_TRANSLATE_NOOP("LineScore", "Force efficiency")),
            word(QT_TRANSLATE_NOOP("LineScore", "Steal efficiency")),
            word(QT_TRANSLATE_NOOP("LineScore", "Steal defence"))};
}

QStringList formLine(const QString& game, const QString& opponent, int own, int other,
                     const EndEfficiency& e)
{
    // The team's own score comes first: own 7 and other 5 give "7 : 5".
    return {game,
            opponent,
            QStringLiteral("%1 : %2").arg(own).arg(other),
            ratioText(e.hammerEfficiency()),
            ratioText(e.forceEfficiency()),
            ratioText(e.stealEfficiency()),
            ratioText(e.stealDefence())};
}

QString gameText(const GameLineScore& score, const GamePace& pace)
{
    // The labels (short or full names) head the scoreboard and the tables. The title line always
    // uses the full names and the totals.
    const std::array<QString, 2> labels = teamLabels(score);
    const QString& team1 = labels[0];
    const QString& team2 = labels[1];
    QString text = word(QT_TRANSLATE_NOOP("LineScore", "Line score")) +
                   QStringLiteral(": %1 - %2  %3 : %4\n")
                       .arg(score.teams[0].name, score.teams[1].name)
                       .arg(score.teams[0].total)
                       .arg(score.teams[1].total);
    // Three rows (headings, team 1, team 2). Each gains one cell per end and is closed by the
    // total, so all three rows have equal length.
    std::vector<QStringList> board(3);
    board[0] << word(QT_TRANSLATE_NOOP("LineScore", "End"));
    board[1] << team1;
    board[2] << team2;
    for (const LineScoreEnd& end : score.ends) {
        board[0] << endHeading(end, score.regularEnds);
        board[1] << endCell(end, 0);
        board[2] << endCell(end, 1);
    }
    board[0] << word(QT_TRANSLATE_NOOP("LineScore", "Total"));
    board[1] << QString::number(score.teams[0].total);
    board[2] << QString::number(score.teams[1].total);
    text += tableText(board);
    text += legend() + QLatin1Char('\n');

    text += QLatin1Char('\n') +
            efficiencyTable({team1, team2}, {score.teams[0].efficiency, score.teams[1].efficiency});
    // firstEndHammer is slot 0 or 1 and indexes labels directly. A negative value means no hammer
    // is known, and "-" is printed.
    const QString firstHammer =
        score.firstEndHammer < 0 ? QStringLiteral("-") : labels[std::size_t(score.firstEndHammer)];
    text += word(QT_TRANSLATE_NOOP("LineScore", "First end's hammer: %1")).arg(firstHammer) +
            QLatin1Char('\n');
    text += word(QT_TRANSLATE_NOOP("LineScore", "Extra ends: %1")).arg(score.extraEnds) +
            QLatin1Char('\n');

    text += QLatin1Char('\n') + word(QT_TRANSLATE_NOOP("LineScore", "Pace")) + QLatin1Char('\n');
    std::vector<QStringList> ends{{word(QT_TRANSLATE_NOOP("LineScore", "End")),
                                   word(QT_TRANSLATE_NOOP("LineScore", "End length"))}};
    // Pace ends are matched to scoreboard ends by index. A pace end with no scoreboard end at that
    // index falls back to its own number.
    for (std::size_t i = 0; i < pace.ends.size(); ++i) {
        const EndPace& end = pace.ends[i];
        // Extra ends are named as the scoreboard names them.
        const QString name = i < score.ends.size() ? endHeading(score.ends[i], score.regularEnds)
                                                   : QString::number(end.number);
        ends.push_back({name, durationText(end.seconds)});
    }
    text += tableText(ends);
    // The top-left cell is empty. Each label starts a row, and each team in pace.teams appends one
    // column, so with two teams a row reads label, team 1, team 2.
    std::vector<QStringList> teams{{QString(), team1, team2}};
    for (const QString& label : paceLabels())
        teams.push_back({label});
    for (const TeamPace& team : pace.teams) {
        const QStringList values = paceValues(team);
        // r + 1 skips the heading row. paceValues gives exactly as many values as paceLabels has
        // rows, so every row gets one cell per team.
        for (qsizetype r = 0; r < values.size(); ++r)
            teams[std::size_t(r) + 1] << values[r];
    }
    text += tableText(teams);
    return text;
}

QString formText(const TournamentForm& form)
{
    QString text = word(QT_TRANSLATE_NOOP("LineScore", "Tournament form of %1")).arg(form.team) +
                   QLatin1Char('\n');
    // With leftColumns = 2, game and opponent are left-aligned, while the score and the ratios are
    // right-aligned.
    std::vector<QStringList> rows{formHeadings()};
    for (const TournamentFormGame& game : form.games)
        rows.push_back(
            formLine(game.label, game.opponent, game.teamScore, game.opponentScore, game.team));
    // The total row leaves the opponent cell empty and uses the points for and against, together
    // with the team's efficiency over all games.
    rows.push_back(formLine(word(QT_TRANSLATE_NOOP("LineScore", "Total")), QString(),
                            form.pointsFor, form.pointsAgainst, form.teamTotal));
    text += tableText(rows, 2);
    // The second table sets the followed team beside its opponents taken together.
    text += QLatin1Char('\n') +
            efficiencyTable({form.team, word(QT_TRANSLATE_NOOP("LineScore", "Opponents"))},
                            {form.teamTotal, form.opponentsTotal});
    return text;
}

QJsonObject efficiencyJson(const EndEfficiency& e)
{
    // Writes the raw counts, including opponentScored and opponentHeldToOne, which the text tables
    // do not show. Each ratio becomes an object holding its numerator, denominator and percent.
    return {{QStringLiteral("hammerEnds"), e.hammerEnds},
            {QStringLiteral("blanksWithHammer"), e.blanksWithHammer},
            {QStringLiteral("scoredOneWithHammer"), e.scoredOneWithHammer},
            {QStringLiteral("scoredTwoWithHammer"), e.scoredTwoWithHammer},
            {QStringLiteral("scoredThreeOrMoreWithHammer"), e.scoredThreeOrMoreWithHammer},
            {QStringLiteral("stolenOneAgainst"), e.stolenOneAgainst},
            {QStringLiteral("stolenTwoOrMoreAgainst"), e.stolenTwoOrMoreAgainst},
            {QStringLiteral("endsWithoutHammer"), e.endsWithoutHammer},
            {QStringLiteral("steals"), e.steals},
            {QStringLiteral("opponentScoredWithoutHammer"), e.opponentScored},
            {QStringLiteral("opponentHeldToOne"), e.opponentHeldToOne},
            {QStringLiteral("hammerEfficiency"), ratioJson(e.hammerEfficiency())},
            {QStringLiteral("forceEfficiency"), ratioJson(e.forceEfficiency())},
            {QStringLiteral("stealEfficiency"), ratioJson(e.stealEfficiency())},
            {QStringLiteral("stealDefence"), ratioJson(e.stealDefence())}};
}

QJsonObject gameJson(const GameLineScore& score, const GamePace& pace)
{
    QJsonArray teams;
    // pace.teams is indexed by the same slot as score.teams, so it must hold an entry for every
    // team slot.
    for (std::size_t slot = 0; slot < score.teams.size(); ++slot) {
        const LineScoreTeam& team = score.teams[slot];
        const TeamPace& teamPace = pace.teams[slot];
        teams.append(QJsonObject{
            {QStringLiteral("name"), team.name},
            {QStringLiteral("shortName"), team.shortName},
            {QStringLiteral("total"), team.total},
            {QStringLiteral("efficiency"), efficiencyJson(team.efficiency)},
            {QStringLiteral("pace"),
             QJsonObject{{QStringLiteral("intervals"), teamPace.intervals},
                         {QStringLiteral("missing"), teamPace.missing},
                         {QStringLiteral("meanSeconds"), optionalJson(teamPace.meanSeconds())},
                         {QStringLiteral("longestSeconds"), optionalJson(teamPace.longest())}}}});
    }
    QJsonArray ends;
    for (std::size_t i = 0; i < score.ends.size(); ++i) {
        const LineScoreEnd& end = score.ends[i];
        // An end past the last pace end gets a null seconds value, the same as an end whose time
        // is unknown.
        const QJsonValue seconds =
            i < pace.ends.size() ? optionalJson(pace.ends[i].seconds) : QJsonValue();
        // Team numbers in JSON are 1-based: hammer slot 0 is written as hammerTeam 1.
        ends.append(QJsonObject{{QStringLiteral("end"), end.number},
                                {QStringLiteral("scores"), QJsonArray{end.score[0], end.score[1]}},
                                {QStringLiteral("hammerTeam"), end.hammerSlot + 1},
                                {QStringLiteral("blank"), end.blank()},
                                {QStringLiteral("counted"), end.counted},
                                {QStringLiteral("extra"), end.extra},
                                {QStringLiteral("seconds"), seconds}});
    }
    // firstEndHammerTeam follows the same 1-based rule, or is null when no first-end hammer is
    // known.
    return {{QStringLiteral("teams"), teams},
            {QStringLiteral("ends"), ends},
            {QStringLiteral("regularEnds"), score.regularEnds},
            {QStringLiteral("extraEnds"), score.extraEnds},
            {QStringLiteral("firstEndHammerTeam"), score.firstEndHammer < 0
                                                       ? QJsonValue(QJsonValue::Null)
                                                       : QJsonValue(score.firstEndHammer + 1)}};
}

QJsonObject formJson(const TournamentForm& form)
{
    // Each game carries the efficiency of both the followed team and its opponent. The totals give
    // the same two sides over all games.
    QJsonArray games;
    for (const TournamentFormGame& game : form.games)
        games.append(QJsonObject{
            {QStringLiteral("game"), game.label},
            {QStringLiteral("opponent"), game.opponent},
            {QStringLiteral("teamScore"), game.teamScore},
            {QStringLiteral("opponentScore"), game.opponentScore},
            {QStringLiteral("efficiency"), efficiencyJson(game.team)},
            {QStringLiteral("opponentEfficiency"), efficiencyJson(game.opponentEfficiency)}});
    return {{QStringLiteral("team"), form.team},
            {QStringLiteral("games"), games},
            {QStringLiteral("pointsFor"), form.pointsFor},
            {QStringLiteral("pointsAgainst"), form.pointsAgainst},
            {QStringLiteral("teamTotal"), efficiencyJson(form.teamTotal)},
            {QStringLiteral("opponentsTotal"), efficiencyJson(form.opponentsTotal)}};
}

} // namespace LineScoreText
