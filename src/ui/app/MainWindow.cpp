/*
 * Builds and runs the application's main window: a multiple-document workspace with one
 * CSplitFrame per open document, the File, entry, View, Window and Help menus, the standard and
 * timer toolbars, and a status bar. The document manager's documentAdded and documentClosing
 * signals create and delete the game windows, and windows_ maps each document to its subwindow.
 * Commands are QActions kept in commands_ by id: runCommand sends an id to the active frame's
 * controller, and updateCommands asks that controller for each action's visibility, enabled and
 * checked state whenever a menu opens or the active game changes. A language change retires the
 * menus and file commands and builds them again, keeping the timer bars' buttons.
 */
#include "MainWindow.h"

#include "AboutDialog.h"
#include "CommandMenus.h"
#include "HelpCommands.h"
#include "LookStyle.h"
#include "PreferencesCommand.h"
#include "SplitFrame.h"
#include "TimerBars.h"
#include "WindowTexts.h"

#include "ui/base/MnemonicText.h"
#include "ui/config/ConfigMenu.h"
#include "ui/entry/ShotEntryForm.h"
#include "ui/stats/AgreementDialog.h"
#include "ui/stats/ShotDataDialog.h"

#include "core/app/RecentFiles.h"
#include "core/app/StartCommands.h"
#include "core/base/Prompts.h"
#include "core/base/SettingsKeys.h"
#include "core/base/Texts.h"
#include "core/config/ApplicationConfig.h"
#include "core/files/Document.h"
#include "core/files/DocumentManager.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

#include <algorithm>

namespace {

// The layout is stored as base64 text under this section, with one key for the toolbar state and
// one for the geometry.
const QString kLayoutSection = QStringLiteral("Workspace");
const QString kStateKey = QStringLiteral("WindowState");
const QString kGeometryKey = QStringLiteral("WindowGeometry");

// The suffix is compared in lower case, so "GAME.CUS" counts as well; used to filter dragged
// files.
bool isGameFile(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("cus") || suffix == QLatin1String("cub") ||
           suffix == QLatin1String("cis");
}

QString openFilter()
{
    // A label from Texts, replaced by a translated default when that text is empty.
    QString name = Texts::get(104);
    if (name.isEmpty())
        name = QObject::tr("Games");
    // The game pattern comes first, so the dialog shows games by default; the second filter shows
    // every file.
    return name + QStringLiteral(" (*.cus *.cub *.cis);;") + QObject::tr("All files (*)");
}

QString samePathKey(const QString& path)
{
    // A lexical key: relative and absolute spellings, or paths with "." and "..", compare equal,
    // so openFile finds a game that is already open.
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

MainWindow::MainWindow(CDocumentManager& documents, Prompts& prompts, QWidget* parent)
    : QMainWindow(parent), documents_(documents), prompts_(prompts)
{
    setWindowTitle(QStringLiteral("HAVRIK Coach Tool"));
    setObjectName(QStringLiteral("MainWindow"));
    setAcceptDrops(true);
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowNestedDocks |
                   QMainWindow::AllowTabbedDocks);

    // The look stored last time, before any window is drawn.
    applyLook(Settings::read(Key::Options::ApplicationLook));
    // The session is told which look is in force, so that the look menu's check and the
    // look-styled buttons follow it.
    looks_.applied(Settings::read(Key::Options::ApplicationLook));

    // The workspace exists before the bars and menus, whose Window menu and game windows refer to
    // it.
    workspace_ = new QMdiArea(this);
    workspace_->setObjectName(QStringLiteral("workspace"));
    workspace_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    workspace_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(workspace_);
    connect(workspace_, &QMdiArea::subWindowActivated, this, &MainWindow::activeFrameChanged);

    // Order matters: buildActions creates the file actions that buildToolBars (through
    // fillStandardBar) and buildMenus find by object name, and buildToolBars creates standardBar_
    // and timerBars_, which buildMenus uses.
    buildStatusBar();
    buildActions();
    buildToolBars();
    buildMenus();
    resize(1180, 760);
    // The layout as built, before any stored layout is applied, is kept so that resetLayout can
    // return to it.
    defaultLayout_ = saveState();
    restoreLayout();

    connect(&documents_, &CDocumentManager::documentAdded, this, &MainWindow::addFrame);
    connect(&documents_, &CDocumentManager::documentClosing, this, &MainWindow::removeFrame);
    // Documents opened before this window existed get their frames here; later ones arrive through
    // documentAdded.
    for (const auto& doc : documents_.documents())
        addFrame(doc.get());
    // Sets the status panes, the timer bars and the command states even when no game is open.
    activeFrameChanged();
}

MainWindow::~MainWindow()
{
    // Otherwise deleting the subwindows would send subWindowActivated into activeFrameChanged
    // while this window is being torn down.
    disconnect(workspace_, nullptr, this, nullptr);
    // The game windows go before the documents they show.
    for (auto& [doc, window] : windows_)
        delete window;
    windows_.clear();
}

// --- building -------------------------------------------------------------------------------

void MainWindow::buildStatusBar()
{
    // Only the pane at index 3, the file path, gets a stretch, so it takes the room the others
    // leave.
    for (std::size_t i = 0; i < panes_.size(); ++i) {
        panes_[i] = new QLabel(this);
        panes_[i]->setObjectName(QStringLiteral("statusPane%1").arg(i));
        panes_[i]->setContentsMargins(4, 0, 4, 0);
        statusBar()->addWidget(panes_[i], i == 3 ? 1 : 0);
    }
    // stateLabel_ is the same label as pane 1, so showStateName and refreshStatus write to one
    // place.
    stateLabel_ = panes_[1];
    stateLabel_->setObjectName(QStringLiteral("stateName"));
    panes_[2]->setObjectName(QStringLiteral("statusText"));
    panes_[3]->setObjectName(QStringLiteral("filePath"));
    panes_[3]->setTextInteractionFlags(Qt::TextSelectableByMouse);
    panes_[4]->setObjectName(QStringLiteral("clock"));
    // The time of day is refreshed every ten seconds, so a new minute shows at most ten seconds
    // late; it is also set right away, since the first timeout comes only after ten seconds.
    auto* clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this,
            [this] { panes_[4]->setText(QTime::currentTime().toString(QStringLiteral("HH:mm"))); });
    clock->start(10000);
    panes_[4]->setText(QTime::currentTime().toString(QStringLiteral("HH:mm")));
    // The translatable texts are kept apart so that retranslate can renew them without building
    // the panes again.
    applyStatusTexts();
}

