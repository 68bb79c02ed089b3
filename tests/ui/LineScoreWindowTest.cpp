// The line score window of a game (from the statistics menu) and of a team
// followed over a tournament, read from its widgets by their accessible names.

#include "ui/app/MainWindow.h"
#include "ui/app/SplitFrame.h"
#include "ui/entry/ShotEntryForm.h"
#include "ui/stats/LineScoreDialog.h"
#include "ui/stats/TournamentDialogs.h"
#include "ui/stats/TournamentStatsDialog.h"

#include "core/analytics/LineScore.h"
#include "core/analytics/LineScoreText.h"
#include "core/analytics/PlayedStones.h"
#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"
#include "core/entry/ShotEntry.h"
#include "core/files/Document.h"
#include "core/record/Game.h"

#include "cli/CliRunner.h"
#include "support/ProgramTest.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

#include <unistd.h>

namespace {

struct EndRecord
{
    int firstThrower; // 0: team 1 delivers first, team 2 has the hammer
    int score1;
    int score2;
};

// Alpha against Bravo over eight ends, Bravo winning 5 : 4 in the extra end.
//   end  hammer  score  what happened
//   1    Bravo   0:0    blank with the hammer
//   2    Bravo   0:2    Bravo 2 with the hammer
//   3    Alpha   1:0    Alpha 1 with the hammer
//   4    Bravo   1:0    Alpha steals 1
//   5    Bravo   0:1    Bravo 1 with the hammer
//   6    Alpha   9:0    not counted
//   7    Alpha   0:1    Bravo steals 1
//   8    Alpha   2:0    Alpha 2 with the hammer
//   X1   Bravo   0:1    Bravo 1 with the hammer
// Alpha: hammer 1/3, force 2/3, steal 1/5, steal defence 1/3.
// Bravo: hammer 1/4, force 1/2, steal 1/3, steal defence 1/5.
const std::vector<EndRecord> kFinal{{0, 0, 0}, {0, 0, 2}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1},
                                    {1, 9, 0}, {1, 0, 1}, {1, 2, 0}, {0, 0, 1}};

// Alpha against Delta, five ends, Alpha with the hammer in the first: 3 : 1.
const std::vector<EndRecord> kSecond{{1, 2, 0}, {0, 0, 1}, {1, 0, 0}, {1, 1, 0}, {1, 0, 0}};

QTableWidget* tableNamed(const QWidget& window, const QString& name)
{
    for (QTableWidget* table : window.findChildren<QTableWidget*>()) {
        if (table->accessibleName() == name)
            return table;
    }
    ADD_FAILURE() << "no table " << name.toStdString();
    return nullptr;
}

QStringList rowTexts(const QTableWidget& table, int row)
{
    QStringList texts;
    for (int column = 0; column < table.columnCount(); ++column)
        texts.append(table.item(row, column) ? table.item(row, column)->text() : QString());
    return texts;
}

QStringList headerTexts(const QTableWidget& table, Qt::Orientation orientation)
{
    QStringList texts;
    const int count = orientation == Qt::Horizontal ? table.columnCount() : table.rowCount();
    for (int i = 0; i < count; ++i) {
        const QTableWidgetItem* item = orientation == Qt::Horizontal ? table.horizontalHeaderItem(i)
                                                                     : table.verticalHeaderItem(i);
        texts.append(item ? item->text() : QString());
    }
    return texts;
}

// The tournament window with its file dialog and questions answered by the
// test; the windows it opens are handed to onWindow instead of being run.
class ScriptedTournamentWindow : public CTournamentStatsDialog
{
public:
    using CTournamentStatsDialog::CTournamentStatsDialog;

    QStringList files;
    int side = 0;
    std::function<void(QDialog&)> onWindow;

protected:
    QStringList chooseFiles() override { return files; }
    int runQuestion(QDialog& question) override
    {
        if (auto* team = dynamic_cast<CTournamentTeamDialog*>(&question))
            team->teamButton(side)->click();
        return QDialog::Accepted;
    }
    void runWindow(QDialog& window) override
    {
        if (onWindow)
            onWindow(window);
    }
};

} // namespace

