/*
 * Drives the shot-entry form with real key and mouse events, then checks the controller's state,
 * the recorded stones, and the form's buttons and signals. The fixture shows and activates a form
 * over a new document and puts the focus on OK, because key handling depends on which control
 * holds the focus. Letters and digits select, Enter records, and Backspace and Home move through
 * the game unless a text field has the focus. Further fixtures test the task button on its own
 * (geometry, mnemonic captions and face colours) and the reminder text against a started program's
 * menus in four languages.
 */
#include "ui/entry/ShotEntryForm.h"
#include "ui/app/AppColours.h"
#include "ui/app/StartUp.h"
#include "ui/app/WindowTexts.h"
#include "ui/entry/TALVMFCButton.h"

#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"
#include "core/base/Texts.h"
#include "core/files/Document.h"

#include "support/ScriptedEntryDialogs.h"
#include "support/ScriptedPrompts.h"
#include "support/TestSettings.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Returns the index in ids of the last checked button, or -1 when none is checked, and stores how
// many are checked, so callers can require exactly one per group. A missing button counts as
// unchecked.
template <std::size_t N>
int checkedIndex(const CTALVStatsView& form, const std::array<int, N>& ids, int* checkedCount)
{
    int checked = -1;
    *checkedCount = 0;
    for (std::size_t i = 0; i < N; ++i) {
        auto* button = form.control<CTALVMFCButton>(ids[i]);
        if (button && button->isChecked()) {
            checked = int(i);
            ++*checkedCount;
        }
    }
    return checked;
}

} // namespace

class ShotEntryFormTest : public SettingsTest
{
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        loadLanguage(QStringLiteral("ENG"));
        doc_ = std::make_unique<CTALVStatsDoc>();
        // OnNewDocument gives the document a fresh game before the form reads it.
        doc_->OnNewDocument();
        form_ = std::make_unique<CTALVStatsView>(*doc_, prompts_, dialogs_);
        form_->show();
        form_->activateWindow();
        // QTest key clicks need an active window; the wait fails the test if the window never
        // becomes active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
        // The focus starts on OK so typed letters reach the form's accelerators and not a text
        // field.
        form_->focusOk();
    }

    QPushButton* ok() const { return form_->control<QPushButton>(EntryId::Ok); }
    QComboBox* remark() const { return form_->control<QComboBox>(EntryId::Remark); }
    GamePosition position() const { return doc_->game().currentPosition(); }
    const EntryFormState& state() const { return form_->controller().state(); }

    // Keys go to the control that has the focus, as a user types them.
    void typeKeys(QWidget* target, const QString& keys) { QTest::keyClicks(target, keys); }

    ScriptedPrompts prompts_;
    ScriptedEntryDialogs dialogs_;
    std::unique_ptr<CTALVStatsDoc> doc_;
    std::unique_ptr<CTALVStatsView> form_;
};

TEST_F(ShotEntryFormTest, EveryControlCarriesItsIdentifier)
{
    for (int id : EntryId::TaskButtons)
        EXPECT_NE(form_->control<CTALVMFCButton>(id), nullptr) << id;
    for (int id : EntryId::HandleButtons)
        EXPECT_NE(form_->control<CTALVMFCButton>(id), nullptr) << id;
    for (int id : EntryId::PointsButtons)
        EXPECT_NE(form_->control<CTALVMFCButton>(id), nullptr) << id;
    for (int id : {EntryId::TaskList, EntryId::HandleList, EntryId::PointsList, EntryId::Remark,
                   EntryId::Comment})
        EXPECT_NE(form_->control<QComboBox>(id), nullptr) << id;
    for (int id : {EntryId::Ok, EntryId::Previous, EntryId::Next, EntryId::Return})
        EXPECT_NE(form_->control<QPushButton>(id), nullptr) << id;
    for (int id :
         {EntryId::ExpandRemark, EntryId::ExpandComment, EntryId::Guideline, EntryId::TaskMissing,
          EntryId::HandleMissing, EntryId::PointsMissing, EntryId::OtherMissing, EntryId::EndNumber,
          EntryId::PlayerNumber, EntryId::StoneNumber, EntryId::Team1Label, EntryId::Team1Total,
          EntryId::Team2Label, EntryId::Team2Total, EntryId::DeliveringTeam,
          EntryId::DeliveringPlayer, EntryId::NormalLabel1, EntryId::NormalLabel2,
          EntryId::MixedDoublesLabel})
        EXPECT_NE(form_->control<QWidget>(id), nullptr) << id;
}

