/*
 * Drives the preferences and database-options commands through a started program. Each test queues
 * a handler with whenOpen, then triggers the command; the command's modal dialog runs its own
 * event loop, so the queued handler finds the dialog there and operates it before the trigger
 * returns. The checks after the trigger then show what OK reached: the settings, every open
 * frame's document, the timer bars and the open entry form. The handler must be queued before the
 * dialog opens. The seen flag records whether the expected dialog was found at all.
 */
#include "ui/app/MainWindow.h"
#include "ui/app/SplitFrame.h"
#include "ui/app/StartUp.h"
#include "ui/app/TimerBars.h"
#include "ui/db/DatabaseOptionsDialog.h"
#include "ui/entry/ShotEntryForm.h"
#include "ui/prefs/ConfigurationPageWidget.h"
#include "ui/prefs/LanguagePageWidget.h"
#include "ui/prefs/PreferencesDialog.h"
#include "ui/prefs/TimePageWidget.h"

#include "core/base/ProgramFolder.h"
#include "core/base/SettingsKeys.h"
#include "core/entry/ShotEntry.h"
#include "core/files/Document.h"
#include "core/files/DocumentManager.h"
#include "core/record/Guidelines.h"

#include "support/ProgramTest.h"
#include "support/ScriptedPrompts.h"
#include "support/TestSettings.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>

#include <functional>

namespace {

// Runs `drive` on the modal dialog of type Dialog once it is open.
template <typename Dialog> void whenOpen(std::function<void(Dialog&)> drive, bool* seen)
{
    // A zero-delay single shot fires from the next event loop, which is the one the modal dialog's
    // exec() runs, so it must be queued before the command opens the dialog. If a different modal
    // widget is up instead, closing it keeps the test from hanging, and seen stays false.
    QTimer::singleShot(0, [drive, seen] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        *seen = dialog != nullptr;
        if (dialog)
            drive(*dialog);
        else if (QWidget* other = QApplication::activeModalWidget())
            other->close();
    });
}

// Loads the guideline table for one language code from the file ProgramFolder locates and returns
// the first entry's TitleWord, so two languages can be told apart by a single word.
QString guidelineTitle(const QString& language)
{
    GuidelineTable table;
    table.LoadGuidelines(language, false,
                         ProgramFolder::locate(GuidelineTable::fileName(language)));
    return table[0].TitleWord;
}

} // namespace

class PreferencesCommandTest : public ProgramTest
{
protected:
    // Finds a command by its object name; a null result means the window has no such action, which
    // each caller asserts against before triggering.
    static QAction* action(MainWindow& window, const char* name)
    {
        return window.findChild<QAction*>(QLatin1String(name));
    }
};

TEST_F(PreferencesCommandTest, GuidelineLanguageReachesEveryOpenGameAndTheTimeTabTheBars)
{
    // Written before start() so the program opens with English guidelines and a visible stopwatch
    // bar, the two things the dialog then changes.
    Settings::write(Key::Preferences::LanguageGuidelines, QStringLiteral("ENG"));
    Settings::write(Key::Options::ShowStopwatch, 1);
    StartedProgram program =
        start({savedGame(QStringLiteral("a.cus")), savedGame(QStringLiteral("b.cus"))});
    MainWindow& window = *program.window;
    window.show();
    ASSERT_EQ(window.frames().size(), 2);
    ASSERT_TRUE(window.timerBars().stopwatchBar()->isVisibleTo(&window));
    // The two languages must differ in their first title word, or the per-frame check below could
    // pass without any change.
    ASSERT_NE(guidelineTitle(QStringLiteral("GER")), guidelineTitle(QStringLiteral("ENG")));

    bool seen = false;
    whenOpen<CPreferencesDialog>(
        [](CPreferencesDialog& dialog) {
            QTabWidget* tabs = dialog.tabWidget();
            // Index 5 is expected to hold the language page and index 4 the time page; the
            // qobject_cast checks fail the test if the tab order moves.
            tabs->setCurrentIndex(5);
            auto* language = qobject_cast<LanguagePageWidget*>(tabs->currentWidget());
            ASSERT_TRUE(language);
            language->button(LanguagePage::Guidelines, 1)->click(); // GER
            tabs->setCurrentIndex(4);
            auto* time = qobject_cast<TimePageWidget*>(tabs->currentWidget());
            ASSERT_TRUE(time);
            // The box starts checked from the setting of 1, so one click turns the stopwatch off.
            time->box(TimePageWidget::ShowStopwatch)->click();
            dialog.okButton()->click();
        },
        &seen);
    QAction* preferences = action(window, "preferences");
    ASSERT_TRUE(preferences);
    // trigger() returns only once the dialog has closed, so seen and all effects can be checked
    // right after it.
    preferences->trigger();
    ASSERT_TRUE(seen);

    EXPECT_EQ(Settings::read(Key::Preferences::LanguageGuidelines), QStringLiteral("GER"));
    // Both opened games are checked, so the new language has to reach each frame's document, not
    // only the active one.
    for (CSplitFrame* frame : window.frames())
        EXPECT_EQ(frame->document().guidelines()[0].TitleWord,
                  guidelineTitle(QStringLiteral("GER")));
    EXPECT_EQ(Settings::read(Key::Options::ShowStopwatch), 0);
    EXPECT_FALSE(window.timerBars().stopwatchBar()->isVisibleTo(&window));
    // Any prompt message here would mean an error was reported during the change; the messages are
    // joined one per line into the failure output.
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char(10)).toStdString();
}