class LineScoreWindowTest : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        loadLanguage(QStringLiteral("ENG"));
    }

    // A finished game of these ends (the last regular end's index totalEnds).
    // The first two ends carry times: end 1 a delivery every 30 s but the
    // sixth, whose time is missing; end 2 one every 20 s.
    QString saveGame(const QString& name, const QString& team1, const QString& team2,
                     const std::vector<EndRecord>& ends, int totalEnds, bool timed = false)
    {
        CTALVStatsDoc doc;
        doc.OnNewDocument();
        CGame& game = doc.game();
        game.Teams[0].Text = team1;
        game.Teams[1].Text = team2;
        game.TotalEnds = totalEnds;
        for (std::size_t e = 0; e < ends.size(); ++e) {
            game.Ends[e].FirstThrowerFlag = ends[e].firstThrower;
            game.Ends[e].EndScore = {ends[e].score1, ends[e].score2};
        }
        game.GameState = 8;
        game.setRecordingPosition({qint32(ends.size()), 0, 0, 0});
        constexpr qint64 kStart = 1'765'000'000;
        for (int e = 0; timed && e < 2; ++e) {
            const qint64 start = kStart + 1000 * e;
            game.Ends[std::size_t(e)].EndStartTime = start;
            for (int d = 0; d < CEnd::StoneCount; ++d) {
                const PlayedStone at = PlayedStones::at(game, e, d);
                game.Ends[std::size_t(e)].Stones[std::size_t(at.record)].DeliveryTime =
                    e == 0 && d == 5 ? 0 : start + (e == 0 ? 30 : 20) * (d + 1);
            }
        }
        const QString path = folder.filePath(name);
        EXPECT_TRUE(doc.SaveAs(path, prompts));
        return path;
    }
};