TEST_F(ShotEntryFormTest, LetterDigitAndEnterKeysRecordAShot)
{
    const GamePosition before = position();
    // The slot is read first because recording moves the game on to the next stone.
    const int slot = doc_->game().StoneSlot();
    typeKeys(ok(), QStringLiteral("t")); // the takeout's accelerator
    // Task 6 must also show as index 6 in the task list, so buttons and list follow one selection.
    EXPECT_EQ(state().task, 6);
    // The letter sets the handle and the digit the points, both without leaving OK.
    typeKeys(ok(), QStringLiteral("o3"));
    EXPECT_EQ(state().handle, 1);
    EXPECT_EQ(state().points, 3);
    EXPECT_EQ(form_->control<QComboBox>(EntryId::TaskList)->currentIndex(), 6);

    QTest::keyClick(ok(), Qt::Key_Return);
    EXPECT_NE(position(), before);
    const CStone& stored = doc_->game().Ends[0].Stones[std::size_t(slot)];
    EXPECT_EQ(stored.Task, 6);
    EXPECT_EQ(stored.Handle, 1);
    EXPECT_EQ(stored.Points, 3);
}

TEST_F(ShotEntryFormTest, WithoutBonusPointsTheKeyFiveAndTheListsSixRecordAFour)
{
    ASSERT_EQ(Settings::read(Key::Options::AllowBonusPoints), 0);
    QComboBox* points = form_->control<QComboBox>(EntryId::PointsList);
    const int slot = doc_->game().StoneSlot();
    // With bonus points off, the key 5 is lowered to 4 in the state, the list and the checked
    // button alike.
    typeKeys(ok(), QStringLiteral("di5"));
    EXPECT_EQ(state().points, 4);
    EXPECT_EQ(points->currentIndex(), 4);
    EXPECT_TRUE(form_->control<CTALVMFCButton>(EntryId::PointsButtons[4])->isChecked());
    QTest::keyClick(ok(), Qt::Key_Return);
    EXPECT_EQ(doc_->game().Ends[0].Stones[std::size_t(slot)].Points, 4);

    // The list's "6" the same way.
    const int next = doc_->game().StoneSlot();
    typeKeys(ok(), QStringLiteral("di"));
    points->setCurrentIndex(6);
    // setCurrentIndex alone does not emit activated, so the signal is sent by hand as a user's
    // pick would send it; the form then sets the list back to 4.
    Q_EMIT points->activated(6);
    EXPECT_EQ(points->currentIndex(), 4);
    QTest::keyClick(ok(), Qt::Key_Return);
    EXPECT_EQ(doc_->game().Ends[0].Stones[std::size_t(next)].Points, 4);
}

TEST_F(ShotEntryFormTest, RemarkFieldTakesLettersAndEditsNativelyButEnterStillRecords)
{
    form_->control<CTALVMFCButton>(EntryId::TaskButtons[0])->click();
    form_->control<CTALVMFCButton>(EntryId::HandleButtons[0])->click();
    form_->control<CTALVMFCButton>(EntryId::PointsButtons[4])->click();
    const GamePosition before = position();
    const int slot = doc_->game().StoneSlot();

    remark()->setFocus();
    // textFocus reports the remark id once the field holds the focus, which switches Backspace,
    // Home and letters to plain editing.
    ASSERT_EQ(form_->controller().textFocus(), EntryId::Remark);
    typeKeys(remark(), QStringLiteral("toox"));
    QTest::keyClick(remark(), Qt::Key_Backspace); // edits the field, not Previous
    QTest::keyClick(remark(), Qt::Key_Home);      // caret, not the first stone
    EXPECT_EQ(remark()->currentText(), QStringLiteral("too"));
    EXPECT_EQ(remark()->lineEdit()->cursorPosition(), 0);
    EXPECT_EQ(state().task, 0) << "a letter in the remark must not select the takeout";
    EXPECT_EQ(state().handle, 0) << "nor the out-turn";
    EXPECT_EQ(position(), before);

    // Key_Enter, from the keypad, still records from inside the field, like Return does from OK.
    QTest::keyClick(remark(), Qt::Key_Enter);
    EXPECT_NE(position(), before);
    EXPECT_EQ(doc_->game().Ends[0].Stones[std::size_t(slot)].Remark, QStringLiteral("too"));
    EXPECT_EQ(form_->controller().textFocus(), 0) << "OK has the focus again";
}

