#include "core/print/ScoreSheet.h"
#include "core/base/Clock.h"
#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"
#include "core/entry/ShotEntry.h"
#include "core/files/Document.h"
#include "core/files/GameFile.h"
#include "core/house/HouseController.h"
#include "core/print/PrintReview.h"
#include "core/record/Vocabulary.h"

#include "support/PdfPages.h"
#include "support/RecordingTest.h"

#include <QImage>
#include <QPainter>

#include <QTemporaryDir>

#include <memory>

namespace {

class CountingView : public EntryView
{
public:
    void formChanged() override { ++changes; }
    void focusOk() override {}
    void beep() override {}
    void quickViewChanged() override {}
    void barsChanged() override {}
    void openWindow(int) override {}
    int changes = 0;
};

QByteArray printed(const CGame& game, const DocumentFields& fields,
                   ScoreSheet::PageRange range = {})
{
    const QByteArray pdf = ScoreSheet::pdf(game, fields, ScoreSheet::defaultLayout(), range);
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    return pdf;
}

std::vector<int> records(const std::vector<ScoreSheet::Delivery>& deliveries)
{
    std::vector<int> r;
    for (const ScoreSheet::Delivery& d : deliveries) {
        EXPECT_EQ(d.number, int(r.size()) + 1);
        EXPECT_EQ(d.teamSlot, d.record / 8);
        r.push_back(d.record);
    }
    return r;
}

} // namespace

class ScoreSheetTest : public RecordingTest
{
protected:
    void SetUp() override
    {
        RecordingTest::SetUp();
        newGame();
        doc_->game().Teams[0].Text = QStringLiteral("Reds");
        doc_->game().Teams[1].Text = QStringLiteral("Blues");
        startEntry(&view_);
    }

    void play(int ends, int stones)
    {
        for (int e = 0; e < ends; ++e) {
            dialogs_.results.append({e % 2, 1 - e % 2});
            const int end = game().CurrentEnd;
            for (int guard = 0; guard < 16 && game().CurrentEnd == end; ++guard)
                shot();
            ASSERT_EQ(game().CurrentEnd, end + 1);
        }
        for (int s = 0; s < stones; ++s)
            shot();
    }
    QByteArray gameBytes() { return writeGameFile(doc_->fields(), game()); }

    CountingView view_;
};

// One page per end up to the recording position; its end counts once a stone
// of it is recorded; a game without a stone gives the empty page of end 1.
TEST_F(ScoreSheetTest, OnePagePerRecordedEnd)
{
    struct Case
    {
        int ends, stones, pages;
    };
    const Case cases[] = {{0, 0, 1}, {0, 1, 1}, {1, 15, 2}, {3, 0, 3}, {3, 1, 4}};
    int ends = 0, stones = 0;
    for (const Case& c : cases) {
        ASSERT_GE(c.ends, ends);
        play(c.ends - ends, c.ends > ends ? c.stones : c.stones - stones);
        ends = c.ends;
        stones = c.stones;
        EXPECT_EQ(ScoreSheet::pageCount(game()), c.pages) << c.ends << "+" << c.stones;
        EXPECT_EQ(pdfPageCount(printed(game(), doc_->fields())), c.pages)
            << c.ends << "+" << c.stones;
        EXPECT_EQ(ScoreSheet::deliveries(game(), c.ends).size(), std::size_t(c.stones));
    }
    // A range chosen in the print dialog, kept within the pages there are.
    EXPECT_EQ(pdfPageCount(printed(game(), doc_->fields(), {2, 3})), 2);
    EXPECT_EQ(pdfPageCount(printed(game(), doc_->fields(), {3, 9})), 2);
    EXPECT_EQ(pdfPageCount(printed(game(), doc_->fields(), {7, 0})), 1);
}

