/*
 * Drives the program's main window end to end on the ProgramTest fixture. Each test calls start(),
 * sometimes with saved game files, then works the window through its menus, actions, synthetic
 * mouse, key and drag events and direct calls. It checks what lands in the settings store, the
 * splitter sizes, the status panes, the recent-file list and the messages and questions recorded
 * by the scripted prompts. Several tests write or clear settings before start(), because start
 * reads them. Two helpers, heldKeys and expectEachKeyHeldOnce, gather every key binding of the
 * window and assert that no two bindings clash where both apply.
 */
#include "ui/app/HelpCommands.h"
#include "ui/app/MainWindow.h"
#include "ui/app/Splash.h"
#include "ui/app/SplitFrame.h"
#include "ui/app/StartUp.h"
#include "ui/app/TimerBars.h"
#include "ui/app/WindowTexts.h"
#include "ui/entry/ShotEntryForm.h"
#include "ui/entry/TALVMFCButton.h"
#include "ui/house/HouseView.h"
#include "ui/stats/QuickViewWindow.h"

#include "core/app/LanguageModule.h"
#include "core/app/PaneSizes.h"
#include "core/app/RecentFiles.h"
#include "core/base/ProgramFolder.h"
#include "core/base/SettingsKeys.h"
#include "core/base/Texts.h"
#include "core/base/UserFolders.h"
#include "core/files/Document.h"
#include "core/files/DocumentManager.h"

#include "support/ProgramTest.h"
#include "support/ScriptedPrompts.h"
#include "support/TestSettings.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QSplitter>
#include <QTest>
#include <QTimer>
#include <QToolBar>

using MainFrameTest = ProgramTest;

TEST_F(MainFrameTest, StartWizardDecidesWhatTheNewCommandAsksForAndWhichPathsItWrites)
{
    // The default games folder, and the backup folder derived from it as games plus "Backup" with
    // a trailing separator, are what start is expected to write when no usable path is stored.
    const QString games = UserFolders::gamesFolder();
    const QString backup = UserFolders::withTrailingSeparator(games + QStringLiteral("Backup"));
    const QString own = QStringLiteral("/srv/games/");
    // startWizard left empty means the setting is not written at all, and an empty path means
    // neither setup path is written. The remaining fields are what the window must request and
    // what the store must hold after start.
    struct Case
    {
        std::optional<int> startWizard;
        QString path;
        bool wizard, preferences;
        QString expectedPath, expectedBackup;
        int startWizardAfter;
    };
    // Row 0, an empty store, asks for the wizard, writes the default folders and sets StartWizard
    // to 1. Row 1, StartWizard 2 with a custom path, opens preferences, resets both paths to the
    // defaults and leaves StartWizard at 1. Row 2, StartWizard 0 with a custom path, asks nothing
    // and keeps the path for both. Row 3 writes the defaults but keeps StartWizard at 0.
    const Case cases[] = {
        {std::nullopt, {}, true, false, games, backup, 1}, // empty settings store
        {2, own, false, true, games, backup, 1},
        {0, own, false, false, own, own, 0},
        {0, {}, false, false, games, backup, 0},
    };
    for (const Case& c : cases) {
        // Each row must start from its own settings only, or the paths and flag written by start
        // in the previous row would carry over.
        QSettings().clear();
        if (c.startWizard)
            Settings::write(Key::Options::StartWizard, *c.startWizard);
        if (!c.path.isEmpty()) {
            Settings::write(Key::Setup::Path, c.path);
            Settings::write(Key::Setup::BackupPath, c.path);
        }
        const StartedProgram program = start();
        ASSERT_TRUE(program.window);
        // The row index comes from the pointer distance into the table and labels each failing
        // expectation.
        const int row = int(&c - cases);
        ASSERT_EQ(program.window->frames().size(), 1) << row;
        EXPECT_EQ(&program.window->frames()[0]->document(), program.document);
        // The single frame always shows the fresh document, whose game state is 1 in every row.
        EXPECT_EQ(program.document->game().GameState, 1);
        EXPECT_EQ(program.window->setupWizardRequested(), c.wizard) << row;
        EXPECT_EQ(program.window->preferencesRequested(), c.preferences) << row;
        EXPECT_EQ(Settings::read(Key::Setup::Path), c.expectedPath) << row;
        EXPECT_EQ(Settings::read(Key::Setup::BackupPath), c.expectedBackup) << row;
        EXPECT_EQ(Settings::read(Key::Options::StartWizard), c.startWizardAfter) << row;
    }
}