TEST_F(ShotEntryFormTest, BackspaceAndHomeOutsideTheTextFieldsMoveThroughTheGame)
{
    for (int shot = 0; shot < 2; ++shot) {
        typeKeys(ok(), QStringLiteral("di2"));
        QTest::keyClick(ok(), Qt::Key_Return);
    }
    const GamePosition third = position();
    // GamePosition{} is the first stone's position, as the Home check below relies on, so after
    // two shots the game must have moved away from it.
    ASSERT_NE(third, GamePosition{});

    // Backspace on OK steps back a stone and switches to review mode; Home then jumps to the first
    // stone.
    QTest::keyClick(ok(), Qt::Key_Backspace);
    EXPECT_NE(position(), third);
    EXPECT_TRUE(doc_->game().ReviewMode);
    QTest::keyClick(ok(), Qt::Key_Home);
    EXPECT_EQ(position(), GamePosition{});
}

TEST_F(ShotEntryFormTest, ArrowKeysNudgeTheHouseOnlyWhilePositionsAreRecorded)
{
    QSignalSpy nudges(form_.get(), &CTALVStatsView::houseNudge);
    auto& controller = form_->controller();
    // Position recording is a toggle, so it is switched on only if the command's checked state
    // says it is off.
    if (!controller.UpdateCommand(EntryCommand::PositionRecording).checked)
        controller.Command(EntryCommand::PositionRecording);
    ASSERT_TRUE(controller.UpdateCommand(EntryCommand::PositionRecording).checked);

    for (auto [key, command] : {std::pair{Qt::Key_Up, EntryCommand::NudgeUp},
                                {Qt::Key_Down, EntryCommand::NudgeDown},
                                {Qt::Key_Left, EntryCommand::NudgeLeft},
                                {Qt::Key_Right, EntryCommand::NudgeRight}}) {
        nudges.clear();
        QTest::keyClick(ok(), key);
        ASSERT_EQ(nudges.size(), 1);
        // The first argument of each houseNudge emission is the command id of the arrow pressed.
        EXPECT_EQ(nudges.front().front().toInt(), command);
    }

    nudges.clear();
    // An arrow in the remark field moves the caret, and after recording is toggled off the arrows
    // on OK send nothing either.
    remark()->setFocus();
    QTest::keyClick(remark(), Qt::Key_Left);
    controller.Command(EntryCommand::PositionRecording);
    form_->focusOk();
    QTest::keyClick(ok(), Qt::Key_Left);
    EXPECT_TRUE(nudges.isEmpty());
}