// Opened from the statistics menu over a finished game, the window shows the
// core's line score and efficiency of that game.
TEST_F(LineScoreWindowTest, TheMenuCommandShowsTheFiguresOfTheGame)
{
    const QString path = saveGame(QStringLiteral("final.cus"), QStringLiteral("Alpha"),
                                  QStringLiteral("Bravo"), kFinal, 7, true);
    // The regular ends are the settings' when the game is opened: eight.
    Settings::write(Key::MRU::TotalEnds, 7);
    const StartedProgram program = start({path});
    ASSERT_TRUE(program.window);
    CSplitFrame* frame = program.window->activeFrame();
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->document().path(), path);
    const GameLineScore expected = lineScoreOf(frame->document().game());
    ASSERT_EQ(expected.ends.size(), kFinal.size());

    QMenu* menu = program.window->menuOf(QStringLiteral("statisticsMenu"));
    ASSERT_TRUE(menu);
    Q_EMIT menu->aboutToShow();
    QAction* action = program.window->commandAction(EntryCommand::LineScore);
    ASSERT_TRUE(action);
    ASSERT_TRUE(action->isEnabled());
    EXPECT_TRUE(menu->actions().contains(action));

    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<CLineScoreDialog*>(QApplication::activeModalWidget());
        if (!window)
            return;
        seen = true;
        const std::unique_ptr<QDialog, void (*)(QDialog*)> closer(window,
                                                                  [](QDialog* d) { d->reject(); });
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Line score and efficiency"));

        // The scoreboard: ends across, the extra end labelled, the hammer starred,
        // the end not counted marked in both rows, and the totals.
        QTableWidget* board = tableNamed(*window, QStringLiteral("Line score"));
        ASSERT_TRUE(board);
        EXPECT_EQ(headerTexts(*board, Qt::Horizontal),
                  QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "E1", "Total"}));
        EXPECT_EQ(headerTexts(*board, Qt::Vertical), QStringList({"Alpha", "Bravo"}));
        EXPECT_EQ(rowTexts(*board, 0),
                  QStringList({"0", "0", "*1", "1", "0", "*X", "*0", "*2", "0", "4"}));
        EXPECT_EQ(rowTexts(*board, 1),
                  QStringList({"*0", "*2", "0", "*0", "*1", "X", "1", "0", "*1", "5"}));
        for (std::size_t e = 0; e < expected.ends.size(); ++e) {
            const int hammer = expected.ends[e].hammerSlot;
            EXPECT_TRUE(board->item(hammer, int(e))->text().startsWith(u'*')) << e;
            EXPECT_FALSE(board->item(1 - hammer, int(e))->text().startsWith(u'*')) << e;
        }
        EXPECT_EQ(board->item(0, 9)->text(), QString::number(expected.teams[0].total));
        EXPECT_EQ(board->item(1, 9)->text(), QString::number(expected.teams[1].total));

        // The efficiency table: a row per figure, a column per team.
        QTableWidget* efficiency = tableNamed(*window, QStringLiteral("End efficiency"));
        ASSERT_TRUE(efficiency);
        EXPECT_EQ(headerTexts(*efficiency, Qt::Horizontal), QStringList({"Alpha", "Bravo"}));
        EXPECT_EQ(headerTexts(*efficiency, Qt::Vertical), LineScoreText::efficiencyLabels());
        for (int slot = 0; slot < 2; ++slot) {
            QStringList shown;
            for (int row = 0; row < efficiency->rowCount(); ++row)
                shown.append(efficiency->item(row, slot)->text());
            EXPECT_EQ(shown,
                      LineScoreText::efficiencyValues(expected.teams[std::size_t(slot)].efficiency))
                << "team " << slot;
        }
        // The hand-worked ratios, hammer to steal defence.
        QStringList ratios;
        for (int row = 9; row < 13; ++row)
            ratios += rowTexts(*efficiency, row);
        EXPECT_EQ(ratios, QStringList({"1 / 3 = 33.3 %", "1 / 4 = 25.0 %", "2 / 3 = 66.7 %",
                                       "1 / 2 = 50.0 %", "1 / 5 = 20.0 %", "1 / 3 = 33.3 %",
                                       "1 / 3 = 33.3 %", "1 / 5 = 20.0 %"}));

        const QLabel* facts = window->findChild<QLabel*>(QStringLiteral("summary"));
        ASSERT_TRUE(facts);
        EXPECT_EQ(facts->accessibleName(), QStringLiteral("About the ends"));
        EXPECT_TRUE(facts->text().endsWith(
            QStringLiteral("First end's hammer: Bravo    Blank ends: 1    Extra ends: 1")))
            << facts->text().toStdString();

        // The pace: end 1 took 8 minutes, end 2 5:20, the other ends have no
        // times; the intervals are 30 s and 20 s, but those before and after
        // the delivery without a time, and the 7 ends without times, missing.
        const GamePace pace = paceOf(frame->document().game());
        QTableWidget* ends = tableNamed(*window, QStringLiteral("Length of the ends"));
        ASSERT_TRUE(ends);
        QStringList lengths;
        for (int row = 0; row < ends->rowCount(); ++row)
            lengths.append(ends->item(row, 0)->text());
        EXPECT_EQ(lengths, QStringList({"8:00", "5:20", "-", "-", "-", "-", "-", "-", "-"}));
        EXPECT_EQ(headerTexts(*ends, Qt::Vertical),
                  QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "E1"}));
        QTableWidget* teams = tableNamed(*window, QStringLiteral("Pace of the teams"));
        ASSERT_TRUE(teams);
        EXPECT_EQ(headerTexts(*teams, Qt::Vertical),
                  QStringList({"Mean interval", "Longest interval", "Missing times"}));
        for (int slot = 0; slot < 2; ++slot) {
            const TeamPace& team = pace.teams[std::size_t(slot)];
            EXPECT_EQ(teams->item(0, slot)->text(), durationText(team.meanSeconds()));
            EXPECT_EQ(teams->item(1, slot)->text(), durationText(team.longest()));
            EXPECT_EQ(teams->item(2, slot)->text(), QString::number(team.missing));
        }
        EXPECT_EQ(rowTexts(*teams, 0), QStringList({"0:25", "0:25"}));
        EXPECT_EQ(rowTexts(*teams, 1), QStringList({"0:30", "0:30"}));
        EXPECT_EQ(rowTexts(*teams, 2), QStringList({"57", "57"}));

        // Copy gives what the command line prints for the file.
        const CliRun printed = runCli({QStringLiteral("ends"), path}, settingsHome_.path());
        ASSERT_EQ(printed.exitCode, 0) << printed.err.toStdString();
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("copy")), Qt::LeftButton);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8(printed.out));
    });
    action->trigger();
    EXPECT_TRUE(seen);
}

