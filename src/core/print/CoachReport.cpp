/*
 * Prints a coach's report of one game as a paged document (a PDF, or any paged device). The
 * private Painter draws the pages in a fixed order: a first page with the line score, the end
 * efficiency and the diagram of percentages; one table page per team; one page of tables by
 * position; then pages of houses showing the lie after each end. Each table comes from a
 * statistics report whose per-column row trees tableOf merges into one list of rows. pageCount
 * works out the same page sequence ahead of painting so the footer can read "Page n of m", and the
 * two must stay in step.
 */
#include "CoachReport.h"
#include "PageBasics.h"
#include "PrintedHouse.h"

#include "core/analytics/LineScore.h"
#include "core/analytics/LineScoreText.h"
#include "core/analytics/PlayedStones.h"
#include "core/files/DocumentFields.h"
#include "core/house/HouseColours.h"
#include "core/house/HousePainter.h"
#include "core/record/Game.h"
#include "core/stats/DiagramData.h"
#include "core/stats/DiagramPainter.h"
#include "core/stats/StatsData.h"
#include "core/stats/StatsReport.h"

#include <QCoreApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextOption>

#include <algorithm>

namespace CoachReport {

namespace {

// The words of the report; a translator of the context "CoachReport" gives
// them in the chosen language.
QString text(const char* source)
{
    // The QT_TRANSLATE_NOOP markers below use the same context, so the strings that are extracted
    // and the strings that are looked up match.
    return QCoreApplication::translate("CoachReport", source);
}

// Used for all four margins of pageLayout, so every content measure below is the paper size minus
// 30 mm in each direction.
constexpr double kMarginMm = 15.0;
constexpr double kHeadingMm = 12.0; // a page's heading and the space below it
constexpr double kFooterMm = 9.0;   // the footer and the space above it
constexpr double kCaptionMm = 6.0;  // the line above each house
constexpr double kHouseGapMm = 6.0; // between the houses, across and down
// Houses are drawn with a height of their width times shownFeet / kSheetWidthFeet, so this sets
// the aspect of each drawn sheet.
constexpr double kSheetWidthFeet = 15.0;
// The lower bound shownFeetOf starts from; a lie nearer the house never makes the drawing shorter
// than this.
constexpr double kLeastShownFeet = 18.0; // the house and 4 ft of the guard zone
// byPosition starts a new table when adding a whole group would exceed this many columns.
constexpr int kMaxColumns = 6;           // value columns of one table

QString teamsOf(const CGame& game)
{
    // Used as the footer name when none is given, and in the PDF title.
    return game.Teams[0].Text + QStringLiteral(" – ") + game.Teams[1].Text;
}

// The content of a page in millimetres.
QSizeF contentMm(Paper paper)
{
    // The page minus its margins: A4 portrait, 210 × 297 mm, gives 180 × 267 mm.
    return pageLayout(paper).paintRect(QPageLayout::Millimeter).size();
}

// ---- tables ------------------------------------------------------------

struct Entry
{
    // The overall row that tableOf adds to each column carries code 0; tableOf matches rows across
    // columns by this code.
    int code = -1;
    QString label;
    int depth = 0;
    bool heading = false;
    QString figure;
};

// Depth-first, each child before its own children, with depth counting from the given value; the
// row passed in is not added itself, only its descendants.
void flatten(const ReportRow& row, int depth, std::vector<Entry>& out)
{
    for (const ReportRow& child : row.children) {
        out.push_back({child.code, child.label, depth, child.isHeading(), child.figure});
        flatten(child, depth + 1, out);
    }
}

// A column: where its figures come from and what stands above it.
struct Source
{
    // Consecutive columns with equal group text share one caption line above them; all empty means
    // the table has no group line.
    QString group;
    QString header;
    // Points into a CStatsReport that must stay alive while tableOf reads it.
    const ReportRow* row = nullptr;
};

// The rows of every column merged in the report's order: a row one column
// lacks (a group without stones has no details) comes in where the others have it.
Table tableOf(const QString& title, const std::vector<Source>& sources, const QString& overall)
{
    // codes runs parallel to table.rows: the same index names a row's code and the row. For each
    // column, a code already present moves the cursor just past its row; a new code is inserted at
    // the cursor. Example: column one gives codes 0, 5, 7 and column two gives 0, 5, 6, 7; 0 and 5
    // are found, 6 is inserted at index 2 after 5, and 7 is found at 3, giving 0, 5, 6, 7.
    Table table;
    table.title = title;
    std::vector<int> codes;
    for (std::size_t c = 0; c < sources.size(); ++c) {
        const Source& source = sources[c];
        table.groups.push_back(source.group);
        table.columns.push_back(source.header);
        // Each column starts with its own root as a row of code 0, labelled with the overall text
        // and carrying the root's figure.
        std::vector<Entry> entries{{0, overall, 0, false, source.row->figure}};
        flatten(*source.row, 0, entries);
        std::size_t cursor = 0;
        for (const Entry& e : entries) {
            const auto found = std::find(codes.begin(), codes.end(), e.code);
            std::size_t at = std::size_t(found - codes.begin());
            if (found == codes.end()) {
                at = cursor;
                codes.insert(codes.begin() + std::ptrdiff_t(at), e.code);
                TableRow row;
                row.label = e.label;
                row.depth = e.depth;
                row.heading = e.heading;
                // Every new row gets an empty cell for each column, so a column that lacks the row
                // leaves its cell blank.
                row.cells.assign(sources.size(), QString());
                // Inserted at the same index as its code, which keeps codes and rows in step.
                table.rows.insert(table.rows.begin() + std::ptrdiff_t(at), std::move(row));
            }
            // A heading row keeps its cells empty even when the report gives it a figure.
            if (!e.heading)
                table.rows[at].cells[c] = e.figure;
            // The next new row of this column lands just after the last row this column found or
            // added.
            cursor = at + 1;
        }
    }
    return table;
}

CStatsReport reportOf(const CGame& game, const CStatsData& stats, int view)
{
    // View 0 is the report by team and view 1 the report by position, as byTeam and byPosition use
    // it.
    CStatsReport report(stats, ReportSubject::ofGame(game));
    report.setView(view);
    return report;
}

// The label of a team's own row in the report by team ("Overall").
QString overallLabel(const CStatsReport& byTeam)
{
    // The first child of the first root row; an empty string when the report has no rows or the
    // first row has no children.
    const auto& rows = byTeam.rows();
    if (!rows.empty() && !rows.front().children.empty())
        return rows.front().children.front().label;
    return {};
}

QString withoutColon(QString s)
{
    // Trims spaces, then drops one trailing colon, so "Group:" becomes "Group".
    s = s.trimmed();
    if (s.endsWith(QLatin1Char(':')))
        s.chop(1);
    return s;
}

std::vector<Table> byTeam(const CGame& game)
{
    // stats and report are locals that live until the tables are built, as each Source points into
    // report's rows.
    const CStatsData stats(game);
    const CStatsReport report = reportOf(game, stats, 0);
    const QString overall = overallLabel(report);
    std::vector<Table> tables;
    // Each root row is a team; its children are the columns, the first being the team's own row.
    for (const ReportRow& team : report.rows()) {
        std::vector<Source> sources;
        for (std::size_t i = 0; i < team.children.size(); ++i) {
            const ReportRow& column = team.children[i];
            // The team itself always; a player only with stones.
            if (i == 0 || column.stones > 0)
                sources.push_back({QString(), i == 0 ? overall : column.label, &column});
        }
        // A team without any child row gives no table, so the number of tables can be lower than
        // the number of teams; pageCount counts these tables.
        if (!sources.empty())
            tables.push_back(tableOf(team.label, sources, overall));
    }
    return tables;
}

std::vector<Table> byPosition(const CGame& game)
{
    const CStatsData stats(game);
    // Only read for the overall label, which the by-position report does not provide.
    const CStatsReport teams = reportOf(game, stats, 0);
    const CStatsReport report = reportOf(game, stats, 1);
    const QString overall = overallLabel(teams);
    // Groups of columns: the teams, then each position whose players have stones.
    std::vector<std::vector<Source>> groups;
    for (std::size_t r = 0; r < report.rows().size(); ++r) {
        const ReportRow& root = report.rows()[r];
        std::vector<Source> group;
        // The first root row is kept even without stones; any later root only when at least one of
        // its columns has stones.
        bool anyStones = r == 0;
        for (const ReportRow& column : root.children) {
            // The root's label without its colon becomes the group of all its columns, so the
            // group line spans them.
            group.push_back({withoutColon(root.label), column.label, &column});
            anyStones = anyStones || column.stones > 0;
        }
        if (anyStones && !group.empty())
            groups.push_back(std::move(group));
    }
    std::vector<Table> tables;
    std::vector<Source> sources;
    // Ends the table being collected; does nothing when no column is pending.
    const auto flush = [&] {
        if (!sources.empty())
            tables.push_back(tableOf(QString(), sources, overall));
        sources.clear();
    };
    for (const std::vector<Source>& group : groups) {
        // A group is never split: example, groups of 2, 3 and 3 columns give a table of 5 and a
        // table of 3. A single group wider than six still goes whole into one table, as the flush
        // before it finds nothing pending.
        if (sources.size() + group.size() > std::size_t(kMaxColumns))
            flush();
        sources.insert(sources.end(), group.begin(), group.end());
    }
    // The last, partly filled table.
    flush();
    return tables;
}

// ---- houses ------------------------------------------------------------

// The stone record after the end's last delivery.
const CStone* lastStoneOf(const CGame& game, int end)
{
    // Ends count from 0 here; the stone may be null, which every caller checks.
    return PlayedStones::at(game, end, CEnd::StoneCount - 1).stone;
}

bool anyOnSheet(const CStone& stone)
{
    // Only the first StoneCount positions of the record are looked at.
    return std::any_of(stone.Positions.begin(), stone.Positions.begin() + CEnd::StoneCount,
                       [](const SheetPoint& p) { return Sheet::isOnSheet(p); });
}

// The ends with a house: those that are over, when any of them has positions.
std::vector<LineScoreEnd> housedEnds(const CGame& game, const GameLineScore& score)
{
    // One end with a stone on the sheet is enough to give every end of the line score a house;
    // with none, the report has no house pages.
    const bool positions = std::any_of(score.ends.begin(), score.ends.end(), [&](const auto& e) {
        // Line score ends are numbered from 1, game ends from 0.
        const CStone* last = lastStoneOf(game, e.number - 1);
        return last && anyOnSheet(*last);
    });
    return positions ? score.ends : std::vector<LineScoreEnd>{};
}

double shownFeetOf(const CGame& game, const std::vector<LineScoreEnd>& ends)
{
    // Grows with the farthest on-sheet stone: a y of 2450 gives 24.5 + 1 = 25.5 feet shown.
    double farthest = kLeastShownFeet;
    for (const LineScoreEnd& e : ends) {
        const CStone* last = lastStoneOf(game, e.number - 1);
        if (!last)
            continue;
        for (int i = 0; i < CEnd::StoneCount; ++i) {
            const SheetPoint& p = last->Positions[std::size_t(i)];
            // Only stones on the sheet and with y inside 0 < y ≤ Sheet::Length widen the view.
            if (Sheet::isOnSheet(p) && p.y > 0 && p.y <= Sheet::Length)
                farthest = std::max(farthest, p.y / 100.0 + 1.0);
        }
    }
    // Never more than the whole sheet length.
    return std::min(farthest, Sheet::Length / 100.0);
}

HouseGrid gridFor(double shownFeet, QSizeF content)
{
    HouseGrid grid;
    grid.shownFeet = shownFeet;
    // The height for houses: the content less the heading and the footer.
    const double area = content.height() - kHeadingMm - kFooterMm;
    // Two to a row across the page, two rows down; a long sheet makes them narrower.
    const double across = (content.width() - kHouseGapMm) / 2;
    // Example on A4: area = 267 − 12 − 9 = 246 mm, across = (180 − 6) / 2 = 87, down = (120 − 6) ×
    // 15 / 18 = 95, so the width is 87 mm; showing 30 feet gives down = 57 and a width of 57 mm.
    const double down = ((area - kHouseGapMm) / 2 - kCaptionMm) * kSheetWidthFeet / shownFeet;
    grid.widthMm = std::min(across, down);
    return grid;
}

int housePages(int houses, const HouseGrid& grid)
{
    // Rounds up: 5 houses at 4 per page give (5 + 3) / 4 = 2 pages.
    return (houses + grid.perPage() - 1) / grid.perPage();
}

// ---- painting ----------------------------------------------------------

const QColor kRule(150, 150, 150);
const QColor kHeaderFill(228, 232, 238);
const QColor kStripe(246, 247, 249);
const QColor kHeadingFill(236, 236, 236);
const QColor kSubtle(90, 90, 90);

class Painter
{
public:
    // The members must be initialised in their declared order: houses_ reads score_, and grid_
    // reads houses_. pages_ is computed separately by pageCount and must equal the pages run
    // paints.
    Painter(QPainter& painter, QPagedPaintDevice& device, const CGame& game,
            const DocumentFields& fields, const QString& name, Paper paper)
        : p_(painter), device_(device), game_(game), fields_(fields),
          name_(name.trimmed().isEmpty() ? teamsOf(game) : name), units_(device),
          page_(0, 0, device.width(), device.height()), score_(lineScoreOf(game)),
          houses_(housedEnds(game, score_)),
          grid_(gridFor(shownFeetOf(game, houses_), contentMm(paper))),
          pages_(pageCount(game, paper))
    {}

