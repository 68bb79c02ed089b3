// Every window, dialog, wizard page and menu of the program, in each of the four
// languages: no two visible items of one of them share a mnemonic.

#include "ui/app/AboutDialog.h"
#include "ui/app/MainWindow.h"
#include "ui/app/SplitFrame.h"
#include "ui/app/StartUp.h"
#include "ui/app/WindowTexts.h"
#include "ui/config/EntryDialogs.h"
#include "ui/config/RegistryBrowsers.h"
#include "ui/config/RegistryListBox.h"
#include "ui/config/TypesDialog.h"
#include "ui/db/DatabaseOptionsDialog.h"
#include "ui/entry/EndResultDialog.h"
#include "ui/entry/GotoEndDialog.h"
#include "ui/entry/LateTeamDialog.h"
#include "ui/entry/MisDialog.h"
#include "ui/entry/MixedDoublesDialog.h"
#include "ui/entry/PlayerOrderDialog.h"
#include "ui/entry/SetGameTimerDialog.h"
#include "ui/entry/ShotEntryForm.h"
#include "ui/entry/TALVMFCButton.h"
#include "ui/entry/TextEditorDialog.h"
#include "ui/entry/TimeOutDialog.h"
#include "ui/entry/WarningDialog.h"
#include "ui/house/HouseView.h"
#include "ui/prefs/ConfigurationPageWidget.h"
#include "ui/prefs/GeneralPageWidget.h"
#include "ui/prefs/GraphicsPageWidget.h"
#include "ui/prefs/LanguagePageWidget.h"
#include "ui/prefs/PreferencesDialog.h"
#include "ui/prefs/SavePageWidget.h"
#include "ui/prefs/TimePageWidget.h"
#include "ui/stats/AgreementDialog.h"
#include "ui/stats/AnalysisDialog.h"
#include "ui/stats/CommentDialog.h"
#include "ui/stats/DiagramDialog.h"
#include "ui/stats/LineScoreDialog.h"
#include "ui/stats/PrintCommands.h"
#include "ui/stats/QuickViewWindow.h"
#include "ui/stats/ShotDataDialog.h"
#include "ui/stats/StatsDialog.h"
#include "ui/stats/TournamentDialogs.h"
#include "ui/stats/TournamentStatsDialog.h"
#include "ui/wizard/LSFEDialog.h"
#include "ui/wizard/LineupWizard.h"
#include "ui/wizard/SetupWizard.h"
#include "ui/wizard/SummaryWizard.h"

#include "core/app/LanguageModule.h"
#include "core/app/RecentFiles.h"
#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"
#include "core/config/Config.h"
#include "core/entry/ChoiceDialogs.h"
#include "core/entry/EndResult.h"
#include "core/entry/MisCommands.h"
#include "core/entry/SetupWizard.h"
#include "core/files/Document.h"
#include "core/prefs/GraphicsPage.h"
#include "core/prefs/TimePage.h"
#include "core/timing/GameTimer.h"
#include "core/timing/TimeOuts.h"

#include "support/ScriptedEntryDialogs.h"
#include "support/ScriptedPrompts.h"
#include "support/TestSettings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWizard>

#include <functional>
#include <memory>

