/*
 * Prints a score sheet with one page per end played so far: a header of competition, teams and
 * details, each team's score and points tally, a table of the end's deliveries and a grid of small
 * houses after each delivery. The free functions read the game record: deliveries() turns an end
 * into numbered deliveries in throwing order, and endPoints, pointsThrough and scoreLine add up
 * figures from it. PagePainter draws one page top down, each part moving a shared vertical cursor
 * so the next starts below it; print() runs it for each page of a range, and pdf() does so into an
 * in-memory PDF.
 */
#include "ScoreSheet.h"
#include "PageBasics.h"
#include "PrintedHouse.h"

#include "core/base/Texts.h"
#include "core/files/DocumentFields.h"
#include "core/house/HouseColours.h"
#include "core/house/HousePainter.h"
#include "core/record/Game.h"
#include "core/record/Vocabulary.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <array>

namespace ScoreSheet {

namespace {

constexpr int kLastEnd = CGame::EndCount - 1;
// Numbers of the words looked up through Texts::get for the headings of the block of points.
constexpr int kEndWordId = 5024;
constexpr int kTotalWordId = 5109;

// The texts of the sheet that have no number; a translator of the context
// "ScoreSheet" gives them in the chosen language.
QString text(const char* source)
{
    return QCoreApplication::translate("ScoreSheet", source);
}

// Deliveries of one team order per end: a regular end's players 0..3 with two
// stones each; a mixed-doubles end starts at player 1's second stone.
int firstDelivery(const CGame& game)
{
    // Mixed doubles skips stoneOfTeam 0..2, so each team delivers StonesPerTeam − 3 stones there.
    return game.isMixedDoubles() ? 3 : 0;
}

// Place of a position in the order of delivery within its end (0..15).
qint64 deliveryIndex(const CGame& game, qint64 player, qint64 stone, qint64 order)
{
    // Two deliveries per stone of a team, one per order. Example in a regular end: player 2, stone
    // 1, order 0 gives (5 − 0) × 2 + 0 = 10; in mixed doubles player 1, stone 1 gives (3 − 3) × 2
    // + 0 = 0, the first delivery.
    return ((player * 2 + stone) - firstDelivery(game)) * 2 + order;
}

int recordingEnd(const CGame& game)
{
    // A RecordEnd past the last end names the last end.
    return std::clamp(game.RecordEnd, 0, kLastEnd);
}

// Deliveries of the recording position's end already recorded.
qint64 recordedInRecordingEnd(const CGame& game)
{
    // A recording position beyond the last end counts every delivery of the last end as recorded.
    if (game.RecordEnd > kLastEnd)
        return CEnd::StoneCount;
    // The index of the recording position is the number of deliveries before it; clamping keeps a
    // position ahead of the first mixed-doubles stone at 0.
    return std::clamp<qint64>(
        deliveryIndex(game, game.RecordPlayer, game.RecordStone, game.RecordOrder), 0,
        CEnd::StoneCount);
}

bool counts(const CStone& stone)
{
    // Only a task in 0..10 with points in 0..6 enters the tallies; a negative task or points value
    // leaves the stone out.
    return stone.Task >= 0 && stone.Task <= 10 && stone.Points >= 0 && stone.Points <= 6;
}

int countedScore(qint32 score)
{
    // Negative scores and NotCountedScore or above add nothing to a team's total.
    return score >= 0 && score < CEnd::NotCountedScore ? score : 0;
}

QString oneLine(QString s)
{
    // Line breaks become spaces so a remark fits one table row; "\r\n" is replaced first so it
    // gives one space, not two.
    s.replace(QLatin1String("\r\n"), QLatin1String(" "));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return s.trimmed();
}

// Paints one end's page. The parts run in a fixed order sharing y_, the top of the space not yet
// used: each adds its own height, and houses() and footer() look at y_ to decide whether they fit.
class PagePainter
{
public:
    PagePainter(QPainter& painter, const QRect& page, const CGame& game,
                const DocumentFields& fields, int end)
        : p_(painter), page_(page), game_(game), fields_(fields), end_(end),
          units_(*painter.device()), y_(page.top())
    {}