    // The first page is painted on the page the device starts with; every later page asks the
    // device for a new one first, and a refusal stops painting and makes run return false.
    bool run()
    {
        firstPage();
        const CStatsData stats(game_);
        // The report's title heads both kinds of table page.
        const QString title = reportOf(game_, stats, 0).title();
        for (const Table& team : byTeam(game_)) {
            if (!nextPage())
                return false;
            // A copy, so the table's title can carry the "By team" prefix.
            Table shown = team;
            shown.title = text(QT_TRANSLATE_NOOP("CoachReport", "By team: %1")).arg(team.title);
            tablePage(title, {shown});
        }
        if (!nextPage())
            return false;
        // All by-position tables share this one page.
        tablePage(title + QStringLiteral(" – ") +
                      text(QT_TRANSLATE_NOOP("CoachReport", "By position")),
                  byPosition(game_));
        const int perPage = grid_.perPage();
        // Houses in runs of perPage, one run to a page.
        for (std::size_t first = 0; first < houses_.size(); first += std::size_t(perPage)) {
            if (!nextPage())
                return false;
            housePage(first, std::min(houses_.size(), first + std::size_t(perPage)));
        }
        return true;
    }

private:
    // Millimetres in the device's units, through PageUnits.
    int mm(double millimetres) const { return units_.mm(millimetres); }