void MainWindow::applyStatusTexts()
{
    panes_[0]->setText(tr("Ready"));
    panes_[4]->setToolTip(tr("Time of day"));
}

QAction* MainWindow::makeCommand(int id, const QString& caption, bool checkable, const char* hint)
{
    // A hint follows a tab in the action's text; no shortcut is set from it here.
    auto* action =
        new QAction(hint ? caption + QLatin1Char('\t') + QLatin1String(hint) : caption, this);
    action->setData(id);
    action->setCheckable(checkable);
    // The status tip is the caption without '&' and without its trailing ellipsis.
    action->setStatusTip(CommandMenus::plainCaption(caption));
    // The id is captured by value; the command runs on whatever frame is active when the action
    // fires.
    connect(action, &QAction::triggered, this, [this, id] { runCommand(id); });
    // Ahead of a timer bar's button of the same command, also when the menus
    // are built again: commandAction() gives the menu's.
    commands_.emplace_hint(commands_.lower_bound(id), id, action);
    return action;
}

void MainWindow::addCommands(QMenu* menu, const std::vector<MenuCommand>& commands)
{
    // target is where entries go: the menu itself, or the submenu opened by the last SubmenuStart;
    // new submenus are always added to menu, so they do not nest.
    QMenu* target = menu;
    for (const MenuCommand& command : commands) {
        if (command.id == CommandMenus::Separator) {
            target->addSeparator();
        } else if (command.id == CommandMenus::SubmenuStart) {
            target = menu->addMenu(tr(command.caption));
        } else if (command.id == CommandMenus::SubmenuEnd) {
            target = menu;
        } else {
            target->addAction(
                makeCommand(command.id, tr(command.caption), command.checkable, command.hint));
        }
        // Reached for every entry inside a submenu; UniqueConnection keeps one connection per
        // submenu, so updateCommands runs once when it opens.
        if (target != menu)
            connect(target, &QMenu::aboutToShow, this, &MainWindow::updateCommands,
                    Qt::UniqueConnection);
    }
}