TEST_F(PreferencesCommandTest, PreferencesNeedNoGameAndComeAfterTheNewCommandThatAsksForThem)
{
    StartedProgram program = start();
    MainWindow& window = *program.window;
    // With all games closed the command must still be enabled; updateCommands recomputes the
    // enabled states for the now empty window.
    program.documents->closeAll(prompts);
    ASSERT_TRUE(window.frames().isEmpty());
    window.updateCommands();
    QAction* preferences = action(window, "preferences");
    ASSERT_TRUE(preferences);
    EXPECT_TRUE(preferences->isEnabled());
    EXPECT_FALSE(preferences->shortcut().isEmpty()); // the desktop's key, else Ctrl+,
    bool seen = false;
    whenOpen<CPreferencesDialog>([](CPreferencesDialog& dialog) { dialog.reject(); }, &seen);
    preferences->trigger();
    EXPECT_TRUE(seen);

    // The first run's New asks for the preferences: they open over the new game.
    Settings::write(Key::Options::StartWizard, 2);
    // With the setup wizard posted, newGame() only queues the preferences dialog. The handler
    // queued after it therefore runs inside that dialog's loop once processEvents opens it.
    window.setPostsSetupWizard(true);
    seen = false;
    window.newGame();
    whenOpen<CPreferencesDialog>([](CPreferencesDialog& dialog) { dialog.reject(); }, &seen);
    QApplication::processEvents();
    EXPECT_TRUE(seen);
}

TEST_F(PreferencesCommandTest, DatabaseOptionsFromTheGameMenuChangeTheActiveGame)
{
    StartedProgram program = start({savedGame(QStringLiteral("a.cus"))});
    MainWindow& window = *program.window;
    // The document is taken before the dialog, so the checks afterwards read the same active game
    // the command changed.
    CTALVStatsDoc& doc = window.activeFrame()->document();
    window.updateCommands();
    QAction* options = window.commandAction(EntryCommand::DatabaseOptions);
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->isEnabled());

    bool seen = false;
    whenOpen<DatabaseOptionsDialog>(
        [](DatabaseOptionsDialog& dialog) {
            EXPECT_EQ(dialog.sheetBox()->count(), DatabaseOptionsDialog::sheetNames().size());
            EXPECT_GT(dialog.sheetBox()->count(), 0);
            // The event is typed as text and must come back as the number 42 in both the document
            // and the EventID setting; sheet index 1 is expected as Sheet.Id 1.
            dialog.eventBox()->setText(QStringLiteral("42"));
            dialog.sheetBox()->setCurrentIndex(1);
            dialog.accept();
        },
        &seen);
    options->trigger();
    ASSERT_TRUE(seen);
    EXPECT_EQ(doc.fields().Event.Id, 42);
    EXPECT_EQ(doc.fields().Sheet.Id, 1);
    EXPECT_EQ(Settings::read(Key::Preferences::EventID), 42);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(PreferencesCommandTest, RemarkTypesChangedInTheConfigurationTabReachTheOpenForm)
{
    // Two remark types are seeded before start so the form loads both; removing row 0 must drop
    // Wick and keep Tick.
    Settings::writeText(QStringLiteral("Types"), QStringLiteral("Remark0"), QStringLiteral("Wick"));
    Settings::writeText(QStringLiteral("Types"), QStringLiteral("Remark1"), QStringLiteral("Tick"));
    StartedProgram program = start({savedGame(QStringLiteral("a.cus"))});
    MainWindow& window = *program.window;
    // The reference is taken before the dialog, so the later checks read the same controller and
    // show that the open form was updated.
    const ShotEntryController& form = window.activeFrame()->view().controller();
    ASSERT_TRUE(form.remarkItems().contains(QStringLiteral("Wick")));

    bool seen = false;
    whenOpen<CPreferencesDialog>(
        [](CPreferencesDialog& dialog) {
            dialog.tabWidget()->setCurrentIndex(1);
            auto* page =
                qobject_cast<ConfigurationPageWidget*>(dialog.tabWidget()->currentWidget());
            ASSERT_TRUE(page);
            page->remarks()->list()->setCurrentRow(0);
            page->remarks()->removeButton()->click();
            dialog.okButton()->click();
        },
        &seen);
    action(window, "preferences")->trigger();
    ASSERT_TRUE(seen);
    EXPECT_FALSE(form.remarkItems().contains(QStringLiteral("Wick")));
    EXPECT_TRUE(form.remarkItems().contains(QStringLiteral("Tick")));
}