TEST_F(ScoreSheetTest, StonesInOrderOfDelivery)
{
    // Team 2 delivers first: its record 8 opens the end, the teams alternate.
    CGame regular;
    regular.Ends[1].FirstThrowerFlag = 1;
    regular.setRecordingPosition({2, 0, 0, 0});
    EXPECT_EQ(records(ScoreSheet::deliveries(regular, 1)),
              (std::vector<int>{8, 0, 9, 1, 10, 2, 11, 3, 12, 4, 13, 5, 14, 6, 15, 7}));
    // In the recording end only the stones before the position.
    regular.setRecordingPosition({1, 1, 0, 1}); // second player's first stone, team 1
    EXPECT_EQ(records(ScoreSheet::deliveries(regular, 1)), (std::vector<int>{8, 0, 9, 1, 10}));
    EXPECT_TRUE(ScoreSheet::deliveries(regular, 2).empty());

    // Mixed doubles: five stones a team, records 3..7 of each block.
    NewGameOptions options;
    options.MixedDoubles = true;
    CGame mixed(options);
    mixed.setRecordingPosition({1, 1, 1, 0});
    EXPECT_EQ(records(ScoreSheet::deliveries(mixed, 0)),
              (std::vector<int>{3, 11, 4, 12, 5, 13, 6, 14, 7, 15}));
    EXPECT_TRUE(ScoreSheet::deliveries(mixed, 1).empty());
    EXPECT_EQ(ScoreSheet::pageCount(mixed), 1);
    mixed.setRecordingPosition({1, 2, 0, 0}); // one stone of the second end
    EXPECT_EQ(records(ScoreSheet::deliveries(mixed, 1)), (std::vector<int>{3, 11}));
    EXPECT_EQ(ScoreSheet::pageCount(mixed), 2);
}