TEST_F(MainFrameTest, ASecondLookOfTheFamilyIsOnlyStoredWithItsMessage)
{
    // The program starts with look 32131 and background 1, and the palette's window colour
    // reflects that pair.
    Settings::write(Key::Options::ApplicationLook, 32131);
    Settings::write(Key::Options::ApplicationBackground, 1);
    const StartedProgram program = start();
    ASSERT_TRUE(program.window);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(195, 215, 246));

    // Switching to 32134 shows no message but changes the window colour.
    program.window->chooseLook(32134);
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(195, 221, 255));

    // Switching to 32136 stores the look together with exactly one message, and the window colour
    // stays as it was after 32134.
    program.window->chooseLook(32136);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0], Texts::get(5090));
    // This guards against the comparison above passing with two empty texts.
    EXPECT_FALSE(prompts.messages[0].isEmpty());
    EXPECT_EQ(Settings::read(Key::Options::ApplicationLook), 32136);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(195, 221, 255));

    // The plain looks have no look-styled buttons.
    program.window->chooseLook(32129);
    QMenu* view = program.window->menuOf(QStringLiteral("viewMenu"));
    // Finds the View menu action whose data is LookButtonsCommand, or returns null. The cast gives
    // both returns the same type so that the lambda's return type can be deduced.
    const auto lookButtons = [view] {
        for (QAction* action : view->actions()) {
            if (action->data().toInt() == MainWindow::LookButtonsCommand)
                return action;
        }
        return static_cast<QAction*>(nullptr);
    };
    // Emitting aboutToShow makes the window update the menu's enabled states as it would when the
    // menu opens.
    Q_EMIT view->aboutToShow();
    ASSERT_TRUE(lookButtons());
    EXPECT_FALSE(lookButtons()->isEnabled());
    program.window->chooseLook(32132);
    Q_EMIT view->aboutToShow();
    EXPECT_TRUE(lookButtons()->isEnabled());

    // The layout reset asks first (No keeps everything), then returns to 32131.
    prompts.answers = {false, true};
    program.window->resetLayout();
    EXPECT_EQ(Settings::read(Key::Options::ApplicationLook), 32132);
    program.window->resetLayout();
    // Both resets asked the same question, text 5097, once each.
    EXPECT_EQ(prompts.questions, QStringList(2, Texts::get(5097)));
    EXPECT_EQ(Settings::read(Key::Options::ApplicationLook), 32131);
    EXPECT_EQ(Settings::read(Key::Options::ApplicationLookButton), 0);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(195, 215, 246));
}

TEST_F(MainFrameTest, ReleasingADraggedBarStoresTheFormWidth)
{
    struct Case
    {
        int dragTo;
        int stored;
    };
    // The form's bar alone: the tagging column closed.
    Settings::write(Key::Options::ShowTagging, 0);
    // With the tagging column closed, a drag to 250 ends with the form at 340, while a drag to 460
    // is kept and stored as 460.
    for (const Case c : {Case{250, 340}, Case{460, 460}}) {
        const StartedProgram program = start();
        ASSERT_TRUE(program.window);
        program.window->resize(1200, 800);
        program.window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(program.window.get()));
        CSplitFrame* frame = program.window->activeFrame();
        ASSERT_TRUE(frame);
        // Lowering the form's minimum keeps the splitter from stopping the bar at the form's own
        // minimum before it reaches 250.
        frame->view().setMinimumWidth(120); // a form narrow enough for both drags
        QSplitter& splitter = frame->splitter();
        // Handle 1 sits between the form (index 0) and the closed tagging column (index 1), so it
        // is the form's bar.
        QSplitterHandle* bar = splitter.handle(1);

        QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(0, 20));
        // The target is given in the splitter's coordinates, made global, and then mapped back
        // into the bar's local coordinates for each event.
        const QPoint target = splitter.mapToGlobal(QPoint(c.dragTo, 20));
        // The move is built by hand so that it carries the held left button between the press and
        // the release.
        QMouseEvent move(QEvent::MouseMove, bar->mapFromGlobal(target), target, Qt::NoButton,
                         Qt::LeftButton, {});
        QApplication::sendEvent(bar, &move);
        QTest::mouseRelease(bar, Qt::LeftButton, {}, bar->mapFromGlobal(target));
        // Lets the release's handling, which stores the width, finish before the settings are
        // read.
        QCoreApplication::processEvents();

        EXPECT_EQ(Settings::read(Key::MRU::SplitterSize1), c.stored) << c.dragTo;
        EXPECT_EQ(splitter.sizes().value(0), c.stored) << c.dragTo;
        EXPECT_EQ(splitter.sizes().value(1), 0); // the tagging column stays closed
    }
}

TEST_F(MainFrameTest, AStoredFormWidthOutOfRangeLeavesFormAndHouseInTheWindow)
{
    // Negative, zero, huge and maximum int widths are each stored before a fresh start.
    for (const int stored : {-1, 0, 100000000, 2147483647}) {
        Settings::write(Key::MRU::SplitterSize1, stored);
        const StartedProgram program = start();
        ASSERT_TRUE(program.window);
        program.window->resize(1200, 800);
        program.window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(program.window.get()));
        CSplitFrame* frame = program.window->activeFrame();
        ASSERT_TRUE(frame);
        QSplitter& splitter = frame->splitter();
        // For each stored value and window size, the form keeps at least FormDefault and the house
        // at least HouseKept, and the two together never exceed the splitter's width.
        const auto expectBothShown = [&](const char* when) {
            const QList<int> sizes = splitter.sizes();
            EXPECT_GE(sizes.value(0), PaneSizes::FormDefault) << stored << when;
            EXPECT_GE(sizes.value(2), PaneSizes::HouseKept) << stored << when;
            EXPECT_LE(sizes.value(0) + sizes.value(2), splitter.width()) << stored << when;
            EXPECT_GE(frame->house().width(), PaneSizes::HouseKept) << stored << when;
        };
        expectBothShown("at start");
        // A non-positive stored width falls back to exactly FormDefault.
        if (stored <= 0) {
            EXPECT_EQ(splitter.sizes().value(0), PaneSizes::FormDefault);
        }
        // The window is resized narrower and then wider, and the layout is checked again after
        // each change.
        program.window->resize(900, 700);
        QCoreApplication::processEvents();
        expectBothShown("narrower");
        program.window->resize(1500, 800);
        QCoreApplication::processEvents();
        expectBothShown("wider");
        // Nothing was dragged: the stored value stays as it was.
        EXPECT_EQ(Settings::read(Key::MRU::SplitterSize1), stored);
    }
}

