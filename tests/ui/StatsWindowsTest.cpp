// The full statistics report and the diagram window, over the models they show.

#include "ui/stats/StatsWindows.h"
#include "ui/app/SplitFrame.h"
#include "ui/stats/DiagramDialog.h"
#include "ui/stats/StatsDialog.h"

#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"
#include "core/entry/ShotEntry.h"
#include "core/files/Document.h"
#include "core/record/Game.h"

#include "cli/CliRunner.h"
#include "support/ScriptedPrompts.h"
#include "support/TestSettings.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

namespace {

// Walks the tree beside the report's rows: same text, tooltip, expansion and shape.
void expectTreeShowsRows(const QTreeWidget& tree, const std::vector<ReportRow>& rows)
{
    // compare is held in a std::function so the lambda can call itself for each row's children; it
    // captures itself and the tree by reference.
    std::function<void(const QTreeWidgetItem*, const std::vector<ReportRow>&, const QString&)>
        compare = [&](const QTreeWidgetItem* parent, const std::vector<ReportRow>& expected,
                      const QString& where) {
            // A null parent stands for the tree's top level, so one lambda walks the roots and
            // every nested level alike.
            const int count = parent ? parent->childCount() : tree.topLevelItemCount();
            // ASSERT_EQ here only returns from this level's call, so a count mismatch skips that
            // subtree while the callers' loops go on comparing siblings.
            ASSERT_EQ(count, int(expected.size())) << where.toStdString();
            for (int i = 0; i < count; ++i) {
                const QTreeWidgetItem* item = parent ? parent->child(i) : tree.topLevelItem(i);
                const ReportRow& row = expected[std::size_t(i)];
                // The path is built from trimmed row texts, so a failure message shows where in
                // the tree the mismatch lies.
                const QString here = where + QLatin1Char('/') + row.text.trimmed();
                EXPECT_EQ(item->text(0), row.text) << here.toStdString();
                EXPECT_EQ(item->toolTip(0), CStatsReport::toolTip(row)) << here.toStdString();
                EXPECT_EQ(item->isExpanded(), row.expanded) << here.toStdString();
                compare(item, row.children, here);
            }
        };
    // The walk starts at the top level with an empty path.
    compare(nullptr, rows, QString());
}

// Distance from the widget's right edge to the window's right edge, in window coordinates: a
// window 500 wide with a button ending at x 480 gives 20.
int rightGap(const QWidget& widget, const QWidget& window)
{
    return window.width() - widget.mapTo(&window, QPoint(widget.width(), 0)).x();
}

// The same distance measured from the widget's bottom edge to the window's bottom edge.
int bottomGap(const QWidget& widget, const QWidget& window)
{
    return window.height() - widget.mapTo(&window, QPoint(0, widget.height())).y();
}

} // namespace

class StatsWindowsTest : public SettingsTest
{
protected:
    // English is loaded so window titles and tooltips can be compared with literal strings.
    void SetUp() override
    {
        SettingsTest::SetUp();
        loadLanguage(QStringLiteral("ENG"));
        // The setup path points at the temporary folder, which the save-image test expects as the
        // start of the proposed file name.
        Settings::write(Key::Setup::Path, files_.path());
    }

    // A game in its third end: both teams' players have thrown draws and
    // takeouts with both turns and various points; the lead of team 2 has
    // thrown nothing counted.
    void playStones(CTALVStatsDoc& doc, int stones)
    {
        CGame& game = doc.game();
        game.Teams[0].Text = QStringLiteral("Alpha");
        game.Teams[0].ShortName = QStringLiteral("ALP");
        game.Teams[1].Text = QStringLiteral("Bravo");
        game.Teams[1].ShortName = QStringLiteral("BRA");
        // Over 40 stones, Task cycles through all eleven values 0 to 10 (5 and 11 share no
        // factor), Handle alternates 0 and 1, and Points cycles 0 to 4.
        game.SetGameState(6);
        for (int i = 0; i < stones; ++i) {
            CStone& s = game.currentStone();
            s.Task = (i * 5) % 11;
            s.Handle = i % 2;
            s.Points = (i * 3) % 5;
            // With 40 stones this marks i = 8, 9, 24 and 25, for example i = 8 gets Task 7, Handle
            // 0 and Points 7 instead of 4.
            if (i % 16 == 8 || i % 16 == 9)
                s.Points = 7; // not counted
            game.NextStone();
        }
    }

