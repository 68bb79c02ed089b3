#include "ui/app/SplitFrame.h"
#include "ui/entry/ShotEntryForm.h"
#include "ui/house/HouseView.h"
#include "ui/stats/AnalysisDialog.h"
#include "ui/stats/CommentDialog.h"
#include "ui/stats/StatsWindows.h"

#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"
#include "core/entry/ShotEntry.h"
#include "core/files/Document.h"
#include "core/house/HouseImage.h"
#include "core/stats/AnalysisListing.h"
#include "core/stats/CommentListing.h"

#include "support/ScriptedPrompts.h"
#include "support/TestSettings.h"

#include <QFileInfo>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

// The tree's rows against the model's: label, number, expansion, children.
template <typename Row, typename Check>
void expectRows(const QTreeWidget& tree, QTreeWidgetItem* parent, const std::vector<Row>& rows,
                const Check& check)
{
    const int count = parent ? parent->childCount() : tree.topLevelItemCount();
    ASSERT_EQ(std::size_t(count), rows.size());
    for (int i = 0; i < count; ++i) {
        QTreeWidgetItem* item = parent ? parent->child(i) : tree.topLevelItem(i);
        check(*item, rows[std::size_t(i)]);
        expectRows(tree, item, rows[std::size_t(i)].children, check);
    }
}

QTreeWidgetItem* findRow(QTreeWidget& tree, const QString& text)
{
    const QList<QTreeWidgetItem*> found =
        tree.findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.front();
}

} // namespace

// The analysis and comment windows over a game window with three stones of
// end 1 recorded: team 1's lead draws onto the button (4 points, handle 0),
// team 2's lead makes a takeout resting at (500, 1000) (2 points, handle 1)
// with a two-line remark, team 1's second stone carries a comment.
class AnalysisWindowsTest : public SettingsTest
{
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        loadLanguage(QStringLiteral("ENG"));
        Settings::write(Key::Setup::Path, folder_.path());
        document_.OnNewDocument();
        CGame& game = document_.game();
        game.Teams[0].Text = QStringLiteral("Zurich");
        game.Teams[0].ShortName = QStringLiteral("ZUR");
        game.Teams[1].Text = QStringLiteral("Bern");
        game.Teams[1].ShortName = QStringLiteral("BER");
        game.SetGameState(6);
        const struct
        {
            int task, handle, points;
            SheetPoint rest;
            const char* remark;
            const char* comment;
        } shots[] = {
            {0, 0, 4, {750, 800}, "", ""},
            {6, 1, 2, {500, 1000}, "wide\nof the broom", ""},
            {0, 1, 0, {}, "", "heavy"},
        };
        for (const auto& shot : shots) {
            CStone& s = game.currentStone();
            s.Task = shot.task;
            s.Handle = shot.handle;
            s.Points = shot.points;
            s.Positions[std::size_t(game.StoneSlot())] = shot.rest;
            s.Remark = QString::fromUtf8(shot.remark);
            s.Comment = QString::fromUtf8(shot.comment);
            game.NextStone();
        }
        frame_ = std::make_unique<CSplitFrame>(document_, prompts_);
        frame_->resize(1000, 700);
        frame_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame_.get()));
    }

    // The colour 0.75 stone radii right of a sheet point: inside a stone it is
    // the team's colour, inside a 2-point mark the grey of its disc.
    static QRgb beside(const QImage& image, const CHouseGeometry& geometry, SheetPoint at)
    {
        const QPoint p = geometry.toDrawing(at, false);
        return image.pixel(p + QPoint(int(0.75 * geometry.stoneRadius()), 0));
    }

    QTemporaryDir folder_;
    ScriptedPrompts prompts_;
    CTALVStatsDoc document_;
    std::unique_ptr<CSplitFrame> frame_;
};

TEST_F(AnalysisWindowsTest, TheAnalysisTreeIsTheModelsWithTheRestingPlaceChosen)
{
    CAnalysisDialog dialog(document_, frame_->house(), frame_.get(), &prompts_);
    expectRows(dialog.tree(), nullptr, Analysis::buildTree(document_.game()),
               [](const QTreeWidgetItem& item, const Analysis::Row& row) {
                   EXPECT_EQ(item.text(0), row.label);
                   EXPECT_EQ(item.data(0, CAnalysisDialog::NumberRole).toUInt(), row.number);
                   EXPECT_EQ(item.isExpanded(), row.expanded);
               });
    EXPECT_TRUE(dialog.tree().topLevelItem(0)->isExpanded());
    EXPECT_EQ(dialog.plotSource(), int(Analysis::PlotSource::Rest));
    EXPECT_TRUE(dialog.findChild<QRadioButton*>(QStringLiteral("plotSource2"))->isChecked());
}