namespace {

// The key of a text's mnemonic as Qt takes it: the character after the first
// "&" that is not a second "&", upper-cased; null without one.
QChar mnemonicOf(const QString& text)
{
    // The loop stops one short of the end because an "&" in last place marks nothing. Traced:
    // "Save && &Quit" skips the doubled pair and returns 'Q', "R&&D" returns null, and "&x"
    // returns 'X'.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        // A doubled "&" shows a literal ampersand, so both characters are stepped over and the
        // search goes on.
        if (text.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        // The first lone "&" decides: if the character after it is not printable the text has no
        // key, and later ampersands are never looked at.
        return text.at(i + 1).isPrint() ? text.at(i + 1).toUpper() : QChar();
    }
    return {};
}

// One text that carries a mnemonic, with its upper-cased key; the text is kept so a clash report
// can show both items.
struct Item
{
    QChar key;
    QString text;
};

// The items of one window, page or menu that carry a mnemonic.
class Items
{
public:
    // Texts without a key are dropped here, so items without a mnemonic can never clash.
    void add(const QString& text)
    {
        const QChar key = mnemonicOf(text);
        if (!key.isNull())
            items_.append({key, text});
    }
    // Every key that two items share, with their texts.
    QStringList clashes() const
    {
        // Each pair is compared once, so three items sharing a key give three reports: 1 with 2, 1
        // with 3 and 2 with 3. Tab characters inside a text are printed as spaces in the report.
        QStringList found;
        for (qsizetype i = 0; i < items_.size(); ++i) {
            for (qsizetype j = i + 1; j < items_.size(); ++j) {
                if (items_[i].key == items_[j].key)
                    found.append(QStringLiteral("'%1' and '%2'")
                                     .arg(items_[i].text, items_[j].text)
                                     .replace(QLatin1Char('\t'), QLatin1Char(' ')));
            }
        }
        return found;
    }

private:
    QList<Item> items_;
};

// A widget counts only if its top-level window is this one, which leaves out child dialogs and
// popups that are windows of their own, and only if it would be visible whenever the window is.
// The window itself always counts.
bool visibleIn(const QWidget* widget, const QWidget* window)
{
    return widget->window() == window && (widget == window || widget->isVisibleTo(window));
}

// What holds a mnemonic in a window: buttons that took theirs (a button that
// shows its key for the form's plain keys gives its shortcut back), labels
// with a buddy, group box titles, tabs and the menu bar's menus.
Items itemsOfWindow(const QWidget* window)
{
    Items items;
    // The window is listed with all its descendants, so a menu bar or tab bar at any depth is
    // reached.
    QList<const QWidget*> widgets{window};
    for (const QWidget* child : window->findChildren<QWidget*>())
        widgets.append(child);
    for (const QWidget* widget : widgets) {
        if (!visibleIn(widget, window))
            continue;
        // The branches are tested in this order and only one applies; a widget of any other kind
        // adds nothing.
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            // A button counts only when its shortcut is exactly the one its text's mnemonic gives,
            // so a button whose shortcut was cleared or changed is left out even if its text holds
            // an "&".
            if (!button->shortcut().isEmpty() &&
                button->shortcut() == QKeySequence::mnemonic(button->text()))
                items.add(button->text());
        } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            // Qt acts on a label's mnemonic only when the label has a buddy to pass focus to, so
            // labels without one are skipped.
            if (label->buddy())
                items.add(label->text());
        } else if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
            items.add(box->title());
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            // Every visible tab counts, not just the selected one; hidden tabs are skipped.
            for (int i = 0; i < tabs->count(); ++i) {
                if (tabs->isTabVisible(i))
                    items.add(tabs->tabText(i));
            }
        } else if (const auto* bar = qobject_cast<const QMenuBar*>(widget)) {
            for (const QAction* action : bar->actions()) {
                if (action->isVisible() && !action->isSeparator())
                    items.add(action->text());
            }
        }
    }
    return items;
}

} // namespace

class MnemonicsTest : public SettingsTest
{
protected:
    void TearDown() override
    {
        WindowTexts::unload(); // later tests expect the English window texts
        SettingsTest::TearDown();
    }

    // Loads the language as the program does: its module and its window texts.
    void useLanguage(const QString& code)
    {
        // The language code is kept only to head the failure messages of expectNoClash.
        language_ = code;
        Settings::write(Key::Preferences::Language, code);
        // The module is loaded before the window texts; ASSERT_EQ in this helper ends only the
        // helper, not the calling test.
        ASSERT_EQ(LanguageModule::load(code), LanguageModule::Outcome::Loaded) << qPrintable(code);
        WindowTexts::load(code);
    }

    void expectNoClash(const Items& items, const QString& where)
    {
        const QStringList clashes = items.clashes();
        // Every check counts, whether it passes or fails, toward the lower bound of 100 that the
        // main test expects.
        checked_ += 1;
        EXPECT_TRUE(clashes.isEmpty()) << qPrintable(language_) << ", " << qPrintable(where) << ": "
                                       << qPrintable(clashes.join(QStringLiteral("; ")));
    }

    void checkWindow(const QWidget* window, const QString& where)
    {
        expectNoClash(itemsOfWindow(window), where);
    }