    // Writes the game to game.cus in the temporary folder so the command line can read the same
    // game; a failed save is recorded but does not stop the test.
    QString saved(CTALVStatsDoc& doc)
    {
        const QString path = files_.filePath(QStringLiteral("game.cus"));
        ScriptedPrompts prompts;
        EXPECT_TRUE(doc.SaveAs(path, prompts));
        return path;
    }

    static QPushButton* button(const QWidget& window, const char* name)
    {
        // Looks the button up by object name; a missing one is recorded as a failure and null is
        // returned, so callers must check the result.
        auto* found = window.findChild<QPushButton*>(QLatin1String(name));
        EXPECT_TRUE(found) << name;
        return found;
    }

    static void click(const QWidget& window, const char* name)
    {
        // A missing button is skipped here because the failure was already recorded by button.
        if (QPushButton* b = button(window, name))
            QTest::mouseClick(b, Qt::LeftButton);
    }

    static void showActive(QWidget& window)
    {
        window.show();
        // The window must be active for the hasFocus checks later on to hold.
        QApplication::setActiveWindow(&window);
        // An ASSERT inside this helper only leaves the helper, so the calling test keeps running
        // after a failure.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Each test gets its own folder, removed when the fixture is destroyed.
    QTemporaryDir files_;
};

TEST_F(StatsWindowsTest, ReportTreeFollowsTheModelThroughTheViewsAndTheExpansionCommands)
{
    CTALVStatsDoc doc;
    doc.OnNewDocument();
    playStones(doc, 40);
    CStatsDialog dialog(CStatsData(doc.game()), ReportSubject::ofGame(doc.game()));
    showActive(dialog);
    const QTreeWidget& tree = *dialog.tree();
    // The report's font is expected at 9.5 points.
    EXPECT_DOUBLE_EQ(tree.font().pointSizeF(), 9.5);
    // Blanks, digits and letters are equally wide: padded labels line up with the figures.
    const QFontMetricsF metrics(tree.font());
    for (const char* text : {"    ", "iiii", "WWWW", "- .%"})
        EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(QLatin1String(text)),
                         metrics.horizontalAdvance(QStringLiteral("0000")))
            << text;

    // The figures of a row carry the stones behind them; headings carry nothing.
    ASSERT_GE(tree.topLevelItemCount(), 1);
    // Top-level rows are headings and have an empty tooltip.
    EXPECT_EQ(tree.topLevelItem(0)->toolTip(0), QString());
    // The first row under the first heading; its stone count must show in its tooltip.
    const ReportRow& overall = dialog.report().rows()[0].children[0];
    ASSERT_GT(overall.stones, 0);
    EXPECT_EQ(tree.topLevelItem(0)->child(0)->toolTip(0),
              QStringLiteral("Number of considered stones: %1").arg(overall.stones));