TEST_F(MainFrameTest, FittingThePanesGivesTheFormItsContentWidthEveryTime)
{
    // Started narrow, and wide as an earlier fit to the wide layout's width left
    // it; the tagging column closed, so that the wide form has its room.
    Settings::write(Key::Options::ShowTagging, 0);
    // 340 starts in the narrow layout. 885 is above 590 and starts in the wide layout, as the
    // check below expects.
    for (const int stored : {340, 885}) {
        Settings::write(Key::MRU::SplitterSize1, stored);
        const StartedProgram program = start();
        ASSERT_TRUE(program.window);
        program.window->resize(1200, 800);
        program.window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(program.window.get()));
        CSplitFrame* frame = program.window->activeFrame();
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->view().wideLayout(), stored > 590);
        QSplitter& splitter = frame->splitter();
        QAction* fit = program.window->commandAction(CSplitFrame::FitPanesCommand);
        ASSERT_TRUE(fit);

        // By the command and by a double click on the bar, also after the bar
        // was dragged into the wide layout: always the rule's width for the
        // form's content.
        for (int round = 0; round < 4; ++round) {
            if (round == 2) {
                // 950 for the form, 0 for the closed tagging column and 230 for the house.
                // storePaneWidths records them as a released drag would, which switches the form
                // to its wide layout.
                splitter.setSizes({950, 0, 230});
                frame->storePaneWidths();
                ASSERT_TRUE(frame->view().wideLayout());
            }
            if (round % 2 == 0)
                fit->trigger();
            else
                QTest::mouseDClick(splitter.handle(1), Qt::LeftButton, {}, QPoint(2, 20));
            QCoreApplication::processEvents();
            EXPECT_FALSE(frame->view().wideLayout()) << stored << " " << round;
            const int content = frame->view().minimumSizeHint().width();
            // The fit always ends in the narrow layout, with the width PaneSizes::fit gives for
            // the form's minimum content width. Here that width equals FormDefault, and it is also
            // what gets stored.
            EXPECT_EQ(splitter.sizes().value(0), PaneSizes::fit(content, false, 0).form)
                << stored << " " << round;
            // The form's controls fit in the narrow pane.
            EXPECT_EQ(splitter.sizes().value(0), PaneSizes::FormDefault) << stored << " " << round;
            EXPECT_EQ(Settings::read(Key::MRU::SplitterSize1), PaneSizes::FormDefault)
                << stored << " " << round;
        }
    }
}

TEST_F(MainFrameTest, ABarDraggedShortOfTheWideFormKeepsItsPlace)
{
    // Wide enough for the wide layout by the width rule, too narrow for its
    // controls: the form stays where the bar was put, in its narrow layout,
    // instead of pushing the bar out and squeezing the house. The tagging
    // column closed.
    Settings::write(Key::Options::ShowTagging, 0);
    const StartedProgram program = start();
    ASSERT_TRUE(program.window);
    program.window->resize(1200, 800);
    program.window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(program.window.get()));
    CSplitFrame* frame = program.window->activeFrame();
    ASSERT_TRUE(frame);
    QSplitter& splitter = frame->splitter();
    // The tagging column is closed, so the form and house widths alone make up the width to share.
    const int total = splitter.sizes().value(0) + splitter.sizes().value(2);
    // FormWideFrom and 700 are each wide enough for the wide layout by the width rule. After
    // storing, both panes must stay exactly where they were put, and the form's minimum must fit
    // inside its pane.
    for (const int dragged : {PaneSizes::FormWideFrom, 700}) {
        splitter.setSizes({dragged, 0, total - dragged});
        frame->storePaneWidths();
        QCoreApplication::processEvents();
        EXPECT_EQ(splitter.sizes().value(0), dragged);
        EXPECT_EQ(splitter.sizes().value(2), total - dragged);
        EXPECT_LE(frame->view().minimumSizeHint().width(), dragged);
    }
}

// Every key that some enabled action or shortcut of the main window holds, with
// where it applies: nullptr for the whole application, else the widget whose
// window (or whose children) it covers.
struct HeldKey
{
    // One key sequence. An action or shortcut with several keys yields one entry per key.
    QKeySequence key;
    // The action's text or the shortcut's object name, used only to name the clashing holders in a
    // failure.
    QString holder;
    // Null means the key applies application-wide; otherwise it is the widget whose area the key
    // covers.
    const QWidget* scope;
};

QList<HeldKey> heldKeys(MainWindow& window)
{
    QList<HeldKey> held;
    // Application shortcuts get a null scope. Window shortcuts, holders without a widget parent
    // and actions in menus get the main window. Any other context gets the parent widget.
    const auto scopeOf = [&window](Qt::ShortcutContext context, QObject* parent) -> const QWidget* {
        if (context == Qt::ApplicationShortcut)
            return nullptr;
        auto* widget = qobject_cast<QWidget*>(parent);
        // A menu's actions apply in the window that shows the menu.
        if (context == Qt::WindowShortcut || !widget || qobject_cast<QMenu*>(widget))
            return &window;
        return widget;
    };
    for (QAction* action : window.findChildren<QAction*>()) {
        // Only enabled, visible actions are counted as holding keys.
        if (!action->isEnabled() || !action->isVisible())
            continue;
        for (const QKeySequence& key : action->shortcuts())
            held.append(
                {key, action->text(), scopeOf(action->shortcutContext(), action->parent())});
    }
    // Separate QShortcut objects are collected the same way, by their own enabled state and
    // context.
    for (QShortcut* shortcut : window.findChildren<QShortcut*>()) {
        if (!shortcut->isEnabled())
            continue;
        for (const QKeySequence& key : shortcut->keys())
            held.append(
                {key, shortcut->objectName(), scopeOf(shortcut->context(), shortcut->parent())});
    }
    return held;
}