TEST_F(AnalysisWindowsTest, ShowPutsTheMarksOnTheHouseUntilTheWindowCloses)
{
    CTALVGraphicsVIEW& house = frame_->house();
    const SheetPoint takeout{500, 1000};
    const QRgb light = qRgb(255, 200, 0), grey = qRgb(128, 128, 128);
    const auto screen = [&] {
        return beside(house.grab().toImage(), house.controller().geometry(), takeout);
    };
    ASSERT_EQ(screen(), light); // the stone itself

    CAnalysisDialog dialog(document_, house, frame_.get(), &prompts_);
    dialog.show();
    auto* show = dialog.findChild<QPushButton*>(QStringLiteral("showButton"));
    auto* close = dialog.findChild<QPushButton*>(QStringLiteral("closeButton"));
    ASSERT_TRUE(show && close);

    // No row chosen: nothing is plotted.
    QTest::mouseClick(show, Qt::LeftButton);
    EXPECT_FALSE(house.marksShown());
    EXPECT_EQ(house.marks().count(), 0);

    // Team 2's takeouts (under team 2's root, its overall row, the takeout group).
    QTreeWidgetItem* team2 = dialog.tree().topLevelItem(1);
    QTreeWidgetItem* takeouts = team2->child(0)->child(1);
    ASSERT_EQ(takeouts->data(0, CAnalysisDialog::NumberRole).toUInt(),
              (Analysis::Selection{0, Analysis::Selection::Takeouts, 5, 1}.encode()));
    dialog.tree().setCurrentItem(takeouts);
    QTest::mouseClick(show, Qt::LeftButton);
    EXPECT_TRUE(house.marksShown());
    Analysis::Marks expected;
    Analysis::plot(document_.game(), takeouts->data(0, CAnalysisDialog::NumberRole).toUInt(),
                   Analysis::PlotSource::Rest, expected);
    EXPECT_EQ(house.marks().drawOrder(), expected.drawOrder());
    ASSERT_EQ(house.marks().drawOrder().size(), 1u);
    EXPECT_EQ(dialog.focusWidget(), close);

    // The screen and the saved image both show the mark in place of the stones:
    // the 2-point disc is grey around its coloured middle, and team 1's stone
    // on the button is gone.
    EXPECT_EQ(screen(), grey);
    const QString path = folder_.filePath(QStringLiteral("analysis.png"));
    prompts_.savePaths = {path};
    EXPECT_EQ(dialog.saveImage(), 1);
    EXPECT_TRUE(QFileInfo(prompts_.proposedSavePaths.value(0))
                    .fileName()
                    .startsWith(QLatin1String("TALVAnalysis_")));
    const QImage image(path);
    const CHouseGeometry imageGeometry = CHouseGeometry::forImage(300, 600, 100);
    EXPECT_EQ(beside(image, imageGeometry, takeout), grey);
    EXPECT_NE(image.pixel(imageGeometry.toDrawing({750, 800}, false)), qRgb(255, 0, 0));

    // Close: the stones again, on screen and in the image.
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(house.marksShown());
    EXPECT_EQ(house.marks().count(), 0);
    EXPECT_EQ(house.imageState().marks, nullptr);
    EXPECT_EQ(screen(), light);
}

