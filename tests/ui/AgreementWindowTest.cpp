/*
 * Builds game files through the document model, saves them in the fixture's temporary folder and
 * checks the comparison dialog against them. The first test starts the whole program with file A
 * open, reaches the dialog through the File menu and fills it. It then recomputes the expected
 * rows from the same saved files with Agreement::compare, Agreement::summaryRows and CStatsData,
 * so the dialog must show what those functions give. The second test drives a bare dialog through
 * refusals and unreadable files.
 */
#include "ui/app/MainWindow.h"
#include "ui/stats/AgreementDialog.h"

#include "core/analytics/Agreement.h"
#include "core/files/Document.h"
#include "core/stats/StatsData.h"

#include "support/ProgramTest.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <functional>

// File › Compare statisticians… compares two records of a game from their files.
class AgreementWindowTest : public ProgramTest
{
protected:
    // A game of twelve recorded stones, changed by `edit` before it is saved.
    QString record(const QString& name, const std::function<void(CGame&)>& edit = {})
    {
        CTALVStatsDoc doc;
        doc.OnNewDocument();
        CGame& game = doc.game();
        game.Teams[0].Text = QStringLiteral("Bern");
        game.Teams[1].Text = QStringLiteral("Oslo");
        for (CTeam& team : game.Teams) {
            for (int p = 0; p < CTeam::PlayerCount; ++p)
                team.Players[std::size_t(p)].Text =
                    team.Text + QLatin1Char(' ') + QString::number(p + 1);
        }
        game.GameState = 6;
        for (int i = 0; i < 12; ++i) {
            CStone& s = game.currentStone();
            s.Task = i % 6;
            s.Handle = i % 2;
            s.Points = (i + 1) % 5;
            // Stones through and not played, bonus points and a not-counted
            // code, as the report takes them.
            if (i == 4 || i == 7)
                s.Task = i == 4 ? 12 : 11;
            // This runs after the task override, so stones 8 and 9 keep tasks 2 and 3 (i % 6) and
            // get 5 and 7 points in place of (i + 1) % 5, which would give 4 and 0.
            s.Points = i == 8 ? 5 : i == 9 ? 7 : s.Points;
            game.NextStone();
        }
        // The edit runs only after all twelve stones are recorded, so it can change any of them
        // before the save; an empty function saves the game as built.
        if (edit)
            edit(game);
        const QString path = folder.filePath(name);
        EXPECT_TRUE(doc.SaveAs(path, prompts));
        return path;
    }

    // A cell without an item reads as an empty text, so a check on a missing cell fails as a
    // mismatch instead of dereferencing null.
    static QString cell(const QTableWidget& table, int row, int column)
    {
        const QTableWidgetItem* item = table.item(row, column);
        return item ? item->text() : QString();
    }
};

