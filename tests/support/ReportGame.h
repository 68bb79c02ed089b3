#pragma once

// A finished game as a coach would see it: eight ends and an extra end, with
// scores, steals, a blank end, every stone judged and the lie of the stones
// recorded after each delivery. Team 2 has the hammer in the first end.
//
//   end      1  2  3  4  5  6  7  8  E  total
//   Falun    0  0  0  3  0  1  0  2  0      6
//   Oslo     2  0  1  0  1  0  2  0  1      7
//   hammer   O  F  F  F  O  F  O  F  O
#include "core/files/Document.h"
#include "core/house/HouseGeometry.h"
#include "core/record/Game.h"

#include <array>
#include <cmath>

namespace ReportGame {

inline constexpr int Ends = 9;
inline constexpr std::array<std::array<int, 2>, Ends> Scores{
    {{0, 2}, {0, 0}, {0, 1}, {3, 0}, {0, 1}, {1, 0}, {0, 2}, {2, 0}, {0, 1}}};
// FirstThrowerFlag of each end: 0 team 1 delivers first (team 2 has the hammer).
inline constexpr std::array<int, Ends> Flags{0, 1, 1, 1, 0, 1, 0, 1, 0};

// Where the stone with that record lies after the end: the scorer's counting
// stones nearest the button, the opponent's behind them, a guard or two, the
// rest out of play.
inline SheetPoint finalLie(int end, int record)
{
    const int slot = record / CEnd::StonesPerTeam;
    const int k = record % CEnd::StonesPerTeam;
    const int scorer = Scores[std::size_t(end)][0] > 0   ? 0
                       : Scores[std::size_t(end)][1] > 0 ? 1
                                                         : -1;
    const int counting = scorer >= 0 ? Scores[std::size_t(end)][std::size_t(scorer)] : 0;
    const auto around = [&](double feet, double angle) {
        return SheetPoint{qint32(750 + 100 * feet * std::cos(angle)),
                          qint32(800 + 100 * feet * std::sin(angle))};
    };
    const double turn = 0.9 * end + 1.3 * slot;
    if (scorer < 0) // a blank end: everything hit out but one short guard
        return record == 7 ? SheetPoint{780, 1750} : SheetPoint{SheetPoint::OutOfPlay, 0};
    if (slot == scorer && k < counting)
        return around(0.6 + 1.3 * k, turn + 1.7 * k);
    if (slot != scorer && k < 2)
        return around(1.0 + 1.3 * counting + 1.6 * k, turn + 2.3 + 1.1 * k);
    if (k == 2 + slot)
        return {qint32(640 + 90 * slot + 20 * end), qint32(1500 + 60 * ((end + slot) % 4))};
    return {SheetPoint::OutOfPlay, 0};
}

// The game, or its first `ends` ends with the next one about to start.
inline void fill(CTALVStatsDoc& document, int ends = Ends)
{
    document.OnNewDocument();
    DocumentFields& fields = document.fields();
    fields.Competition.Text = QStringLiteral("Nordic Curling Tour");
    fields.Event.Text = QStringLiteral("Men's final");
    fields.Session.Text = QStringLiteral("Draw 12");
    fields.Sheet.Text = QStringLiteral("Sheet B");
    fields.City = QStringLiteral("Örnsköldsvik");
    fields.GameDate = OleDate::fromDateTime(QDateTime(QDate(2026, 11, 21), QTime(14, 30)));
    CGame& game = document.game();
    const char* const teams[] = {"Falun", "Oslo"};
    const char* const players[2][4] = {{"Lind", "Berg", "Åström", "Nyberg"},
                                       {"Haugen", "Dahl", "Strand", "Lie"}};
    for (int t = 0; t < 2; ++t) {
        game.Teams[std::size_t(t)].Text = QString::fromUtf8(teams[t]);
        game.Teams[std::size_t(t)].ShortName = QString::fromUtf8(teams[t]).left(3).toUpper();
        for (int p = 0; p < 4; ++p)
            game.Teams[std::size_t(t)].Players[std::size_t(p)].Text =
                QString::fromUtf8(players[t][p]);
    }
    game.TotalEnds = 7; // eight regular ends
    game.SetGameState(6);
    for (int e = 0; e < ends; ++e) {
        game.Ends[std::size_t(e)].FirstThrowerFlag = Flags[std::size_t(e)];
        for (int d = 0; d < CEnd::StoneCount; ++d) {
            CStone& stone = game.currentStone();
            stone.Task = (d * 7 + e * 3) % 11;
            stone.Handle = (d + e) % 2;
            stone.Points = (d * 5 + e * 3) % 7 == 0 ? 2 : 3 + (d + e) % 2;
            // The lie after this delivery: the stones delivered so far where they end up.
            const int flag = Flags[std::size_t(e)];
            for (int i = 0; i <= d; ++i) {
                const int slot = ((i & 1) ^ flag) & 1;
                const int record = slot * CEnd::StonesPerTeam + (i >> 1);
                stone.Positions[std::size_t(record)] = finalLie(e, record);
            }
            game.NextStone();
        }
        game.Ends[std::size_t(e)].EndScore = Scores[std::size_t(e)];
    }
    if (ends == Ends)
        game.SetGameState(8);
    game.RecomputeTeamTotals();
}

} // namespace ReportGame