// No key is held by two actions or shortcuts where both apply (Qt would then
// call it ambiguous and do neither), with the menus filled as they are when
// they open (recent games, windows).
void expectEachKeyHeldOnce(MainWindow& window)
{
    // Opening every menu fills the ones built on demand, such as recent games and windows, so that
    // their actions are counted too.
    for (QMenu* menu : window.menuBar()->findChildren<QMenu*>())
        Q_EMIT menu->aboutToShow();
    // Brings each action's enabled state up to date before the keys are gathered.
    window.updateCommands();
    const QList<HeldKey> held = heldKeys(window);
    // An empty list would let the check below pass without testing anything.
    EXPECT_FALSE(held.isEmpty());
    // A null scope is application-wide and overlaps every other scope. Otherwise two scopes
    // overlap when they are the same widget or one contains the other.
    const auto overlap = [](const QWidget* a, const QWidget* b) {
        return !a || !b || a == b || a->isAncestorOf(b) || b->isAncestorOf(a);
    };
    // Each unordered pair is compared once, and every clash is reported rather than only the
    // first.
    for (qsizetype i = 0; i < held.size(); ++i) {
        for (qsizetype j = i + 1; j < held.size(); ++j) {
            if (held[i].key == held[j].key && overlap(held[i].scope, held[j].scope)) {
                ADD_FAILURE() << held[i].key.toString().toStdString() << " is held by "
                              << held[i].holder.toStdString() << " and by "
                              << held[j].holder.toStdString();
            }
        }
    }
}

TEST_F(MainFrameTest, EveryShortcutBelongsToOneActionAndCloseClosesTheGame)
{
    // Two saved games give two frames, so Close is checked more than once.
    const StartedProgram program =
        start({savedGame(QStringLiteral("first.cus")), savedGame(QStringLiteral("second.cus"))});
    ASSERT_TRUE(program.window);
    ASSERT_EQ(program.window->frames().size(), 2);
    program.window->show();
    program.window->activateWindow();
    // The window must be active for its window-scoped shortcuts to fire.
    ASSERT_TRUE(QTest::qWaitForWindowActive(program.window.get()));
    expectEachKeyHeldOnce(*program.window);

    // Each binding of Close closes the active game, from wherever the focus is in it.
    for (const QKeySequence& close : QKeySequence::keyBindings(QKeySequence::Close)) {
        CSplitFrame* frame = program.window->activeFrame();
        ASSERT_TRUE(frame);
        const qsizetype before = program.window->frames().size();
        QWidget* ok = frame->view().control<QWidget>(EntryId::Ok);
        ASSERT_TRUE(ok);
        ok->setFocus();
        QTest::keySequence(ok, close);
        QCoreApplication::processEvents();
        EXPECT_EQ(program.window->frames().size(), before - 1) << close.toString().toStdString();
        // Once no frame is left there is no active frame for the next binding, so the loop stops.
        if (program.window->frames().isEmpty())
            break;
    }
}

TEST_F(MainFrameTest, CommandLineFilesOpenInTheirOwnWindowsAndABadOneOnlyShowsItsMessage)
{
    const QString first = savedGame(QStringLiteral("first.cus"));
    const QString second = savedGame(QStringLiteral("second.cus"));
    // A file with a game's extension but no game content.
    const QString bad = folder.filePath(QStringLiteral("bad.cus"));
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a game");
    file.close();

    // The bad file sits between the two good ones, so opening it must neither stop the second file
    // from opening nor add a window.
    const StartedProgram program = start({first, bad, second});
    ASSERT_TRUE(program.window);
    // The untouched new game gave way to the first file.
    const QList<CSplitFrame*> frames = program.window->frames();
    // The untouched new game was replaced by the first file, so only the two good files have
    // frames.
    ASSERT_EQ(frames.size(), 2);
    EXPECT_EQ(frames[0]->document().path(), first);
    EXPECT_EQ(frames[1]->document().path(), second);
    EXPECT_EQ(program.window->workspace()->subWindowList()[0]->windowTitle(),
              QStringLiteral("first.cus"));
    // The bad file produced exactly one message and no document.
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_FALSE(prompts.messages[0].isEmpty());
    EXPECT_EQ(program.documents->documents().size(), 2u);
    // The recent list is newest first and holds only the two files that opened.
    EXPECT_EQ(RecentFiles::list(),
              (QStringList{QDir::toNativeSeparators(second), QDir::toNativeSeparators(first)}));

    // The recent games, newest first; choosing one that is open shows its window.
    Q_EMIT program.window->menuOf(QStringLiteral("fileMenu"))->aboutToShow();
    QMenu* recent = program.window->menuOf(QStringLiteral("recentMenu"));
    ASSERT_TRUE(recent);
    ASSERT_EQ(recent->actions().size(), 2);
    EXPECT_TRUE(recent->isEnabled());
    // Entry 1 is the older file, the first one. Choosing it activates its open frame instead of
    // opening a second copy.
    EXPECT_EQ(recent->actions()[1]->data().toString(), QDir::toNativeSeparators(first));
    recent->actions()[1]->trigger();
    EXPECT_EQ(program.window->frames().size(), 2);
    EXPECT_EQ(program.window->activeFrame(), frames[0]);
}