    // An independent report over the same game is driven in step with the dialog, so every click
    // can be checked against the model's rows.
    CStatsReport expected(CStatsData(doc.game()), ReportSubject::ofGame(doc.game()));
    QPushButton* close = button(dialog, "close");
    QPushButton* expand = button(dialog, "expandAll");
    QPushButton* collapse = button(dialog, "collapseAll");
    ASSERT_TRUE(close && expand && collapse);
    // The loop makes one pass more than there are views, so Change view is exercised beyond the
    // last view.
    for (int step = 0; step <= CStatsReport::ViewCount; ++step) {
        SCOPED_TRACE(testing::Message() << "view " << expected.view());
        EXPECT_EQ(dialog.report().view(), expected.view());
        EXPECT_EQ(dialog.windowTitle(), expected.title());
        expectTreeShowsRows(tree, expected.rows());
        // Only one of the expand and collapse buttons is visible at a time, starting with expand.
        EXPECT_TRUE(expand->isVisible());
        EXPECT_FALSE(collapse->isVisible());

        QTest::mouseClick(expand, Qt::LeftButton);
        expected.expandAll();
        expectTreeShowsRows(tree, expected.rows());
        EXPECT_FALSE(expand->isVisible());
        EXPECT_TRUE(collapse->isVisible());

        QTest::mouseClick(collapse, Qt::LeftButton);
        expected.collapseAll();
        expectTreeShowsRows(tree, expected.rows());
        EXPECT_TRUE(expand->isVisible());
        EXPECT_FALSE(collapse->isVisible());

        // The next pass expects everything collapsed again, so Change view must reset the
        // expansion the dialog had.
        QTest::mouseClick(expand, Qt::LeftButton); // left open: Change view starts afresh
        click(dialog, "changeView");
        expected.changeView();
        // After each button click the focus goes back to Close.
        EXPECT_TRUE(close->hasFocus());
    }
    EXPECT_EQ(expected.view(), 1); // all four views were seen
}

// Copy visible copies what the user sees, also after opening and closing rows by hand.
TEST_F(StatsWindowsTest, RowsOpenedByHandAreWhatCopyVisibleCopies)
{
    CTALVStatsDoc doc;
    doc.OnNewDocument();
    playStones(doc, 40);
    CStatsDialog dialog(CStatsData(doc.game()), ReportSubject::ofGame(doc.game()));
    showActive(dialog);
    QTreeWidget& tree = *dialog.tree();
    click(dialog, "expandAll");
    click(dialog, "collapseAll");
    click(dialog, "copyVisible");
    // With every row collapsed, a visible copy holds only the title followed by a blank line.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              dialog.report().title() + QStringLiteral("\n\n"));

    // The user opens the second team and its overall row, and closes nothing else.
    QTreeWidgetItem* team = tree.topLevelItem(1);
    // topLevelItem(1) is the second top-level row.
    ASSERT_TRUE(team && team->childCount() > 0);
    // Rows are opened through the tree itself, not the dialog's buttons, so the dialog must take
    // its expansion state from the tree.
    tree.expand(tree.indexFromItem(team));
    tree.expand(tree.indexFromItem(team->child(0)));
    // The model is set up by hand to match the two rows the user opened.
    CStatsReport expected(CStatsData(doc.game()), ReportSubject::ofGame(doc.game()));
    expected.collapseAll();
    expected.rows()[1].expanded = true;
    expected.rows()[1].children[0].expanded = true;
    click(dialog, "copyVisible");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), expected.exportText(true));

    // The team's overall row stays open but now sits under a closed parent, so the visible copy
    // falls back to just the title.
    tree.collapse(tree.indexFromItem(team));
    click(dialog, "copyVisible");
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              dialog.report().title() + QStringLiteral("\n\n"));
    // Copy all ignores expansion and gives the full report either way.
    click(dialog, "copyAll");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), expected.exportText(false));

    // "*" on the first team opens it with everything under it.
    tree.setFocus();
    // The first top-level row is made current, so the key press acts on it.
    tree.setCurrentItem(tree.topLevelItem(0));
    // In a QTreeView, "*" expands the current item and all of its descendants.
    QTest::keyClick(&tree, Qt::Key_Asterisk);
    CStatsReport firstOpen(CStatsData(doc.game()), ReportSubject::ofGame(doc.game()));
    firstOpen.expandAll();
    // Every root except the first is closed; rows under closed roots do not show, so their own
    // flags do not change the visible export.
    for (std::size_t root = 1; root < firstOpen.rows().size(); ++root)
        firstOpen.rows()[root].expanded = false;
    click(dialog, "copyVisible");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), firstOpen.exportText(true));
}