void MainWindow::buildActions()
{
    QStyle* style = QApplication::style();
    // Builds one file action; the slot's type is generic, so each lambda below passes straight to
    // connect.
    const auto fileAction = [this](const QString& caption, const QIcon& icon,
                                   const QKeySequence& keys, const QString& tip, auto slot) {
        auto* action = new QAction(icon, caption, this);
        action->setShortcut(keys);
        action->setStatusTip(tip);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    QAction* newAction =
        fileAction(tr("&New game"), style->standardIcon(QStyle::SP_FileIcon), QKeySequence::New,
                   tr("Start a new game"), [this] { newGame(); });
    // The object names are the handles: buildMenus, fillStandardBar and updateCommands find these
    // actions by name among the window's direct children.
    newAction->setObjectName(QStringLiteral("fileNew"));
    QAction* openAction =
        fileAction(tr("&Open…"), style->standardIcon(QStyle::SP_DialogOpenButton),
                   QKeySequence::Open, tr("Open a saved game or a CIS file"), [this] {
                       // Cancelling the dialog gives an empty list, which openFiles passes over.
                       const QString start = Settings::read(Key::Setup::Path);
                       const QStringList paths = QFileDialog::getOpenFileNames(
                           this, tr("Open game"), start, openFilter());
                       openFiles(paths);
                   });
    openAction->setObjectName(QStringLiteral("fileOpen"));
    QAction* saveAction =
        fileAction(tr("&Save"), style->standardIcon(QStyle::SP_DialogSaveButton),
                   QKeySequence::Save, tr("Save the active game"), [this] { saveActive(); });
    saveAction->setObjectName(QStringLiteral("fileSave"));
    QAction* saveAsAction =
        fileAction(tr("Save &as…"), QIcon(), QKeySequence::SaveAs,
                   tr("Save the active game under another name"), [this] { saveActiveAs(); });
    saveAsAction->setObjectName(QStringLiteral("fileSaveAs"));
    QAction* closeAction = fileAction(tr("&Close"), QIcon(), QKeySequence::Close,
                                      tr("Close the active game"), [this] { closeActive(); });
    closeAction->setObjectName(QStringLiteral("fileClose"));
    // Every binding of the platform (Ctrl+W and Ctrl+F4 here); the game windows'
    // own menus give theirs up, so that no key is held twice.
    closeAction->setShortcuts(QKeySequence::Close);
    QAction* exitAction =
        fileAction(tr("E&xit"), QIcon(), QKeySequence::Quit,
                   tr("Close all games and end the program"), [this] { close(); });
    exitAction->setObjectName(QStringLiteral("fileExit"));
    // Added to the window itself, so their shortcuts work whether or not a menu shows them;
    // retireMenus removes them by their parent.
    for (QAction* action :
         {newAction, openAction, saveAction, saveAsAction, closeAction, exitAction})
        addAction(action);
}

void MainWindow::buildMenus()
{
    menuBar()->setObjectName(QStringLiteral("menuBar"));
    menuBar()->setAccessibleName(Texts::get(5061));

    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("fileMenu"));
    // Direct children only, so copies moved under retired_ are never found.
    const auto fileAction = [this](const char* name) {
        return findChild<QAction*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    };
    file->addAction(fileAction("fileNew"));
    file->addAction(fileAction("fileOpen"));
    file->addAction(fileAction("fileClose"));
    file->addSeparator();
    file->addAction(fileAction("fileSave"));
    file->addAction(fileAction("fileSaveAs"));
    file->addSeparator();
    // Print, preview and export are entry commands: they are kept in commands_ and enabled by the
    // controller like the others.
    QAction* print = makeCommand(EntryCommand::Print, tr("&Print…"), false, nullptr);
    print->setShortcut(QKeySequence::Print);
    file->addAction(print);
    file->addAction(makeCommand(EntryCommand::PrintPreview, tr("Print pre&view…"), false, nullptr));
    file->addAction(
        makeCommand(EntryCommand::ExportReport, tr("Export report as P&DF…"), false, nullptr));
    file->addSeparator();
    // Two records of a game are compared from their files: no game need be open.
    QAction* compareRecords = file->addAction(tr("Compare s&tatisticians…"));
    compareRecords->setObjectName(QStringLiteral("compareStatisticians"));
    compareRecords->setStatusTip(tr("Compare two statisticians' records of one game"));
    connect(compareRecords, &QAction::triggered, this, [this] {
        CSplitFrame* frame = activeFrame();
        // With no game open the dialog gets an empty path.
        AgreementDialog::showOver(
            this, prompts_, frame ? QDir::toNativeSeparators(frame->document().path()) : QString());
    });
    // The shot data of game files; a game open here goes as it stands.
    QAction* exportShotData = file->addAction(tr("Export s&hot data…"));
    exportShotData->setObjectName(QStringLiteral("exportShotData"));
    exportShotData->setStatusTip(
        tr("Write the shot data of games as tables for a spreadsheet, R or Python"));
    connect(exportShotData, &QAction::triggered, this, [this] {
        CSplitFrame* frame = activeFrame();
        const QString path = frame ? frame->document().path() : QString();
        // Matched by QFileInfo equality, so two spellings of the same file match; a document
        // without a path never matches.
        const auto openDocument = [this](const QString& file) -> const CTALVStatsDoc* {
            for (const auto& doc : documents_.documents()) {
                if (!doc->path().isEmpty() && QFileInfo(doc->path()) == QFileInfo(file))
                    return doc.get();
            }
            return nullptr;
        };
        // The active game's file is proposed only when it exists on disk, so a new, unsaved game
        // proposes nothing.
        ShotDataDialog::showOver(this, prompts_, openDocument,
                                 !path.isEmpty() && QFileInfo::exists(path) ? QStringList{path}
                                                                            : QStringList());
    });
    file->addSeparator();
    QMenu* recent = file->addMenu(tr("&Recent games"));
    recent->setObjectName(QStringLiteral("recentMenu"));
    // Filled when the File menu opens: an empty list greys the submenu out.
    connect(file, &QMenu::aboutToShow, this, [this, recent] { fillRecentFiles(recent); });
    // Also filled once now, so the submenu starts greyed when the list is empty.
    fillRecentFiles(recent);
    file->addSeparator();
    file->addAction(fileAction("fileExit"));

    for (const CommandMenu& entry : CommandMenus::entryMenus()) {
        QMenu* menu = menuBar()->addMenu(tr(entry.title));
        // The name comes from the untranslated title, so "&Edit" always gives "editMenu" and
        // menuOf finds it in every language.
        menu->setObjectName(CommandMenus::plainCaption(QLatin1String(entry.title)).toLower() +
                            QStringLiteral("Menu"));
        addCommands(menu, entry.commands);
        // Each entry menu sets the command states as it opens.
        connect(menu, &QMenu::aboutToShow, this, &MainWindow::updateCommands);
    }
    // The preferences need no game: with none open they change only the settings.
    if (QMenu* edit = menuOf(QStringLiteral("editMenu"))) {
        edit->addSeparator();
        QAction* preferences = edit->addAction(tr("P&references…"));
        preferences->setObjectName(QStringLiteral("preferences"));
        // Where the desktop binds no key to the preferences: Ctrl+, as is common.
        const QKeySequence keys(QKeySequence::Preferences);
        preferences->setShortcut(keys.isEmpty() ? QKeySequence(Qt::CTRL | Qt::Key_Comma) : keys);
        preferences->setStatusTip(tr("Change the program's settings"));
        connect(preferences, &QAction::triggered, this, &MainWindow::openPreferences);
    }
    // The configuration menu gets the Game menu and a callback for the active document, which
    // gives null when no game is open.
    ConfigMenu::addTo(
        menuBar(), menuOf(QStringLiteral("gameMenu")), applicationConfig(), prompts_,
        [this] { return activeFrame() ? &activeFrame()->document() : nullptr; }, this);

    QMenu* view = menuBar()->addMenu(tr("&View"));
    view->setObjectName(QStringLiteral("viewMenu"));
    QMenu* bars = view->addMenu(tr("&Toolbars"));
    bars->setObjectName(QStringLiteral("toolbarsMenu"));
    // standardBar_ exists, because buildToolBars ran before this.
    bars->addAction(standardBar_->toggleViewAction());
    addCommands(bars, CommandMenus::barCommands());
    connect(bars, &QMenu::aboutToShow, this, &MainWindow::updateCommands);
    view->addSeparator();
    addCommands(view, CommandMenus::viewCommands());
    view->addSeparator();
    // FitPanesCommand is handled by the window and not by the controller; see runCommand and
    // updateCommands.
    view->addAction(makeCommand(CSplitFrame::FitPanesCommand, tr("&Fit panes"), false, nullptr));
    view->addSeparator();
    QMenu* looks = view->addMenu(tr("Application &look"));
    looks->setObjectName(QStringLiteral("lookMenu"));
    // The group makes the looks exclusive; a language change reparents it to retired_, which takes
    // it out of use.
    lookGroup_ = new QActionGroup(this);
    for (const ApplicationLook::Look& look : ApplicationLook::looks()) {
        QAction* action = looks->addAction(tr(look.name));
        action->setData(look.id);
        action->setCheckable(true);
        action->setStatusTip(tr("Use the %1 look").arg(tr(look.name)));
        lookGroup_->addAction(action);
        connect(action, &QAction::triggered, this, [this, id = look.id] { chooseLook(id); });
    }
    // The checks are set from looks_.current() each time the menu opens, not left to the group,
    // since chooseLook may decline to apply a look after its entry was checked.
    connect(looks, &QMenu::aboutToShow, this, [this] {
        for (QAction* action : lookGroup_->actions())
            action->setChecked(action->data().toInt() == looks_.current());
    });
    lookButtonsAction_ = view->addAction(tr("Look-styled &buttons"));
    lookButtonsAction_->setData(LookButtonsCommand);
    lookButtonsAction_->setCheckable(true);
    lookButtonsAction_->setStatusTip(tr("Draw the form's buttons in the application look"));
    connect(lookButtonsAction_, &QAction::triggered, this, &MainWindow::toggleLookButtons);
    QAction* reset = view->addAction(tr("&Reset window layout…"));
    reset->setData(ResetLayoutCommand);
    reset->setStatusTip(tr("Put the toolbars back in their places and return to the Blue look"));
    connect(reset, &QAction::triggered, this, &MainWindow::resetLayout);
    // Some looks force the look-styled buttons off; for them the entry is greyed, and its check
    // follows the stored choice.
    connect(view, &QMenu::aboutToShow, this, [this] {
        updateCommands();
        lookButtonsAction_->setEnabled(!ApplicationLook::look(looks_.current()).buttonsForcedOff);
        lookButtonsAction_->setChecked(ApplicationLook::lookStyledButtons(looks_.current()));
    });

    QMenu* window = menuBar()->addMenu(tr("&Window"));
    window->setObjectName(QStringLiteral("windowMenu"));
    // Built again on each opening, since game windows come and go.
    connect(window, &QMenu::aboutToShow, this, [this, window] { fillWindowMenu(window); });

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("helpMenu"));
    QAction* guide = help->addAction(tr("&User guide"));
    // An application shortcut is active in every window of the program; without auto-repeat, a
    // held F1 opens the guide only once.
    guide->setShortcut(Qt::Key_F1);
    guide->setShortcutContext(Qt::ApplicationShortcut);
    guide->setAutoRepeat(false);
    guide->setStatusTip(tr("Open the user guide"));
    connect(guide, &QAction::triggered, this, [this] { HelpCommands::openUserGuide(prompts_); });
    // Also added to the window, where its key stays active while the Help menu is closed;
    // retireMenus removes it there.
    addAction(guide);
    QAction* updates = help->addAction(tr("Check for up&dates"));
    updates->setStatusTip(tr("Open the maker's update page in the browser"));
    connect(updates, &QAction::triggered, this,
            [this] { HelpCommands::checkForUpdates(prompts_); });
    help->addSeparator();
    QAction* about = help->addAction(tr("&About HAVRIK Coach Tool"));
    about->setStatusTip(tr("Program name and version"));
    connect(about, &QAction::triggered, this, [this] {
        // Modal; the dialog exists only for this call.
        CAboutDialog dialog(this);
        dialog.exec();
    });
}

