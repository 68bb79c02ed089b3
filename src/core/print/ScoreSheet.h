#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QRect>
#include <QString>

#include <vector>

class CGame;
class QPagedPaintDevice;
class QPainter;
struct DocumentFields;

// The printed scoresheet: one page per end of the game, each with a header
// (competition and event, the teams, "End: n", each team's score line), the
// block of points and the table of the end's stones in order of delivery.
// It reads the game's records and changes nothing; the same drawing goes to the
// printer, the print preview and the command line's PDF.
namespace ScoreSheet {

// One delivered stone of an end.
struct Delivery
{
    int number = 0;   // 1.. in order of delivery within the end
    int teamSlot = 0; // 0 team 1, 1 team 2
    int record = 0;   // stone record 0..15 of the end
};

// The number of pages: the ends before the recording position's end, and that
// end too once a stone of it is recorded; one (an empty end 1) when nothing is
// recorded yet.
int pageCount(const CGame& game);

// The stones of an end in order of delivery, as far as they are recorded:
// every stone of an end before the recording position's end, the stones before
// the recording position in its end, none after it.
std::vector<Delivery> deliveries(const CGame& game, int end);

// The handle as the table shows it: "In    ", "Out   ", "I i-o ", "O i-o ",
// "I o-i ", "O o-i " for the handle codes 0..5, "Trough" for a through stone
// (task 11) whatever its handle, empty when no handle is entered.
QString handleAbbreviation(int task, int handle);

// The "%u / %u" values of the block: the points a team made and the points it
// could have made (4 for each stone that counts in the percentages: a task
// 0..10 with points 0..6).
struct PointsTally
{
    int made = 0;
    int possible = 0;
};
// Of one team (slot 0 or 1) in one end, and in the ends 0..end together.
PointsTally endPoints(const CGame& game, int end, int teamSlot);
PointsTally pointsThrough(const CGame& game, int end, int teamSlot);

// The score line's two values: the team's counted score before the end and its
// score in the end, as the shot-entry form's team total stands at the end's
// first stone and the end result adds to it ("%s:  %u + %u"). An end score of 9
// or more (an end that is not counted) adds 0.
struct ScoreLine
{
    int before = 0;
    int inEnd = 0;
};
ScoreLine scoreLine(const CGame& game, int end, int teamSlot);

// Paints the page of one end into the rectangle (device pixels of the painter's
// device). The table is set in 6 point when the rectangle is wider than tall,
// else in 5 point.
void paintPage(QPainter& painter, const QRect& page, const CGame& game,
               const DocumentFields& fields, int end);

// Pages to print, counted from 1; last 0: to the last page.
struct PageRange
{
    int first = 1;
    int last = 0;
};

// Paints the pages of the range on the device (a printer, a PDF writer),
// starting a new page for each end after the first. False when the device
// cannot be painted on.
bool print(QPagedPaintDevice& device, const CGame& game, const DocumentFields& fields,
           PageRange range = {});

// A4 (Letter where the system's locale measures in inches), portrait, margins
// of 15 mm.
QPageLayout defaultLayout();

// The pages as a PDF document in memory, titled after the teams. Empty when
// the pages cannot be made.
QByteArray pdf(const CGame& game, const DocumentFields& fields,
               const QPageLayout& layout = defaultLayout(), PageRange range = {});

} // namespace ScoreSheet