// What the window copies is what the command line prints for the saved game.
TEST_F(StatsWindowsTest, CopiedTextsEqualTheCommandLineReportOfEachView)
{
    CTALVStatsDoc doc;
    doc.OnNewDocument();
    playStones(doc, 40);
    const QString path = saved(doc);
    CStatsDialog dialog(CStatsData(doc.game()), ReportSubject::ofGame(doc.game()));
    showActive(dialog);
    // The dialog's view has to match each pass's --view number, since changeView is clicked only
    // at the end of a pass.
    for (int view = 0; view < CStatsReport::ViewCount; ++view) {
        for (const bool visible : {false, true}) {
            QStringList arguments{QStringLiteral("report"), path, QStringLiteral("--view"),
                                  QString::number(view)};
            if (visible)
                arguments.append(QStringLiteral("--visible"));
            // The command line runs with the test's settings home.
            const CliRun printed = runCli(arguments, settingsHome_.path());
            ASSERT_EQ(printed.exitCode, 0) << printed.err.toStdString();
            click(dialog, visible ? "copyVisible" : "copyAll");
            // The texts are compared as UTF-8 bytes against the command line's output, so encoding
            // and line endings must match exactly.
            EXPECT_EQ(QGuiApplication::clipboard()->text().toUtf8(), printed.out)
                << "view " << view << (visible ? " visible" : " all");
        }
        click(dialog, "changeView");
    }
}

TEST_F(StatsWindowsTest, ButtonsOfBothWindowsKeepTheirPlaceAtTheRightEdge)
{
    CTALVStatsDoc doc;
    doc.OnNewDocument();
    playStones(doc, 40);
    ScriptedPrompts prompts;
    CStatsDialog report(CStatsData(doc.game()), ReportSubject::ofGame(doc.game()));
    CDiagramDialog diagram(doc, prompts);
    struct Case
    {
        QWidget* window;
        const char* button;
        // Set for buttons that must also keep their distance from the bottom edge.
        bool bottom;
    };
    const Case cases[] = {{&report, "close", false},
                          {&report, "copyAll", false},
                          {&diagram, "close", false},
                          {&diagram, "player1", false},
                          {&diagram, "saveImage", true}};
    for (const Case& c : cases) {
        c.window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(c.window));
        const QWidget* b = button(*c.window, c.button);
        ASSERT_TRUE(b);
        const int right = rightGap(*b, *c.window);
        const int below = bottomGap(*b, *c.window);
        // A window 500 wide whose button ends at 490 has a gap of 10; after growing by 300, the
        // button has to end at 790.
        c.window->resize(c.window->size() + QSize(300, 200));
        QApplication::processEvents();
        EXPECT_EQ(rightGap(*b, *c.window), right) << c.button;
        // The gap must be smaller than the button's width, so the button really sits at the right
        // edge.
        EXPECT_LT(right, b->width()) << c.button;
        if (c.bottom) {
            EXPECT_EQ(bottomGap(*b, *c.window), below) << c.button;
        }
        // Hidden again so each case is measured on its own.
        c.window->hide();
    }
}

