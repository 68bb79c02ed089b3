/*
 * Drives one tag menu button through clicks on its face and picks from its choices menu. Each test
 * checks the press the button emits, the tag window it computes, and the captions, colours and
 * menu state that follow. The fixture puts every button on one shared panel and hands it a clock
 * that reads now_, so a test sets now_ before a click to fix the time the button sees.
 */
#include "ui/tagging/TALVMFCMenuButton.h"

#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"
#include "ui/app/AppColours.h"

#include "support/TestSettings.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Base time for every test; each case adds an offset. With Last45 and a click at kStart + 300, the
// window starts at kStart + 255 (300 − 45) and lasts 45.
constexpr qint64 kStart = 1'750'000'000;

class TagMenuButtonTest : public SettingsTest
{
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        loadLanguage(QStringLiteral("ENG"));
        AppColours::readButtonColours();
        panel_.resize(400, 300);
    }

    // A button laid out at (100, 40, 120, 48) whose layout text is "Made".
    CTALVMFCMenuButton* makeButton(int row, int column, int colour, int choice)
    {
        // The lambda captures this and reads now_ at each call, so a change to now_ made after the
        // button exists still reaches the next press.
        auto* button = new CTALVMFCMenuButton(&panel_, [this] { return now_; });
        button->setGeometry(100, 40, 120, 48);
        button->setText(QStringLiteral("Made"));
        button->SetUpButton(row, column, QStringLiteral("Draw"), QStringLiteral("+"), colour,
                            choice);
        panel_.show();
        return button;
    }

    static void clickFace(CTALVMFCMenuButton* button)
    {
        // The point is 8 pixels from the left edge at half the height, which the tests treat as
        // the face.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }

    // Takes the first argument of the spy's last emission; QList::last is undefined on an empty
    // list, so callers assert a count first.
    static TagPress lastPress(const QSignalSpy& spy) { return spy.last().at(0).value<TagPress>(); }

    QWidget panel_;
    qint64 now_ = kStart;
};

} // namespace

TEST_F(TagMenuButtonTest, ClickOnTheFacePerformsTheInstantChoice)
{
    CTALVMFCMenuButton* button = makeButton(0, 0, 1, TagChoice::Last45);
    QSignalSpy spy(button, &CTALVMFCMenuButton::choicePerformed);
    // 300 seconds after kStart, so the Last45 window below starts at kStart + 255.
    now_ = kStart + 300;
    clickFace(button);
    ASSERT_EQ(spy.count(), 1);
    const TagPress press = lastPress(spy);
    EXPECT_TRUE(press.addsTag);
    EXPECT_EQ(press.choice, TagChoice::Last45);
    EXPECT_EQ(button->TagWindowStart(), kStart + 255);
    EXPECT_EQ(button->TagWindowLength(), 45);
    EXPECT_EQ(press.description, QStringLiteral("Draw (Made): last 45 sec"));
    EXPECT_FALSE(button->isChecked());
    EXPECT_EQ(button->choicesMenu()->defaultAction(), button->choiceAction(TagChoice::Last45));
    EXPECT_TRUE(button->choiceAction(TagChoice::Last45)->isChecked());
}

TEST_F(TagMenuButtonTest, RunningTagFromTheMenuIsStoppedByTheFace)
{
    // With firing on the menu turned on, triggering a menu action performs the choice. Compare the
    // case further down where a pick only selects it.
    Settings::write(Key::Setup::TaggingFireOnMenu, 1);
    CTALVMFCMenuButton* button = makeButton(0, 2, 3, TagChoice::RunningNow);
    button->SetWide();
    QSignalSpy spy(button, &CTALVMFCMenuButton::choicePerformed);

    button->choiceAction(TagChoice::Running60)->trigger();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_TRUE(lastPress(spy).startedRunning);
    EXPECT_FALSE(lastPress(spy).addsTag);
    EXPECT_TRUE(button->isChecked()); // held down
    EXPECT_EQ(button->text(), QStringLiteral("Made\nstop running tag"));
    QAction* stop = button->choiceAction(TagChoice::Stop);
    EXPECT_EQ(button->choicesMenu()->defaultAction(), stop);
    EXPECT_TRUE(stop->isChecked());
    EXPECT_TRUE(stop->isEnabled());
    // While a running tag is held down, each listed command id is disabled and only Stop stays
    // enabled.
    for (const int command : {32150, 32151, 32153, 32154, 32155, 32156, 32160, 32161})
        EXPECT_FALSE(button->choiceAction(command)->isEnabled()) << command;

    // The running tag started at kStart and reaches 60 seconds back, so stopping 20 seconds later
    // gives 60 + 20 = 80.
    now_ = kStart + 20;
    clickFace(button);
    ASSERT_EQ(spy.count(), 2);
    const TagPress press = lastPress(spy);
    EXPECT_TRUE(press.stoppedRunning);
    EXPECT_TRUE(press.addsTag);
    EXPECT_EQ(button->TagWindowLength(), 80);
    EXPECT_EQ(press.description, QStringLiteral("Draw (Made): stop running tag 80s"));
    EXPECT_FALSE(button->isChecked());
    // After the stop, the caption and the default action return to the running choice.
    EXPECT_EQ(button->text(), QStringLiteral("Made\nrunning -60s"));
    EXPECT_EQ(button->choicesMenu()->defaultAction(), button->choiceAction(TagChoice::Running60));
    for (const int command : {32150, 32151, 32153, 32154, 32155, 32156, 32160, 32161})
        EXPECT_TRUE(button->choiceAction(command)->isEnabled()) << command;
}