    // A menu as it is about to open, and each of its submenus.
    void checkMenu(QMenu* menu, const QString& where)
    {
        // Emitting aboutToShow lets menus that build or update their actions on opening do so,
        // without the menu appearing on screen.
        Q_EMIT menu->aboutToShow();
        Items items;
        for (const QAction* action : menu->actions()) {
            if (action->isVisible() && !action->isSeparator())
                items.add(action->text());
        }
        expectNoClash(items, where);
        // Only visible submenus are walked. Each one gets the parent's place plus its own title
        // without ampersands, so a submenu "&Open" of "File" is reported as "File › Open".
        for (const QAction* action : menu->actions()) {
            if (action->isVisible() && action->menu())
                checkMenu(action->menu(),
                          where + QStringLiteral(" › ") + action->text().remove(QLatin1Char('&')));
        }
    }

    // Sends the event that opens a context menu and checks the menu once it shows.
    void checkContextMenu(const std::function<void()>& open, const QString& where)
    {
        bool seen = false;
        QTimer shown;
        shown.setSingleShot(true);
        // The lambda finds the menu as the active popup widget; closing the menu ends its loop,
        // which lets open() return.
        QObject::connect(&shown, &QTimer::timeout, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                seen = true;
                checkMenu(menu, where);
                menu->close();
            }
        });
        shown.start(0); // runs in the menu's own event loop
        open();
        // Stopping the timer once open() has returned keeps it from firing later, when no menu
        // opened, with references to this call's locals.
        shown.stop();
        // seen stays false when no popup was active as the timer fired, and the failure names the
        // place.
        EXPECT_TRUE(seen) << qPrintable(where);
    }

    // A dialog with each page of its wizard and each tab of its tab widgets.
    void checkDialog(QWidget& dialog, const QString& where)
    {
        // Every class name recorded here is later compared with the dialog classes found in the
        // headers.
        visited_.insert(QLatin1String(dialog.metaObject()->className()));
        // The dialog is shown so that visibleIn treats its widgets as they appear on screen.
        dialog.show();
        if (auto* wizard = qobject_cast<QWizard*>(&dialog)) {
            for (const int id : wizard->pageIds()) {
                // Each page in turn, as the wizard moves on to it.
                if (wizard->currentId() != id)
                    wizard->setCurrentId(id);
                // If the wizard did not move to the page, the failure names the page id and the
                // remaining pages are still tried.
                if (wizard->currentId() != id) {
                    ADD_FAILURE() << qPrintable(where) << ": page " << id << " not reached";
                    continue;
                }
                QWizardPage* page = wizard->page(id);
                // The page's own class is recorded too, since classes derived from QWizardPage
                // count among the dialogs that must be walked.
                visited_.insert(QLatin1String(page->metaObject()->className()));
                // The whole wizard is checked with this page current, so its buttons and the
                // page's items are compared with each other.
                checkTabs(*wizard, where + QStringLiteral(", page ") + page->title());
            }
        } else {
            checkTabs(dialog, where);
        }
        // Hiding the dialog lets it be shown and checked again, as the statistics report is after
        // it is expanded.
        dialog.hide();
    }

    void checkTabs(QWidget& window, const QString& where)
    {
        // The tab widgets are collected first. The window is checked once as it opens, then once
        // for each tab of each tab widget, and each selection stays in place while later tab
        // widgets are walked.
        const QList<QTabWidget*> tabs = window.findChildren<QTabWidget*>();
        checkWindow(&window, where);
        for (QTabWidget* tab : tabs) {
            for (int i = 0; i < tab->count(); ++i) {
                tab->setCurrentIndex(i);
                checkWindow(&window, where + QStringLiteral(", tab ") + tab->tabText(i));
            }
        }
    }

    // The dialogs of the widgets' sources that derive from QDialog, QWizard or
    // QWizardPage (directly or through a base of their own), bases left out.
    static QSet<QString> dialogClassesOfTheSources()
    {
        // The pattern matches only a class's first public base, written as "class Name : public
        // Base".
        static const QRegularExpression declaration(
            QStringLiteral(R"(class\s+(\w+)\s*:\s*public\s+(\w+))"));
        // Maps each class name to the name of its first public base; a name declared twice keeps
        // its later match.
        QMap<QString, QString> baseOf;
        QDirIterator files(QStringLiteral(TALV_SOURCE_DIR "/src/ui"), {QStringLiteral("*.h")},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            for (const QRegularExpressionMatch& m : declaration.globalMatch(text))
                baseOf.insert(m.captured(1), m.captured(2));
        }
        const QSet<QString> roots{QStringLiteral("QDialog"), QStringLiteral("QWizard"),
                                  QStringLiteral("QWizardPage")};
        QSet<QString> dialogs, bases;
        for (auto it = baseOf.cbegin(); it != baseOf.cend(); ++it) {
            QString base = it.value();
            // Follows the chain of bases until it reaches one of the roots or a class not declared
            // under src/ui.
            while (!roots.contains(base) && baseOf.contains(base))
                base = baseOf.value(base);
            if (!roots.contains(base))
                continue;
            dialogs.insert(it.key());
            bases.insert(it.value());
        }
        // Removing every direct base leaves the most derived classes. With A : public QDialog and
        // B : public A, dialogs is {A, B}, bases is {QDialog, A} and the result is {B}.
        return dialogs - bases;
    }

    void checkMainWindow();
    void checkEntryDialogs(CTALVStatsDoc& doc);
    void checkWizards(CTALVStatsDoc& doc, CConfig& config);
    void checkRegistryDialogs(CConfig& config);

    QString language_;
    ScriptedPrompts prompts_;
    // Class names of every dialog and wizard page passed through checkDialog, gathered across all
    // four languages.
    QSet<QString> visited_;
    int checked_ = 0;
};