    void paint()
    {
        // Saved so the pen, brush and font the parts set do not carry over to the caller's next
        // page.
        p_.save();
        p_.setPen(Qt::black);
        p_.setBrush(Qt::NoBrush);
        header();
        scores();
        rule();
        table();
        houses();
        footer();
        p_.restore();
    }

private:
    // A line of text across the page; returns its height.
    int line(const QString& s, const QFont& font, Qt::Alignment align = Qt::AlignLeft)
    {
        p_.setFont(font);
        // The text is elided to the page width so a long line never runs past the margin.
        const int h = p_.fontMetrics().height();
        p_.drawText(QRect(page_.left(), y_, page_.width(), h), align | Qt::AlignVCenter,
                    p_.fontMetrics().elidedText(s, Qt::ElideRight, page_.width()));
        return h;
    }

    void header()
    {
        const QFont title = printFont(12, true);
        // Competition and event joined with blanks dropped; when both are blank the teams take the
        // first line instead.
        const QString event =
            joinedNonBlank({fields_.Competition.Text, fields_.Event.Text}, QStringLiteral(" – "));
        const QString endText = QStringLiteral("End: %1").arg(end_ + 1);
        p_.setFont(title);
        // The end label is measured first, with 4 mm of space, so the left text is elided to the
        // width that remains.
        const int endWidth = p_.fontMetrics().horizontalAdvance(endText) + units_.mm(4);
        const int h = p_.fontMetrics().height();
        p_.drawText(QRect(page_.right() - endWidth, y_, endWidth, h),
                    Qt::AlignRight | Qt::AlignVCenter, endText);
        const QString teams = game_.Teams[0].Text + QStringLiteral(" – ") + game_.Teams[1].Text;
        const QRect left(page_.left(), y_, page_.width() - endWidth, h);
        const QString first = event.isEmpty() ? teams : event;
        p_.drawText(left, Qt::AlignLeft | Qt::AlignVCenter,
                    p_.fontMetrics().elidedText(first, Qt::ElideRight, left.width()));
        y_ += h;
        // The teams get a line of their own only when the event took the first line, so they are
        // printed once.
        if (!event.isEmpty())
            y_ += line(teams, title);

        QString when;
        const QDateTime date = fields_.GameDate.toDateTime();
        // A date that does not convert to a valid QDateTime leaves the date out of the details.
        if (date.isValid())
            when = QLocale().toString(date, QLocale::ShortFormat);
        const QString details =
            joinedNonBlank({fields_.Session.Text, fields_.Sheet.Text, fields_.City, when},
                           QStringLiteral("  ·  "));
        if (!details.isEmpty())
            y_ += line(details, printFont(8));
        y_ += units_.mm(3);
    }