TEST_F(TagMenuButtonTest, WithoutFiringFromTheMenuAPickOnlySetsTheChoice)
{
    CTALVMFCMenuButton* button = makeButton(0, 0, 1, TagChoice::Last45);
    QSignalSpy spy(button, &CTALVMFCMenuButton::choicePerformed);
    EXPECT_FALSE(button->choiceAction(TagChoice::Stop)->isEnabled());
    // The press is still emitted, but fired is false: the pick only sets the choice.
    button->choiceAction(TagChoice::Running30)->trigger();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_FALSE(lastPress(spy).fired);
    EXPECT_FALSE(button->isChecked());

    clickFace(button); // starts
    EXPECT_TRUE(button->isChecked());
    // A button that was started from the face is stopped from outside, and StopRunning reports
    // true.
    EXPECT_TRUE(button->StopRunning()); // a recorded shot
    EXPECT_FALSE(button->isChecked());
    EXPECT_TRUE(button->choiceAction(TagChoice::Running30)->isChecked());
    EXPECT_TRUE(button->choiceAction(TagChoice::Last30)->isEnabled());
}

TEST_F(TagMenuButtonTest, CompactAndWideFormsWithAccessibleName)
{
    CTALVMFCMenuButton* button = makeButton(0, 1, 2, TagChoice::Last30);
    // The compact form shows the short caption, moves the outcome into the tooltip and changes the
    // geometry. SetWide restores the geometry set in makeButton.
    button->SetCompact();
    EXPECT_EQ(button->text(), QStringLiteral("+"));
    EXPECT_EQ(button->toolTip(), QStringLiteral("Made\nlast 30 sec"));
    EXPECT_EQ(button->accessibleName(), QStringLiteral("Draw: Made"));
    EXPECT_EQ(button->accessibleDescription(), QStringLiteral("last 30 sec"));
    EXPECT_EQ(button->geometry(), QRect(25, 49, 50, 32));

    button->SetWide();
    EXPECT_EQ(button->text(), QStringLiteral("Made\nlast 30 sec"));
    EXPECT_TRUE(button->toolTip().isEmpty());
    EXPECT_EQ(button->accessibleName(), QStringLiteral("Draw: Made"));
    EXPECT_EQ(button->geometry(), QRect(100, 40, 120, 48));

    // A new choice shows at once in the present form.
    button->SelectChoice(TagChoice::Last90, true);
    EXPECT_EQ(button->text(), QStringLiteral("Made\nlast 90 sec"));
    EXPECT_FALSE(button->grab().isNull());
}

TEST_F(TagMenuButtonTest, FaceColours)
{
    CTALVMFCMenuButton* first = makeButton(0, 0, 1, TagChoice::Last45);
    CTALVMFCMenuButton* fifth = makeButton(4, 0, 4, TagChoice::Last45);
    // ApplyColour(false) gives a face colour from the button's colour number. ApplyColour(true)
    // leaves the colour invalid, and with ColorButton at 0 the face takes the form background.
    first->ApplyColour(false);
    fifth->ApplyColour(false);
    EXPECT_EQ(first->faceColour(), QColor(128, 255, 128));
    EXPECT_EQ(fifth->faceColour(), QColor(128, 255, 255));
    first->ApplyColour(true);
    EXPECT_FALSE(first->faceColour().isValid());
    Settings::write(Key::Options::ColorButton, 0);
    fifth->ApplyColour(false);
    EXPECT_EQ(fifth->faceColour(), AppColours::formBackground());
    EXPECT_FALSE(fifth->grab().isNull());
}

TEST_F(TagMenuButtonTest, FaceWithoutChoiceOpensTheMenu)
{
    // Choice 0 means the button has no choice, so a face click opens the menu and emits nothing.
    CTALVMFCMenuButton* button = makeButton(0, 0, 1, 0);
    QSignalSpy spy(button, &CTALVMFCMenuButton::choicePerformed);
    bool shown = false;
    // The zero timer is queued before the click, so it runs once the menu's popup is active. It
    // closes the popup so that clickFace can return.
    QTimer::singleShot(0, [&] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            shown = popup == button->choicesMenu();
            popup->close();
        }
    });
    clickFace(button);
    EXPECT_TRUE(shown);
    EXPECT_EQ(spy.count(), 0);
}