    bool nextPage()
    {
        // The page number counts only pages the device has accepted.
        if (!device_.newPage())
            return false;
        ++number_;
        return true;
    }

    // A line of text in the rectangle, cut with "…" where it is too long.
    void drawLine(const QRect& r, const QString& s, Qt::Alignment align = Qt::AlignLeft)
    {
        p_.drawText(r, align | Qt::AlignVCenter,
                    p_.fontMetrics().elidedText(s, Qt::ElideRight, r.width()));
    }

    void teamDot(int slot, const QRect& line)
    {
        // Two thirds of the font's ascent; slot 0 takes the document's dark colour, slot 1 the
        // light one.
        const int dot = p_.fontMetrics().ascent() * 2 / 3;
        // save and restore leave pen, brush and antialiasing as the caller set them.
        p_.save();
        p_.setPen(QPen(Qt::black, 0));
        p_.setBrush(toQColor(slot == 0 ? fields_.Dark : fields_.Light));
        p_.setRenderHint(QPainter::Antialiasing, true);
        p_.drawEllipse(QRect(line.left(), line.center().y() - dot / 2, dot, dot));
        p_.restore();
    }

    // The page's heading; returns the top of what follows.
    int heading(const QString& s, int top)
    {
        // The rule sits 1 mm below the text, but the returned top is always 12 mm below the given
        // one, whatever the font's height.
        p_.setFont(printFont(13, true));
        p_.setPen(Qt::black);
        const int h = p_.fontMetrics().height();
        drawLine(QRect(page_.left(), top, page_.width(), h), s);
        p_.setPen(QPen(kRule, 0));
        p_.drawLine(page_.left(), top + h + mm(1), page_.right(), top + h + mm(1));
        return top + mm(kHeadingMm);
    }

    void section(const QString& s, int& y)
    {
        p_.setFont(printFont(11, true));
        p_.setPen(Qt::black);
        const int h = p_.fontMetrics().height();
        drawLine(QRect(page_.left(), y, page_.width(), h), s);
        // The next content starts 1.5 mm below the section line.
        y += h + mm(1.5);
    }

