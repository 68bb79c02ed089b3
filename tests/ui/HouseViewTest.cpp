/*
 * Drives the house view and the whole game window with synthetic mouse, wheel and key events.
 * HouseViewTest creates a new document with its setup path in a temporary folder, then shows a 300
 * by 600 view and waits until it is exposed. Its tests find stones through the controller's
 * layout, turn sheet points into view pixels with the controller's geometry, and read back the
 * controller's positions. GameWindowKeysTest starts the full program, activates its window and
 * puts the frame's game in state 5. It then sends keys to whichever widget has the focus and
 * checks what the game records.
 */
#include "ui/house/HouseView.h"
#include "ui/app/SplitFrame.h"
#include "ui/app/StartUp.h"

#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"
#include "core/files/Document.h"

#include "support/ScriptedPrompts.h"
#include "support/TestSettings.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

// The house view driven as a user drives it, with synthetic mouse and keys.
class HouseViewTest : public SettingsTest
{
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        loadLanguage(QStringLiteral("ENG"));
        // The setup path points at the temporary folder, so files kept under it stay out of the
        // real one.
        Settings::write(Key::Setup::Path, folder_.path());
        document_ = std::make_unique<CTALVStatsDoc>();
        document_->OnNewDocument();
        view_ = std::make_unique<CTALVGraphicsVIEW>(*document_);
        view_->resize(300, 600);
        view_->show();
        // The tests click at positions taken from the drawn layout, so the view must be on screen
        // first. The fixture stops if it never appears.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view_.get()));
    }

    // Where the view draws a stone, in its own pixels (the normal display draws
    // in device pixels).
    QPoint drawnAt(int stone)
    {
        // The EXPECT names a stone that was not drawn but still returns its centre.
        const PlacedElement& e = view_->controller().layout().stones[std::size_t(stone)];
        EXPECT_TRUE(e.drawn) << stone;
        return e.centre;
    }

    QTemporaryDir folder_;
    std::unique_ptr<CTALVStatsDoc> document_;
    std::unique_ptr<CTALVGraphicsVIEW> view_;
};

TEST_F(HouseViewTest, DraggingTheStoneBeingRecordedOntoTheButton)
{
    QSignalSpy changed(view_.get(), &CTALVGraphicsVIEW::positionsChanged);
    const int stone = document_->game().StoneSlot();
    const QPoint from = drawnAt(stone);
    // Maps sheet point (750, 800) to view pixels, with the sheet direction flag off.
    const QPoint button = view_->controller().geometry().toDrawing({750, 800}, false);
    QTest::mousePress(view_.get(), Qt::LeftButton, {}, from);
    // The move is built by hand with the left button held, so the view sees a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(button), view_->mapToGlobal(QPointF(button)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view_.get(), &move);
    EXPECT_TRUE(view_->controller().dragOutline().has_value());
    QTest::mouseRelease(view_.get(), Qt::LeftButton, {}, button);
    const SheetPoint dropped = view_->controller().positions().current[std::size_t(stone)];
    // Within a pixel or two (5 sheet units each at 20 pixels a foot).
    EXPECT_NEAR(dropped.x, 750, 15);
    EXPECT_NEAR(dropped.y, 800, 15);
    EXPECT_GE(changed.count(), 1);

    // The arrow keys nudge it; the record gets it on commit.
    QTest::keyClick(view_.get(), Qt::Key_Left);
    EXPECT_LT(view_->controller().positions().current[std::size_t(stone)].x, dropped.x);
    // commit() copies the controller's positions into the current stone's record.
    view_->controller().commit();
    EXPECT_EQ(document_->game().currentStone().Positions[std::size_t(stone)],
              view_->controller().positions().current[std::size_t(stone)]);
}

TEST_F(HouseViewTest, FollowsTheWindowSizeAndRepaintsOnColourChanges)
{
    // Doubling both sides of the window doubles the scale.
    const double scale = view_->controller().geometry().scale();
    view_->resize(600, 1200);
    QCoreApplication::processEvents();
    EXPECT_NEAR(view_->controller().geometry().scale(), 2 * scale, 0.01);

    const QImage before = view_->grab().toImage();
    // A new ice colour plus houseViewsChanged must repaint. Pixel (20, 300) then shows the ice
    // colour.
    document_->fields().Ice = 0x00CCFFCC;
    Q_EMIT document_->houseViewsChanged();
    QCoreApplication::processEvents();
    const QImage after = view_->grab().toImage();
    EXPECT_NE(before, after);
    EXPECT_EQ(after.pixelColor(20, 300), QColor(0xCC, 0xFF, 0xCC));
}