void MainWindow::buildToolBars()
{
    standardBar_ = new QToolBar(this);
    standardBar_->setObjectName(QStringLiteral("standardBar"));
    fillStandardBar();
    // The timer bars' command buttons live outside the menus and survive a language change.
    timerBars_ = new TimerBars(*this);
    applyBarTitles();
    for (QAction* action : timerBars_->commandActions()) {
        const int id = action->data().toInt();
        connect(action, &QAction::triggered, this, [this, id] { runCommand(id); });
        // These buttons share ids with menu commands: they run the same command, and
        // updateCommands sets their state too.
        commands_.emplace(id, action);
    }
    // In one row at the top: standard, game timer, stopwatch.
    for (QToolBar* bar : {standardBar_, timerBars_->gameTimerBar(), timerBars_->stopwatchBar()}) {
        // Movable; where they are moved to is part of the state that saveLayout stores.
        bar->setMovable(true);
        bar->setIconSize(QSize(18, 18));
        addToolBar(Qt::TopToolBarArea, bar);
    }
}

void MainWindow::fillStandardBar()
{
    // Cleared first, because retranslate calls this again with newly built actions.
    standardBar_->clear();
    for (const char* name : {"fileNew", "fileOpen", "fileSave"})
        standardBar_->addAction(
            findChild<QAction*>(QLatin1String(name), Qt::FindDirectChildrenOnly));
}

void MainWindow::applyBarTitles()
{
    // Each title falls back to a translated default when its Texts entry is empty.
    standardBar_->setWindowTitle(Texts::get(5113).isEmpty() ? tr("Standard") : Texts::get(5113));
    timerBars_->stopwatchBar()->setWindowTitle(Texts::get(5114).isEmpty() ? tr("Stopwatch")
                                                                          : Texts::get(5114));
    timerBars_->gameTimerBar()->setWindowTitle(Texts::get(5115).isEmpty() ? tr("Game timer")
                                                                          : Texts::get(5115));
}

// --- language change ------------------------------------------------------------------------

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // One change of the language sends an event for every translator installed
    // or removed: the window is renewed once, after they have all arrived.
    if (event->type() == QEvent::LanguageChange && !retranslatePending_) {
        retranslatePending_ = true;
        // Queued, so it runs once the current batch of events has been delivered.
        QMetaObject::invokeMethod(this, &MainWindow::retranslate, Qt::QueuedConnection);
    }
}

