#include "ui/app/MainWindow.h"
#include "ui/app/SplitFrame.h"
#include "ui/stats/ShotDataDialog.h"

#include "core/files/Document.h"

#include "support/ProgramTest.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>

// File › Export shot data… writes the tables of the chosen games; the open
// game goes as the program holds it.
class ShotDataWindowTest : public ProgramTest
{};

TEST_F(ShotDataWindowTest, TheMenuCommandWritesTheTablesOfTheOpenGameAsItStands)
{
    const QString path = savedGame(QStringLiteral("open game.cus"));
    StartedProgram program = start({path});
    MainWindow& window = *program.window;
    ASSERT_TRUE(window.activeFrame());
    // A change not saved yet goes into the tables.
    window.activeFrame()->document().game().Teams[0].Text = QStringLiteral("Bern, unsaved");

    auto* command = window.findChild<QAction*>(QStringLiteral("exportShotData"));
    ASSERT_TRUE(command);
    command->trigger();
    auto* dialog = window.findChild<ShotDataDialog*>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->files(), QStringList{path}); // the active game's file preselected
    auto* exportButton = dialog->findChild<QPushButton*>(QStringLiteral("export"));
    ASSERT_TRUE(exportButton);
    EXPECT_TRUE(exportButton->isEnabled());

    const QString out = folder.filePath(QStringLiteral("tables"));
    dialog->setFolder(out);
    exportButton->click();
    ASSERT_FALSE(prompts.messages.isEmpty());
    EXPECT_TRUE(prompts.messages.last().contains(QDir::toNativeSeparators(out)))
        << prompts.messages.last().toStdString();
    EXPECT_TRUE(prompts.messages.last().contains(QLatin1String("stones.csv")));
    QFile games(QDir(out).filePath(QStringLiteral("games.csv")));
    ASSERT_TRUE(games.open(QIODevice::ReadOnly));
    const QByteArray text = games.readAll();
    EXPECT_TRUE(text.startsWith("game,file,")) << text.data();
    EXPECT_TRUE(text.contains("1,open game.cus,")) << text.data();
    EXPECT_TRUE(text.contains("\"Bern, unsaved\"")) << text.data();
    for (const char* table : {"ends.csv", "shots.csv", "stones.csv"})
        EXPECT_TRUE(QFile::exists(QDir(out).filePath(QLatin1String(table)))) << table;

    // Tables already there are replaced only when the user says so.
    const QByteArray before = text;
    window.activeFrame()->document().game().Teams[0].Text = QStringLiteral("Changed again");
    prompts.answers = {false};
    const int asked = int(prompts.questions.size());
    exportButton->click();
    ASSERT_EQ(prompts.questions.size(), asked + 1);
    EXPECT_TRUE(prompts.questions.last().contains(QLatin1String("games.csv")));
    games.close();
    ASSERT_TRUE(games.open(QIODevice::ReadOnly));
    EXPECT_EQ(games.readAll(), before);

    // A file that cannot be read is named, and the tables stay as they were.
    dialog->addFiles({folder.filePath(QStringLiteral("missing.cus"))});
    dialog->setJson(false);
    exportButton->click();
    EXPECT_TRUE(prompts.messages.last().contains(QLatin1String("missing.cus")))
        << prompts.messages.last().toStdString();
    games.close();
    ASSERT_TRUE(games.open(QIODevice::ReadOnly));
    EXPECT_EQ(games.readAll(), before);
}
