/*
 * Builds a game's line score. playedEnds decides which ends are over, and lineScoreOf takes each
 * such end's scores and hammer team, marks ends that are not counted or are extra, and tallies
 * each team's EndEfficiency from the counted ends. The four ratio methods divide those tallies,
 * and percentTenths and ratioText turn them into percentages. TournamentForm adds line scores game
 * by game for one team, found by name or given by slot, to running totals for the team and its
 * opponents.
 */
#include "LineScore.h"

#include "PlayedStones.h"

#include "core/record/Game.h"

#include <algorithm>

std::optional<int> Ratio::percentTenths() const
{
    if (denominator == 0)
        return std::nullopt;
    // 1000 n / d rounded half away from zero, in 64 bits.
    const qint64 n = 2000 * qint64(numerator);
    const qint64 d = 2 * qint64(denominator);
    // Doubling both sides makes half the divisor exact for odd denominators. For 1/3: n 2000, d 6,
    // (2000+3)/6 = 333. For 5/8: n 10000, d 16, (10000+8)/16 = 625, that is 62.5 %. The magnitude
    // is rounded first and the sign applied after, so halves go away from zero.
    const qint64 q = (std::abs(n) + std::abs(d) / 2) / std::abs(d);
    return int((n < 0) != (d < 0) ? -q : q);
}

QString ratioText(const Ratio& ratio)
{
    const std::optional<int> tenths = ratio.percentTenths();
    if (!tenths)
        return QStringLiteral("-");
    // The sign is written apart from the magnitude: tenths of -5 would lose the minus in -5/10 =
    // 0, so this gives "-", "0" and "5", that is "-0.5 %".
    const int magnitude = std::abs(*tenths);
    return QStringLiteral("%1 / %2 = %3%4.%5 %")
        .arg(ratio.numerator)
        .arg(ratio.denominator)
        .arg(*tenths < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / 10)
        .arg(magnitude % 10);
}

Ratio EndEfficiency::hammerEfficiency() const
{
    // Ends the opponent stole stay in the denominator; only blanks leave it.
    return {scoredTwoWithHammer + scoredThreeOrMoreWithHammer, hammerEnds - blanksWithHammer};
}

Ratio EndEfficiency::forceEfficiency() const
{
    return {opponentHeldToOne, opponentScored};
}

Ratio EndEfficiency::stealEfficiency() const
{
    return {steals, endsWithoutHammer};
}

Ratio EndEfficiency::stealDefence() const
{
    return {stolenOneAgainst + stolenTwoOrMoreAgainst, hammerEnds};
}

EndEfficiency& EndEfficiency::operator+=(const EndEfficiency& o)
{
    hammerEnds += o.hammerEnds;
    blanksWithHammer += o.blanksWithHammer;
    scoredOneWithHammer += o.scoredOneWithHammer;
    scoredTwoWithHammer += o.scoredTwoWithHammer;
    scoredThreeOrMoreWithHammer += o.scoredThreeOrMoreWithHammer;
    stolenOneAgainst += o.stolenOneAgainst;
    stolenTwoOrMoreAgainst += o.stolenTwoOrMoreAgainst;
    endsWithoutHammer += o.endsWithoutHammer;
    steals += o.steals;
    opponentScored += o.opponentScored;
    opponentHeldToOne += o.opponentHeldToOne;
    return *this;
}

namespace {

bool atFirstStoneOfEnd(const CGame& game)
{
    // In mixed doubles the first stone of an end is at player 1, stone 1, not at player 0, stone
    // 0.
    if (game.isMixedDoubles())
        return game.RecordOrder == 0 && game.RecordPlayer == 1 && game.RecordStone == 1;
    return game.RecordOrder == 0 && game.RecordPlayer == 0 && game.RecordStone == 0;
}

// What one end adds to the figures of the team in `slot`.
void countEnd(EndEfficiency& e, const LineScoreEnd& end, int slot)
{
    const int own = end.score[std::size_t(slot)];
    const int other = end.score[std::size_t(1 - slot)];
    if (end.hammerSlot == slot) {
        ++e.hammerEnds;
        // A blank with the hammer counts in hammerEnds and blanksWithHammer. A blank without it
        // adds only to endsWithoutHammer.
        if (own == 0 && other == 0)
            ++e.blanksWithHammer;
        if (own == 1)
            ++e.scoredOneWithHammer;
        else if (own == 2)
            ++e.scoredTwoWithHammer;
        else if (own >= 3)
            ++e.scoredThreeOrMoreWithHammer;
        if (other == 1)
            ++e.stolenOneAgainst;
        else if (other >= 2)
            ++e.stolenTwoOrMoreAgainst;
    } else {
        ++e.endsWithoutHammer;
        if (own > 0)
            ++e.steals;
        if (other > 0)
            ++e.opponentScored;
        if (other == 1)
            ++e.opponentHeldToOne;
    }
}

} // namespace