void MainWindow::retranslate()
{
    // Never under an open menu: once it has closed.
    if (QApplication::activePopupWidget()) {
        // Retries every 100 ms until no popup is open; retranslatePending_ stays set, so
        // changeEvent posts no second call meanwhile.
        QTimer::singleShot(100, this, &MainWindow::retranslate);
        return;
    }
    retranslatePending_ = false;
    // Order matters: retiring first means name searches find only the new objects, the actions
    // must exist before the menus that look them up, and the standard bar is refilled from the new
    // actions.
    retireMenus();
    buildActions();
    buildMenus();
    fillStandardBar();
    applyBarTitles();
    timerBars_->applyTexts();
    applyStatusTexts();
    for (auto& [doc, window] : windows_)
        WindowTexts::renewGameWindowMenu(window->systemMenu());
    // New actions start enabled; this sets them from the active game.
    updateCommands();
    refreshStatus();
}

void MainWindow::retireMenus()
{
    // The menus with their actions, the menu commands and the file commands are
    // built again in the new language; the toolbars and the timer bars' buttons
    // stay. The old ones are kept out of sight, without keys, until the window
    // goes: the command that changed the language (the preferences) may still
    // be running under one of them.
    if (!retired_) {
        retired_ = new QWidget(this);
        retired_->setObjectName(QStringLiteral("retiredMenus"));
        retired_->hide();
    }
    // The menus are collected before clear() drops the menu bar's actions.
    std::vector<QMenu*> menus;
    for (QAction* action : menuBar()->actions()) {
        if (QMenu* menu = action->menu())
            menus.push_back(menu);
    }
    menuBar()->clear();
    const std::vector<QAction*>& barButtons = timerBars_->commandActions();
    // Only the timer bars' buttons stay in commands_; every menu command loses its keys, moves
    // under retired_ and leaves the map.
    for (auto at = commands_.begin(); at != commands_.end();) {
        if (std::find(barButtons.begin(), barButtons.end(), at->second) != barButtons.end()) {
            ++at;
            continue;
        }
        at->second->setShortcuts({});
        at->second->setParent(retired_);
        at = commands_.erase(at);
    }
    // The file commands and the menus' keys the window holds (the user guide's).
    for (QAction* action : actions()) {
        // An action held by the window either belongs to it (the file commands) or to one of the
        // old menus (the user guide).
        const bool ofMenu = std::find(menus.begin(), menus.end(), action->parent()) != menus.end();
        if (action->parent() != this && !ofMenu)
            continue;
        removeAction(action);
        action->setShortcuts({});
        // Actions owned by a menu move with that menu below.
        if (action->parent() == this)
            action->setParent(retired_);
    }
    // The bar still showed the old file actions; fillStandardBar refills it.
    standardBar_->clear();
    lookGroup_->setParent(retired_);
    for (QMenu* menu : menus) {
        for (QAction* action : menu->findChildren<QAction*>())
            action->setShortcuts({});
        // The window flags are passed on, because setParent alone resets them and would turn the
        // popup into a plain child widget.
        menu->setParent(retired_, menu->windowFlags());
    }
    // A search by name finds only the menus and actions in use.
    for (QObject* old : retired_->findChildren<QObject*>())
        old->setObjectName(QString());
}

QMenu* MainWindow::createPopupMenu()
{
    // The timer bars belong to the form: their entries are its commands.
    auto* menu = new QMenu(this);
    // The same actions as in View > Toolbars, so the checks match in both places.
    menu->addAction(standardBar_->toggleViewAction());
    menu->addAction(commandAction(EntryCommand::ShowGameTimer));
    menu->addAction(commandAction(EntryCommand::ShowStopwatch));
    // Sets the two bar entries' checks before the menu shows.
    updateCommands();
    return menu;
}

void MainWindow::fillRecentFiles(QMenu* menu)
{
    // Built again each time the File menu opens, since every open and save changes the list.
    menu->clear();
    const QStringList paths = RecentFiles::list();
    for (int i = 0; i < paths.size(); ++i) {
        // Numbered from 1 as mnemonics, so the first file gets "&1".
        QAction* action = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(
            MnemonicText::literal(QFileInfo(paths[i]).fileName())));
        action->setData(paths[i]);
        action->setStatusTip(QDir::toNativeSeparators(paths[i]));
        // The path is copied into the lambda, so a later change of the list does not change what
        // this entry opens.
        connect(action, &QAction::triggered, this, [this, path = paths[i]] { openFile(path); });
    }
    menu->setEnabled(!paths.isEmpty());
}

void MainWindow::fillWindowMenu(QMenu* menu)
{
    menu->clear();
    // With no game window, the arrangement commands are shown but greyed, and no window list
    // follows.
    const bool any = !workspace_->subWindowList().isEmpty();
    menu->addAction(tr("&Tile"), workspace_, &QMdiArea::tileSubWindows)->setEnabled(any);
    menu->addAction(tr("&Cascade"), workspace_, &QMdiArea::cascadeSubWindows)->setEnabled(any);
    menu->addAction(tr("&Next window"), QKeySequence::NextChild, workspace_,
                    &QMdiArea::activateNextSubWindow)
        ->setEnabled(any);
    menu->addAction(tr("&Previous window"), workspace_, &QMdiArea::activatePreviousSubWindow)
        ->setEnabled(any);
    if (!any)
        return;
    menu->addSeparator();
    int number = 0;
    for (QMdiSubWindow* window : workspace_->subWindowList()) {
        // Numbered like the recent games; the active window carries the check.
        QAction* action = menu->addAction(QStringLiteral("&%1 %2").arg(++number).arg(
            MnemonicText::literal(window->windowTitle())));
        action->setCheckable(true);
        action->setChecked(window == workspace_->activeSubWindow());
        connect(action, &QAction::triggered, this,
                [this, window] { workspace_->setActiveSubWindow(window); });
    }
}

// --- game windows ---------------------------------------------------------------------------