// Like the statistics report, the command waits for a game that is set up,
// and then shows it with no end over.
TEST_F(LineScoreWindowTest, TheCommandIsOfferedFromTheSetUpGameOn)
{
    const StartedProgram program = start();
    ASSERT_TRUE(program.window);
    CSplitFrame* frame = program.window->activeFrame();
    ASSERT_TRUE(frame);
    QMenu* menu = program.window->menuOf(QStringLiteral("statisticsMenu"));
    ASSERT_TRUE(menu);
    QAction* action = program.window->commandAction(EntryCommand::LineScore);
    ASSERT_TRUE(action);
    for (int state = 1; state <= 8; ++state) {
        frame->document().game().GameState = state;
        Q_EMIT menu->aboutToShow();
        const CommandState command =
            frame->view().controller().UpdateCommand(EntryCommand::LineScore);
        EXPECT_TRUE(command.known);
        EXPECT_EQ(command.enabled, state >= 5) << state;
        EXPECT_EQ(action->isEnabled(), state >= 5) << state;
    }

    // A game just set up has no end over: only the totals, every ratio "-".
    frame->document().game().GameState = 5;
    QStringList columns, ratios;
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<CLineScoreDialog*>(QApplication::activeModalWidget());
        if (!window)
            return;
        columns = headerTexts(*window->lineScoreTable(), Qt::Horizontal);
        for (int row = 9; row < window->efficiencyTable()->rowCount(); ++row)
            ratios += rowTexts(*window->efficiencyTable(), row);
        EXPECT_EQ(window->endPaceTable()->rowCount(), 0);
        window->reject();
    });
    action->trigger();
    EXPECT_EQ(columns, QStringList{QStringLiteral("Total")});
    EXPECT_EQ(ratios, QStringList(8, QStringLiteral("-")));
}