TEST_F(MainFrameTest, EverySavedPathJoinsTheRecentGamesWhoeverSavedIt)
{
    const StartedProgram program = start();
    ASSERT_TRUE(program.window);
    CTALVStatsDoc& doc = *program.document;
    const auto native = [this](const char* name) {
        return QDir::toNativeSeparators(folder.filePath(QLatin1String(name)));
    };

    // The first automatic save (after a set-up page or a recorded stone) asks for the path.
    prompts.savePaths = {folder.filePath(QStringLiteral("auto.cus"))};
    doc.SetModifiedFlag();
    // The document is marked modified first, so the automatic save has something to write.
    doc.DoAutoSave(prompts);
    EXPECT_EQ(RecentFiles::list(), QStringList{native("auto.cus")});

    // Save As from the menu, then Save of the file that exists.
    prompts.savePaths = {folder.filePath(QStringLiteral("other.cus"))};
    EXPECT_TRUE(program.window->saveActiveAs());
    EXPECT_EQ(RecentFiles::list(), (QStringList{native("other.cus"), native("auto.cus")}));
    // Saving to auto.cus again moves it back to the front of the list without duplicating it.
    ASSERT_TRUE(doc.SaveAs(folder.filePath(QStringLiteral("auto.cus")), prompts));
    EXPECT_EQ(RecentFiles::list(), (QStringList{native("auto.cus"), native("other.cus")}));
    doc.SetModifiedFlag();
    EXPECT_TRUE(program.window->saveActive());
    EXPECT_EQ(RecentFiles::list().value(0), native("auto.cus"));

    // A save that fails adds nothing.
    const QString unwritable = folder.filePath(QStringLiteral("missing/game.cus"));
    EXPECT_FALSE(doc.SaveAs(unwritable, prompts));
    EXPECT_EQ(RecentFiles::list(), (QStringList{native("auto.cus"), native("other.cus")}));

    // The list shows in File › Recent games.
    Q_EMIT program.window->menuOf(QStringLiteral("fileMenu"))->aboutToShow();
    QMenu* recent = program.window->menuOf(QStringLiteral("recentMenu"));
    ASSERT_TRUE(recent);
    ASSERT_EQ(recent->actions().size(), 2);
    // With newest first, entry 1 is other.cus.
    EXPECT_EQ(recent->actions()[1]->data().toString(), native("other.cus"));
}

TEST_F(MainFrameTest, DroppedGameFilesOpenAndOtherFilesAreRefused)
{
    const QString game = savedGame(QStringLiteral("dropped.cub"));
    const QString text = folder.filePath(QStringLiteral("notes.txt"));
    const StartedProgram program = start();
    ASSERT_TRUE(program.window);

    QMimeData notGames;
    notGames.setUrls({QUrl::fromLocalFile(text)});
    // A drag holding only a text file is refused on entry.
    QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &notGames, Qt::LeftButton, {});
    QApplication::sendEvent(program.window.get(), &refused);
    EXPECT_FALSE(refused.isAccepted());

    QMimeData files;
    // A drag that mixes a text file with a game file is accepted, because it holds at least one
    // game.
    files.setUrls({QUrl::fromLocalFile(text), QUrl::fromLocalFile(game)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &files, Qt::LeftButton, {});
    QApplication::sendEvent(program.window.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &files, Qt::LeftButton, {});
    QApplication::sendEvent(program.window.get(), &drop);
    QCoreApplication::processEvents();
    // Only the game opens. It ends as the single frame, and the text file is skipped without any
    // message.
    ASSERT_EQ(program.window->frames().size(), 1);
    EXPECT_EQ(program.window->activeFrame()->document().path(), game);
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(MainFrameTest, StatusPanesFollowTheActiveGame)
{
    const QString path = savedGame(QStringLiteral("game.cus"));
    const StartedProgram program = start({path});
    ASSERT_TRUE(program.window);
    program.window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(program.window.get()));
    CSplitFrame* opened = program.window->activeFrame();
    ASSERT_TRUE(opened);
    // A new game becomes the active frame beside the opened file.
    program.window->newGame();
    CSplitFrame* fresh = program.window->activeFrame();
    ASSERT_NE(fresh, opened);

    // The state name and status pane 2 come from whichever frame is active, and change when the
    // opened game is activated.
    EXPECT_EQ(program.window->stateName(), Texts::get(1));
    EXPECT_EQ(program.window->statusPane(2), fresh->document().StatusText);
    program.window->activate(opened);
    EXPECT_EQ(program.window->stateName(), Texts::get(5));
    EXPECT_EQ(program.window->statusPane(2), opened->document().StatusText);
    EXPECT_TRUE(program.window->statusPane(3).endsWith(QStringLiteral("game.cus")));

    // The game window's title follows the document's modified state.
    opened->document().SetModifiedFlag(true);
    EXPECT_EQ(program.window->workspace()->activeSubWindow()->windowTitle(),
              QStringLiteral("game.cus *"));
    // Closing a game window asks the document's question first.
    prompts.threeWayAnswers = {Prompts::Answer::Cancel, Prompts::Answer::No};
    program.window->workspace()->activeSubWindow()->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(program.window->frames().size(), 2);
    program.window->workspace()->activeSubWindow()->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(program.window->frames().size(), 1);
    // The last frame closes directly through closeActive, and with no game left all three panes
    // are cleared.
    EXPECT_TRUE(program.window->closeActive());
    EXPECT_TRUE(program.window->frames().isEmpty());
    for (int pane : {1, 2, 3})
        EXPECT_TRUE(program.window->statusPane(pane).isEmpty()) << pane;
}

TEST_F(MainFrameTest, ClosingTheMainWindowKeepsEverythingWhenAGameIsKept)
{
    const StartedProgram program = start();
    ASSERT_TRUE(program.window);
    program.window->show();
    program.document->SetModifiedFlag(true);
    // Cancel on the modified game refuses the window's close and keeps the frame. No lets the
    // window close and releases every document.
    prompts.threeWayAnswers = {Prompts::Answer::Cancel};
    EXPECT_FALSE(program.window->close());
    EXPECT_EQ(program.window->frames().size(), 1);
    prompts.threeWayAnswers = {Prompts::Answer::No};
    EXPECT_TRUE(program.window->close());
    EXPECT_TRUE(program.documents->documents().empty());
}