void MnemonicsTest::checkMainWindow()
{
    // A fresh program is started for each language, after useLanguage has written it to the
    // settings.
    const StartedProgram program = startProgram(prompts_);
    ASSERT_TRUE(program.window);
    MainWindow& window = *program.window;
    window.show();
    CSplitFrame* frame = window.activeFrame();
    ASSERT_TRUE(frame);
    checkWindow(&window, QStringLiteral("main window with a game"));
    // Each top-level menu is walked under its own title, with ampersands removed.
    for (QAction* action : window.menuBar()->actions()) {
        if (action->menu())
            checkMenu(action->menu(), action->text().remove(QLatin1Char('&')));
    }
    // The unique_ptr deletes the toolbar menu when this function ends.
    std::unique_ptr<QMenu> bars(static_cast<QMainWindow&>(window).createPopupMenu());
    checkMenu(bars.get(), QStringLiteral("toolbar menu"));
    const QList<QMdiSubWindow*> games = window.workspace()->subWindowList();
    ASSERT_FALSE(games.isEmpty());
    // The first game window's system menu is checked as it would open.
    checkMenu(games.front()->systemMenu(), QStringLiteral("game window menu"));

    // The house view's menu.
    CTALVGraphicsVIEW* house = frame->findChild<CTALVGraphicsVIEW*>();
    ASSERT_TRUE(house);
    // The context menu is requested at the centre of the house view.
    const QPoint at(house->width() / 2, house->height() / 2);
    checkContextMenu(
        [&] {
            QContextMenuEvent event(QContextMenuEvent::Mouse, at, house->mapToGlobal(at));
            QApplication::sendEvent(house, &event);
        },
        QStringLiteral("house menu"));

    // The quick view beside the form.
    CQuickViewWindow quickView(&window);
    // Each dialog here is a local with the main window as parent; they are destroyed in reverse
    // order of declaration, before program goes out of scope.
    checkDialog(quickView, QStringLiteral("quick view"));

    // The analysis window and the comment listing over the game.
    CAnalysisDialog analysis(frame->document(), *house, &window, &prompts_);
    checkDialog(analysis, QStringLiteral("analysis"));
    CCommentDialog comments(frame->document(), frame->view().controller(), &window);
    checkDialog(comments, QStringLiteral("comment listing"));
    ShotDataDialog shotData(prompts_, {}, {frame->document().path()}, &window);
    checkDialog(shotData, QStringLiteral("export shot data"));
    AgreementDialog agreement(prompts_, QString(), &window);
    checkDialog(agreement, QStringLiteral("compare statisticians"));
}