// The tournament form: a line per game with the followed team's score and
// efficiency, whichever side it played (also a side the user chose for a
// team under another name), the totals over all games, and a game whose
// file has gone since it was added named instead of left out silently.
TEST_F(LineScoreWindowTest, TheTournamentFormHasALinePerGameAndTheTotals)
{
    const QString first = saveGame(QStringLiteral("final.cus"), QStringLiteral("Alpha"),
                                   QStringLiteral("Bravo"), kFinal, 7);
    const QString second = saveGame(QStringLiteral("second.cus"), QStringLiteral("Delta"),
                                    QStringLiteral("Alpha"), kSecond, 4);
    const QString renamed = saveGame(QStringLiteral("renamed.cus"), QStringLiteral("Team Alpha"),
                                     QStringLiteral("Echo"), kSecond, 4);
    const QString gone = saveGame(QStringLiteral("gone.cus"), QStringLiteral("Alpha"),
                                  QStringLiteral("Foxtrot"), kSecond, 4);

    ScriptedTournamentWindow window(prompts);
    EXPECT_FALSE(window.lineScoreButton()->isEnabled());
    window.addFiles({first, second});
    window.side = 0; // "Team Alpha" is Alpha
    window.addFiles({renamed, gone});
    ASSERT_EQ(window.tournament().games(), 4);
    EXPECT_TRUE(window.lineScoreButton()->isEnabled());
    ASSERT_TRUE(QFile::remove(gone));

    QStringList header, lines, left, efficiencyHead, ratios;
    window.onWindow = [&](QDialog& opened) {
        auto& form = dynamic_cast<CTournamentLineScoreDialog&>(opened);
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Line score and efficiency: Alpha"));
        QTableWidget* games = tableNamed(form, QStringLiteral("Games of the team"));
        ASSERT_TRUE(games);
        header = headerTexts(*games, Qt::Horizontal);
        for (int row = 0; row < games->rowCount(); ++row)
            lines.append(rowTexts(*games, row).join(u'|'));
        QTableWidget* efficiency = tableNamed(form, QStringLiteral("End efficiency"));
        ASSERT_TRUE(efficiency);
        efficiencyHead = headerTexts(*efficiency, Qt::Horizontal);
        for (int row = 9; row < efficiency->rowCount(); ++row)
            ratios.append(efficiency->verticalHeaderItem(row)->text() + u'|' +
                          rowTexts(*efficiency, row).join(u'|'));
        if (const QLabel* unread = form.findChild<QLabel*>(QStringLiteral("unread")))
            left = unread->text().split(u'\n');
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("copy")), Qt::LeftButton);
    };
    QTest::mouseClick(window.lineScoreButton(), Qt::LeftButton);

    EXPECT_EQ(header, QStringList({"Game", "Opponent", "Score", "Hammer efficiency",
                                   "Force efficiency", "Steal efficiency", "Steal defence"}));
    // kSecond seen from Alpha as team 2: Delta has the hammer in ends 1, 3, 4
    // and 5 and wins 3 : 1; as "Team Alpha", team 1, Alpha is Delta there.
    const QStringList expected{
        "final.cus|Bravo|4 : 5|1 / 3 = 33.3 %|2 / 3 = 66.7 %|1 / 5 = 20.0 %|1 / 3 = 33.3 %",
        "second.cus|Delta|1 : 3|0 / 1 = 0.0 %|1 / 2 = 50.0 %|0 / 4 = 0.0 %|0 / 1 = 0.0 %",
        "renamed.cus|Echo|3 : 1|1 / 2 = 50.0 %|1 / 1 = 100.0 %|0 / 1 = 0.0 %|0 / 4 = 0.0 %",
        "Total||8 : 9|2 / 6 = 33.3 %|4 / 6 = 66.7 %|1 / 10 = 10.0 %|1 / 8 = 12.5 %",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(efficiencyHead, QStringList({"Alpha", "Opponents"}));
    EXPECT_EQ(ratios, QStringList({"Hammer efficiency|2 / 6 = 33.3 %|2 / 7 = 28.6 %",
                                   "Force efficiency|4 / 6 = 66.7 %|3 / 5 = 60.0 %",
                                   "Steal efficiency|1 / 10 = 10.0 %|1 / 8 = 12.5 %",
                                   "Steal defence|1 / 8 = 12.5 %|1 / 10 = 10.0 %"}));
    ASSERT_EQ(left.size(), 2);
    EXPECT_TRUE(left[1].startsWith(QDir::toNativeSeparators(gone))) << left[1].toStdString();
    // The copied text names it too.
    EXPECT_TRUE(QGuiApplication::clipboard()->text().endsWith(QStringLiteral("\nLeft out:\n") +
                                                              left[1] + u'\n'))
        << QGuiApplication::clipboard()->text().toStdString();

    // Copy: what the command line prints for the team over the same files.
    ScriptedTournamentWindow named(prompts);
    named.addFiles({first, second});
    named.onWindow = [](QDialog& opened) {
        QTest::mouseClick(opened.findChild<QPushButton*>(QStringLiteral("copy")), Qt::LeftButton);
    };
    QTest::mouseClick(named.lineScoreButton(), Qt::LeftButton);
    CliOptions inFolder;
    const std::string folderPath = QFile::encodeName(folder.path()).toStdString();
    inFolder.inChild = [folderPath] {
        if (::chdir(folderPath.c_str()) != 0)
            ::_exit(99);
    };
    const CliRun printed =
        runCli({QStringLiteral("ends"), QStringLiteral("--team"), QStringLiteral("Alpha"),
                QStringLiteral("final.cus"), QStringLiteral("second.cus")},
               settingsHome_.path(), inFolder);
    ASSERT_EQ(printed.exitCode, 0) << printed.err.toStdString();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8(printed.out));
}