TEST_F(MainFrameTest, MenuCommandsFollowTheFormsCommandStates)
{
    const StartedProgram program = start();
    ASSERT_TRUE(program.window);
    CSplitFrame* frame = program.window->activeFrame();
    ASSERT_TRUE(frame);
    ShotEntryController& controller = frame->view().controller();
    // The commands are checked in two game states, 1 and 6.
    for (const int state : {1, 6}) {
        program.document->game().GameState = state;
        // Opening each menu updates its actions from the active form's command states.
        for (const char* name : {"editMenu", "gameMenu", "timingMenu", "viewMenu"}) {
            QMenu* menu = program.window->menuOf(QLatin1String(name));
            ASSERT_TRUE(menu) << name;
            Q_EMIT menu->aboutToShow();
        }
        for (const int id :
             {EntryCommand::GotoEnd, EntryCommand::FinishGame, EntryCommand::LateTeam,
              EntryCommand::ShowGuidelines, EntryCommand::QuickStatistics, EntryCommand::Lineup,
              EntryCommand::TimerModeUsed, EntryCommand::StopwatchReset}) {
            QAction* action = program.window->commandAction(id);
            ASSERT_TRUE(action) << id;
            // Each action mirrors the controller: it is visible when the command is known, enabled
            // when it is known and enabled, and checked as reported when it is checkable.
            const CommandState expected = controller.UpdateCommand(id);
            EXPECT_EQ(action->isVisible(), expected.known) << id;
            EXPECT_EQ(action->isEnabled(), expected.known && expected.enabled) << id;
            if (action->isCheckable()) {
                EXPECT_EQ(action->isChecked(), expected.checked) << id;
            }
        }
        // Going to an end needs a game in progress.
        EXPECT_EQ(program.window->commandAction(EntryCommand::GotoEnd)->isEnabled(), state == 6);
    }

    // A triggered action runs the command on the active form.
    const bool guidelines = program.document->ShowGuidelines != 0;
    program.window->commandAction(EntryCommand::ShowGuidelines)->trigger();
    EXPECT_EQ(program.document->ShowGuidelines != 0, !guidelines);

    // Quick statistics open in a window of the game and close with the command.
    program.document->game().GameState = 5;
    program.window->commandAction(EntryCommand::QuickStatistics)->trigger();
    ASSERT_TRUE(frame->quickView());
    EXPECT_TRUE(frame->quickView()->isVisible());
    program.window->commandAction(EntryCommand::QuickStatistics)->trigger();
    EXPECT_FALSE(frame->quickView()->isVisible());
}

TEST_F(MainFrameTest, SplashAppearsOnceAndTheFirstKeyOnlyClosesIt)
{
    // Both the double-dash and the single-dash nosplash switch turn the splash off. A file
    // argument alone keeps it on.
    EXPECT_FALSE(CSplash::wantedBy({QStringLiteral("talvstats"), QStringLiteral("--nosplash")}));
    EXPECT_FALSE(CSplash::wantedBy({QStringLiteral("talvstats"), QStringLiteral("-nosplash")}));
    EXPECT_TRUE(CSplash::wantedBy({QStringLiteral("talvstats"), QStringLiteral("game.cus")}));
    // The switch is taken out of the options, and the remaining file argument becomes the list of
    // files to open.
    const StartOptions options = StartOptions::fromCommandLine(
        {QStringLiteral("talvstats"), QStringLiteral("-nosplash"), QStringLiteral("a.cus")});
    EXPECT_FALSE(options.splash);
    EXPECT_EQ(options.files, QStringList{QStringLiteral("a.cus")});

    QWidget target;
    int keys = 0;
    // Counts the key presses that reach the target. It returns false so that every event still
    // goes on to the widget.
    struct Counter : QObject
    {
        int* keys;
        explicit Counter(int* k) : keys(k) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::KeyPress)
                ++*keys;
            return false;
        }
    } counter(&keys);
    target.installEventFilter(&counter);
    target.show();

    CSplash* splash = CSplash::showOnce();
    // A second showOnce returns the same splash instead of showing another.
    EXPECT_EQ(CSplash::showOnce(), splash);
    // The splash takes the first key itself, so the target sees nothing.
    QTest::keyClick(&target, Qt::Key_A);
    EXPECT_EQ(keys, 0); // swallowed
    // Delivers the splash's pending deletion, so that no current splash remains.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(CSplash::current());
    // With the splash gone, the next key reaches the target.
    QTest::keyClick(&target, Qt::Key_A);
    EXPECT_EQ(keys, 1);
}

// Receives the addresses the program hands to the desktop.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    // Every address handed to the handler, in order.
    QList<QUrl> urls;
    // QDesktopServices calls the handler by its method name through the meta-object system, so the
    // method must be invocable.
    Q_INVOKABLE void open(const QUrl& url) { urls.append(url); }
};