TEST_F(ShotEntryFormTest, OneButtonOfEachGroupFollowsTheSelection)
{
    struct Case
    {
        const char* what;
        std::function<void(CTALVStatsView&)> act;
        int task, handle, points; // expected checked button per group, -1 none
    };
    // The cases run in order on one form and build on each other: after the task list picks 7, the
    // handle and points cases keep task 7 checked, and the last case sets task 11 while the handle
    // clears and points stay at index 6.
    const std::vector<Case> cases = {
        {"task button", [](auto& f) { f.template control<CTALVMFCButton>(1221)->click(); }, 2, -1,
         -1},
        {"another task button", [](auto& f) { f.template control<CTALVMFCButton>(1225)->click(); },
         9, -1, -1},
        {"task list", [](auto& f) { f.controller().taskListChosen(7); }, 7, -1, -1},
        {"handle button", [](auto& f) { f.template control<CTALVMFCButton>(1068)->click(); }, 7, 1,
         -1},
        {"points 5 without bonus points lights 4",
         [](auto& f) { f.controller().pointsListChosen(5); }, 7, 1, 4},
        {"rule violation lights the not-considered button",
         [](auto& f) { f.controller().pointsListChosen(8); }, 7, 1, 6},
        {"through clears the handle and sets points 7",
         [](auto& f) { f.template control<CTALVMFCButton>(1227)->click(); }, 11, -1, 6},
    };
    // count must be 0 when no button is expected and 1 otherwise, so two lit buttons in a group
    // fail even when the last one is right.
    for (const Case& c : cases) {
        c.act(*form_);
        int count = 0;
        EXPECT_EQ(checkedIndex(*form_, EntryId::TaskButtons, &count), c.task) << c.what;
        EXPECT_EQ(count, c.task < 0 ? 0 : 1) << c.what;
        EXPECT_EQ(checkedIndex(*form_, EntryId::HandleButtons, &count), c.handle) << c.what;
        EXPECT_EQ(count, c.handle < 0 ? 0 : 1) << c.what;
        EXPECT_EQ(checkedIndex(*form_, EntryId::PointsButtons, &count), c.points) << c.what;
        EXPECT_EQ(count, c.points < 0 ? 0 : 1) << c.what;
    }
    EXPECT_TRUE(ok()->hasFocus()) << "every selection hands the focus back to OK";
}

TEST_F(ShotEntryFormTest, TaskButtonsTakeTheirWideFormOnlyWithBigIcons)
{
    // TaskButtons[5] is the Freeze button, whose text stays the same in both forms while
    // TaskButtons[9] gets its long caption.
    auto* freeze = form_->control<CTALVMFCButton>(EntryId::TaskButtons[5]);
    const QRect designed = freeze->designedRect();
    EXPECT_EQ(freeze->text(), QStringLiteral("Free&ze"));
    EXPECT_EQ(form_->control<CTALVMFCButton>(EntryId::TaskButtons[9])->text(),
              QStringLiteral("&S Double"));

    form_->setWideLayout(true);
    EXPECT_FALSE(freeze->isCompact());
    EXPECT_EQ(freeze->text(), QStringLiteral("Free&ze"));
    EXPECT_EQ(form_->control<CTALVMFCButton>(EntryId::TaskButtons[9])->text(),
              QStringLiteral("&S Double Takeout"));
    // A wide task button takes 11/4 of its designed width: 40 becomes 110.
    EXPECT_EQ(freeze->width(), designed.width() * 11 / 4);

    form_->setWideLayout(false);
    EXPECT_TRUE(freeze->isCompact());
    // Going back to compact restores exactly the designed rectangle.
    EXPECT_EQ(freeze->geometry(), designed);

    // With big icons switched off, the wide layout is refused and the buttons stay compact.
    Settings::write(Key::Options::ApplicationBigIcons, 0);
    form_->setWideLayout(true);
    EXPECT_TRUE(freeze->isCompact());
}

TEST_F(ShotEntryFormTest, ClockObserversBecomeSignalsForTheToolbars)
{
    // The controller's clock observers are turned into these two form signals, which the spies
    // record.
    QSignalSpy running(form_.get(), &CTALVStatsView::gameTimerRunning);
    QSignalSpy readings(form_.get(), &CTALVStatsView::stopwatchReading);
    auto& timer = form_->controller().gameTimer();
    // Team 2 running must show as 2, and stopping both as 0.
    ASSERT_TRUE(timer.startTeam(2));
    ASSERT_FALSE(running.isEmpty());
    EXPECT_EQ(running.back().front().toInt(), 2);
    timer.stopBoth();
    EXPECT_EQ(running.back().front().toInt(), 0);

    QString comment;
    form_->controller().stopwatch().press(doc_->game(), comment);
    // wait() runs the event loop for up to a second, long enough for several display ticks while
    // the stopwatch runs.
    ASSERT_TRUE(readings.wait(1000)) << "the 100 ms display timer ticks the running stopwatch";
    EXPECT_FALSE(readings.back().front().toString().isEmpty());
}