    // The score lines (10 point) with the team's stone colour beside them, and
    // the block of points (8 point) to their right.
    void scores()
    {
        const QFont scoreFont = printFont(10);
        const QFont blockFont = printFont(8);
        p_.setFont(scoreFont);
        // Each score line is 1 mm taller than its font; the colour dot is two thirds of the
        // ascent.
        const int lineHeight = p_.fontMetrics().height() + units_.mm(1);
        const int dot = p_.fontMetrics().ascent() * 2 / 3;

        // The block of points starts at the middle of the page; the score lines take the left
        // half.
        const int blockLeft = page_.left() + page_.width() / 2;
        // Block columns: heading row, then one row per team.
        p_.setFont(blockFont);
        // Each block column is as wide as the sample text or a sixth of the page, whichever is
        // wider.
        const int blockColumn =
            std::max(p_.fontMetrics().horizontalAdvance(QStringLiteral("888 / 888  (188 %)")),
                     page_.width() / 6);
        const int blockTop = y_;
        const QString endHeading = Texts::get(kEndWordId) + QStringLiteral(" %1").arg(end_ + 1);
        const QString totalHeading = Texts::get(kTotalWordId);
        const int blockHeading = p_.fontMetrics().height();
        p_.drawText(QRect(blockLeft, blockTop, blockColumn, blockHeading),
                    Qt::AlignLeft | Qt::AlignVCenter, endHeading);
        p_.drawText(QRect(blockLeft + blockColumn, blockTop, blockColumn, blockHeading),
                    Qt::AlignLeft | Qt::AlignVCenter, totalHeading);

        int y = y_ + blockHeading;
        for (int slot = 0; slot < CGame::TeamCount; ++slot) {
            const ScoreLine s = scoreLine(game_, end_, slot);
            const QRect row(page_.left(), y, blockLeft - page_.left(), lineHeight);
            p_.setPen(QPen(Qt::black, 0));
            // Slot 0 is shown in the Dark colour and slot 1 in Light, as in the table and the
            // houses.
            p_.setBrush(toQColor(slot == 0 ? fields_.Dark : fields_.Light));
            p_.drawEllipse(QRect(row.left(), row.center().y() - dot / 2, dot, dot));
            p_.setBrush(Qt::NoBrush);
            p_.setFont(scoreFont);
            // The score before this end plus this end's own; e.g. 3 before and 2 in the end reads
            // "Name:  3 + 2". Middle elision keeps the start of the name and the figures.
            const QString scoreText =
                QString::asprintf("%s:  %u + %u", qUtf8Printable(game_.Teams[slot].Text),
                                  unsigned(s.before), unsigned(s.inEnd));
            const QRect textRect = row.adjusted(dot * 2, 0, -units_.mm(2), 0);
            p_.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                        p_.fontMetrics().elidedText(scoreText, Qt::ElideMiddle, textRect.width()));

            p_.setFont(blockFont);
            // The first column is this end's tally, the second the tally over ends 0 through this
            // one.
            const PointsTally tallies[] = {endPoints(game_, end_, slot),
                                           pointsThrough(game_, end_, slot)};
            for (int c = 0; c < 2; ++c) {
                p_.drawText(QRect(blockLeft + c * blockColumn, y, blockColumn, lineHeight),
                            Qt::AlignLeft | Qt::AlignVCenter, tallyText(tallies[c]));
            }
            y += lineHeight;
        }
        // Room for the heading and at least two team lines is kept, then 2 mm of space.
        y_ = std::max(y, blockTop + blockHeading + 2 * lineHeight) + units_.mm(2);
    }

    static QString tallyText(const PointsTally& t)
    {
        // Example: 24 made of 32 possible gives "24 / 32  (75 %)"; with nothing possible only "0 /
        // 0" is shown, so there is no division by zero.
        QString s = QString::asprintf("%u / %u", unsigned(t.made), unsigned(t.possible));
        if (t.possible > 0)
            s += QStringLiteral("  (%1 %)").arg(qRound(100.0 * t.made / t.possible));
        return s;
    }

    void rule()
    {
        p_.setPen(QPen(Qt::black, 0));
        p_.drawLine(page_.left(), y_, page_.right(), y_);
        y_ += units_.mm(2);
    }

    void table()
    {
        // A landscape page gets a 6-point table font, portrait 5-point; rows are 1.7 times the
        // font height.
        const bool wide = page_.width() > page_.height();
        const QFont font = printFont(wide ? 6 : 5);
        QFont bold = font;
        bold.setBold(true);
        p_.setFont(font);
        const int rowHeight = p_.fontMetrics().height() * 17 / 10;
        const int pad = units_.mm(1);

        // Column widths as parts of the page; the remark takes what is left.
        struct Column
        {
            QString heading;
            double part;
            Qt::Alignment align;
        };
        const std::array<Column, 7> columns{{
            {text("No."), 0.05, Qt::AlignRight},
            {text("Team"), 0.15, Qt::AlignLeft},
            {text("Player"), 0.19, Qt::AlignLeft},
            {text("Task"), 0.15, Qt::AlignLeft},
            {text("Handle"), 0.07, Qt::AlignLeft},
            {text("Points"), 0.12, Qt::AlignLeft},
            {text("Remark"), 0.0, Qt::AlignLeft},
        }};
        // x[i] is where column i starts and x[7] the right edge. Fixed columns are truncated parts
        // of the width and Remark takes the rest up to page right + 1. Example: a 1000-pixel page
        // from 0 gives 0, 50, 200, 390, 540, 610, 730 and 1000, Remark 270 wide.
        std::array<int, 8> x{};
        x[0] = page_.left();
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const int width = columns[i].part > 0 ? int(page_.width() * columns[i].part)
                                                  : page_.right() + 1 - x[i];
            x[i + 1] = x[i] + width;
        }
        // Draws a cell's text inset by pad on each side, aligned as its column and elided to fit.
        const auto cell = [&](std::size_t c, int top, const QString& s) {
            const QRect r(x[c] + pad, top, x[c + 1] - x[c] - 2 * pad, rowHeight);
            p_.drawText(r, columns[c].align | Qt::AlignVCenter,
                        p_.fontMetrics().elidedText(s, Qt::ElideRight, r.width()));
        };