TEST_F(MainFrameTest, HelpCommandsOpenTheirAddressesOrNameThemInAMessage)
{
    // Without a browser the update address itself is the message.
    EXPECT_FALSE(HelpCommands::checkForUpdates(prompts));
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0], QStringLiteral("https://www.havrik-coach.example/TALVStats/"
                                                  "checkupdate.aspx?version=6400"));

    UrlCatcher catcher;
    // The catcher now receives https addresses, so the command succeeds and shows no second
    // message.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    EXPECT_TRUE(HelpCommands::checkForUpdates(prompts));
    // Removes the handler again so that it does not outlive the local catcher.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    ASSERT_EQ(catcher.urls.size(), 1);
    // The address the catcher received is the same one the earlier message named.
    EXPECT_EQ(catcher.urls[0].toString(), prompts.messages[0]);
    EXPECT_EQ(prompts.messages.size(), 1);

    // A program folder without the guide: the message names where it was looked for.
    QTemporaryDir empty;
    // Points the program folder at an empty temporary directory, so the guide cannot be found
    // there.
    ProgramFolder::setOverride(empty.path());
    EXPECT_FALSE(HelpCommands::openUserGuide(prompts));
    ASSERT_EQ(prompts.messages.size(), 2);
    // The message names the guide's file name.
    EXPECT_TRUE(prompts.messages[1].contains(QStringLiteral("user-guide.html")));
}

#include "MainFrameTest.moc"

// The user changes the language while a shot is half entered: the open main
// window, its bars, its status bar and the form of every game speak the new
// language at once, windows opened afterwards too, and nothing the user did is
// lost: the task, the typed remark, the toolbars' places, the keys.
TEST_F(MainFrameTest, ALanguageSwitchRenewsTheOpenWindowAndKeepsTheHalfMadeEntry)
{
    // The destructor restores English and unloads the window texts when the test ends, even when
    // an ASSERT returns early.
    struct EnglishAfterwards
    {
        ~EnglishAfterwards()
        {
            LanguageModule::load(QStringLiteral("ENG"));
            WindowTexts::unload();
        }
    } englishAfterwards;
    const StartedProgram program =
        start({savedGame(QStringLiteral("first.cus")), savedGame(QStringLiteral("second.cus"))});
    ASSERT_TRUE(program.window);
    MainWindow& window = *program.window;
    ASSERT_EQ(window.frames().size(), 2);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    CSplitFrame* frame = window.activeFrame();
    ASSERT_TRUE(frame);
    CTALVStatsView& form = frame->view();
    // Task 2 is chosen and a remark is typed but not confirmed, which makes the half-made entry
    // that the language switch must keep.
    QTest::mouseClick(form.control<CTALVMFCButton>(EntryId::TaskButtons[2]), Qt::LeftButton);
    auto* remark = form.control<QComboBox>(EntryId::Remark);
    ASSERT_TRUE(remark && remark->lineEdit());
    QTest::keyClicks(remark->lineEdit(), QStringLiteral("half typed"));
    ASSERT_EQ(form.controller().state().task, 2);
    ASSERT_EQ(form.controller().state().remark, QStringLiteral("half typed"));
    // The toolbars' placement before the switch, compared after every round.
    const QByteArray layout = window.saveState();
    // Counts the document's saves, used to check that the Save key still works.
    QSignalSpy saved(&frame->document(), &CTALVStatsDoc::saved);

    struct Case
    {
        const char *code, *file, *edit, *game, *configuration, *gotoEnd, *newGame, *previous, *next,
            *returnButton, *through, *ready, *stopClocks, *statsClose, *houseSave, *windowRestore;
    };
    // German comes first and English second, so the last round also returns the window to English.
    const Case cases[] = {
        {"GER", "&Datei", "&Bearbeiten", "&Spiel", "&Konfiguration", "Zu End &springen…",
         "&Neues Spiel", "Zurück", "Weiter", "Verwerfen", "durch", "Bereit", "Beide Uhren stoppen",
         "S&chliessen", "Bild speichern…", "Wieder&herstellen"},
        {"ENG", "&File", "&Edit", "&Game", "&Configuration", "&Go to end…", "&New game", "Previous",
         "Next", "Return", "through", "Ready", "Stop both clocks", "&Close", "Save image…",
         "&Restore"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const QString code = QString::fromLatin1(c.code);
        // The main window and forms are expected to follow the new language by themselves. A few
        // rounds of event processing let their queued renewals run.
        ASSERT_EQ(LanguageModule::load(code), LanguageModule::Outcome::Loaded);
        WindowTexts::load(code);
        for (int round = 0; round < 4; ++round)
            QCoreApplication::processEvents();

        const QList<QAction*> menus = window.menuBar()->actions();
        ASSERT_GE(menus.size(), 4);
        EXPECT_EQ(menus[0]->text(), QString::fromUtf8(c.file));
        EXPECT_EQ(menus[1]->text(), QString::fromUtf8(c.edit));
        EXPECT_EQ(menus[2]->text(), QString::fromUtf8(c.game));
        EXPECT_EQ(window.menuOf(QStringLiteral("configurationMenu"))->title(),
                  QString::fromUtf8(c.configuration));
        ASSERT_TRUE(window.commandAction(EntryCommand::GotoEnd));
        EXPECT_EQ(window.commandAction(EntryCommand::GotoEnd)->text(),
                  QString::fromUtf8(c.gotoEnd));
        EXPECT_TRUE(window.menuOf(QStringLiteral("editMenu"))
                        ->actions()
                        .contains(window.commandAction(EntryCommand::GotoEnd)));
        QToolBar* standard = window.standardBar();
        // The standard bar keeps its three actions, and new and save stay at the ends by object
        // name.
        ASSERT_EQ(standard->actions().size(), 3);
        EXPECT_EQ(standard->actions()[0]->objectName(), QStringLiteral("fileNew"));
        EXPECT_EQ(standard->actions()[0]->text(), QString::fromUtf8(c.newGame));
        EXPECT_EQ(standard->actions()[2]->objectName(), QStringLiteral("fileSave"));
        EXPECT_EQ(standard->windowTitle(), Texts::get(5113));
        EXPECT_EQ(window.timerBars().gameTimerBar()->windowTitle(), Texts::get(5115));
        EXPECT_EQ(window.timerBars().commandActions()[0]->text(), QString::fromUtf8(c.stopClocks));
        EXPECT_EQ(window.saveState(), layout);
        EXPECT_EQ(window.statusPane(0), QString::fromUtf8(c.ready));
        EXPECT_EQ(window.statusPane(1), Texts::get(5));
        // Status pane 2 is text 5025 filled with 1.
        EXPECT_EQ(window.statusPane(2), Texts::get(5025).arg(1));

        for (CSplitFrame* each : window.frames()) {
            CTALVStatsView& view = each->view();
            EXPECT_EQ(view.control<QPushButton>(EntryId::Previous)->text(),
                      QString::fromUtf8(c.previous));
            EXPECT_EQ(view.control<QPushButton>(EntryId::Next)->text(), QString::fromUtf8(c.next));
            EXPECT_EQ(view.control<QPushButton>(EntryId::Return)->text(),
                      QString::fromUtf8(c.returnButton));
            // Item 11 of each form's task list is compared in the new language.
            EXPECT_EQ(view.control<QComboBox>(EntryId::TaskList)->itemText(11),
                      QString::fromUtf8(c.through));
            // Each form's frame sits in an MDI subwindow, whose system menu must be renewed too.
            const auto* subWindow = qobject_cast<QMdiSubWindow*>(each->parentWidget());
            ASSERT_TRUE(subWindow && subWindow->systemMenu());
            EXPECT_EQ(subWindow->systemMenu()->actions().value(0)->text(),
                      QString::fromUtf8(c.windowRestore));
        }
        // The half-made entry is still there, and the save key still saves.
        EXPECT_EQ(form.control<QComboBox>(EntryId::TaskList)->currentIndex(), 2);
        EXPECT_TRUE(form.control<CTALVMFCButton>(EntryId::TaskButtons[2])->isChecked());
        EXPECT_EQ(remark->currentText(), QStringLiteral("half typed"));
        EXPECT_EQ(form.controller().state().remark, QStringLiteral("half typed"));
        // The save count before the key press, because earlier rounds already saved.
        const qsizetype saves = saved.size();
        // Windows opened in the previous round may have taken activation, and window shortcuts
        // only fire in the active window.
        window.activateWindow(); // after the windows of the last round
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QWidget* ok = form.control<QWidget>(EntryId::Ok);
        ok->setFocus();
        QTest::keySequence(ok, QKeySequence::Save);
        EXPECT_EQ(saved.size(), saves + 1);
        EXPECT_EQ(remark->currentText(), QStringLiteral("half typed"));
        // The renewed actions must still hold each key only once.
        expectEachKeyHeldOnce(window);

        // Windows opened now: the statistics report and the house view's menu.
        QString closeText;
        // Runs inside the statistics dialog's modal loop. It reads the close button's text and
        // closes the dialog, so that trigger below can return.
        QTimer::singleShot(0, [&closeText] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog)
                return;
            if (auto* close = dialog->findChild<QPushButton*>(QStringLiteral("close")))
                closeText = close->text();
            dialog->close();
        });
        window.commandAction(EntryCommand::Statistics)->trigger();
        EXPECT_EQ(closeText, QString::fromUtf8(c.statsClose));
        QStringList houseItems;
        // In the same way, reads the house view's popup menu and closes it while the menu's own
        // loop runs.
        QTimer::singleShot(0, [&houseItems] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (const QAction* action : menu->actions())
                    houseItems.append(action->text());
                menu->close();
            }
        });
        // A mouse context-menu event at the middle of the house view opens its menu.
        const QPoint at(frame->house().width() / 2, frame->house().height() / 2);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, frame->house().mapToGlobal(at));
        QApplication::sendEvent(&frame->house(), &event);
        EXPECT_TRUE(houseItems.contains(QString::fromUtf8(c.houseSave)))
            << qPrintable(houseItems.join(QStringLiteral(", ")));
    }
}