// The button on its own: geometry of both forms, mnemonics and colours.
class TALVMFCButtonTest : public SettingsTest
{};

TEST_F(TALVMFCButtonTest, CompactAndWideGeometryFollowTheStretchFlag)
{
    struct Case
    {
        bool stretch;
        int column;
        QRect compact, wide;
    };
    const QRect designed(100, 20, 40, 24);
    // Stretch buttons widen to 2.75 × 40 = 110 and shift right by column × 1.75 × 40, so column 3
    // moves by 210. Non-stretch buttons are designed wide and shrink when compact to 40 / 4 = 10,
    // shifting left by column × 30, so column 2 starts at 40.
    const Case cases[] = {
        {true, 0, designed, QRect(100, 20, 110, 24)},
        {true, 3, designed, QRect(100 + 70 * 3, 20, 110, 24)},
        {false, 0, QRect(100, 20, 10, 24), designed},
        {false, 2, QRect(100 - 60, 20, 10, 24), designed},
    };
    QWidget parent;
    for (const Case& c : cases) {
        CTALVMFCButton button(QStringLiteral("&Draw"), &parent);
        button.setGeometry(designed);
        button.SetUpButton(1, c.column, QStringLiteral("Draw to the button"), c.stretch, 1);
        EXPECT_EQ(button.designedRect(), designed);
        button.SetWide();
        EXPECT_EQ(button.geometry(), c.wide) << c.stretch << " column " << c.column;
        // The wide text is the long caption, with a mnemonic only for stretch buttons; in every
        // case the compact text returns to the short caption.
        EXPECT_EQ(button.text(), c.stretch ? QStringLiteral("&Draw to the button")
                                           : QStringLiteral("Draw to the button"));
        button.SetCompact();
        EXPECT_EQ(button.geometry(), c.compact) << c.stretch << " column " << c.column;
        EXPECT_EQ(button.text(), QStringLiteral("&Draw"));
    }
    // A designed width of 5 keeps integer truncation: 5 * 2.75 = 13.75, 5 * 1.75 = 8.75.
    CTALVMFCButton odd(QStringLiteral("&Odd"), &parent);
    odd.setGeometry(0, 0, 5, 10);
    odd.SetUpButton(0, 2, QStringLiteral("Odd"), true, 0);
    odd.SetWide();
    // The offset per column truncates 8.75 to 8 before it is multiplied by column 2, giving x = 16
    // rather than 17; the width 13.75 becomes 13.
    EXPECT_EQ(odd.geometry(), QRect(16, 0, 13, 10));
}

TEST_F(TALVMFCButtonTest, LongCaptionGetsTheShortCaptionsMnemonic)
{
    const struct
    {
        const char *shortCaption, *longCaption, *expected;
    } cases[] = {
        {"&Draw", "Draw", "&Draw"},
        {"&Z Freeze", "Freeze", "Free&ze"},                // found in lower case
        {"&Raise", "Promotion Raise", "Promotion &Raise"}, // as written comes first
        {"&S Double", "Double Takeout", "&S Double Takeout"},
        {"Free&ze", "Freeze", "Free&ze"},            // the mnemonic inside the word
        {"through", "through", "through"},           // no mnemonic, none given
        {"R&&D", "Research", "Research"},            // "&&" is no mnemonic
        {"&PPromo", "Pull & push", "&Pull && push"}, // a literal "&" stays literal
    };
    // The cases trace the search. 'Z' is not in Freeze, so the lower-case 'z' takes the mnemonic.
    // Neither 'S' nor 's' is in Double Takeout, so the long caption gets the short one's '&S ' in
    // front. A literal '&' in the long caption is doubled.
    for (const auto& c : cases)
        EXPECT_EQ(CTALVMFCButton::captionWithMnemonic(QString::fromUtf8(c.shortCaption),
                                                      QString::fromUtf8(c.longCaption)),
                  QString::fromUtf8(c.expected))
            << c.shortCaption;
}