        p_.setFont(bold);
        p_.fillRect(QRect(page_.left(), y_, page_.width(), rowHeight), QColor(225, 225, 225));
        for (std::size_t c = 0; c < columns.size(); ++c)
            cell(c, y_, columns[c].heading);
        y_ += rowHeight;

        p_.setFont(font);
        // Rows come in delivery order; each names its stone record and team slot.
        const std::vector<Delivery> rows = deliveries(game_, end_);
        for (const Delivery& d : rows) {
            const CStone& stone = game_.Ends[std::size_t(end_)].Stones[std::size_t(d.record)];
            // The second team's rows get a light shading to tell the teams apart.
            if (d.teamSlot == 1)
                p_.fillRect(QRect(page_.left(), y_, page_.width(), rowHeight),
                            QColor(245, 245, 245));
            const int dot = p_.fontMetrics().ascent() * 2 / 3;
            p_.setPen(QPen(Qt::black, 0));
            p_.setBrush(toQColor(d.teamSlot == 0 ? fields_.Dark : fields_.Light));
            p_.drawEllipse(QRect(x[1] + pad, y_ + (rowHeight - dot) / 2, dot, dot));
            p_.setBrush(Qt::NoBrush);

            const CTeam& team = game_.Teams[std::size_t(d.teamSlot)];
            QString player;
            // A player index outside the team leaves the player cell blank.
            if (stone.PlayerIndex >= 0 && stone.PlayerIndex < CTeam::PlayerCount)
                player = team.Players[std::size_t(stone.PlayerIndex)].Text;
            // Remark and comment share the last column, each flattened to one line; a blank one is
            // dropped with its separator.
            const QString remark = joinedNonBlank({oneLine(stone.Remark), oneLine(stone.Comment)},
                                                  QStringLiteral(" / "));
            cell(0, y_, QString::number(d.number));
            // The team column leaves room for the colour dot.
            const QRect teamRect(x[1] + pad + dot * 2, y_, x[2] - x[1] - 2 * pad - dot * 2,
                                 rowHeight);
            p_.drawText(teamRect, Qt::AlignLeft | Qt::AlignVCenter,
                        p_.fontMetrics().elidedText(team.Text, Qt::ElideRight, teamRect.width()));
            cell(2, y_, player);
            cell(3, y_, Vocabulary::taskName(stone.Task));
            cell(4, y_, handleAbbreviation(stone.Task, stone.Handle));
            // A negative points value shows an empty cell.
            cell(5, y_, stone.Points >= 0 ? Vocabulary::pointsName(stone.Points) : QString());
            cell(6, y_, remark);
            y_ += rowHeight;
            // A light rule under each row, then the pen goes back to black for the next row's
            // text.
            p_.setPen(QPen(QColor(180, 180, 180), 0));
            p_.drawLine(page_.left(), y_, page_.right(), y_);
            p_.setPen(Qt::black);
        }
        p_.setPen(QPen(Qt::black, 0));
        // A black rule closes the table.
        p_.drawLine(page_.left(), y_, page_.right(), y_);
        y_ += units_.mm(3);
    }