TEST_F(AnalysisWindowsTest, TheCommentListingGoesToTheStoneOfAnEntry)
{
    ShotEntryController& controller = frame_->view().controller();
    CCommentDialog dialog(document_, controller, frame_.get());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    CGame& game = document_.game();
    expectRows(dialog.tree(), nullptr, Comments::buildListing(game),
               [](const QTreeWidgetItem& item, const Comments::Row& row) {
                   EXPECT_EQ(item.text(0), row.text);
                   EXPECT_EQ(item.data(0, CCommentDialog::EntryRole).toInt(), row.entry);
               });
    auto* goTo = dialog.findChild<QPushButton*>(QStringLiteral("goToButton"));
    auto* close = dialog.findChild<QPushButton*>(QStringLiteral("closeButton"));
    ASSERT_TRUE(goTo && close);
    const GamePosition recording = game.currentPosition();

    // A row without a stone (a root, a position) goes nowhere.
    for (const char* text : {"Zurich", "Lead"}) {
        dialog.tree().setCurrentItem(findRow(dialog.tree(), QString::fromUtf8(text)));
        QTest::mouseClick(goTo, Qt::LeftButton);
        EXPECT_EQ(game.currentPosition(), recording) << text;
    }

    // Team 2's remark, listed under its end: team 2 delivers second (order 1),
    // the lead's first stone. The house view shows that stone's record.
    QTreeWidgetItem* remark =
        findRow(dialog.tree(), QStringLiteral("wide: of the broom (BER, Stone 1)"));
    ASSERT_TRUE(remark);
    dialog.tree().setCurrentItem(remark);
    QTest::mouseClick(goTo, Qt::LeftButton);
    EXPECT_EQ(game.currentPosition(), (GamePosition{0, 0, 0, 1}));
    EXPECT_NE(game.ReviewMode, 0);
    EXPECT_EQ(frame_->house().controller().positions().current[8], (SheetPoint{500, 1000}));
    EXPECT_EQ(dialog.focusWidget(), close);

    // A double-click on team 1's comment goes to its stone.
    QTreeWidgetItem* comment = findRow(dialog.tree(), QStringLiteral("heavy (End 1, Stone 2)"));
    ASSERT_TRUE(comment);
    dialog.tree().scrollToItem(comment);
    const QRect row = dialog.tree().visualItemRect(comment);
    QTest::mouseClick(dialog.tree().viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(dialog.tree().viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(game.currentPosition(), (GamePosition{0, 0, 1, 0}));

    // Entry 0 is a stone like any other: the end's row goes to team 1's first
    // stone of that end (team 1 delivers first here).
    dialog.tree().setCurrentItem(findRow(dialog.tree(), QStringLiteral("End 1")));
    QTest::mouseClick(goTo, Qt::LeftButton);
    EXPECT_EQ(game.currentPosition(), (GamePosition{0, 0, 0, 0}));
}

TEST_F(AnalysisWindowsTest, TheCommentListingsButtonsKeepTheirPlaceAtTheRightEdge)
{
    CCommentDialog dialog(document_, frame_->view().controller(), frame_.get());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* goTo = dialog.findChild<QPushButton*>(QStringLiteral("goToButton"));
    const auto margin = [&] { return dialog.width() - goTo->geometry().right(); };
    const int before = margin(), treeWidth = dialog.tree().width();
    dialog.resize(dialog.width() + 200, dialog.height() + 100);
    QCoreApplication::processEvents();
    EXPECT_EQ(margin(), before);
    EXPECT_EQ(dialog.tree().width(), treeWidth + 200);
}

// The window opens beside the house, whose marks it draws, and never off screen.
TEST(AnalysisWindowPlacementTest, TheWindowLeavesTheHouseInView)
{
    const QRect screen(0, 0, 1400, 900);
    const QSize window(480, 470);
    struct Case
    {
        QRect house;
        QPoint expected;
    };
    const Case cases[] = {
        {QRect(700, 150, 330, 650), QPoint(220, 150)}, // room on the left
        {QRect(100, 150, 330, 650), QPoint(430, 150)}, // room on the right only
        {QRect(300, 600, 900, 280), QPoint(0, 430)},   // no room: the wider side, kept on screen
        {QRect(400, 100, 900, 700), QPoint(0, 100)},
        {QRect(150, 100, 900, 700), QPoint(920, 100)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CAnalysisDialog::placeBeside(c.house, window, screen), c.expected) << c.house.x();
}

TEST_F(AnalysisWindowsTest, TheCommandsOpenTheWindowsModalOverTheGame)
{
    const std::pair<int, const char*> commands[] = {
        {EntryCommand::Analysis, "CAnalysisDialog"},
        {EntryCommand::CommentListing, "CCommentDialog"},
    };
    for (const auto& [command, window] : commands) {
        QString opened;
        QTimer::singleShot(0, frame_.get(), [&] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_TRUE(modal);
            opened = QString::fromLatin1(modal->metaObject()->className());
            EXPECT_EQ(modal->parentWidget(), frame_.get());
            modal->close();
        });
        StatsWindows::open(command, *frame_);
        EXPECT_EQ(opened, QLatin1String(window));
    }
}