TEST_F(TALVMFCButtonTest, FlatFaceTakesTheButtonColourOnlyWithColorButton)
{
    QWidget form;
    QPalette palette = form.palette();
    const QColor background(10, 20, 30);
    palette.setColor(QPalette::Window, background);
    form.setPalette(palette);
    Settings::writeColor(Key::Colors::Button3, 0x00405060); // R 0x60, G 0x50, B 0x40
    AppColours::readButtonColours(); // as the program does at its start

    struct Case
    {
        int colorButton, colourNumber;
        bool lookStyled;
        QColor face;
    };
    // Colour numbers 1, 2 and 4 have fixed faces, and 3 takes Button3 from the settings. Colour
    // number 0 or ColorButton off leave the form's window colour, and a styled look leaves an
    // invalid colour.
    const Case cases[] = {
        {1, 1, false, QColor(128, 255, 128)},
        {1, 2, false, QColor(255, 128, 128)},
        {1, 3, false, QColor(0x60, 0x50, 0x40)},
        {1, 4, false, QColor(128, 255, 255)},
        {1, 0, false, background},
        {0, 2, false, background},
        {1, 2, true, QColor()},
    };
    for (const Case& c : cases) {
        Settings::write(Key::Options::ColorButton, c.colorButton);
        CTALVMFCButton button(QStringLiteral("&In"), &form);
        button.SetUpButton(0, 0, QStringLiteral("In-turn"), false, c.colourNumber);
        button.ApplyColour(c.lookStyled);
        EXPECT_EQ(button.faceColour(), c.face)
            << c.colorButton << " " << c.colourNumber << " " << c.lookStyled;
    }
    // Button3 and the cached colours are restored so later tests see the default.
    Settings::writeColor(Key::Colors::Button3, Key::Colors::Button3.defaultValue());
    AppColours::readButtonColours();
}

class MisReminderTextTest : public SettingsTest
{
protected:
    void TearDown() override
    {
        WindowTexts::unload(); // later tests expect the English window texts
        SettingsTest::TearDown();
    }
};

// The reminder says where its command is: the menu and item names as the
// window shows them in each language, and the way back to the stone.
TEST_F(MisReminderTextTest, NamesTheMenuItemsAsTheWindowShowsThem)
{
    // Each language starts its own program so the menus and texts load in that language;
    // SCOPED_TRACE tags any failure with the code.
    for (const char* code : {"ENG", "GER", "FRA", "ITA"}) {
        SCOPED_TRACE(code);
        Settings::write(Key::Preferences::Language, QLatin1String(code));
        ScriptedPrompts prompts;
        const StartedProgram program = startProgram(prompts);
        ASSERT_TRUE(program.window);
        // The reminder is read after the start, from the texts loaded for that language.
        const QString reminder = Texts::get(5064);
        for (const int id : {EntryCommand::DeleteBack, EntryCommand::SetMis}) {
            QAction* command = program.window->commandAction(id);
            ASSERT_TRUE(command) << id;
            QString menuTitle;
            // The menu title is taken from the top-level menu whose actions include the command.
            for (QAction* entry : program.window->menuBar()->actions())
                if (entry->menu() && entry->menu()->actions().contains(command))
                    menuTitle = entry->text();
            ASSERT_FALSE(menuTitle.isEmpty()) << id;
            // Mnemonic ampersands are dropped from both names, and any shortcut after the tab in
            // the item text is cut off, giving a title and an item joined by " › " as the reminder
            // is expected to write them.
            const QString path =
                menuTitle.remove(QLatin1Char('&')) + QStringLiteral(" › ") +
                command->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
            EXPECT_TRUE(reminder.contains(path))
                << reminder.toStdString() << " lacks " << path.toStdString();
        }
    }
}