// A menu the user has open is not pulled away under the mouse: the menus are
// built again in the new language once it has closed.
TEST_F(MainFrameTest, AnOpenMenuIsRenewedOnceItHasClosed)
{
    struct EnglishAfterwards
    {
        ~EnglishAfterwards()
        {
            LanguageModule::load(QStringLiteral("ENG"));
            WindowTexts::unload();
        }
    } englishAfterwards;
    const StartedProgram program = start();
    ASSERT_TRUE(program.window);
    MainWindow& window = *program.window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QMenu* file = window.menuOf(QStringLiteral("fileMenu"));
    // The File menu is open as the active popup when the language changes.
    file->popup(window.mapToGlobal(QPoint(10, 30)));
    ASSERT_EQ(QApplication::activePopupWidget(), file);

    ASSERT_EQ(LanguageModule::load(QStringLiteral("GER")), LanguageModule::Outcome::Loaded);
    WindowTexts::load(QStringLiteral("GER"));
    for (int round = 0; round < 4; ++round)
        QCoreApplication::processEvents();
    // While it stays open, the menu is the same object and keeps its English title.
    EXPECT_EQ(window.menuOf(QStringLiteral("fileMenu")), file);
    EXPECT_TRUE(file->isVisible());
    EXPECT_EQ(window.menuBar()->actions().value(0)->text(), QStringLiteral("&File"));

    file->close();
    // Once the menu has closed, the bar is rebuilt in German. qWaitFor polls until that has
    // happened.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return window.menuBar()->actions().value(0)->text() == QStringLiteral("&Datei"); }));
    // The rebuilt File menu is a new object, not the one that was open.
    EXPECT_NE(window.menuOf(QStringLiteral("fileMenu")), file);
}
