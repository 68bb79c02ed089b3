/*
 * Compares two records of the same game, A and B, stone by stone, and turns the outcome into
 * report rows, tab-separated text and JSON. compare first refuses records whose team names,
 * line-ups or mixed-doubles flag differ. Otherwise it indexes B's recorded stones by their place
 * (end, team, stone of the end) and walks A's stones, pairing each with the B stone at the same
 * place. For each pair it tallies agreement on task, handle and points, the points difference, a
 * weighted kappa table and per-player figures, and adds a Disagreement row where any of the three
 * codes differs. summaryRows, playerTable and disagreementTable only read the finished Result, and
 * toText and toJson assemble them or the raw figures; a refused Result carries just the refusal.
 */
#include "Agreement.h"

#include "PlayedStones.h"

#include "core/record/Game.h"
#include "core/record/Vocabulary.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QStringList>

#include <cstdlib>

namespace Agreement {

namespace {

// Points 0 to 4 are the kappa's categories, so the table is 5 × 5 and the largest difference is 4,
// whose square gives the divisor 16 of the weights.
constexpr int kKappaCategories = 5;

// A place in the game a stone can be recorded at: end, team and stone of the end.
constexpr int kStonesPerEnd = CEnd::StoneCount;
// Number of distinct places; compare's inB holds one slot for each.
constexpr int kPlaces = CGame::EndCount * CGame::TeamCount * kStonesPerEnd;

// Lays places out end by end, then team slot within the end, then stone. stoneNumber is 1-based,
// so the first stone of team slot 0 in end 0 is place 0. The next team slot of the same end starts
// StoneCount places later, and the next end starts TeamCount × StoneCount places later. The index
// stays below kPlaces only while end is below EndCount, teamSlot is below TeamCount and
// stoneNumber is in 1..StoneCount.
int placeOf(const PlayedStone& played, bool mixedDoubles)
{
    const int stone = PlayedStones::stoneNumber(played, mixedDoubles) - 1;
    return (played.end * CGame::TeamCount + played.teamSlot) * kStonesPerEnd + stone;
}

// Player names in line-up order, so the same names in another order count as a different line-up
// in refusalOf.
QStringList lineup(const CTeam& team)
{
    QStringList names;
    for (const CPlayer& player : team.Players)
        names.append(player.Text);
    return names;
}

// Checks team names slot by slot, then each team's line-up, then the mixed-doubles flag. It
// returns a translated message for the first difference found, or an empty string when all checks
// pass. Swapped team slots therefore refuse the pair even when the two teams are the same.
QString refusalOf(const CGame& a, const CGame& b)
{
    if (a.Teams[0].Text != b.Teams[0].Text || a.Teams[1].Text != b.Teams[1].Text)
        return QCoreApplication::translate("Agreement",
                                           "The teams differ: A has %1 and %2, B has %3 and %4.")
            .arg(a.Teams[0].Text, a.Teams[1].Text, b.Teams[0].Text, b.Teams[1].Text);
    for (int t = 0; t < CGame::TeamCount; ++t) {
        const QStringList inA = lineup(a.Teams[std::size_t(t)]);
        const QStringList inB = lineup(b.Teams[std::size_t(t)]);
        if (inA != inB)
            return QCoreApplication::translate("Agreement",
                                               "The line-ups of %1 differ: A has %2, B has %3.")
                .arg(a.Teams[std::size_t(t)].Text, inA.join(QStringLiteral(", ")),
                     inB.join(QStringLiteral(", ")));
    }
    if (a.isMixedDoubles() != b.isMixedDoubles())
        return QCoreApplication::translate(
            "Agreement", "One record is of a mixed-doubles game, the other is not.");
    return {};
}

// Gives an empty name for an index outside the line-up; teamSlot is used as given.
QString playerName(const CGame& game, int teamSlot, int playerIndex)
{
    if (playerIndex < 0 || playerIndex >= CTeam::PlayerCount)
        return {};
    return game.Teams[std::size_t(teamSlot)].Players[std::size_t(playerIndex)].Text;
}

// Whether the statistics report counts the stone in a player's percentage:
// a real shot with points 0..6, a known handle and one of the five players.
bool countsForPlayer(const CStone& stone)
{
    return Vocabulary::isRealShot(stone.Task) &&
           Vocabulary::countsInPercentages(stone.Task, stone.Points) && stone.Handle >= 0 &&
           stone.Handle < Vocabulary::HandleCount && stone.PlayerIndex >= 0 &&
           stone.PlayerIndex < CTeam::PlayerCount;
}

// The points range used for the mean absolute difference; the kappa takes only 0..4 of it.
bool isPointsValue(int points)
{
    return points >= 0 && points <= 6;
}

// Files one pair of points codes, with A as row and B as column. The tests run in order, so a pair
// goes to the first bucket either side qualifies for. A code below 0 or above PointsRuleViolation
// makes it "no points", even if the other side is a bonus value. Next, any code from
// PointsNotConsidered up makes it "not counted", then any code from 5 up makes it "bonus". Only
// pairs with both sides in 0..4 enter the table, e.g. A 3 and B 4 add one to table[3][4].
void addToKappa(Kappa& kappa, int a, int b)
{
    const auto outside = [](int p) { return p < 0 || p > Vocabulary::PointsRuleViolation; };
    if (outside(a) || outside(b))
        ++kappa.leftOutNoPoints;
    else if (a >= Vocabulary::PointsNotConsidered || b >= Vocabulary::PointsNotConsidered)
        ++kappa.leftOutNotCounted;
    else if (a >= kKappaCategories || b >= kKappaCategories)
        ++kappa.leftOutBonusPoints;
    else
        ++kappa.table[std::size_t(a)][std::size_t(b)];
}

// Linear search for the first row with this team slot and name. The pointer refers into the vector
// and stays valid only until rows is resized, so compare uses it at once.
PlayerFigures* rowOf(std::vector<PlayerFigures>& rows, int teamSlot, const QString& player)
{
    for (PlayerFigures& row : rows) {
        if (row.teamSlot == teamSlot && row.player == player)
            return &row;
    }
    return nullptr;
}

QString number(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

QString percentText(std::optional<double> value)
{
    return value ? number(*value, 1) + QStringLiteral(" %") : QStringLiteral("-");
}

// Shows "agreeing / compared = percent", e.g. 9 of 12 gives "9 / 12 = 75.0 %". It shows "-" when
// nothing was compared, which also keeps the division from running on zero.
QString rateText(const Rate& rate)
{
    if (rate.compared == 0)
        return QStringLiteral("-");
    return QStringLiteral("%1 / %2 = %3")
        .arg(rate.agreeing)
        .arg(rate.compared)
        .arg(percentText(100.0 * rate.agreeing / rate.compared));
}

QString kappaText(std::optional<double> value)
{
    return value ? number(*value, 3) : QStringLiteral("-");
}

// A code with its name: the name alone where it starts with the code (the
// points' names do), "-" for no code.
QString named(int code, const QString& name)
{
    if (code < 0)
        return QStringLiteral("-");
    // Example: code 3 with name "Draw" gives "3 Draw", while a name already beginning with "3" is
    // returned unchanged.
    const QString digits = QString::number(code);
    return name.startsWith(digits) ? name : digits + QLatin1Char(' ') + name;
}

QString taskText(int code)
{
    return named(code, Vocabulary::taskName(code));
}

QString handleText(int code)
{
    return named(code, Vocabulary::handleName(code));
}

QString pointsText(int code)
{
    return named(code, Vocabulary::pointsName(code));
}

QJsonValue orNull(std::optional<double> value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

QJsonObject rateJson(const Rate& rate)
{
    return {{QStringLiteral("agreeing"), rate.agreeing},
            {QStringLiteral("compared"), rate.compared},
            {QStringLiteral("percent"),
             orNull(rate.compared > 0 ? std::optional(100.0 * rate.agreeing / rate.compared)
                                      : std::nullopt)}};
}

// A negative code keeps its number but gets an empty name instead of the vocabulary's.
QJsonObject codeJson(int code, const QString& name)
{
    return {{QStringLiteral("code"), code}, {QStringLiteral("name"), code < 0 ? QString() : name}};
}

QJsonObject judgementJson(const Judgement& j)
{
    return {{QStringLiteral("task"), codeJson(j.task, Vocabulary::taskName(j.task))},
            {QStringLiteral("handle"), codeJson(j.handle, Vocabulary::handleName(j.handle))},
            {QStringLiteral("points"), codeJson(j.points, Vocabulary::pointsName(j.points))}};
}

// Percent is null for a player with no counted stones in that record.
QJsonObject sideJson(int stones, int points)
{
    return {{QStringLiteral("stones"), stones},
            {QStringLiteral("points"), points},
            {QStringLiteral("percent"), orNull(percentage(stones, points))}};
}

} // namespace

// Counts only pairs filed into the 5 × 5 table; the left-out counters are not included.
int Kappa::pairs() const
{
    int n = 0;
    for (const auto& row : table) {
        for (const int count : row)
            n += count;
    }
    return n;
}

std::optional<double> Kappa::value() const
{
    // With the weights (a - b)² / 16 and E = rowTotal × columnTotal ÷ N, both
    // sums are worked in whole numbers: Σ w·O = O' / 16 and Σ w·E = E' / (16 N).
    std::array<long long, kKappaCategories> rows{};
    // The sums are long long because expected adds products of two totals and a factor up to 16,
    // which can outgrow int on large tables.
    std::array<long long, kKappaCategories> columns{};
    long long n = 0;
    long long observed = 0;
    for (int i = 0; i < kKappaCategories; ++i) {
        for (int j = 0; j < kKappaCategories; ++j) {
            const long long count = table[std::size_t(i)][std::size_t(j)];
            rows[std::size_t(i)] += count;
            columns[std::size_t(j)] += count;
            n += count;
            observed += (i - j) * (i - j) * count;
        }
    }
    long long expected = 0;
    for (int i = 0; i < kKappaCategories; ++i) {
        for (int j = 0; j < kKappaCategories; ++j)
            expected += (i - j) * (i - j) * rows[std::size_t(i)] * columns[std::size_t(j)];
    }
    // There is no value without pairs, or when expected is 0, which happens when every pair lies
    // in one row and one column category, e.g. all pairs (2, 2). Example: pairs (0, 4) and (4, 0)
    // give observed 32, totals 1 at rows and columns 0 and 4, and expected 16 + 16 = 32 with N 2,
    // so kappa = 1 − 32 × 2 ÷ 32 = −1. Pairs (0, 0) and (4, 4) give observed 0 and kappa 1.
    if (n == 0 || expected == 0)
        return std::nullopt;
    return 1.0 - double(observed) * double(n) / double(expected);
}

// Averages |A − B| over pairs whose points both lie in 0..6, e.g. differences 0, 2 and 1 over 3
// pairs give 1.0. There is no value when no such pair exists.
std::optional<double> Result::meanAbsolutePointsDifference() const
{
    if (pointsPairs == 0)
        return std::nullopt;
    return double(pointsDifferenceSum) / pointsPairs;
}

// Scales the mean points so that 4 per stone is 100 %, e.g. 3 stones with 9 points give 25 × 9 ÷ 3
// = 75.0. There is no value for zero or negative stones.
std::optional<double> percentage(int stones, int points)
{
    if (stones <= 0)
        return std::nullopt;
    return 25.0 * points / stones;
}

Result compare(const CGame& a, const CGame& b)
{
    Result result;
    result.teams = {a.Teams[0].Text, a.Teams[1].Text};
    result.refusal = refusalOf(a, b);
    if (result.refused())
        return result;

    // Past refusalOf both records share this flag, so one value numbers the stones on both sides.
    const bool mixedDoubles = a.isMixedDoubles();
    const std::vector<PlayedStone> stonesA = PlayedStones::recorded(a);
    const std::vector<PlayedStone> stonesB = PlayedStones::recorded(b);
    // Index of B's stones by place; if two B stones land on the same place, the later one is kept.
    // The pointers refer into stonesB, which lives until compare returns.
    std::vector<const PlayedStone*> inB(kPlaces, nullptr);
    for (const PlayedStone& played : stonesB)
        inB[std::size_t(placeOf(played, mixedDoubles))] = &played;

    // Rows are made before the loop from A's line-ups, one per distinct team and name. B's names
    // match them because refusalOf required equal line-ups. Nothing is pushed afterwards, so
    // pointers from rowOf stay valid during the loop.
    for (int t = 0; t < CGame::TeamCount; ++t) {
        for (const CPlayer& player : a.Teams[std::size_t(t)].Players) {
            if (!rowOf(result.players, t, player.Text))
                result.players.push_back({t, player.Text});
        }
    }

    // Only stones recorded at the same place in both records are compared; the others show up only
    // in onlyInA and onlyInB.
    for (const PlayedStone& playedA : stonesA) {
        const PlayedStone* playedB = inB[std::size_t(placeOf(playedA, mixedDoubles))];
        if (!playedB)
            continue;
        const CStone& sa = *playedA.stone;
        const CStone& sb = *playedB->stone;
        const int team = playedA.teamSlot;
        ++result.compared;
        // Compares raw codes, so two equal codes agree whatever they are, including negative ones
        // shown as "-".
        const auto rate = [](Rate& r, int x, int y) {
            ++r.compared;
            r.agreeing += x == y ? 1 : 0;
        };
        rate(result.task, sa.Task, sb.Task);
        rate(result.handle, sa.Handle, sb.Handle);
        rate(result.points, sa.Points, sb.Points);
        // Example: A 4 and B 2 add 2 to the sum. A pair with either side outside 0..6 is left out
        // of the mean but still counts in the points rate and is filed by addToKappa.
        if (isPointsValue(sa.Points) && isPointsValue(sb.Points)) {
            ++result.pointsPairs;
            result.pointsDifferenceSum += std::abs(sa.Points - sb.Points);
        }
        addToKappa(result.kappa, sa.Points, sb.Points);

        // Each side credits the player its own record names, so A and B may credit the same stone
        // to different players. The figures cover compared stones only.
        if (countsForPlayer(sa)) {
            if (PlayerFigures* row =
                    rowOf(result.players, team, playerName(a, team, sa.PlayerIndex))) {
                ++row->stonesA;
                row->pointsA += sa.Points;
            }
        }
        if (countsForPlayer(sb)) {
            if (PlayerFigures* row =
                    rowOf(result.players, team, playerName(b, team, sb.PlayerIndex))) {
                ++row->stonesB;
                row->pointsB += sb.Points;
            }
        }

        // Any difference in task, handle or points records the stone once, with both judgements in
        // full.
        if (sa.Task != sb.Task || sa.Handle != sb.Handle || sa.Points != sb.Points) {
            Disagreement d;
            // End and stone are shown 1-based.
            d.end = playedA.end + 1;
            d.teamSlot = team;
            d.stone = PlayedStones::stoneNumber(playedA, mixedDoubles);
            d.player = playerName(a, team, sa.PlayerIndex);
            const QString other = playerName(b, team, sb.PlayerIndex);
            // When the records name different players, the row shows "A name / B name".
            if (other != d.player)
                d.player += QStringLiteral(" / ") + other;
            d.a = {sa.Task, sa.Handle, sa.Points};
            d.b = {sb.Task, sb.Handle, sb.Points};
            result.disagreements.push_back(d);
        }
    }
    // Each compared pair used one stone from each side, so the remainder was recorded in one
    // record only.
    result.onlyInA = int(stonesA.size()) - result.compared;
    result.onlyInB = int(stonesB.size()) - result.compared;
    // Drops players with no counted stone in either record.
    std::erase_if(result.players,
                  [](const PlayerFigures& row) { return row.stonesA == 0 && row.stonesB == 0; });
    return result;
}

// Each row is a label and its value, in report order.
std::vector<QStringList> summaryRows(const Result& result)
{
    std::vector<QStringList> rows;
    rows.push_back({QCoreApplication::translate("Agreement", "Teams"),
                    result.teams[0] + QStringLiteral(" – ") + result.teams[1]});
    rows.push_back({QCoreApplication::translate("Agreement", "Stones compared"),
                    QString::number(result.compared)});
    rows.push_back({QCoreApplication::translate("Agreement", "Recorded only in A / only in B"),
                    QStringLiteral("%1 / %2").arg(result.onlyInA).arg(result.onlyInB)});
    rows.push_back(
        {QCoreApplication::translate("Agreement", "Task agreement"), rateText(result.task)});
    rows.push_back(
        {QCoreApplication::translate("Agreement", "Handle agreement"), rateText(result.handle)});
    rows.push_back(
        {QCoreApplication::translate("Agreement", "Points agreement"), rateText(result.points)});
    const std::optional<double> mean = result.meanAbsolutePointsDifference();
    rows.push_back({QCoreApplication::translate("Agreement", "Mean absolute points difference"),
                    mean ? QStringLiteral("%1 / %2 = %3")
                               .arg(result.pointsDifferenceSum)
                               .arg(result.pointsPairs)
                               .arg(number(*mean, 2))
                         : QStringLiteral("-")});
    const Kappa& kappa = result.kappa;
    rows.push_back({QCoreApplication::translate("Agreement", "Weighted kappa of the points 0-4"),
                    kappaText(kappa.value())});
    rows.push_back({QCoreApplication::translate("Agreement", "Pairs in the kappa"),
                    QString::number(kappa.pairs())});
    rows.push_back(
        {QCoreApplication::translate("Agreement", "Left out of the kappa"),
         QCoreApplication::translate(
             "Agreement", "%1 without points, %2 not counted (7, 8), %3 with bonus points (5, 6)")
             .arg(kappa.leftOutNoPoints)
             .arg(kappa.leftOutNotCounted)
             .arg(kappa.leftOutBonusPoints)});
    return rows;
}

Table playerTable(const Result& result)
{
    Table table;
    table.header = {QCoreApplication::translate("Agreement", "Team"),
                    QCoreApplication::translate("Agreement", "Player"), QStringLiteral("A"),
                    QStringLiteral("B")};
    // Shows e.g. "75.0 % (3)" for 9 points on 3 stones, or "-" for a player with no counted stones
    // on that side.
    const auto side = [](int stones, int points) {
        const std::optional<double> p = percentage(stones, points);
        return p ? QStringLiteral("%1 (%2)").arg(percentText(p)).arg(stones) : QStringLiteral("-");
    };
    for (const PlayerFigures& row : result.players)
        table.rows.push_back({result.teams[std::size_t(row.teamSlot)], row.player,
                              side(row.stonesA, row.pointsA), side(row.stonesB, row.pointsB)});
    return table;
}

Table disagreementTable(const Result& result)
{
    Table table;
    table.header = {QCoreApplication::translate("Agreement", "End"),
                    QCoreApplication::translate("Agreement", "Team"),
                    QCoreApplication::translate("Agreement", "Stone"),
                    QCoreApplication::translate("Agreement", "Player"),
                    QCoreApplication::translate("Agreement", "A task"),
                    QCoreApplication::translate("Agreement", "A handle"),
                    QCoreApplication::translate("Agreement", "A points"),
                    QCoreApplication::translate("Agreement", "B task"),
                    QCoreApplication::translate("Agreement", "B handle"),
                    QCoreApplication::translate("Agreement", "B points")};
    for (const Disagreement& d : result.disagreements)
        table.rows.push_back({QString::number(d.end), result.teams[std::size_t(d.teamSlot)],
                              QString::number(d.stone), d.player, taskText(d.a.task),
                              handleText(d.a.handle), pointsText(d.a.points), taskText(d.b.task),
                              handleText(d.b.handle), pointsText(d.b.points)});
    return table;
}

// Builds tab-separated lines ending in a newline: title, both file names, then either the refusal
// alone or the summary followed by the player and disagreement tables, each after a blank line and
// its title.
QString toText(const Result& result, const QString& fileA, const QString& fileB)
{
    QStringList lines;
    const QChar tab = QLatin1Char('\t');
    lines << QCoreApplication::translate("Agreement", "Agreement between statisticians");
    lines << QStringLiteral("A") + tab + fileA;
    lines << QStringLiteral("B") + tab + fileB;
    if (result.refused()) {
        lines << result.refusal;
        return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }
    for (const QStringList& row : summaryRows(result))
        lines << row.join(tab);
    const auto addTable = [&](const QString& title, const Table& table) {
        lines << QString() << title << table.header.join(tab);
        for (const QStringList& row : table.rows)
            lines << row.join(tab);
    };
    addTable(QCoreApplication::translate("Agreement", "Percentages per player"),
             playerTable(result));
    addTable(QCoreApplication::translate("Agreement", "Disagreements (%1)")
                 .arg(qsizetype(result.disagreements.size())),
             disagreementTable(result));
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QJsonObject toJson(const Result& result, const QString& fileA, const QString& fileB)
{
    // A refused result yields only the file names and the refusal text.
    QJsonObject json{{QStringLiteral("fileA"), fileA}, {QStringLiteral("fileB"), fileB}};
    if (result.refused()) {
        json.insert(QStringLiteral("refused"), result.refusal);
        return json;
    }
    json.insert(QStringLiteral("teams"), QJsonArray{result.teams[0], result.teams[1]});
    json.insert(QStringLiteral("stonesCompared"), result.compared);
    json.insert(QStringLiteral("onlyInA"), result.onlyInA);
    json.insert(QStringLiteral("onlyInB"), result.onlyInB);
    json.insert(QStringLiteral("task"), rateJson(result.task));
    json.insert(QStringLiteral("handle"), rateJson(result.handle));
    json.insert(QStringLiteral("points"), rateJson(result.points));
    json.insert(
        QStringLiteral("meanAbsolutePointsDifference"),
        QJsonObject{{QStringLiteral("pairs"), result.pointsPairs},
                    {QStringLiteral("sum"), result.pointsDifferenceSum},
                    {QStringLiteral("value"), orNull(result.meanAbsolutePointsDifference())}});
    // Rows are A's points 0..4 and columns are B's, as addToKappa fills table[a][b].
    QJsonArray table;
    for (const auto& row : result.kappa.table) {
        QJsonArray cells;
        for (const int count : row)
            cells.append(count);
        table.append(cells);
    }
    json.insert(
        QStringLiteral("weightedKappa"),
        QJsonObject{
            {QStringLiteral("value"), orNull(result.kappa.value())},
            {QStringLiteral("pairs"), result.kappa.pairs()},
            {QStringLiteral("table"), table},
            {QStringLiteral("leftOut"),
             QJsonObject{{QStringLiteral("noPoints"), result.kappa.leftOutNoPoints},
                         {QStringLiteral("notCounted"), result.kappa.leftOutNotCounted},
                         {QStringLiteral("bonusPoints"), result.kappa.leftOutBonusPoints}}}});
    QJsonArray players;
    for (const PlayerFigures& row : result.players)
        players.append(
            QJsonObject{{QStringLiteral("team"), row.teamSlot + 1},
                        {QStringLiteral("teamName"), result.teams[std::size_t(row.teamSlot)]},
                        {QStringLiteral("player"), row.player},
                        {QStringLiteral("a"), sideJson(row.stonesA, row.pointsA)},
                        {QStringLiteral("b"), sideJson(row.stonesB, row.pointsB)}});
    json.insert(QStringLiteral("players"), players);
    QJsonArray disagreements;
    for (const Disagreement& d : result.disagreements)
        disagreements.append(
            QJsonObject{{QStringLiteral("end"), d.end},
                        {QStringLiteral("team"), d.teamSlot + 1},
                        {QStringLiteral("teamName"), result.teams[std::size_t(d.teamSlot)]},
                        {QStringLiteral("stone"), d.stone},
                        {QStringLiteral("player"), d.player},
                        {QStringLiteral("a"), judgementJson(d.a)},
                        {QStringLiteral("b"), judgementJson(d.b)}});
    json.insert(QStringLiteral("disagreements"), disagreements);
    return json;
}

} // namespace Agreement