TEST_F(StatsWindowsTest, DiagramButtonsChooseTheLinesAndTheTitle)
{
    CTALVStatsDoc doc;
    doc.OnNewDocument();
    playStones(doc, 40);
    ScriptedPrompts prompts;
    CDiagramDialog dialog(doc, prompts);
    showActive(dialog);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Diagram"));
    // By default the diagram shows one line per team.
    EXPECT_EQ(dialog.diagram().lines.size(), 2u); // both teams' lines

    struct Step
    {
        const char* button;
        int subject, teamChoice;
        const char* title;
        std::size_t lines;
    };
    // Repeated Teams clicks step teamChoice from 0 to 1 to 2; after the player buttons, Teams
    // keeps choice 2. Player N sets subject N − 1, and Teams sets subject 5.
    const Step steps[] = {
        {"teams", 5, 0, "Diagram: Alpha", 6},
        {"teams", 5, 1, "Diagram: Bravo", 6},
        {"teams", 5, 2, "Diagram", 2},
        {"player2", 1, 2, "Diagram: Player 2", 2},
        {"player4", 3, 2, "Diagram: Player 4", 2},
        {"teams", 5, 2, "Diagram", 2},
    };
    for (const Step& s : steps) {
        click(dialog, s.button);
        EXPECT_EQ(dialog.diagram().choice.subject, s.subject) << s.button;
        EXPECT_EQ(dialog.diagram().choice.teamChoice, s.teamChoice) << s.button;
        EXPECT_EQ(dialog.windowTitle(), QLatin1String(s.title));
        EXPECT_EQ(dialog.diagram().lines.size(), s.lines) << s.title;
        // After each click the focus returns to Close.
        EXPECT_TRUE(button(dialog, "close")->hasFocus()) << s.title;
    }
}

TEST_F(StatsWindowsTest, PlayerButtonsShownAsTheFormOfTheDiagramAllows)
{
    struct Case
    {
        bool mixedDoubles;
        bool tournament;
        std::array<bool, 5> shown;
    };
    // Player 5 shows only in the tournament form, and mixed doubles hides all five player buttons.
    const Case cases[] = {
        {false, false, {true, true, true, true, false}},
        {true, false, {false, false, false, false, false}},
        {false, true, {true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        // The setting is written before OnNewDocument; the assert below shows that the new game
        // takes it up.
        Settings::write(Key::Options::MixedDoubles, c.mixedDoubles ? 1 : 0);
        CTALVStatsDoc doc;
        doc.OnNewDocument();
        ASSERT_EQ(doc.game().isMixedDoubles(), c.mixedDoubles);
        playStones(doc, 20);
        ScriptedPrompts prompts;
        std::unique_ptr<CDiagramDialog> dialog;
        if (c.tournament) {
            // The tournament form is built from the figures, two teams' names and short names, and
            // the document's fields, rather than from the document itself.
            dialog = std::make_unique<CDiagramDialog>(
                CStatsData(doc.game()),
                Diagram::Teams{{QStringLiteral("Alpha"), QStringLiteral("Opponent")},
                               {QStringLiteral("ALP"), QStringLiteral("Opp")}},
                false, 0xFF, 0xFFC8, doc.fields(), prompts);
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Tournament diagram"));
        } else {
            dialog = std::make_unique<CDiagramDialog>(doc, prompts);
        }
        // The dialog must be shown, because isVisible is false for every child of a hidden window.
        dialog->show();
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(
                button(*dialog, qPrintable(QStringLiteral("player%1").arg(i + 1)))->isVisible(),
                c.shown[std::size_t(i)])
                << "player " << i + 1 << (c.mixedDoubles ? " mixed doubles" : "")
                << (c.tournament ? " tournament" : "");
        }
    }
}

// The chart is the diagram drawn into the widget's rectangle, at any size.
TEST_F(StatsWindowsTest, ChartPaintsTheDiagramAtTheWindowsSize)
{
    CTALVStatsDoc doc;
    doc.OnNewDocument();
    playStones(doc, 40);
    ScriptedPrompts prompts;
    CDiagramDialog dialog(doc, prompts);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    click(dialog, "teams"); // six lines of team 1
    CDiagramChart& chart = *dialog.chart();
    // Checked at the smallest size the dialog suggests and at a large size.
    for (const QSize size : {dialog.minimumSizeHint(), QSize(1600, 1200)}) {
        dialog.resize(size);
        QApplication::processEvents();
        // The grab is converted to RGB32 so it can be compared pixel by pixel with the image drawn
        // below in that same format.
        const QImage shown = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), chart.size());
        // The chart must take more than half the window's width.
        EXPECT_GT(chart.width(), size.width() / 2);
        QImage drawn(chart.size(), QImage::Format_RGB32);
        // The background is filled with the palette's window colour, and the diagram is painted
        // with the chart's font, so equal pixels mean the chart paints exactly Diagram::paint over
        // its own rectangle.
        drawn.fill(chart.palette().color(QPalette::Window));
        {
            // The painter lives in its own scope so it finishes before the image is compared.
            QPainter painter(&drawn);
            painter.setFont(chart.font());
            Diagram::paint(painter, drawn.rect(), dialog.diagram(),
                           Diagram::Colours::of(doc.fields()));
        }
        EXPECT_EQ(shown, drawn) << size.width() << "x" << size.height();
    }
}