void MainWindow::addFrame(CTALVStatsDoc* doc)
{
    // The frame belongs to its subwindow, which removeFrame deletes.
    auto* frame = new CSplitFrame(*doc, prompts_);
    // Tags go to the game of the active window, whichever panel marks them.
    frame->setActiveDocument(
        [this] { return activeFrame() ? &activeFrame()->document() : nullptr; });
    QMdiSubWindow* window = workspace_->addSubWindow(frame);
    // A close never deletes the window by itself: eventFilter hands it to the document manager,
    // and removeFrame deletes the window once the document closes.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->setWindowTitle(doc->title());
    window->setWindowIcon(QApplication::style()->standardIcon(QStyle::SP_FileIcon));
    // This filter catches the window's close events.
    window->installEventFilter(this);
    // Its window menu keeps its items, but the keys belong to the File menu.
    if (QMenu* systemMenu = window->systemMenu()) {
        for (QAction* action : systemMenu->actions())
            action->setShortcuts({});
        WindowTexts::renewGameWindowMenu(systemMenu);
    }
    // windows_ lets removeFrame and frameOf find the window from its document.
    windows_[doc] = window;
    connect(doc, &CTALVStatsDoc::titleChanged, window, &QWidget::setWindowTitle);
    // Every save of a path puts it at the top of the recent games, whoever saved.
    connect(doc, &CTALVStatsDoc::saved, this, [](const QString& path) {
        // Stored absolute, with native separators, the same form as in openFile.
        RecentFiles::add(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
    });
    // Only changes in the active game touch the status bar and the commands.
    connect(frame, &CSplitFrame::statusMayHaveChanged, this, [this, frame] {
        if (frame == activeFrame()) {
            refreshStatus();
            updateCommands();
        }
    });
    connect(frame, &CSplitFrame::barsToggled, this, &MainWindow::updateCommands);
    // A new window takes the current look's button style.
    frame->applyButtonColours(ApplicationLook::lookStyledButtons(looks_.current()));
    // A game window fills the workspace; later ones are laid over it, a step
    // down and to the right, so that every title stays visible.
    const int step = 26 * int(workspace_->subWindowList().size() - 1);
    const QRect area = workspace_->viewport()->rect();
    // Example: a 1000 x 700 viewport and a third window give step 52, so the window spans from
    // (52, 52) to the viewport's bottom-right corner, 948 x 648.
    window->setGeometry(area.adjusted(step, step, 0, 0).intersected(area));
    // Once the offsets leave less than 640 x 420, the window fills the workspace again: in a
    // 900-wide viewport the twelfth window (step 286) would be only 614 wide.
    if (window->width() < 640 || window->height() < 420)
        window->setGeometry(area);
    // Needed by eventFilter, which keeps a single window fitted to the viewport on resize.
    workspace_->viewport()->installEventFilter(this);
    window->show();
    workspace_->setActiveSubWindow(window);
    activeFrameChanged();
}

void MainWindow::removeFrame(CTALVStatsDoc* doc)
{
    // A document without a window is ignored.
    const auto found = windows_.find(doc);
    if (found == windows_.end())
        return;
    QMdiSubWindow* window = found->second;
    windows_.erase(found);
    // The timer bars stop following the game before its frame goes, so they never keep a deleted
    // frame.
    if (followed_ && &followed_->document() == doc) {
        followed_ = nullptr;
        timerBars_->follow(nullptr);
    }
    // At once: the form refers to the document, which goes right after this.
    workspace_->removeSubWindow(window);
    delete window;
    // Picks the next active game, or none, for the timer bars, status and commands.
    activeFrameChanged();
}

CSplitFrame* MainWindow::activeFrame() const
{
    // The current window stays the active game while another program has the focus.
    QMdiSubWindow* window = workspace_->currentSubWindow();
    // With no current window but some open, the last one in the workspace's list counts, so
    // commands still reach a game.
    if (!window && !workspace_->subWindowList().isEmpty())
        window = workspace_->subWindowList().constLast();
    return window ? qobject_cast<CSplitFrame*>(window->widget()) : nullptr;
}

QList<CSplitFrame*> MainWindow::frames() const
{
    QList<CSplitFrame*> list;
    for (QMdiSubWindow* window : workspace_->subWindowList()) {
        if (auto* frame = qobject_cast<CSplitFrame*>(window->widget()))
            list.append(frame);
    }
    return list;
}

CSplitFrame* MainWindow::frameOf(const CTALVStatsDoc* doc) const
{
    const auto found = windows_.find(doc);
    // Null for a document that has no window, e.g. one closed in the meantime.
    return found == windows_.end() ? nullptr : qobject_cast<CSplitFrame*>(found->second->widget());
}

void MainWindow::activate(CSplitFrame* frame)
{
    // Searched by value, since windows_ is keyed by document, not by frame.
    for (auto& [doc, window] : windows_) {
        if (window->widget() == frame)
            workspace_->setActiveSubWindow(window);
    }
}

void MainWindow::activeFrameChanged()
{
    CSplitFrame* frame = activeFrame();
    // Only a change of game re-points the timer bars; status and commands are refreshed every
    // time.
    if (frame != followed_) {
        followed_ = frame;
        timerBars_->follow(frame);
    }
    refreshStatus();
    updateCommands();
}

void MainWindow::refreshStatus()
{
    CSplitFrame* frame = activeFrame();
    const CTALVStatsDoc* doc = frame ? &frame->document() : nullptr;
    // Panes 1 to 3 show the active game's state, status text and native path, or are emptied with
    // no game; panes 0 and 4 are left alone.
    panes_[1]->setText(doc ? doc->StateCaption : QString());
    panes_[2]->setText(doc ? doc->StatusText : QString());
    panes_[3]->setText(doc ? QDir::toNativeSeparators(doc->path()) : QString());
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == workspace_->viewport() && event->type() == QEvent::Resize) {
        // A single game window keeps filling the workspace.
        const QList<QMdiSubWindow*> windows = workspace_->subWindowList();
        // Several windows, or a minimised or maximised one, stay as the user arranged them.
        if (windows.size() == 1 && !windows[0]->isMinimized() && !windows[0]->isMaximized())
            windows[0]->setGeometry(workspace_->viewport()->rect());
        // false, so the viewport still handles its own resize.
        return false;
    }
    if (event->type() == QEvent::Close) {
        auto* window = qobject_cast<QMdiSubWindow*>(watched);
        auto* frame = window ? qobject_cast<CSplitFrame*>(window->widget()) : nullptr;
        if (frame) {
            // The document decides (save question); its window goes with it.
            event->ignore();
            CTALVStatsDoc* doc = &frame->document();
            // Queued, so the window is not deleted inside its own close event; if the document
            // stays open, e.g. after a cancelled save question, the window simply remains.
            QMetaObject::invokeMethod(
                this, [this, doc] { documents_.closeDocument(doc, prompts_); },
                Qt::QueuedConnection);
            return true;
        }
    }
    // All other events and watched objects go to the base class.
    return QMainWindow::eventFilter(watched, event);
}