// A game of nineteen ends and a tournament of twelve games fit a 1024 x 768
// screen with every end and figure in view; the keys reach every table and
// button, and each control has a name for a screen reader.
TEST_F(LineScoreWindowTest, FitsASmallScreenAndIsUsableByKeysAndScreenReaders)
{
    std::vector<EndRecord> long_;
    for (int e = 0; e < 19; ++e)
        long_.push_back({e % 2, e % 3, (e + 1) % 3 == 0 ? 2 : 0});
    CTALVStatsDoc doc;
    ASSERT_TRUE(doc.OpenDocument(saveGame(QStringLiteral("long.cus"), QStringLiteral("Alpha"),
                                          QStringLiteral("Bravo"), long_, 9, true),
                                 prompts));
    CLineScoreDialog game(doc.game());
    TournamentForm form;
    form.team = QStringLiteral("Alpha");
    for (int i = 0; i < 12; ++i)
        form.add(lineScoreOf(doc.game()),
                 QStringLiteral("Round robin %1 - Alpha-Bravo.cus").arg(i));
    CTournamentLineScoreDialog tournament(form, {QStringLiteral("gone.cus: Failed")});

    for (QDialog* window : std::initializer_list<QDialog*>{&game, &tournament}) {
        SCOPED_TRACE(window->objectName().toStdString());
        window->show();
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        EXPECT_LE(window->frameGeometry().width(), 1024);
        EXPECT_LE(window->frameGeometry().height(), 740); // room for a task bar
        const QList<QTableWidget*> tables = window->findChildren<QTableWidget*>();
        for (QTableWidget* table : tables) {
            EXPECT_LE(table->horizontalHeader()->length(), table->viewport()->width())
                << table->accessibleName().toStdString();
        }
        QTableWidget* board = window->findChild<QTableWidget*>(QStringLiteral("lineScore"));
        if (board) {
            EXPECT_EQ(board->columnCount(), 20);
            EXPECT_LE(board->verticalHeader()->length(), board->viewport()->height());
        }

        // Every control the keys reach, and every text, says what it is.
        for (QWidget* control : window->findChildren<QWidget*>()) {
            if (control->focusPolicy() == Qt::NoFocus && !qobject_cast<QLabel*>(control))
                continue;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            ASSERT_TRUE(accessible);
            EXPECT_FALSE(accessible->text(QAccessible::Name).trimmed().isEmpty())
                << control->metaObject()->className() << " " << control->objectName().toStdString();
        }

        // Tab goes from Close through the tables and Copy back to Close.
        auto* close = window->findChild<QPushButton*>(QStringLiteral("close"));
        ASSERT_TRUE(close);
        EXPECT_TRUE(close->hasFocus());
        QStringList order;
        for (int step = 0; step <= int(tables.size()) + 1; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order.append(QApplication::focusWidget()->objectName());
        }
        EXPECT_EQ(order.last(), QStringLiteral("close")) << order.join(u' ').toStdString();
        EXPECT_EQ(order.size() - 1, qsizetype(tables.size()) + 1); // the tables and Copy
        for (QTableWidget* table : tables)
            EXPECT_TRUE(order.contains(table->objectName())) << table->objectName().toStdString();

        // The marked letter of a table's title moves to the table; Escape closes.
        QTest::keyClick(window, Qt::Key_E, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(),
                  window->findChild<QTableWidget*>(QStringLiteral("efficiency")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible());
    }
}