TEST_F(HouseViewTest, MiddleButtonHoldAndTheWheel)
{
    const int stone = document_->game().StoneSlot();
    const QPoint from = drawnAt(stone);
    const QPoint target = view_->controller().geometry().toDrawing({500, 1200}, false);
    QTest::mousePress(view_.get(), Qt::LeftButton, {}, from);
    // The middle button goes down while dragging, then the left one is let go:
    // the stone stays on the pointer.
    QMouseEvent middle(QEvent::MouseButtonPress, QPointF(from), view_->mapToGlobal(QPointF(from)),
                       Qt::MiddleButton, Qt::LeftButton | Qt::MiddleButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view_.get(), &middle);
    QMouseEvent leftUp(QEvent::MouseButtonRelease, QPointF(from), view_->mapToGlobal(QPointF(from)),
                       Qt::LeftButton, Qt::MiddleButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view_.get(), &leftUp);
    // The drag stays live with no button down, following the pointer through mouse tracking, and
    // the next left click drops the stone.
    EXPECT_NE(view_->controller().dragState(), 0);
    EXPECT_TRUE(view_->hasMouseTracking());
    QTest::mouseMove(view_.get(), target);
    QTest::mouseClick(view_.get(), Qt::LeftButton, {}, target);
    EXPECT_EQ(view_->controller().dragState(), 0);
    const SheetPoint dropped = view_->controller().positions().current[std::size_t(stone)];
    EXPECT_NEAR(dropped.x, 500, 15);
    EXPECT_NEAR(dropped.y, 1200, 15);

    // The wheel moves the selected stone along the sheet; Ctrl across it.
    QWheelEvent along(QPointF(target), view_->mapToGlobal(QPointF(target)), {}, {0, 120},
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view_.get(), &along);
    QWheelEvent across(QPointF(target), view_->mapToGlobal(QPointF(target)), {}, {0, 120},
                       Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view_.get(), &across);
    const SheetPoint wheeled = view_->controller().positions().current[std::size_t(stone)];
    // Only a change is checked, not its size or direction.
    EXPECT_NE(wheeled, dropped);
}

// The real game window: keys go to whatever has the focus, as the user's do.
class GameWindowKeysTest : public SettingsTest
{
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        Settings::write(Key::Setup::Path, folder_.path());
        // Any question asked during start-up is answered by the scripted prompts.
        program_ = std::make_unique<StartedProgram>(startProgram(prompts_));
        MainWindow* window = program_->window.get();
        ASSERT_TRUE(window);
        window->resize(1000, 700);
        window->show();
        // The window is made active so focusWidget() has a target for the keys.
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        frame_ = window->activeFrame();
        ASSERT_TRUE(frame_);
        // Sets game state 5 and lets queued events run before the first key.
        frame_->document().game().SetGameState(5);
        QCoreApplication::processEvents();
    }

    // Each character goes to the widget focused at that moment, so a focus change between keys is
    // followed.
    void type(const char* keys)
    {
        for (const char* k = keys; *k; ++k)
            QTest::keyClick(QApplication::focusWidget(), *k);
    }
    void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

    // Drags the stone being recorded to a place of the sheet, with the mouse.
    void dragRecordedStoneTo(const SheetPoint& place)
    {
        CTALVGraphicsVIEW& house = frame_->house();
        const CGame& game = frame_->document().game();
        const PlacedElement& stone =
            house.controller().layout().stones[std::size_t(game.StoneSlot())];
        ASSERT_TRUE(stone.drawn);
        // The game's sheet direction decides how the sheet point maps to view pixels.
        const QPoint to = house.controller().geometry().toDrawing(place, game.SheetDirection == 1);
        QTest::mousePress(&house, Qt::LeftButton, {}, stone.centre);
        QMouseEvent move(QEvent::MouseMove, QPointF(to), house.mapToGlobal(QPointF(to)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&house, &move);
        QTest::mouseRelease(&house, Qt::LeftButton, {}, to);
    }

    QTemporaryDir folder_;
    ScriptedPrompts prompts_;
    std::unique_ptr<StartedProgram> program_;
    CSplitFrame* frame_ = nullptr;
};

TEST_F(GameWindowKeysTest, KeysReachTheFormAfterAStoneIsDraggedInTheHouse)
{
    const CGame& game = frame_->document().game();
    CTALVGraphicsVIEW& house = frame_->house();

    // Keys, drag, Enter.
    type("gi3");
    dragRecordedStoneTo({750, 800});
    press(Qt::Key_Return);
    // Return finishes the stone and moves recording on. The stored stone holds both the typed
    // values and the dragged place.
    ASSERT_EQ(game.recordingPosition(), (GamePosition{0, 0, 0, 1}));
    const CStone& first = game.Ends[0].Stones[0];
    EXPECT_EQ(first.Task, 2);
    EXPECT_EQ(first.Handle, 0);
    EXPECT_EQ(first.Points, 3);
    EXPECT_NEAR(first.Positions[0].x, 750, 15);
    EXPECT_NEAR(first.Positions[0].y, 800, 15);

    // Drag first: the letters, the arrows and Enter all work after it.
    const int slot = game.StoneSlot();
    dragRecordedStoneTo({600, 1000});
    const SheetPoint dropped = house.controller().positions().current[std::size_t(slot)];
    // Keys typed after a drag must still reach the form rather than stay in the house view.
    type("do4");
    press(Qt::Key_Left);
    EXPECT_LT(house.controller().positions().current[std::size_t(slot)].x, dropped.x);
    // Keypad Enter finishes the stone just as Return did, moving from {0, 0, 0, 1} to {0, 0, 1,
    // 0}.
    press(Qt::Key_Enter);
    ASSERT_EQ(game.recordingPosition(), (GamePosition{0, 0, 1, 0}));
    const CStone& second = game.Ends[0].Stones[std::size_t(slot)];
    EXPECT_EQ(second.Task, 0);
    EXPECT_EQ(second.Handle, 1);
    EXPECT_EQ(second.Points, 4);
    // The stored place lies left of the drop, so the arrow nudge was kept on commit.
    EXPECT_LT(second.Positions[std::size_t(slot)].x, dropped.x);
}