void MnemonicsTest::checkEntryDialogs(CTALVStatsDoc& doc)
{
    CGame& game = doc.game();
    ScriptedEntryDialogs entryDialogs;
    // The entry controller built on the document is what the print preview is created from.
    ShotEntryController entry(doc, prompts_, entryDialogs);
    CPrintPreviewDialog preview(entry, prompts_);
    checkDialog(preview, QStringLiteral("print preview"));
    ResultDialogModel result(0);
    CResultDialog resultDialog(result);
    checkDialog(resultDialog, QStringLiteral("end result"));
    CLateTeamDialog lateTeam{LateTeamDialogModel(game)};
    checkDialog(lateTeam, QStringLiteral("late team"));
    CMixedDoublesDialog teamChoice(MixedDoublesDialogModel::forTeam(game));
    checkDialog(teamChoice, QStringLiteral("mixed doubles, team"));
    CMixedDoublesDialog playerChoice(MixedDoublesDialogModel::forPlayer(game));
    checkDialog(playerChoice, QStringLiteral("mixed doubles, player"));
    MisDialogModel mis(doc, prompts_, [](int, int, int) {});
    CMISDialog misDialog(mis);
    checkDialog(misDialog, QStringLiteral("most important shot"));
    GameTimerSetting timer{QStringLiteral("A"), QStringLiteral("B"), 7, 0, 7, 0, true};
    CSetGameTimerDialog timerDialog(timer);
    checkDialog(timerDialog, QStringLiteral("set game timer"));
    CTimeoutDialog timeOut(TimeOutRequest{QStringLiteral("A"), 1, 1, QString()});
    checkDialog(timeOut, QStringLiteral("time-out"));
    // Two warning dialogs are checked: one for message 5000 and one for the cancel text, each
    // labelled with its id.
    for (const int text : {5000, CWarningDialog::CancelTextId}) {
        CWarningDialog warning(text);
        warning.setAutoCloseInterval(60000);
        checkDialog(warning, QStringLiteral("warning %1").arg(text));
    }
    CGotoDialog gotoEnd(1, 9);
    checkDialog(gotoEnd, QStringLiteral("go to end"));
    CPlayerOrder order({QStringLiteral("A"), QStringLiteral("B")});
    checkDialog(order, QStringLiteral("player of this stone"));
    CTextEditorDialog editor(QStringLiteral("Remark"), QStringLiteral("text"));
    checkDialog(editor, QStringLiteral("text editor"));
    CAboutDialog about;
    checkDialog(about, QStringLiteral("about"));
    CStatsDialog report(CStatsData(game), ReportSubject::ofGame(game));
    checkDialog(report, QStringLiteral("statistics report"));
    report.expandAll(); // Collapse all in place of Expand all
    checkDialog(report, QStringLiteral("statistics report, expanded"));
    CDiagramDialog diagram(doc, prompts_);
    checkDialog(diagram, QStringLiteral("diagram"));
    // A second diagram dialog is built from statistics data instead of the document.
    CDiagramDialog tournamentDiagram(CStatsData(game), Diagram::Teams{}, false, 0, 0, doc.fields(),
                                     prompts_);
    checkDialog(tournamentDiagram, QStringLiteral("tournament diagram"));

    // The tournament window and its questions.
    CTournamentStatsDialog tournament(prompts_);
    checkDialog(tournament, QStringLiteral("tournament"));
    CTournamentTeamDialog side(game, doc.fields(), QStringLiteral("A"));
    checkDialog(side, QStringLiteral("tournament team"));
    const PlayerNames names{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                            QStringLiteral("D"), QStringLiteral("E")};
    // The position words depend on whether the game is mixed doubles, so this dialog is checked in
    // both passes.
    CTournamentFirstGamePlayerDialog firstPlayers(
        names, CTournament::positionWords(game.isMixedDoubles()));
    checkDialog(firstPlayers, QStringLiteral("tournament players"));
    CTournamentPlayerDialog players(names, names, CStatsData::IdentityMap, game.isMixedDoubles());
    checkDialog(players, QStringLiteral("tournament player map"));

    // The line score of the game, and of a tournament with a game left out.
    CLineScoreDialog lineScore(game);
    checkDialog(lineScore, QStringLiteral("line score"));
    CTournamentLineScoreDialog tournamentLineScore(TournamentForm{},
                                                   {QStringLiteral("a.cus: unreadable")});
    checkDialog(tournamentLineScore, QStringLiteral("tournament line score"));

    // Qt's own dialogs that the program opens: the colour of the house view,
    // the name of a player in the line-up, and the file dialogs.
    QColorDialog colours;
    // Qt's own widgets exist only for the non-native dialog, which is why the native one is turned
    // off here and for the file dialogs.
    colours.setOption(QColorDialog::DontUseNativeDialog);
    checkDialog(colours, QStringLiteral("colour"));
    QInputDialog name;
    checkDialog(name, QStringLiteral("player name"));
    // A new file dialog is made for each accept mode; both are reported under the same place name.
    for (const auto mode : {QFileDialog::AcceptOpen, QFileDialog::AcceptSave}) {
        QFileDialog files;
        files.setOption(QFileDialog::DontUseNativeDialog);
        files.setAcceptMode(mode);
        checkDialog(files, QStringLiteral("file dialog"));
    }

    // The questions of the prompts.
    for (const auto buttons :
         {QMessageBox::Yes | QMessageBox::No, QMessageBox::Ok | QMessageBox::Cancel,
          QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel}) {
        QMessageBox box(QMessageBox::Question, QStringLiteral("HAVRIK Coach Tool"),
                        QStringLiteral("?"), buttons);
        checkDialog(box, QStringLiteral("question"));
    }
}

