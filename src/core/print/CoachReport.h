#pragma once

#include <QByteArray>
#include <QLocale>
#include <QPageLayout>
#include <QString>

#include <vector>

class CGame;
class QPagedPaintDevice;
struct DocumentFields;

// The coach's report of one game, made to be printed: a first page with the
// title block (competition, event, date, teams, final score), the line score
// with each team's end efficiency and the diagram of percentages; a page of
// percentages per team (the statistics report by team) and one by position;
// then the lie of the stones after each end that is over, two houses to a row.
// Every page has the game's name and its number in the footer. It reads the
// game and changes nothing.
namespace CoachReport {

enum class Paper
{
    A4,
    Letter
};

// Letter where the locale measures in inches (the US system), else A4. The
// system's locale by default: the language chosen for the texts does not
// change the paper in the printer.
Paper defaultPaper(const QLocale& locale = QLocale::system());

// Portrait, margins of 15 mm.
QPageLayout pageLayout(Paper paper);

// One row of a table of figures: a label, indented by its depth, and one
// figure per column; a heading row has no figures.
struct TableRow
{
    QString label;
    int depth = 0;
    bool heading = false;
    std::vector<QString> cells; // one per column; empty where the column has no such row
};

// The figures of the statistics report as a table: the rows of the report
// down, its teams or players across (each column under a group, which is empty
// in a table without groups).
struct Table
{
    QString title;
    std::vector<QString> groups;
    std::vector<QString> columns;
    std::vector<TableRow> rows;
};

// The statistics report by team (one table per team: the team and each player
// with stones) and by position (the teams, then each position with stones, the
// two teams side by side; at most six columns to a table).
std::vector<Table> tablesByTeam(const CGame& game);
std::vector<Table> tablesByPosition(const CGame& game);

// The houses of a page: two to a row, two rows, each showing the sheet from
// behind the house as far as the farthest stone of any end lies (at least
// 18 ft, at most the 30 ft of the drawing), as wide as the page lets them be.
struct HouseGrid
{
    int perRow = 2;
    int rows = 2;
    double shownFeet = 18.0;
    double widthMm = 0; // of one house

    int perPage() const { return perRow * rows; }
};
HouseGrid houseGrid(const CGame& game, Paper paper);

// The pages: the first, two by team, one by position, and the pages of houses.
int pageCount(const CGame& game, Paper paper);

// Paints every page on the device (a PDF writer, a printer) whose layout is
// pageLayout(paper). name: the game's name for the footer (empty: the teams).
// False when the device cannot be painted on.
bool paint(QPagedPaintDevice& device, const CGame& game, const DocumentFields& fields,
           const QString& name, Paper paper);

// The report as a PDF document in memory; empty when it cannot be made.
QByteArray pdf(const CGame& game, const DocumentFields& fields, const QString& name, Paper paper);

} // namespace CoachReport