    // The lie of the stones after each delivery, in a grid of small sheets
    // (back of the house to a little beyond the guards), the stone just
    // delivered outlined, the stones it moved with their earlier places; left
    // out for an end without recorded positions or where the page has no room.
    void houses()
    {
        const std::vector<Delivery> rows = deliveries(game_, end_);
        const CEnd& end = game_.Ends[std::size_t(end_)];
        // Only the first StoneCount pairs, the stones, are checked; an end where no delivery has a
        // placed stone gets no houses.
        const bool anyPosition = std::any_of(rows.begin(), rows.end(), [&](const Delivery& d) {
            const auto& pairs = end.Stones[std::size_t(d.record)].Positions;
            return std::any_of(pairs.begin(), pairs.begin() + CEnd::StoneCount,
                               [](const SheetPoint& p) { return p.x != Sheet::NotPlaced; });
        });
        if (rows.empty() || !anyPosition)
            return;

        p_.setFont(printFont(8));
        // Room is kept at the bottom for the 8-point footer plus 2 mm, and a 6-point label line
        // above each house.
        const int footer = p_.fontMetrics().height() + units_.mm(2);
        p_.setFont(printFont(6));
        const int label = p_.fontMetrics().height();
        const int gap = units_.mm(3);
        const double shownFeet = 25.0; // of the sheet's 30, from behind the house
        const QRect area(page_.left(), y_, page_.width(), page_.bottom() - footer - y_);
        const int n = int(rows.size());
        int bestWidth = 0, bestColumns = 0;
        // At least six to a row, so that the sheets keep one size from end to end.
        for (int columns = 6; columns <= std::max(n, 6); ++columns) {
            // Widths fall as columns rise, so the loop keeps the fewest columns, six or more,
            // whose rows all fit. Example: 1000 pixels with 30-pixel gaps gives 141-pixel houses
            // at six columns, each int(141 × 25 / 15) = 235 pixels tall plus the label.
            const int width = (area.width() - (columns - 1) * gap) / columns;
            const int height = int(width * shownFeet / 15.0) + label;
            const int lines = (n + columns - 1) / columns;
            if (width > bestWidth && lines * height + (lines - 1) * gap <= area.height()) {
                bestWidth = width;
                bestColumns = columns;
            }
        }
        // When nothing fits bestWidth stays 0, which is also below 12 mm.
        if (bestWidth < units_.mm(12))
            return; // too small to be read

        CGame shown = game_; // positioned on each stone; the game itself stays
        shown.Observer = nullptr;
        shown.SheetDirection = 0; // the house at the top
        const HouseSizes sizes = HouseSizes::fromSettings();
        // The house is drawn at about 300 dots per inch and scaled up: its
        // lines of one dot stay visible on a fine printer.
        const double dots = std::max(1.0, p_.device()->logicalDpiX() / 300.0);
        // Example: at 1200 dpi dots is 4, so a 400-pixel house is drawn 100 dots wide and scaled
        // by 4; at 300 dpi or less it stays 1.
        const int drawnWidth = int(bestWidth / dots);
        const CHouseGeometry geometry =
            CHouseGeometry::forImage(drawnWidth, 2 * drawnWidth, sizes.Stonesize);
        const int sheetHeight = int(bestWidth * shownFeet / 15.0);
        for (int i = 0; i < n; ++i) {
            const Delivery& d = rows[std::size_t(i)];
            // Houses fill rows left to right, each step taking a house's width and a gap, each row
            // a house, its label and a gap.
            const QPoint topLeft(area.left() + (i % bestColumns) * (bestWidth + gap),
                                 area.top() + (i / bestColumns) * (sheetHeight + label + gap));
            // order inverts deliveries()' slot = order ^ flag, and record % StonesPerTeam gives
            // player × 2 + stone, so the copy stands on this delivery's own stone.
            const int order = d.teamSlot ^ (end.FirstThrowerFlag != 0 ? 1 : 0);
            const int stoneOfTeam = d.record % CEnd::StonesPerTeam;
            shown.setCurrentPosition({end_, stoneOfTeam / 2, stoneOfTeam % 2, order});
            HousePositions positions =
                HousePositions::fromRecord(end.Stones[std::size_t(d.record)]);
            // From the second delivery on, the previous delivery's record gives the earlier
            // places, so stones this one moved show where they were.
            if (i > 0) {
                const CStone& before = end.Stones[std::size_t(rows[std::size_t(i - 1)].record)];
                std::copy_n(before.Positions.begin(), CEnd::StoneCount, positions.previous.begin());
            }
            HousePaintInput input(shown, fields_, positions);
            input.output = HouseOutput::Print;
            input.sizes = sizes;

            p_.save();
            p_.setPen(Qt::black);
            p_.drawText(QRect(topLeft.x(), topLeft.y(), bestWidth, label),
                        Qt::AlignLeft | Qt::AlignVCenter, QString::number(d.number));
            const int dot = p_.fontMetrics().ascent() * 2 / 3;
            p_.setPen(QPen(Qt::black, 0));
            p_.setBrush(toQColor(d.teamSlot == 0 ? fields_.Dark : fields_.Light));
            // The team's dot follows the delivery number and a space.
            p_.drawEllipse(QRect(topLeft.x() + p_.fontMetrics().horizontalAdvance(
                                                   QString::number(d.number) + QLatin1Char(' ')),
                                 topLeft.y() + (label - dot) / 2, dot, dot));
            // The house takes the cell below its label.
            paintHouseInCell(p_, QRect(topLeft.x(), topLeft.y() + label, bestWidth, sheetHeight),
                             dots, geometry, input);
            p_.restore();
        }
    }