// --- file commands --------------------------------------------------------------------------

CTALVStatsDoc* MainWindow::newGame()
{
    CTALVStatsDoc* doc = documents_.newDocument(prompts_);
    const StartCommands::Requests requests = StartCommands::newCommand();
    // The set-up wizard and the preferences open in their own windows; the
    // requests stay recorded for them.
    setupWizardRequested_ = setupWizardRequested_ || requests.setupWizard;
    // Both flags only ever turn on here and stay set for later calls, whether or not anything is
    // posted.
    preferencesRequested_ = preferencesRequested_ || requests.preferences;
    // Commands are posted only while postsSetupWizard_ is on; otherwise the recorded flags are all
    // that remain.
    if (requests.preferences && postsSetupWizard_)
        QMetaObject::invokeMethod(this, &MainWindow::openPreferences, Qt::QueuedConnection);
    if (requests.setupWizard && postsSetupWizard_) {
        // Queued, so the new game's window finishes appearing before the set-up wizard opens.
        QMetaObject::invokeMethod(
            this,
            [this, doc] {
                // The game may have been closed before the posted command arrives.
                if (CSplitFrame* frame = frameOf(doc)) {
                    activate(frame);
                    runCommand(EntryCommand::SetUpGame);
                }
            },
            Qt::QueuedConnection);
    }
    return doc;
}

bool MainWindow::openFile(const QString& path)
{
    // A path that is already open activates its window instead of opening the game twice; a game
    // without a path never matches.
    for (auto& [doc, window] : windows_) {
        if (!doc->path().isEmpty() && samePathKey(doc->path()) == samePathKey(path)) {
            workspace_->setActiveSubWindow(window);
            return true;
        }
    }
    QString error;
    // A failure shows the manager's error text, and the recent list changes only on success.
    if (!documents_.openDocument(path, prompts_, &error)) {
        prompts_.message(error, Prompts::Icon::Error);
        return false;
    }
    // Stored absolute with native separators, like the saved handler in addFrame.
    RecentFiles::add(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
    return true;
}

void MainWindow::openFiles(const QStringList& paths)
{
    // Each path is opened on its own: a failure is reported and the rest are still opened.
    for (const QString& path : paths)
        openFile(path);
}

bool MainWindow::saveActive()
{
    CSplitFrame* frame = activeFrame();
    // With no active game there is nothing to save.
    if (!frame)
        return false;
    // Any result other than Saved, such as a cancelled or failed save, returns false without a
    // status refresh.
    if (frame->document().Save(prompts_) != CTALVStatsDoc::SaveResult::Saved)
        return false;
    // The status shows the saved path and state.
    refreshStatus();
    return true;
}

bool MainWindow::saveActiveAs()
{
    CSplitFrame* frame = activeFrame();
    if (!frame)
        return false;
    CTALVStatsDoc& doc = frame->document();
    // The same label as openFilter, but only .cus files are offered for saving.
    QString name = Texts::get(104);
    if (name.isEmpty())
        name = tr("Games");
    const QString path =
        prompts_.askSavePath(doc.path(), name + QStringLiteral(" (*.cus)"), QStringLiteral("cus"));
    // An empty path means the save dialog was cancelled.
    if (path.isEmpty() || !doc.SaveAs(path, prompts_))
        return false;
    refreshStatus();
    return true;
}

bool MainWindow::closeActive()
{
    CSplitFrame* frame = activeFrame();
    // The manager may ask about saving first; false with no game or when the close is refused.
    return frame && documents_.closeDocument(&frame->document(), prompts_);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A refused close, such as a cancelled save question, keeps the window and every game open.
    if (!documents_.closeAll(prompts_)) {
        event->ignore();
        return;
    }
    // Saved only when the window really closes, so a cancelled exit leaves the stored layout as it
    // was.
    saveLayout();
    event->accept();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // One local game file is enough to accept; without acceptance no drop arrives.
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile() && isGameFile(url.toLocalFile())) {
            event->acceptProposedAction();
            return;
        }
    }
}

void MainWindow::dropEvent(QDropEvent* event)
{
    QStringList paths;
    // Remote items and other file types are left out without a message.
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile() && isGameFile(url.toLocalFile()))
            paths.append(url.toLocalFile());
    }
    event->acceptProposedAction();
    // After the drop has finished: opening may ask questions.
    QMetaObject::invokeMethod(
        this, [this, paths] { openFiles(paths); }, Qt::QueuedConnection);
}

// --- commands -------------------------------------------------------------------------------

QAction* MainWindow::commandAction(int id) const
{
    const auto found = commands_.find(id);
    // Null for an id without an action, e.g. between retireMenus and the rebuilding of the menus.
    return found == commands_.end() ? nullptr : found->second;
}

QMenu* MainWindow::menuOf(const QString& objectName) const
{
    // Searches all descendants of the menu bar, so submenus are found too; retired menus have left
    // it.
    return menuBar()->findChild<QMenu*>(objectName);
}