    void footer()
    {
        p_.save();
        p_.setFont(printFont(8));
        p_.setPen(kSubtle);
        const int h = p_.fontMetrics().height();
        // The footer text sits on the bottom of page_, with its rule 1 mm above it.
        const QRect r(page_.left(), page_.bottom() - h, page_.width(), h);
        p_.setPen(QPen(kRule, 0));
        p_.drawLine(page_.left(), r.top() - mm(1), page_.right(), r.top() - mm(1));
        p_.setPen(kSubtle);
        const QString pageText =
            text(QT_TRANSLATE_NOOP("CoachReport", "Page %1 of %2")).arg(number_).arg(pages_);
        // Space for the page text plus 4 mm is kept free on the right, so a long name is cut
        // before it reaches "Page n of m".
        const int pageWidth = p_.fontMetrics().horizontalAdvance(pageText) + mm(4);
        drawLine(QRect(r.left(), r.top(), r.width() - pageWidth, h), name_);
        p_.drawText(r, Qt::AlignRight | Qt::AlignVCenter, pageText);
        p_.restore();
    }

    // The footer's 9 mm are kept clear of content.
    int contentBottom() const { return page_.bottom() - mm(kFooterMm); }

    // -- the first page --

    void firstPage()
    {
        // The first page gets no newPage call, so it counts itself here.
        ++number_;
        int y = page_.top();
        p_.setPen(kSubtle);
        p_.setFont(printFont(9));
        int h = p_.fontMetrics().height();
        drawLine(QRect(page_.left(), y, page_.width(), h),
                 text(QT_TRANSLATE_NOOP("CoachReport", "Coach's report")));
        y += h;

        p_.setPen(Qt::black);
        const QString event =
            joinedNonBlank({fields_.Competition.Text, fields_.Event.Text}, QStringLiteral(" – "));
        // With both competition and event blank, the line is left out and the next line moves up.
        if (!event.isEmpty()) {
            p_.setFont(printFont(15, true));
            h = p_.fontMetrics().height();
            drawLine(QRect(page_.left(), y, page_.width(), h), event);
            y += h;
        }

        // The teams on the left, the score on the right.
        p_.setFont(printFont(17, true));
        h = p_.fontMetrics().height();
        // The team totals of the line score.
        const QString score =
            QStringLiteral("%1 : %2").arg(score_.teams[0].total).arg(score_.teams[1].total);
        const int scoreWidth = p_.fontMetrics().horizontalAdvance(score) + mm(2);
        p_.drawText(QRect(page_.right() - scoreWidth, y, scoreWidth, h),
                    Qt::AlignRight | Qt::AlignVCenter, score);
        drawLine(QRect(page_.left(), y, page_.width() - scoreWidth - mm(4), h), teamsOf(game_));
        y += h;

        p_.setFont(printFont(9));
        p_.setPen(kSubtle);
        h = p_.fontMetrics().height();
        // A GameState of 8 or more reads "Final score"; below that the number of ends so far is
        // shown.
        const QString state = game_.GameState >= 8
                                  ? text(QT_TRANSLATE_NOOP("CoachReport", "Final score"))
                                  : text(QT_TRANSLATE_NOOP("CoachReport", "Score after end %1"))
                                        .arg(score_.ends.size());
        QString when;
        const QDateTime date = fields_.GameDate.toDateTime();
        // A missing or invalid date is left out of the details line.
        if (date.isValid())
            when = QLocale().toString(date.date(), QLocale::LongFormat) + QLatin1Char(' ') +
                   QLocale().toString(date.time(), QLocale::ShortFormat);
        const QString details =
            joinedNonBlank({when, fields_.Session.Text, fields_.Sheet.Text, fields_.City, state},
                           QStringLiteral("  ·  "));
        drawLine(QRect(page_.left(), y, page_.width(), h), details);
        y += h + mm(1.5);
        p_.setPen(QPen(Qt::black, 0));
        p_.drawLine(page_.left(), y, page_.right(), y);
        y += mm(5);

        // The sections stack with 6 mm between them; the diagram takes what is left down to the
        // footer.
        lineScore(y);
        y += mm(6);
        efficiency(y);
        y += mm(6);
        diagram(y);
        footer();
    }