    void footer()
    {
        p_.setFont(printFont(8));
        const int h = p_.fontMetrics().height();
        const QRect r(page_.left(), page_.bottom() - h, page_.width(), h);
        if (r.top() <= y_)
            return; // no room below the table
        p_.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, QLatin1String(HouseOwnerMark));
        // The page number is the end number, over the sheet's page count.
        p_.drawText(r, Qt::AlignRight | Qt::AlignVCenter,
                    QStringLiteral("%1 / %2").arg(end_ + 1).arg(pageCount(game_)));
    }

    QPainter& p_;
    QRect page_;
    const CGame& game_;
    const DocumentFields& fields_;
    int end_;
    PageUnits units_;
    int y_;
};

} // namespace

// One page per end before the recording end, plus that end once any delivery in it is recorded,
// and never fewer than one. Example: RecordEnd 3 with 5 deliveries recorded gives 4 pages; at its
// first delivery, 3; a RecordEnd past the last end gives EndCount.
int pageCount(const CGame& game)
{
    const int end = recordingEnd(game);
    const int pages = end + (recordedInRecordingEnd(game) > 0 ? 1 : 0);
    return std::max(pages, 1);
}

std::vector<Delivery> deliveries(const CGame& game, int end)
{
    std::vector<Delivery> result;
    // An end outside the game or after the recording end has no deliveries.
    if (end < 0 || end > kLastEnd || end > recordingEnd(game))
        return result;
    // Earlier ends count as fully recorded, the recording end only up to its recording position.
    const qint64 recorded =
        end < recordingEnd(game) ? qint64(CEnd::StoneCount) : recordedInRecordingEnd(game);
    const int flag = game.Ends[std::size_t(end)].FirstThrowerFlag != 0 ? 1 : 0;
    const int first = firstDelivery(game);
    const int perTeam = CEnd::StonesPerTeam - first;
    // Deliveries alternate between the two orders and FirstThrowerFlag swaps which slot throws
    // order 0. Example, regular end with flag 1: i = 5 is order 1, stoneOfTeam 2, slot 0, record
    // 2, numbered 6.
    for (int i = 0; i < 2 * perTeam && i < recorded; ++i) {
        const int order = i % 2;
        const int stoneOfTeam = first + i / 2; // player × 2 + stone
        const int slot = order ^ flag;
        result.push_back({i + 1, slot, slot * CEnd::StonesPerTeam + stoneOfTeam});
    }
    return result;
}