void MainWindow::runCommand(int id)
{
    CSplitFrame* frame = activeFrame();
    // Without a game the command does nothing; updateCommands has greyed it anyway.
    if (!frame)
        return;
    // Relies on the four nudge ids running consecutively from NudgeUp to NudgeRight.
    const bool nudge = id >= EntryCommand::NudgeUp && id <= EntryCommand::NudgeRight;
    // Fitting the panes is a layout command of the frame, not a controller command.
    if (id == CSplitFrame::FitPanesCommand) {
        frame->fitPanes();
    } else if (nudge) {
        // The form leaves the moving of stones to the house view.
        if (frame->view().controller().UpdateCommand(id).enabled)
            frame->nudgeHouse(id);
    } else {
        frame->view().controller().Command(id);
    }
    // Any command may change the state text, the status or what is enabled.
    refreshStatus();
    updateCommands();
}

void MainWindow::updateCommands()
{
    CSplitFrame* frame = activeFrame();
    // Close, Save and Save as need a game; New, Open and Exit are never disabled.
    for (const char* name : {"fileClose", "fileSave", "fileSaveAs"}) {
        if (auto* action = findChild<QAction*>(QLatin1String(name), Qt::FindDirectChildrenOnly))
            action->setEnabled(frame != nullptr);
    }
    for (auto& [id, action] : commands_) {
        // The controller does not know this id, so its state depends only on whether a game is
        // open.
        if (id == CSplitFrame::FitPanesCommand) {
            action->setEnabled(frame != nullptr);
            continue;
        }
        if (!frame) {
            // No game: every game command is there but greyed.
            action->setVisible(true);
            action->setEnabled(false);
            action->setChecked(false);
            continue;
        }
        // An id the controller does not know is hidden, and a known but disabled one is greyed.
        const CommandState state = frame->view().controller().UpdateCommand(id);
        action->setVisible(state.known);
        action->setEnabled(state.known && state.enabled);
        // Only checkable actions take the check, so plain commands never show one.
        if (action->isCheckable())
            action->setChecked(state.checked);
    }
}

void MainWindow::openPreferences()
{
    PreferencesCommand::run(*this, prompts_);
    // The preferences may change what the status bar shows.
    refreshStatus();
}

// --- status bar -----------------------------------------------------------------------------

QString MainWindow::statusPane(int index) const
{
    // An index out of range gives an empty string.
    return index >= 0 && index < int(panes_.size()) ? panes_[std::size_t(index)]->text()
                                                    : QString();
}

void MainWindow::showStateName(const QString& stateName)
{
    // Pane 1; the next refreshStatus replaces it with the document's StateCaption.
    stateLabel_->setText(stateName);
}

QString MainWindow::stateName() const
{
    return stateLabel_->text();
}

// --- looks and layout -----------------------------------------------------------------------

void MainWindow::applyLook(int lookId)
{
    // LookStyle::apply styles the application and returns the background that the game views take.
    const QColor background = LookStyle::apply(lookId);
    const bool lookStyled = ApplicationLook::lookStyledButtons(lookId);
    for (auto& [doc, window] : windows_) {
        if (auto* frame = qobject_cast<CSplitFrame*>(window->widget())) {
            QPalette palette = frame->view().palette();
            palette.setColor(QPalette::Window, background);
            frame->view().setPalette(palette);
            frame->applyButtonColours(lookStyled);
        }
    }
    // timerBars_ does not exist yet when the constructor applies the stored look.
    if (timerBars_)
        timerBars_->refresh(); // the team marks on the new background
}

void MainWindow::chooseLook(int lookId)
{
    // A look that is only stored shows a message and leaves the running look as it is.
    if (looks_.choose(lookId) == ApplicationLook::Session::Choice::StoredOnly) {
        prompts_.message(Texts::get(5090), Prompts::Icon::Information);
        return;
    }
    applyLook(lookId);
}

void MainWindow::toggleLookButtons()
{
    if (ApplicationLook::look(looks_.current()).buttonsForcedOff)
        return;
    // Flips the stored flag between 0 and 1; every game then redraws its buttons from
    // lookStyledButtons.
    Settings::write(Key::Options::ApplicationLookButton,
                    Settings::read(Key::Options::ApplicationLookButton) != 0 ? 0 : 1);
    const bool lookStyled = ApplicationLook::lookStyledButtons(looks_.current());
    for (CSplitFrame* frame : frames())
        frame->applyButtonColours(lookStyled);
}

void MainWindow::resetLayout()
{
    // Nothing changes unless the question is answered yes.
    if (!prompts_.askYesNo(Texts::get(5097), Prompts::Icon::Question, true))
        return;
    Settings::remove(kLayoutSection, kStateKey);
    Settings::remove(kLayoutSection, kGeometryKey);
    // defaultLayout_ is the arrangement captured in the constructor before any stored layout was
    // applied.
    restoreState(defaultLayout_);
    // The look and the button style are written and applied at once, not only stored for the next
    // start.
    Settings::write(Key::Options::ApplicationLook, ApplicationLook::ResetLook);
    Settings::write(Key::Options::ApplicationLookButton, 0);
    looks_.choose(ApplicationLook::ResetLook);
    applyLook(ApplicationLook::ResetLook);
    // The timer bars' visibility is applied again after restoreState has rearranged the bars.
    timerBars_->applyVisibility();
}

void MainWindow::restoreLayout()
{
    // Base64 text is plain ASCII, so the Latin-1 conversion is exact; a missing entry reads as
    // empty.
    const QByteArray geometry = QByteArray::fromBase64(
        Settings::readText(kLayoutSection, kGeometryKey, QString()).toLatin1());
    // An empty entry skips the restore and leaves the layout as built.
    if (!geometry.isEmpty())
        restoreGeometry(geometry);
    const QByteArray state =
        QByteArray::fromBase64(Settings::readText(kLayoutSection, kStateKey, QString()).toLatin1());
    if (!state.isEmpty())
        restoreState(state);
}

void MainWindow::saveLayout()
{
    // Written in the same base64 form that restoreLayout reads back.
    Settings::writeText(kLayoutSection, kGeometryKey,
                        QString::fromLatin1(saveGeometry().toBase64()));
    Settings::writeText(kLayoutSection, kStateKey, QString::fromLatin1(saveState().toBase64()));
}
