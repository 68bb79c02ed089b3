/*
 * Builds the selection tree for the analysis view and plots the stones that a chosen row selects.
 * Each row carries a number that packs a Selection, with task filter, group, player and side in
 * separate bit fields. buildTree writes these numbers; plot decodes one, walks the game's ends and
 * keeps each matching stone's position and points in Marks. Marks holds one table per team slot,
 * filled through a shared counter. houseMarks hands the kept marks on in team-slot order.
 */
#include "AnalysisListing.h"

#include "core/base/Texts.h"
#include "core/record/Game.h"
#include "core/record/Vocabulary.h"

#include <algorithm>

namespace Analysis {

namespace {

constexpr int kOverallTextId = 5109;
constexpr int kBothTeamsTextId = 5101;
// Group rows in tree order, with their labels.
constexpr std::array<std::pair<int, int>, 4> kGroups{{
    {Selection::Draws, 5102},
    {Selection::Takeouts, 5105},
    {Selection::Clockwise, 5103},
    {Selection::CounterClockwise, 5104},
}};
// Fourth first, then Third, Second, Lead, and the alternate last.
constexpr std::array<int, 5> kPlayerOrder{3, 2, 1, 0, 4};
// Tasks 0 to 5 are draws and 6 to 10 takeouts; higher task codes fall outside both groups.
constexpr int kLastTask = 10;
constexpr int kLastDraw = 5;

bool isHandleCode(int handle)
{
    return handle >= 0 && handle < Vocabulary::HandleCount;
}

QString positionWord(int playerIndex)
{
    static const char* const words[] = {"Lead", "Second", "Third", "Fourth", "Alternate"};
    // playerIndex must be 0 to 4; buildTree passes only values from kPlayerOrder.
    return QLatin1String(words[playerIndex]);
}

std::vector<Row> groupRows(quint32 base)
{
    std::vector<Row> rows;
    for (const auto& [group, textId] : kGroups) {
        // Adding 32 * group puts the group into bits 5 to 7 of the base number.
        Row row{Texts::get(textId), base + 32u * quint32(group), false, {}};
        const int first = group == Selection::Takeouts ? kLastDraw + 1 : 0;
        const int last = group == Selection::Draws ? kLastDraw : kLastTask;
        for (int task = first; task <= last; ++task)
            row.children.push_back(
                {Vocabulary::taskName(task), row.number + quint32(task + 10), false, {}});
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace

Selection Selection::decode(quint32 number)
{
    // Example: 2381 = 2048 + 256 + 64 + 13 decodes to task filter 13, group 2, player 1 and side
    // 1.
    return {int(number & 31u), int((number >> 5) & 7u), int((number >> 8) & 7u), int(number >> 11)};
}

quint32 Selection::encode() const
{
    // Each field must fit its bits (filter below 32, group and player below 8); a larger value
    // spills into the next field.
    return quint32(taskFilter) | quint32(group) << 5 | quint32(player) << 8 | quint32(side) << 11;
}

bool Selection::matches(int teamSlot, const CStone& stone) const
{
    // BothTeams accepts either team slot, and EveryPlayer accepts any player index.
    if (side != teamSlot && side != BothTeams)
        return false;
    if (player != stone.PlayerIndex && player != EveryPlayer)
        return false;
    switch (group) {
    case NoGroup:
        break;
    case Draws:
        if (stone.Task > kLastDraw)
            return false;
        break;
    case Takeouts:
        if (stone.Task <= kLastDraw || stone.Task > kLastTask)
            return false;
        break;
    // An unrecorded handle (-1) is neither clockwise nor counter-clockwise.
    case Clockwise:
        if (!isHandleCode(stone.Handle) || stone.Handle % 2 != 0)
            return false;
        break;
    case CounterClockwise:
        if (!isHandleCode(stone.Handle) || stone.Handle % 2 != 1)
            return false;
        break;
    // A group code not listed above selects nothing.
    default:
        return false;
    }
    // The task filter holds whatever the group; tree rows set it only under a group.
    return taskFilter == AnyTask || taskFilter == qint64(stone.Task) + 10;
}

std::vector<Row> buildTree(const CGame& game)
{
    std::vector<Row> roots;
    // One root per team slot and one more for BothTeams, the last value of the loop.
    for (int team = 0; team <= Selection::BothTeams; ++team) {
        const bool both = team == Selection::BothTeams;
        const quint32 number =
            Selection{Selection::AnyTask, Selection::NoGroup, Selection::EveryPlayer, team}
                .encode();
        Row root{both ? Texts::get(kBothTeamsTextId) : game.GetTeamName(team), number, !both, {}};
        root.children.push_back({Texts::get(kOverallTextId), number, false, groupRows(number)});
        // In mixed doubles the both-teams root gets only its overall row, and each team root gets
        // only players 3 and 2.
        if (!(both && game.isMixedDoubles())) {
            for (const int p : kPlayerOrder) {
                if (game.isMixedDoubles() && p != 3 && p != 2)
                    continue;
                const QString label =
                    both ? positionWord(p)
                         : game.GetPlayerName(team, p) + game.GetPlayerLabel(p, team);
                // p * 256 puts the player into bits 8 to 10 and team * 8 * 256 puts the team from
                // bit 11 up, with the filter and group bits zero; example: team 1, player 2 gives
                // 2560.
                const quint32 playerNumber = quint32(p + team * 8) * 256u;
                root.children.push_back({label, playerNumber, false, groupRows(playerNumber)});
            }
        }
        roots.push_back(std::move(root));
    }
    return roots;
}

void Marks::add(int teamSlot, qint32 x, qint32 y, qint32 points)
{
    // Marks beyond Capacity, or for a slot other than 0 or 1, are dropped.
    if (count_ >= Capacity || (teamSlot != 0 && teamSlot != 1))
        return;
    // Both tables share count_, so each mark takes the next index whichever team it belongs to,
    // and the other table keeps its cleared entry at that index.
    tables_[std::size_t(teamSlot)][std::size_t(count_)] = {x, y, points};
    ++count_;
}

void Marks::clear()
{
    // Only the first count_ entries can have been written since the last clear.
    for (auto& table : tables_)
        std::fill_n(table.begin(), count_, Mark{});
    count_ = 0;
}

const Mark& Marks::entry(int teamSlot, int k) const
{
    static const Mark none;
    // Out-of-range requests get a shared default mark instead of reading outside the tables.
    if ((teamSlot != 0 && teamSlot != 1) || k < 0 || k >= Capacity)
        return none;
    return tables_[std::size_t(teamSlot)][std::size_t(k)];
}

std::vector<HouseMark> Marks::houseMarks() const
{
    std::vector<HouseMark> marks;
    for (const Placed& placed : drawOrder())
        marks.push_back(
            {SheetPoint{placed.mark.x, placed.mark.y}, placed.teamSlot, placed.mark.points});
    return marks;
}

std::vector<Marks::Placed> Marks::drawOrder() const
{
    std::vector<Placed> placed;
    for (int slot = 0; slot < 2; ++slot) {
        // Walks every entry up to Capacity and skips the cleared or unplaced ones by their x
        // value; team slot 0 comes before slot 1.
        for (const Mark& m : tables_[std::size_t(slot)]) {
            if (m.x != 0 && m.x != SheetPoint::OutOfPlay)
                placed.push_back({slot, m});
        }
    }
    return placed;
}

void plot(const CGame& game, quint32 selection, PlotSource source, Marks& marks)
{
    const Selection s = Selection::decode(selection);
    marks.clear();
    // Ends up to the current one, kept below EndCount.
    const int lastEnd = std::min(game.CurrentEnd, CGame::EndCount - 1);
    // A mixed-doubles block delivers only its records 3-7.
    const int firstRecord = game.isMixedDoubles() ? 3 : 0;
    for (int end = 0; end <= lastEnd; ++end) {
        const CEnd& e = game.Ends[std::size_t(end)];
        for (int slot = 0; slot < CGame::TeamCount; ++slot) {
            for (int r = firstRecord; r < CEnd::StonesPerTeam; ++r) {
                const int record = slot * CEnd::StonesPerTeam + r;
                const CStone& stone = e.Stones[std::size_t(record)];
                if (!s.matches(slot, stone))
                    continue;
                // Stones whose task is not 0 to 10, or whose points are not 0 to 6, are never
                // plotted, even when the selection matches.
                if (stone.Task < 0 || stone.Task > kLastTask || stone.Points < 0 ||
                    stone.Points > 6)
                    continue;
                // Target and Broom read the stone's target or broom position; any other source
                // reads the position stored at the stone's own record index.
                const int pair = source == PlotSource::Target  ? CStone::TargetPair
                                 : source == PlotSource::Broom ? CStone::BroomPair
                                                               : record;
                const SheetPoint at = stone.Positions[std::size_t(pair)];
                // Positions never set or out of play are skipped, so no kept mark has x of 0.
                if (at.x == 0 || at.x == SheetPoint::OutOfPlay)
                    continue;
                marks.add(slot, at.x, at.y, stone.Points);
            }
        }
    }
    marks.setShown(true);
}

QString imageTitle(const CGame& game, const QString& ownerMark)
{
    return QStringLiteral("%1: %2 - %3       %4")
        .arg(Texts::get(32112), game.Teams[0].ShortName, game.Teams[1].ShortName, ownerMark);
}

} // namespace Analysis