void MnemonicsTest::checkWizards(CTALVStatsDoc& doc, CConfig& config)
{
    // Loops from Whole to Statistician and builds one wizard per page number, so the setup page
    // numbers must run without gaps.
    for (int page = SetupPage::Whole; page <= SetupPage::Statistician; ++page) {
        CSetupWizard wizard(doc, config, prompts_, page);
        checkDialog(wizard, QStringLiteral("set-up wizard %1").arg(page));
    }
    CLineupWizard lineup(doc, 0);
    checkDialog(lineup, QStringLiteral("line-up"));
    // Only the first visible combo box with a custom context menu is used; the line-up is shown
    // again because checkDialog hid it.
    for (QComboBox* list : lineup.findChildren<QComboBox*>()) {
        if (list->contextMenuPolicy() != Qt::CustomContextMenu || !list->isVisibleTo(&lineup))
            continue;
        lineup.show();
        // Emitting the signal directly stands in for the right-click that Qt turns into this
        // signal under CustomContextMenu.
        checkContextMenu([&] { Q_EMIT list->customContextMenuRequested(QPoint(4, 4)); },
                         QStringLiteral("line-up player menu"));
        lineup.hide();
        break;
    }
    CSummaryWizard summary(doc);
    checkDialog(summary, QStringLiteral("summary wizard"));
}

void MnemonicsTest::checkRegistryDialogs(CConfig& config)
{
    CCategoriesBrowser categories(config, prompts_);
    // The first row is selected before the browser is checked and before its list's context menu
    // is built.
    categories.listBox()->setCurrentRow(0);
    checkDialog(categories, QStringLiteral("categories"));
    // The unique_ptr owns the built menu; a null menu ends this function at the ASSERT.
    std::unique_ptr<QMenu> commands(categories.listBox()->buildContextMenu());
    ASSERT_TRUE(commands);
    checkMenu(commands.get(), QStringLiteral("list commands"));
    CEventsBrowser events(config, 0, prompts_);
    checkDialog(events, QStringLiteral("events"));
    CTeamsBrowser teams(config, 0, 0, prompts_);
    checkDialog(teams, QStringLiteral("teams"));
    CPlayersBrowser players(config, 0, 0, 0, prompts_);
    checkDialog(players, QStringLiteral("players"));
    CNameNoteDialog nameNote(QStringLiteral("Event"), QStringLiteral("Men"), QString());
    checkDialog(nameNote, QStringLiteral("name and note"));
    CTeamEntryDialog team(QStringLiteral("Team"), QStringLiteral("Team 1"), QStringLiteral("TE1"),
                          QString());
    checkDialog(team, QStringLiteral("team"));
    CPlayerEntryDialog player(QStringLiteral("Player"), CConfigPlayer{});
    checkDialog(player, QStringLiteral("player"));
    CTypesDialog types(QStringLiteral("Remark"), Key::Types::RemarkN);
    checkDialog(types, QStringLiteral("remark types"));
}