    void lineScore(int& y)
    {
        section(text(QT_TRANSLATE_NOOP("CoachReport", "Line score")), y);
        const int ends = int(score_.ends.size());
        p_.setFont(printFont(9));
        const int rowHeight = p_.fontMetrics().height() + mm(2.2);
        // Example on A4: the name column is min(55, 60) = 55 mm and the total 14 mm, leaving 111
        // mm; 10 ends get 10 mm each (capped), 12 ends get 9.25 mm.
        const int nameWidth = std::min(mm(55), page_.width() / 3);
        const int totalWidth = mm(14);
        const int endWidth =
            std::min(mm(10), (page_.width() - nameWidth - totalWidth) / std::max(1, ends));
        const int right = page_.left() + nameWidth + ends * endWidth + totalWidth;
        const auto endRect = [&](int i, int top) {
            return QRect(page_.left() + nameWidth + i * endWidth, top, endWidth, rowHeight);
        };
        const QRect totalHeader(right - totalWidth, y, totalWidth, rowHeight);

        // Header: the end numbers, an extra end as "E1", "E2"…
        p_.fillRect(QRect(page_.left(), y, right - page_.left(), rowHeight), kHeaderFill);
        p_.setFont(printFont(9, true));
        p_.setPen(Qt::black);
        drawLine(QRect(page_.left() + mm(1.5), y, nameWidth - mm(2), rowHeight),
                 text(QT_TRANSLATE_NOOP("CoachReport", "End")));
        for (int i = 0; i < ends; ++i) {
            // regularEnds lets the heading number extra ends apart from the regular ones.
            p_.drawText(endRect(i, y), Qt::AlignCenter,
                        LineScoreText::endHeading(score_.ends[std::size_t(i)], score_.regularEnds));
        }
        p_.drawText(totalHeader, Qt::AlignCenter, text(QT_TRANSLATE_NOOP("CoachReport", "Total")));
        y += rowHeight;

        for (int slot = 0; slot < 2; ++slot) {
            const QRect line(page_.left() + mm(1.5), y, nameWidth - mm(2), rowHeight);
            p_.setFont(printFont(9));
            teamDot(slot, line);
            // The name starts one full ascent in, past the dot, which is two thirds of the ascent
            // wide.
            const int dot = p_.fontMetrics().ascent();
            p_.setPen(Qt::black);
            drawLine(line.adjusted(dot, 0, 0, 0), score_.teams[std::size_t(slot)].name);
            for (int i = 0; i < ends; ++i) {
                const LineScoreEnd& e = score_.ends[std::size_t(i)];
                const QRect cell = endRect(i, y);
                // A corner triangle marks the team with the hammer in this end.
                if (e.hammerSlot == slot) {
                    // The hammer: a small filled triangle in the cell's corner.
                    const int t = mm(1.6);
                    QPolygon corner;
                    corner << QPoint(cell.right() - t, cell.top() + 1)
                           << QPoint(cell.right(), cell.top() + 1)
                           << QPoint(cell.right(), cell.top() + 1 + t);
                    p_.save();
                    p_.setPen(Qt::NoPen);
                    p_.setBrush(QColor(60, 60, 60));
                    p_.drawPolygon(corner);
                    p_.restore();
                }
                // A counted end is black and bold only when the team scored; an end not counted is
                // grey.
                p_.setPen(e.counted ? QColor(Qt::black) : QColor(150, 150, 150));
                p_.setFont(printFont(9, e.counted && e.score[std::size_t(slot)] > 0));
                // An end not counted reads X, as in the window and the command line.
                p_.drawText(cell, Qt::AlignCenter,
                            e.counted ? QString::number(e.score[std::size_t(slot)])
                                      : QStringLiteral("X"));
            }
            p_.setPen(Qt::black);
            p_.setFont(printFont(10, true));
            p_.drawText(QRect(right - totalWidth, y, totalWidth, rowHeight), Qt::AlignCenter,
                        QString::number(score_.teams[std::size_t(slot)].total));
            y += rowHeight;
            p_.setPen(QPen(kRule, 0));
            p_.drawLine(page_.left(), y, right, y);
        }
        // The grid of the ends.
        p_.setPen(QPen(kRule, 0));
        // Three rows up: the header and the two team rows.
        const int top = y - 3 * rowHeight;
        // ends + 1 lines: one left of each end and one after the last, which is also the left edge
        // of the total column.
        for (int i = 0; i <= ends; ++i) {
            const int x = page_.left() + nameWidth + i * endWidth;
            p_.drawLine(x, top, x, y);
        }
        p_.drawRect(QRect(page_.left(), top, right - page_.left(), y - top));
        y += mm(1.5);

        QStringList legend{text(QT_TRANSLATE_NOOP(
            "CoachReport", "▲ in the corner: the hammer (last stone) of the end"))};
        // Each legend note appears only when its case occurs in this game; firstEndHammer below 0
        // leaves out the first-end note.
        if (score_.extraEnds > 0)
            legend << text(QT_TRANSLATE_NOOP("CoachReport", "E: extra end"));
        if (std::any_of(score_.ends.begin(), score_.ends.end(),
                        [](const LineScoreEnd& e) { return !e.counted; }))
            legend << text(
                QT_TRANSLATE_NOOP("CoachReport", "X (grey): not counted (a score of 9 or more)"));
        if (score_.firstEndHammer >= 0)
            legend << text(QT_TRANSLATE_NOOP("CoachReport", "hammer in the first end: %1"))
                          .arg(score_.teams[std::size_t(score_.firstEndHammer)].name);
        p_.setFont(printFont(8));
        p_.setPen(kSubtle);
        // The notes box allows two lines of wrapped text.
        const QRect notes(page_.left(), y, page_.width(), p_.fontMetrics().height() * 2);
        p_.drawText(notes, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                    legend.join(QStringLiteral("  ·  ")));
        // Advances by the height the legend really takes, so a one-line legend takes one line.
        y += p_.fontMetrics()
                 .boundingRect(notes, Qt::TextWordWrap, legend.join(QStringLiteral("  ·  ")))
                 .height();
    }

    void efficiency(int& y)
    {
        section(text(QT_TRANSLATE_NOOP("CoachReport", "End efficiency")), y);
        // The rows and words of the window and the command line: counts, then the four ratios.
        struct Line
        {
            QString label;
            QString first, second;
            bool ratio;
        };
        const QStringList labels = LineScoreText::efficiencyLabels();
        // QStringList::value gives an empty string past the end, so a shorter value list leaves
        // blank cells.
        const QStringList first = LineScoreText::efficiencyValues(score_.teams[0].efficiency);
        const QStringList second = LineScoreText::efficiencyValues(score_.teams[1].efficiency);
        constexpr qsizetype kRatios = 4;
        std::vector<Line> lines;
        for (qsizetype r = 0; r < labels.size(); ++r)
            lines.push_back(
                {labels[r], first.value(r), second.value(r), r >= labels.size() - kRatios});
        p_.setFont(printFont(9));
        const int rowHeight = p_.fontMetrics().height() + mm(1.4);
        const int labelWidth = mm(70);
        const int valueWidth = std::min(mm(50), (page_.width() - labelWidth) / 2);
        const int right = page_.left() + labelWidth + 2 * valueWidth;

        p_.fillRect(QRect(page_.left(), y, right - page_.left(), rowHeight), kHeaderFill);
        p_.setFont(printFont(9, true));
        p_.setPen(Qt::black);
        for (int slot = 0; slot < 2; ++slot) {
            const QRect cell(page_.left() + labelWidth + slot * valueWidth + mm(1.5), y,
                             valueWidth - mm(3), rowHeight);
            teamDot(slot, cell);
            p_.setPen(Qt::black);
            drawLine(cell.adjusted(p_.fontMetrics().ascent(), 0, 0, 0),
                     score_.teams[std::size_t(slot)].name);
        }
        y += rowHeight;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const Line& line = lines[i];
            // A rule separates the counts from the ratios, drawn above the first ratio row.
            if (line.ratio && !lines[i - 1].ratio) {
                p_.setPen(QPen(kRule, 0));
                p_.drawLine(page_.left(), y, right, y);
            }
            // Every second row is striped.
            if (i % 2 == 1)
                p_.fillRect(QRect(page_.left(), y, right - page_.left(), rowHeight), kStripe);
            p_.setPen(Qt::black);
            // Ratio labels are bold, count labels plain.
            p_.setFont(printFont(9, line.ratio));
            drawLine(QRect(page_.left() + mm(1.5), y, labelWidth - mm(3), rowHeight), line.label);
            p_.setFont(printFont(9));
            const QString values[] = {line.first, line.second};
            for (int slot = 0; slot < 2; ++slot) {
                drawLine(QRect(page_.left() + labelWidth + slot * valueWidth + mm(1.5), y,
                               valueWidth - mm(3), rowHeight),
                         values[slot]);
            }
            y += rowHeight;
        }
        p_.setPen(QPen(kRule, 0));
        // The frame covers the header row and all value rows.
        p_.drawRect(QRect(page_.left(), y - rowHeight * int(lines.size() + 1), right - page_.left(),
                          rowHeight * int(lines.size() + 1)));
    }

