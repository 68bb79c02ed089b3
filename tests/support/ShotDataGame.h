#pragma once

// A small game for the shot-data tests: two ends over (the second not
// counted) and three stones of the third, awkward texts in names, remarks and
// comments, stones on the button, on the 12-foot circle and out of play.
#include "core/files/DocumentFields.h"
#include "core/record/Game.h"

#include <QString>

inline const QString kAwkwardRemark =
    QStringLiteral("He said \"in\", then; left\r\nline 2\tand a tab");
inline const QString kAwkwardComment = QStringLiteral("Ålesund – Łódź – 北京");
inline const QString kAwkwardTeam1 = QStringLiteral(" Curl, \"Vikings\" ");
inline const QString kAwkwardTeam2 = QStringLiteral("Łódź; 北京");

inline void fillShotDataGame(DocumentFields& fields, CGame& game)
{
    fields.Competition.Text = QStringLiteral("Winter Cup");
    fields.Event.Text = QStringLiteral("Men");
    fields.City = QStringLiteral("Zürich");
    fields.Scorer1 = QStringLiteral("Anna");
    game.Teams[0].Text = kAwkwardTeam1;
    game.Teams[1].Text = kAwkwardTeam2;
    game.Teams[1].Players[0].Text = QStringLiteral("Zoë, lead");
    game.GameState = 6;
    game.Ends[0].FirstThrowerFlag = 0; // team 2 has the hammer
    game.Ends[0].EndStartTime = 1700000000;
    game.Ends[1].FirstThrowerFlag = 1; // team 1 has the hammer
    for (int shot = 0; shot < 2 * 16 + 3; ++shot) {
        const int end = game.CurrentEnd;
        const int delivery = shot % 16;
        CStone& stone = game.currentStone();
        stone.Task = delivery % 11;
        stone.Handle = delivery % 2;
        stone.Points = delivery % 5;
        if (end == 0 && delivery == 0) {
            stone.Remark = kAwkwardRemark;
            stone.Comment = kAwkwardComment;
            stone.DeliveryTime = 1700000045;
            stone.Tags = {{1700000045, 3, QStringLiteral("Draw"), QStringLiteral("Good")},
                          {1700000050, 2, QStringLiteral("Sweep"), QStringLiteral("Hard")}};
            stone.Positions[0] = {750, 800}; // team 1's first stone on the button
        }
        if (end == 0 && delivery == 1) {
            stone.Positions[0] = {SheetPoint::OutOfPlay, 0}; // taken out
            stone.Positions[8] = {1350, 800};                // on the 12-foot, 6 ft right
        }
        if (end == 1 && delivery == 0)
            stone.Positions[8] = {750, 500}; // team 2 delivers first: 3 ft behind the button
        game.NextStone();
        if (shot == 15)
            game.Ends[0].EndScore = {0, 2};
        if (shot == 31)
            game.Ends[1].EndScore = {9, 0}; // not counted
    }
}