TEST_F(ScoreSheetTest, HandleAbbreviations)
{
    struct Case
    {
        int task, handle;
        const char* shown;
    };
    const Case cases[] = {
        {0, 0, "In    "}, {0, 1, "Out   "}, {6, 2, "I i-o "},   {6, 3, "O i-o "},
        {2, 4, "I o-i "}, {2, 5, "O o-i "}, {11, -1, "Trough"}, {11, 1, "Trough"},
        {12, -1, ""},     {0, 6, ""},       {0, -1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScoreSheet::handleAbbreviation(c.task, c.handle), QLatin1String(c.shown))
            << c.task << "/" << c.handle;
}

TEST_F(ScoreSheetTest, ScoreLineAndPointsBlock)
{
    CGame g;
    g.setRecordingPosition({3, 0, 0, 0});
    g.Ends[0].EndScore = {2, 0};
    g.Ends[1].EndScore = {9, 9}; // not counted
    g.Ends[2].EndScore = {0, 1};
    const auto judge = [&](int end, int record, int task, int points) {
        CStone& s = g.Ends[std::size_t(end)].Stones[std::size_t(record)];
        s.Task = task;
        s.Points = points;
    };
    judge(0, 0, 0, 4);
    judge(0, 1, 6, 3);
    judge(0, 2, Vocabulary::TaskThrough, 7);         // through: not counted
    judge(0, 3, 0, Vocabulary::PointsNotConsidered); // not considered
    judge(0, 4, Vocabulary::TaskNotPlayed, 7);       // not played
    judge(0, 8, 0, 5);                               // bonus point counts as 5
    judge(2, 0, 1, 2);

    const auto line = [&](int end, int slot) {
        const ScoreSheet::ScoreLine s = ScoreSheet::scoreLine(g, end, slot);
        return std::pair{s.before, s.inEnd};
    };
    EXPECT_EQ(line(0, 0), std::pair(0, 2));
    EXPECT_EQ(line(1, 0), std::pair(2, 0));
    EXPECT_EQ(line(2, 0), std::pair(2, 0));
    EXPECT_EQ(line(2, 1), std::pair(0, 1));

    const auto tally = [](ScoreSheet::PointsTally t) { return std::pair{t.made, t.possible}; };
    EXPECT_EQ(tally(ScoreSheet::endPoints(g, 0, 0)), std::pair(7, 8));
    EXPECT_EQ(tally(ScoreSheet::endPoints(g, 0, 1)), std::pair(5, 4));
    EXPECT_EQ(tally(ScoreSheet::endPoints(g, 1, 0)), std::pair(0, 0));
    EXPECT_EQ(tally(ScoreSheet::pointsThrough(g, 2, 0)), std::pair(9, 12));
}

// Printing visits the ends in review and leaves the game as it found it: the
// same bytes saved, the position restored, review off, the form refreshed.
TEST_F(ScoreSheetTest, PrintingLeavesTheGameAsItWas)
{
    play(2, 3);
    const QByteArray before = gameBytes();
    const GamePosition position = game().currentPosition();
    const int changes = view_.changes;
    {
        PrintReview review(entry());
        EXPECT_EQ(game().ReviewMode, 1);
        review.visitEnd(1);
        EXPECT_EQ(game().currentPosition(), (GamePosition{1, 0, 0, 0}));
        EXPECT_EQ(pdfPageCount(printed(game(), doc_->fields())), 3);
    }
    EXPECT_EQ(game().ReviewMode, 0);
    EXPECT_EQ(game().currentPosition(), position);
    EXPECT_GT(view_.changes, changes);
    EXPECT_EQ(gameBytes(), before);
}

// A task chosen and a remark typed but not yet recorded are still in the form
// after printing; a review the user had begun goes on where it stood.
TEST_F(ScoreSheetTest, PrintingKeepsTheFormAndTheUsersReview)
{
    play(1, 2);
    entry().SelectTask(3);
    entry().setRemark(QStringLiteral("wide"));
    PrintReview(entry()).finish();
    EXPECT_EQ(game().ReviewMode, 0);
    EXPECT_EQ(entry().state().task, 3);
    EXPECT_EQ(entry().state().remark, QStringLiteral("wide"));

    entry().Previous();
    entry().Previous();
    ASSERT_EQ(game().ReviewMode, 1);
    const GamePosition reviewed = game().currentPosition();
    const int task = entry().state().task;
    {
        PrintReview review(entry());
        review.visitEnd(0);
    }
    EXPECT_EQ(game().ReviewMode, 1);
    EXPECT_EQ(game().currentPosition(), reviewed);
    EXPECT_EQ(entry().state().task, task);
}

// A stone dragged in the house view but not yet stored stays where it was put.
TEST_F(ScoreSheetTest, PrintingKeepsADraggedStone)
{
    play(0, 3);
    CHouseController house(*doc_);
    QObject connections;
    QObject::connect(doc_.get(), &CTALVStatsDoc::positionsToStore, &connections,
                     [&] { house.commit(); });
    QObject::connect(doc_.get(), &CTALVStatsDoc::viewsToRefresh, &connections,
                     [&] { house.load(); });
    house.load();
    const std::size_t slot = std::size_t(game().StoneSlot());
    const SheetPoint dragged{700, 900};
    house.positions().current[slot] = dragged;
    PrintReview(entry(), &house).finish();
    EXPECT_EQ(game().ReviewMode, 0);
    EXPECT_EQ(house.positions().current[slot], dragged);
    EXPECT_EQ(game().currentStone().Positions[slot], dragged);
}

// Each delivered stone gets a small house with the lie after it, once
// positions are recorded: the team colour then fills far more of the page.
TEST_F(ScoreSheetTest, HousesShowTheLieAfterEachStone)
{
    CGame g;
    g.setRecordingPosition({1, 0, 0, 0});
    DocumentFields fields;
    fields.Light = rgbColour(0, 200, 0); // a colour nothing else on the page has
    const auto colouredPixels = [&] {
        QImage page(827, 1169, QImage::Format_RGB32); // A4 at 100 dots per inch
        page.setDotsPerMeterX(3937);
        page.setDotsPerMeterY(3937);
        page.fill(Qt::white);
        QPainter painter(&page);
        ScoreSheet::paintPage(painter, page.rect(), g, fields, 0);
        painter.end();
        int count = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                count += page.pixel(x, y) == qRgb(0, 200, 0);
        return count;
    };
    const int withoutPositions = colouredPixels();
    for (CStone& stone : g.Ends[0].Stones)
        stone.Positions[8] = {750, 800}; // team 2's first stone on the button
    const int withPositions = colouredPixels();
    EXPECT_GT(withPositions, 4 * std::max(withoutPositions, 20)) << withoutPositions;
}