    void diagram(int& y)
    {
        section(text(QT_TRANSLATE_NOOP("CoachReport", "Diagram of percentages")), y);
        // The diagram may use everything from here down to the footer.
        const QRect area(page_.left(), y, page_.width(), contentBottom() - y);
        const CStatsData stats(game_);
        const Diagram::DiagramData data =
            Diagram::ofGame(game_, stats, Diagram::Choice{}, fields_.Dark, fields_.Light);
        // With a GameState below 5, no plotted point past the first, or less than 40 mm of room, a
        // line of text stands in for the diagram.
        if (game_.GameState < 5 || data.lastPoint < 1 || area.height() < mm(40)) {
            p_.setFont(printFont(9));
            p_.setPen(kSubtle);
            drawLine(QRect(area.left(), area.top(), area.width(), p_.fontMetrics().height()),
                     text(QT_TRANSLATE_NOOP("CoachReport", "The diagram shows two ends or more.")));
            return;
        }
        // Drawn at about 200 dots per inch and scaled up: its lines of one
        // dot stay visible.
        const double dots = std::max(1.0, p_.device()->logicalDpiX() / 200.0);
        // No taller than three quarters of the width.
        const int height = std::min(area.height(), area.width() * 3 / 4);
        const QRect chart(0, 0, int(area.width() / dots), int(height / dots));
        p_.save();
        p_.translate(area.topLeft());
        p_.scale(dots, dots);
        QFont font = printFont(8);
        // The font grows with the chart: a chart 1100 units wide gets 20 pixels, never less than
        // 8.
        font.setPixelSize(std::max(8, chart.width() / 55));
        p_.setFont(font);
        p_.setPen(QPen(Qt::black, 1));
        p_.setBrush(Qt::NoBrush);
        Diagram::paint(p_, chart, data, Diagram::Colours::of(fields_));
        p_.setPen(QPen(kRule, 1));
        p_.setBrush(Qt::NoBrush);
        // Shrunk by one so the right and bottom edges of the frame fall inside the chart.
        p_.drawRect(chart.adjusted(0, 0, -1, -1));
        p_.restore();
        // The unscaled height, in page units.
        y += height;
    }

    // -- the tables --

    void tablePage(const QString& title, const std::vector<Table>& tables)
    {
        // Tables start below the heading, with room to the footer as the budget.
        int y = heading(title, page_.top());
        const int bottom = contentBottom();
        // The rows of all tables share the page: each row as high as fits, at most 5 mm.
        double units = 0;
        for (const Table& t : tables) {
            const bool groups = std::any_of(t.groups.begin(), t.groups.end(),
                                            [](const QString& g) { return !g.isEmpty(); });
            // The weights match table(): a title of 1.6 rows, a group line of 1.2, a header of
            // 2.2, each row, and the one-row gap after the table. Example: an untitled table with
            // groups and 30 rows needs 34.4 units.
            units += (t.title.isEmpty() ? 0 : 1.6) + (groups ? 1.2 : 0) + 2.2 +
                     double(t.rows.size()) + 1.0;
        }
        // Example on A4: 246 mm / 34.4 units ≈ 7.2 mm, capped to 5 mm; max(1.0, …) keeps an empty
        // list from dividing by zero.
        const int rowHeight = std::min(mm(5), int((bottom - y) / std::max(1.0, units)));
        // The font follows the row height: a 5 mm row gives 8.25 points, a 3 mm row 4.95, always
        // within 4.5 to 8.5.
        const double points = std::clamp(units_.toMm(rowHeight) * 1.65, 4.5, 8.5);
        for (const Table& t : tables)
            table(t, y, rowHeight, points);
        footer();
    }