TEST_F(MnemonicsTest, NoTwoItemsOfAWindowPageOrMenuShareAMnemonicInAnyLanguage)
{
    // Every check in one pass runs in this language, and every failure message starts with its
    // code.
    for (const char* code : {"ENG", "GER", "FRA", "ITA"}) {
        useLanguage(QString::fromUtf8(code));
        checkMainWindow();

        // The catalogue starts from defaults and enabled, and it is shared by the wizards and the
        // registry browsers below.
        CConfig config;
        config.ResetToDefaults();
        config.enabled = true;
        // Entry dialogs and wizards are built twice, first without and then with mixed doubles,
        // each time on a new document made after the setting was written.
        for (const bool mixedDoubles : {false, true}) {
            Settings::write(Key::Options::MixedDoubles, mixedDoubles ? 1 : 0);
            CTALVStatsDoc doc;
            doc.OnNewDocument();
            checkEntryDialogs(doc);
            checkWizards(doc, config);
        }
        {
            CTALVStatsDoc doc;
            doc.OnNewDocument();
            // The tab list is moved into the dialog, so it is empty afterwards.
            std::vector<PreferencesTab> tabs;
            tabs.push_back(GeneralPageWidget::makeTab());
            tabs.push_back(SavePageWidget::makeTab());
            tabs.push_back(ConfigurationPageWidget::makeTab());
            tabs.push_back(GraphicsPageWidget::makeTab(PreferencesTarget{&doc, nullptr}));
            tabs.push_back(TimePageWidget::makeTab());
            tabs.push_back(LanguagePageWidget::makeTab());
            CPreferencesDialog preferences(PreferencesTarget{&doc, nullptr}, std::move(tabs),
                                           &prompts_);
            checkDialog(preferences, QStringLiteral("preferences"));
            // The Graphics and Time pages on their own.
            GraphicsPage graphics;
            GraphicsPageWidget graphicsPage(graphics, PreferencesTarget{&doc, nullptr});
            graphicsPage.show();
            checkWindow(&graphicsPage, QStringLiteral("preferences, graphics"));
            TimePage time;
            TimePageWidget timePage(time);
            timePage.show();
            checkWindow(&timePage, QStringLiteral("preferences, time"));
        }
        {
            CTALVStatsDoc doc;
            doc.OnNewDocument();
            DatabaseOptionsDialog database(doc, {QStringLiteral("Sheet 1")}, prompts_);
            checkDialog(database, QStringLiteral("database options"));
        }
        // Mixed doubles is written back to 0 before the wizards are walked once more with the
        // catalogue disabled.
        Settings::write(Key::Options::MixedDoubles, 0);
        config.enabled = false; // the pages offer typed names instead of the lists
        {
            CTALVStatsDoc doc;
            doc.OnNewDocument();
            checkWizards(doc, config);
        }
        // The catalogue is enabled again, since the registry browsers are built from it.
        config.enabled = true;
        checkRegistryDialogs(config);
    }
    // The lower bound fails a run whose walk stopped far short, even if every check it did make
    // passed.
    EXPECT_GT(checked_, 100);
    // Lists each dialog class found in the headers that no language pass showed through
    // checkDialog.
    const QSet<QString> missed = dialogClassesOfTheSources() - visited_;
    EXPECT_TRUE(missed.isEmpty()) << "not walked: "
                                  << qPrintable(QStringList(missed.values()).join(u' '));
}

// The form speaks the shot vocabulary of the language, and its marked letters,
// typed alone, pick the entries they mark.
TEST_F(MnemonicsTest, TheFormShowsAndTakesTheShotVocabularyOfItsLanguage)
{
    struct Case
    {
        const char* language;
        const char* keys;      // typed one after the other on the form
        int task, handle;      // what they pick
        const char* through;   // the short caption of the button of task 11
        const char* notPlayed; // the task list's entry of code 12
        const char* xCaption;  // the wide caption of the X button
    };
    const Case cases[] = {
        {"ENG", "do", 0, 1, "through", "not played", "X (not considered)"},
        {"GER", "zi", 5, 0, "durch", "nicht gespielt", "X (nicht berücksichtigt)"},
        {"FRA", "go", 2, 1, "travers", "pas joué", "X (non pris en compte)"},
        {"ITA", "di", 9, 0, "attra.", "non giocato", "X (non considerato)"},
    };
    for (const Case& c : cases) {
        useLanguage(QString::fromUtf8(c.language));
        CTALVStatsDoc doc;
        doc.OnNewDocument();
        ScriptedEntryDialogs dialogs;
        CTALVStatsView form(doc, prompts_, dialogs);
        form.show();
        // Focus goes to OK, and the keys are typed on that button, so the form must take plain
        // typed letters as picks of the entries they mark.
        form.focusOk();
        QTest::keyClicks(form.control<QPushButton>(EntryId::Ok), QString::fromUtf8(c.keys));
        EXPECT_EQ(form.controller().state().task, c.task) << c.language;
        EXPECT_EQ(form.controller().state().handle, c.handle) << c.language;
        const auto* through = form.control<CTALVMFCButton>(EntryId::TaskButtons[11]);
        EXPECT_EQ(through->shortCaption(), QString::fromUtf8(c.through)) << c.language;
        EXPECT_EQ(form.control<QComboBox>(EntryId::TaskList)->itemText(12),
                  QString::fromUtf8(c.notPlayed))
            << c.language;
        const auto* x = form.control<CTALVMFCButton>(EntryId::PointsButtons[6]);
        EXPECT_EQ(x->longCaption(), QString::fromUtf8(c.xCaption)) << c.language;
    }
}