TEST_F(StatsWindowsTest, SaveImageWritesTheChartAsProposedOrTellsWhyNot)
{
    CTALVStatsDoc doc;
    doc.OnNewDocument();
    playStones(doc, 40);
    ScriptedPrompts prompts;
    CDiagramDialog dialog(doc, prompts);
    showActive(dialog);

    const QString path = files_.filePath(QStringLiteral("chart.png"));
    // The queued path answers the save prompt, and proposedSavePaths records the name that was
    // offered.
    prompts.savePaths = {path};
    click(dialog, "saveImage");
    ASSERT_EQ(prompts.proposedSavePaths.size(), 1);
    EXPECT_TRUE(prompts.proposedSavePaths[0].startsWith(files_.path()));
    EXPECT_TRUE(prompts.proposedSavePaths[0].contains(QStringLiteral("TALVDiagram_")));
    const QImage image(path);
    // The image file is 600 by 450 whatever the window's size.
    EXPECT_EQ(image.size(), QSize(600, 450));
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_TRUE(button(dialog, "close")->hasFocus());

    // Cancelled: nothing written, nothing said.
    EXPECT_EQ(dialog.saveImage(), 0);
    EXPECT_TRUE(prompts.messages.isEmpty());

    // A folder that does not exist: message 5030 with the file's name.
    const QString nowhere = files_.filePath(QStringLiteral("missing/chart.png"));
    prompts.savePaths = {nowhere};
    EXPECT_EQ(dialog.saveImage(), 0);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].contains(QStringLiteral("chart.png")));
    // The failed save leaves no file behind.
    EXPECT_FALSE(QFile::exists(nowhere));
}

// The game window's commands open the windows modally over the game's figures.
TEST_F(StatsWindowsTest, GameWindowCommandsOpenTheReportAndTheDiagram)
{
    CTALVStatsDoc doc;
    doc.OnNewDocument();
    playStones(doc, 40);
    ScriptedPrompts prompts;
    CSplitFrame frame(doc, prompts);
    frame.show();
    struct Case
    {
        int command;
        const char* className;
        QString title;
    };
    const Case cases[] = {
        {EntryCommand::Statistics, "CStatsDialog", QStringLiteral("Statistics (percentages)")},
        {EntryCommand::Diagram, "CDiagramDialog", QStringLiteral("Diagram")},
    };
    for (const Case& c : cases) {
        QString shown, title;
        // The zero-delay timer fires inside the modal dialog's event loop, since open blocks; it
        // records the dialog's class and title and closes it so open can return. If no modal
        // window appears, shown stays empty and the checks fail.
        QTimer::singleShot(0, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                shown = QLatin1String(modal->metaObject()->className());
                title = modal->windowTitle();
                modal->close();
            }
        });
        // Returns only after the modal window was closed by the timer above.
        StatsWindows::open(c.command, frame);
        EXPECT_EQ(shown, QLatin1String(c.className));
        EXPECT_EQ(title, c.title);
    }
}