    void table(const Table& t, int& y, int rowHeight, double points)
    {
        const int pad = mm(1.2);
        const QFont font = printFont(points);
        const QFont bold = printFont(points, true);
        if (!t.title.isEmpty()) {
            p_.setFont(printFont(points + 2, true));
            p_.setPen(Qt::black);
            // The title gets 1.6 rows, as tablePage budgeted.
            drawLine(QRect(page_.left(), y, page_.width(), int(rowHeight * 1.6)), t.title);
            y += int(rowHeight * 1.6);
        }
        const int columns = int(t.columns.size());
        // On A4 the label column is max(48, 54) = 54 mm; six columns then get min(28, 126 / 6) =
        // 21 mm each, three columns 28 mm.
        const int labelWidth = std::max(mm(48), page_.width() * 3 / 10);
        const int valueWidth =
            std::min(mm(28), (page_.width() - labelWidth) / std::max(1, columns));
        const int right = page_.left() + labelWidth + columns * valueWidth;
        const auto columnRect = [&](int c, int top, int height) {
            return QRect(page_.left() + labelWidth + c * valueWidth, top, valueWidth, height);
        };

        const int tableTop = y;
        const bool groups = std::any_of(t.groups.begin(), t.groups.end(),
                                        [](const QString& g) { return !g.isEmpty(); });
        if (groups) {
            const int h = int(rowHeight * 1.2);
            p_.setFont(bold);
            p_.setPen(Qt::black);
            // Consecutive columns with the same group text are drawn as one span with one caption
            // and one rule under it.
            for (int c = 0; c < columns;) {
                int span = 1;
                while (c + span < columns &&
                       t.groups[std::size_t(c + span)] == t.groups[std::size_t(c)])
                    ++span;
                // The span runs from its first column to its last.
                const QRect r = columnRect(c, y, h).united(columnRect(c + span - 1, y, h));
                drawLine(r.adjusted(pad, 0, -pad, 0), t.groups[std::size_t(c)], Qt::AlignHCenter);
                p_.setPen(QPen(kRule, 0));
                p_.drawLine(r.left() + pad, r.bottom(), r.right() - pad, r.bottom());
                p_.setPen(Qt::black);
                c += span;
            }
            y += h;
        }
        // The column headings in up to two lines.
        const int headerHeight = int(rowHeight * 2.2);
        p_.fillRect(QRect(page_.left(), y, right - page_.left(), headerHeight), kHeaderFill);
        p_.setFont(bold);
        p_.setPen(Qt::black);
        QTextOption wrap(Qt::AlignCenter);
        wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        for (int c = 0; c < columns; ++c) {
            const QRect r = columnRect(c, y, headerHeight).adjusted(pad, 0, -pad, 0);
            QString header = t.columns[std::size_t(c)];
            // Two lines at most: what does not fit is cut.
            const QRect needed =
                p_.fontMetrics().boundingRect(r, Qt::AlignCenter | Qt::TextWordWrap, header);
            // A heading taller than the two-line box is cut to about two box widths, and the clip
            // below cuts whatever still spills.
            if (needed.height() > r.height())
                header = p_.fontMetrics().elidedText(header, Qt::ElideRight, r.width() * 2 - pad);
            p_.save();
            p_.setClipRect(r);
            p_.drawText(QRectF(r), header, wrap);
            p_.restore();
        }
        y += headerHeight;

        for (std::size_t i = 0; i < t.rows.size(); ++i) {
            const TableRow& row = t.rows[i];
            const QRect line(page_.left(), y, right - page_.left(), rowHeight);
            if (row.heading)
                p_.fillRect(line, kHeadingFill);
            else if (i % 2 == 1)
                p_.fillRect(line, kStripe);
            // The first row is the overall row tableOf puts first, so it is bold.
            const bool first = i == 0;
            p_.setFont(row.heading || first ? bold : font);
            // Nested rows are grey and indented 4 mm for each level.
            p_.setPen(row.depth > 0 ? kSubtle : QColor(Qt::black));
            const int indent = pad + row.depth * mm(4);
            drawLine(QRect(page_.left() + indent, y, labelWidth - indent - pad, rowHeight),
                     row.label);
            p_.setPen(Qt::black);
            // A heading row shows only its label.
            for (int c = 0; c < columns && !row.heading; ++c)
                drawLine(columnRect(c, y, rowHeight).adjusted(pad, 0, -pad - mm(1), 0),
                         row.cells[std::size_t(c)], Qt::AlignRight);
            y += rowHeight;
        }
        p_.setPen(QPen(kRule, 0));
        for (int c = 0; c < columns; ++c) {
            const int x = page_.left() + labelWidth + c * valueWidth;
            // The column lines and the frame start below the group line, which stands above the
            // box.
            p_.drawLine(x, tableTop + (groups ? int(rowHeight * 1.2) : 0), x, y);
        }
        p_.drawRect(QRect(page_.left(), tableTop + (groups ? int(rowHeight * 1.2) : 0),
                          right - page_.left(),
                          y - tableTop - (groups ? int(rowHeight * 1.2) : 0)));
        // The one-row gap after each table, counted in tablePage's budget.
        y += rowHeight;
    }

    // -- the houses --

    QString endCaption(const LineScoreEnd& e) const
    {
        const auto name = [&](int slot) { return score_.teams[std::size_t(slot)].name; };
        QString what;
        // An end not counted shows both scores.
        if (!e.counted)
            what = text(QT_TRANSLATE_NOOP("CoachReport", "%1 : %2, not counted"))
                       .arg(e.score[0])
                       .arg(e.score[1]);
        else if (e.blank())
            what = text(QT_TRANSLATE_NOOP("CoachReport", "blank end"));
        else {
            // Team 0 is the scorer when its score is above zero, otherwise team 1.
            const int scorer = e.score[0] > 0 ? 0 : 1;
            what = text(QT_TRANSLATE_NOOP("CoachReport", "%1 scores %2"))
                       .arg(name(scorer))
                       .arg(e.score[std::size_t(scorer)]);
        }
        return what + QStringLiteral("  ·  ") +
               text(QT_TRANSLATE_NOOP("CoachReport", "hammer: %1")).arg(name(e.hammerSlot));
    }