// The colour commands of the house view's menu are named in the chosen language.
TEST_F(MnemonicsTest, TheHouseViewNamesItsColoursInTheChosenLanguage)
{
    useLanguage(QStringLiteral("GER"));
    const StartedProgram program = startProgram(prompts_);
    ASSERT_TRUE(program.window);
    program.window->show();
    CTALVGraphicsVIEW* house = program.window->activeFrame()->findChild<CTALVGraphicsVIEW*>();
    ASSERT_TRUE(house);
    QStringList colours;
    QTimer shown;
    shown.setSingleShot(true);
    // Collects the entries of the submenu titled "Farbe" from the popup that the event opens.
    QObject::connect(&shown, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (const QAction* action : menu->actions()) {
            if (action->menu() && action->text() == QStringLiteral("Farbe")) {
                for (const QAction* colour : action->menu()->actions())
                    colours.append(colour->text());
            }
        }
        // Closing the popup ends its loop, so sendEvent below returns.
        menu->close();
    });
    shown.start(0); // runs in the menu's own event loop
    const QPoint at(house->width() / 2, house->height() / 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, house->mapToGlobal(at));
    QApplication::sendEvent(house, &event);
    // Only the first eight colour entries are compared.
    EXPECT_EQ(colours.mid(0, 8).join(QStringLiteral(", ")).toStdString(),
              "Rot, Blau, Schwarz, Grün, Weiss, Gelb, Dunkler, Heller");
}

// A name that holds an ampersand shows it and takes no mnemonic: team names on
// the last-stone page and the line-up's tabs, file names in the menus.
TEST_F(MnemonicsTest, NamesWithAnAmpersandAreShownAsTheyAre)
{
    useLanguage(QStringLiteral("ENG"));
    // The recent file is added before the start, so it is in the list the menu shows.
    RecentFiles::add(QStringLiteral("/games/R&D.cus"));
    const StartedProgram program = startProgram(prompts_);
    ASSERT_TRUE(program.window);
    CTALVStatsDoc& doc = *program.document;
    doc.game().Teams[0].Text = QStringLiteral("Smith & Jones");
    doc.game().Teams[1].Text = QStringLiteral("R&D");

    const CLSFEDialog lastStone(doc);
    CLineupWizard lineup(doc, 0);
    const QTabWidget* tabs = lineup.findChild<QTabWidget*>();
    ASSERT_TRUE(tabs);
    // Each expected text has a doubled ampersand, which shows one literal "&" and gives no key.
    const std::pair<QString, QString> shown[] = {
        {lastStone.teamChoice(0)->text(), QStringLiteral("Smith && Jones")},
        {lastStone.teamChoice(1)->text(), QStringLiteral("R&&D")},
        {tabs->tabText(0), QStringLiteral("Smith && Jones")},
        {tabs->tabText(1), QStringLiteral("R&&D")},
    };
    for (const auto& [text, expected] : shown)
        EXPECT_EQ(text.toStdString(), expected.toStdString());
    // Because "R&&D" holds no lone "&", the second team's choice must carry no shortcut.
    EXPECT_TRUE(lastStone.teamChoice(1)->shortcut().isEmpty());

    program.window->workspace()->subWindowList().front()->setWindowTitle(QStringLiteral("A&B"));
    QMenu* recent = program.window->menuOf(QStringLiteral("recentMenu"));
    QMenu* windows = program.window->menuOf(QStringLiteral("windowMenu"));
    ASSERT_TRUE(recent && windows);
    // The file menu's aboutToShow is emitted before the recent-file menu is read, and the window
    // menu's own aboutToShow fills its list.
    Q_EMIT program.window->menuOf(QStringLiteral("fileMenu"))->aboutToShow();
    Q_EMIT windows->aboutToShow();
    ASSERT_FALSE(recent->actions().isEmpty());
    // "&1" gives the entry its number as a key, while the name's ampersand is doubled so it is
    // shown as it is.
    EXPECT_EQ(recent->actions().front()->text().toStdString(), "&1 R&&D.cus");
    EXPECT_EQ(windows->actions().back()->text().toStdString(), "&1 A&&B");
}