TEST_F(AgreementWindowTest, OpenedFromTheFileMenuItComparesTwoFiles)
{
    const QString a = record(QStringLiteral("a.cus"));
    const QString b = record(QStringLiteral("b.cus"), [](CGame& game) {
        game.Ends[0].Stones[1].Points = 0;  // Bern's second stone (3 points in A)
        game.Ends[0].Stones[10].Handle = 0; // Oslo's third stone
    });
    // The program starts with A already open, which is why the dialog offers A's path in its first
    // field.
    const StartedProgram program = start({a});
    MainWindow& window = *program.window;

    QMenu* file = window.menuOf(QStringLiteral("fileMenu"));
    ASSERT_TRUE(file);
    QAction* command = file->findChild<QAction*>(QStringLiteral("compareStatisticians"));
    ASSERT_TRUE(command);
    EXPECT_TRUE(command->isEnabled());
    command->trigger();
    auto* dialog = window.findChild<AgreementDialog*>();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(dialog->isVisible());
    // The open game's file is offered as record A; B is typed.
    auto* fileA = dialog->findChild<QLineEdit*>(QStringLiteral("fileA"));
    auto* fileB = dialog->findChild<QLineEdit*>(QStringLiteral("fileB"));
    ASSERT_TRUE(fileA && fileB);
    EXPECT_EQ(QDir::fromNativeSeparators(fileA->text()), a);
    QTest::keyClicks(fileB, b);
    QTest::keyClick(fileB, Qt::Key_Return); // Compare is the default button

    // An empty message means the comparison went through without a refusal.
    EXPECT_EQ(dialog->message(), QString());
    CTALVStatsDoc docA, docB;
    ASSERT_TRUE(docA.OpenDocument(a, prompts));
    ASSERT_TRUE(docB.OpenDocument(b, prompts));
    const Agreement::Result result = Agreement::compare(docA.game(), docB.game());
    const std::vector<QStringList> summary = Agreement::summaryRows(result);
    ASSERT_EQ(dialog->summary().rowCount(), int(summary.size()));
    for (int r = 0; r < int(summary.size()); ++r) {
        EXPECT_EQ(cell(dialog->summary(), r, 0), summary[std::size_t(r)][0]);
        EXPECT_EQ(cell(dialog->summary(), r, 1), summary[std::size_t(r)][1]);
    }
    // One value is pinned as a literal, 12, the number of stones record() delivers, so a bug
    // shared by the dialog and summaryRows still shows.
    EXPECT_EQ(cell(dialog->summary(), 1, 1), QStringLiteral("12"));
    QTableWidget& disagreements = dialog->disagreements();
    // One row for each of the two edits made to B.
    ASSERT_EQ(disagreements.rowCount(), 2);
    EXPECT_EQ(cell(disagreements, 0, 2), QStringLiteral("3")); // stone of the end
    EXPECT_EQ(cell(disagreements, 1, 1), QStringLiteral("Oslo"));
    EXPECT_EQ(cell(disagreements, 1, 2), QStringLiteral("6"));
    // Each player's percentages are those the statistics report gives for A and for B.
    QTableWidget& players = dialog->players();
    ASSERT_EQ(players.rowCount(), 6); // three players a team delivered
    const CStatsData statsA(docA.game());
    const CStatsData statsB(docB.game());
    for (int r = 0; r < players.rowCount(); ++r) {
        // Any team name other than Bern counts as team 1, and the player's slot is found by
        // matching the row's name against A's player names.
        const int team = cell(players, r, 0) == QLatin1String("Bern") ? 0 : 1;
        int slot = 0;
        while (docA.game().Teams[std::size_t(team)].Players[std::size_t(slot)].Text !=
               cell(players, r, 1))
            ++slot;
        const QString inA = statsA.GetPercentText(team, slot, 0, false).trimmed();
        const QString inB = statsB.GetPercentText(team, slot, 0, false).trimmed();
        // The cell holds the percentage followed by a part in brackets, and only the leading
        // percentage is compared with the report's.
        EXPECT_TRUE(cell(players, r, 2).startsWith(inA + QStringLiteral(" ("))) << r;
        EXPECT_TRUE(cell(players, r, 3).startsWith(inB + QStringLiteral(" ("))) << r;
    }
    int changed = 0; // Bern's lead, with 3 points less in B; a handle moves no percentage
    for (int r = 0; r < players.rowCount(); ++r)
        changed += cell(players, r, 2) != cell(players, r, 3) ? 1 : 0;
    EXPECT_EQ(changed, 1);

    auto* copy = dialog->findChild<QPushButton*>(QStringLiteral("copyButton"));
    ASSERT_TRUE(copy && copy->isEnabled());
    // Clearing the clipboard first keeps an earlier text from passing the check.
    QApplication::clipboard()->clear();
    QTest::mouseClick(copy, Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), Agreement::toText(result, a, b));

    // The menu brings the same window forward.
    command->trigger();
    // Exactly one dialog after a second trigger shows that the command reuses the open window
    // rather than making another.
    EXPECT_EQ(window.findChildren<AgreementDialog*>().size(), 1);
}

TEST_F(AgreementWindowTest, RefusalsAndUnreadableFilesAreShownInTheWindow)
{
    const QString a = record(QStringLiteral("a.cus"));
    const QString otherTeams = record(QStringLiteral("other.cus"), [](CGame& game) {
        game.Teams[1].Text = QStringLiteral("Genf");
    });
    const QString missing = folder.filePath(QStringLiteral("missing.cus"));
    // Made without the main window, so each case sets both files and calls compare directly.
    AgreementDialog dialog(prompts, QString());
    dialog.show();
    auto* copy = dialog.findChild<QPushButton*>(QStringLiteral("copyButton"));
    ASSERT_TRUE(copy);

    struct Case
    {
        QString fileA, fileB;
        QString inMessage;
    };
    // The cases are a team name that differs (Genf), a file that does not exist, and an empty A,
    // each with a text the message must contain.
    const Case cases[] = {
        {a, otherTeams, QStringLiteral("Genf")},
        {a, missing, missing},
        {QString(), a, QStringLiteral("both")},
    };
    for (const Case& c : cases) {
        // A valid comparison of A with itself comes first, so the later checks show that a refusal
        // empties the tables and disables Copy, and not merely that nothing was ever filled.
        dialog.setFiles(a, a); // a comparison shown before
        dialog.compare();
        ASSERT_EQ(dialog.message(), QString());
        ASSERT_GT(dialog.summary().rowCount(), 0);

        dialog.setFiles(c.fileA, c.fileB);
        dialog.compare();
        EXPECT_TRUE(dialog.message().contains(c.inMessage)) << dialog.message().toStdString();
        EXPECT_EQ(dialog.summary().rowCount(), 0);
        EXPECT_EQ(dialog.disagreements().rowCount(), 0);
        EXPECT_FALSE(copy->isEnabled());
        EXPECT_TRUE(dialog.isVisible());
    }
}