    void housePage(std::size_t first, std::size_t last)
    {
        int top =
            heading(text(QT_TRANSLATE_NOOP("CoachReport", "The lie after each end")), page_.top());
        const int gap = mm(kHouseGapMm);
        const int caption = mm(kCaptionMm);
        const int width = mm(grid_.widthMm);
        // The two columns of houses are centred across the page.
        const int left = page_.left() + (page_.width() - 2 * width - gap) / 2;
        // Example: a width of 87 mm showing 18 feet gives 87 × 18 / 15 = 104.4 mm.
        const int sheetHeight = int(width * grid_.shownFeet / kSheetWidthFeet);
        // Drawn at about 300 dots per inch and scaled up, as the score sheet does.
        const double dots = std::max(1.0, p_.device()->logicalDpiX() / 300.0);
        const int drawnWidth = int(width / dots);
        const HouseSizes sizes = HouseSizes::fromSettings();
        const CHouseGeometry geometry =
            CHouseGeometry::forImage(drawnWidth, 2 * drawnWidth, sizes.Stonesize);
        for (std::size_t i = first; i < last; ++i) {
            const LineScoreEnd& e = houses_[i];
            const int k = int(i - first);
            // Houses fill the grid row by row: k % 2 picks the column, k / 2 the row.
            const QPoint at(left + (k % 2) * (width + gap),
                            top + (k / 2) * (caption + sheetHeight + gap));
            const int end = e.number - 1;
            const PlayedStone played = PlayedStones::at(game_, end, CEnd::StoneCount - 1);

            p_.save();
            p_.setFont(printFont(9, true));
            p_.setPen(Qt::black);
            // An extra end is named as the line score heads it (E1 = extra end 1).
            const QString endText =
                e.extra ? text(QT_TRANSLATE_NOOP("CoachReport", "Extra end %1"))
                              .arg(e.number - score_.regularEnds)
                        : text(QT_TRANSLATE_NOOP("CoachReport", "End %1")).arg(e.number);
            const int endWidth = p_.fontMetrics().horizontalAdvance(endText) + mm(2);
            drawLine(QRect(at.x(), at.y(), endWidth, caption), endText);
            p_.setFont(printFont(8));
            p_.setPen(kSubtle);
            drawLine(QRect(at.x() + endWidth, at.y(), width - endWidth, caption), endCaption(e));

            // The copy also has no observer, so moving its position reaches no one listening to
            // the game.
            CGame shown = game_; // positioned on the end's last stone; the game itself stays
            shown.Observer = nullptr;
            shown.SheetDirection = 0; // the house at the top
            // The copy is set to the end's last stone, so the house draws the lie after it.
            shown.setCurrentPosition(
                {end, played.position, played.stoneOfPlayer, played.delivery & 1});
            HousePositions positions = HousePositions::fromRecord(*played.stone);
            positions.previous = positions.current; // the lie only
            HousePaintInput input(shown, fields_, positions);
            input.output = HouseOutput::Print;
            input.sizes = sizes;

            paintHouseInCell(p_, QRect(at.x(), at.y() + caption, width, sheetHeight), dots,
                             geometry, input);
            p_.restore();
        }
        footer();
    }

    // References: the painter, device, game and fields must outlive the Painter.
    QPainter& p_;
    QPagedPaintDevice& device_;
    const CGame& game_;
    const DocumentFields& fields_;
    QString name_;
    PageUnits units_;
    QRect page_;
    GameLineScore score_;
    std::vector<LineScoreEnd> houses_;
    HouseGrid grid_;
    // The total from pageCount, printed in every footer.
    int pages_;
    // 0 until the first page counts itself.
    int number_ = 0;
};

} // namespace

Paper defaultPaper(const QLocale& locale)
{
    // Letter for the US measurement system, A4 for every other locale.
    return locale.measurementSystem() == QLocale::ImperialUSSystem ? Paper::Letter : Paper::A4;
}

QPageLayout pageLayout(Paper paper)
{
    // Portrait, with 15 mm margins on every side.
    return QPageLayout(QPageSize(paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4),
                       QPageLayout::Portrait, QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                       QPageLayout::Millimeter);
}

std::vector<Table> tablesByTeam(const CGame& game)
{
    return byTeam(game);
}

std::vector<Table> tablesByPosition(const CGame& game)
{
    return byPosition(game);
}

HouseGrid houseGrid(const CGame& game, Paper paper)
{
    // The same computation as the Painter's members, for callers that need the grid before
    // painting.
    const GameLineScore score = lineScoreOf(game);
    return gridFor(shownFeetOf(game, housedEnds(game, score)), contentMm(paper));
}

int pageCount(const CGame& game, Paper paper)
{
    const GameLineScore score = lineScoreOf(game);
    const std::vector<LineScoreEnd> houses = housedEnds(game, score);
    const HouseGrid grid = gridFor(shownFeetOf(game, houses), contentMm(paper));
    const int teamPages = int(tablesByTeam(game).size());
    // The first page, one page per team table, the by-position page, then the house pages: 2 team
    // tables and 10 housed ends at 4 per page give 1 + 2 + 1 + 3 = 7.
    return 1 + teamPages + 1 + housePages(int(houses.size()), grid);
}

bool paint(QPagedPaintDevice& device, const CGame& game, const DocumentFields& fields,
           const QString& name, Paper paper)
{
    QPainter painter;
    // A painter that cannot begin on the device means nothing is painted.
    if (!painter.begin(&device))
        return false;
    const bool painted = Painter(painter, device, game, fields, name, paper).run();
    // end() runs even when painting stopped, and any failure of painting or ending gives false.
    return painter.end() && painted;
}

QByteArray pdf(const CGame& game, const DocumentFields& fields, const QString& name, Paper paper)
{
    // The document's title is "Coach's report: " followed by the two team names; the callback
    // paints its pages.
    return pdfDocument(
        pageLayout(paper),
        text(QT_TRANSLATE_NOOP("CoachReport", "Coach's report")) + QStringLiteral(": ") +
            teamsOf(game),
        [&](QPagedPaintDevice& device) { return paint(device, game, fields, name, paper); });
}

} // namespace CoachReport