int playedEnds(const CGame& game)
{
    const int over = PlayedStones::completedEnds(game);
    // With GameState above 6, fewer than EndCount ends complete and the position past an end's
    // first stone, that end counts too. For example, three completed ends with the position in the
    // fourth give 4.
    if (game.GameState > 6 && over < CGame::EndCount && !atFirstStoneOfEnd(game))
        return over + 1;
    return over;
}

int teamSlotNamed(const CGame& game, const QString& name)
{
    // The match is exact, and slot 0 wins when both teams share the name.
    for (int slot = 0; slot < CGame::TeamCount; ++slot) {
        if (game.Teams[std::size_t(slot)].Text == name)
            return slot;
    }
    return -1;
}

GameLineScore lineScoreOf(const CGame& game)
{
    GameLineScore score;
    const int played = playedEnds(game);
    // For example, TotalEnds 7 gives 8 regular ends. The result is kept within 1..EndCount.
    score.regularEnds = std::clamp(game.TotalEnds + 1, 1, CGame::EndCount);
    score.ends.reserve(std::size_t(played));
    for (int e = 0; e < played; ++e) {
        const CEnd& record = game.Ends[std::size_t(e)];
        LineScoreEnd end;
        end.number = e + 1;
        end.score = {record.EndScore[0], record.EndScore[1]};
        end.hammerSlot = PlayedStones::hammerSlot(record);
        // A negative score is no score a game can have: the totals pass it over too.
        end.counted = std::ranges::all_of(
            end.score, [](int s) { return s >= 0 && s < CEnd::NotCountedScore; });
        // With 8 regular ends, index 8 (end 9) is the first extra end.
        end.extra = e >= score.regularEnds;
        if (end.extra)
            ++score.extraEnds;
        score.ends.push_back(end);
    }
    if (!score.ends.empty())
        score.firstEndHammer = score.ends.front().hammerSlot;

    // Totals come from the game's own count, not from summing these ends.
    const std::array<qint32, CGame::TeamCount> totals = game.RecordedTeamTotals();
    for (int slot = 0; slot < CGame::TeamCount; ++slot) {
        LineScoreTeam& team = score.teams[std::size_t(slot)];
        team.name = game.Teams[std::size_t(slot)].Text;
        team.shortName = game.Teams[std::size_t(slot)].ShortName;
        team.total = totals[std::size_t(slot)];
        for (const LineScoreEnd& end : score.ends) {
            if (end.counted)
                countEnd(team.efficiency, end, slot);
        }
    }
    return score;
}

bool TournamentForm::add(const CGame& game, const QString& label)
{
    // The name is checked first, so no line score is built for a game without the team.
    if (teamSlotNamed(game, team) < 0)
        return false;
    return add(lineScoreOf(game), label);
}

bool TournamentForm::add(const GameLineScore& score, const QString& label)
{
    // The slot is found from the line score's names; the first matching slot is taken.
    const auto named = std::ranges::find(score.teams, team, &LineScoreTeam::name);
    if (named == score.teams.end())
        return false;
    return add(score, int(named - score.teams.begin()), label);
}

bool TournamentForm::add(const GameLineScore& score, int teamSlot, const QString& label)
{
    // The bound check keeps 1 - teamSlot a valid index for the opponent.
    if (teamSlot < 0 || teamSlot >= int(score.teams.size()))
        return false;
    const LineScoreTeam& own = score.teams[std::size_t(teamSlot)];
    const LineScoreTeam& other = score.teams[std::size_t(1 - teamSlot)];
    games.push_back({label, other.name, own.total, other.total, own.efficiency, other.efficiency});
    // Each game's figures are added to the running totals as well as kept in games.
    teamTotal += own.efficiency;
    opponentsTotal += other.efficiency;
    pointsFor += own.total;
    pointsAgainst += other.total;
    return true;
}