QString handleAbbreviation(int task, int handle)
{
    // The through task shows its own word whatever the handle; a handle outside the six names
    // gives an empty cell. The names are padded to one length.
    static const char* const names[] = {"In    ", "Out   ", "I i-o ", "O i-o ", "I o-i ", "O o-i "};
    if (task == Vocabulary::TaskThrough)
        return QStringLiteral("Trough");
    if (handle < 0 || handle >= int(std::size(names)))
        return QString();
    return QLatin1String(names[handle]);
}

PointsTally endPoints(const CGame& game, int end, int teamSlot)
{
    // Each counted stone of the team adds its points to made and 4 to possible; e.g. 8 counted
    // stones of 3 points give 24 of 32. A bad slot or an end without deliveries gives the default
    // tally.
    PointsTally t;
    if (teamSlot < 0 || teamSlot >= CGame::TeamCount)
        return t;
    for (const Delivery& d : deliveries(game, end)) {
        const CStone& stone = game.Ends[std::size_t(end)].Stones[std::size_t(d.record)];
        if (d.teamSlot == teamSlot && counts(stone)) {
            t.made += stone.Points;
            t.possible += 4;
        }
    }
    return t;
}

PointsTally pointsThrough(const CGame& game, int end, int teamSlot)
{
    PointsTally t;
    // Sums endPoints over ends 0 to end; a negative end sums nothing, and ends past the recording
    // end add nothing as they have no deliveries.
    for (int e = 0; e <= std::min(end, kLastEnd); ++e) {
        const PointsTally one = endPoints(game, e, teamSlot);
        t.made += one.made;
        t.possible += one.possible;
    }
    return t;
}

ScoreLine scoreLine(const CGame& game, int end, int teamSlot)
{
    ScoreLine s;
    // Out-of-range arguments return the default ScoreLine; otherwise before sums the counted
    // scores of the ends ahead of this one and inEnd is this end's.
    if (end < 0 || end > kLastEnd || teamSlot < 0 || teamSlot >= CGame::TeamCount)
        return s;
    for (int e = 0; e < end; ++e)
        s.before += countedScore(game.Ends[std::size_t(e)].EndScore[std::size_t(teamSlot)]);
    s.inEnd = countedScore(game.Ends[std::size_t(end)].EndScore[std::size_t(teamSlot)]);
    return s;
}

void paintPage(QPainter& painter, const QRect& page, const CGame& game,
               const DocumentFields& fields, int end)
{
    // end is 0-based; the page shows it as end + 1.
    PagePainter(painter, page, game, fields, end).paint();
}

bool print(QPagedPaintDevice& device, const CGame& game, const DocumentFields& fields,
           PageRange range)
{
    // Pages are numbered from 1. first is clamped into 1..pages; a last of 0 or below means
    // through the last page, else it is clamped into first..pages. Example with 4 pages: {0, 0}
    // prints 1 to 4, {3, 9} prints 3 and 4.
    const int pages = pageCount(game);
    const int first = std::clamp(range.first, 1, pages);
    const int last = range.last <= 0 ? pages : std::clamp(range.last, first, pages);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // Every page is painted into the device's width and height in its own pixels.
    const QRect page(0, 0, device.width(), device.height());
    for (int number = first; number <= last; ++number) {
        // A new page is started before each page but the first; when that fails the painter is
        // ended and the print fails.
        if (number > first && !device.newPage()) {
            painter.end();
            return false;
        }
        paintPage(painter, page, game, fields, number - 1);
    }
    // The result of ending the painter is the result of the print.
    return painter.end();
}

QPageLayout defaultLayout()
{
    // The system's locale: the default locale follows the language of the texts.
    const bool inches = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
    // Portrait with 15 mm margins on every side.
    return QPageLayout(QPageSize(inches ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
}

QByteArray pdf(const CGame& game, const DocumentFields& fields, const QPageLayout& layout,
               PageRange range)
{
    // The document's title is the two teams; an empty array comes back when print() fails.
    return pdfDocument(
        layout, game.Teams[0].Text + QStringLiteral(" – ") + game.Teams[1].Text,
        [&](QPagedPaintDevice& device) { return print(device, game, fields, range); });
}

} // namespace ScoreSheet
