/*
 * Runs each file-writing command in a child process whose files are capped in size. For each case
 * it checks exit status 4, the expected text on standard error, and that files seeded beforehand
 * under the output names keep their bytes. The game is saved once, uncapped, in the test process.
 * Each case then seeds its earlier files, runs the capped command and runs it again uncapped. Case
 * names never overlap, so an uncapped rerun that overwrites its outputs cannot disturb a later
 * case.
 */
#include "CliRunner.h"

#include "core/base/Texts.h"
#include "core/files/Document.h"

#include "support/FileSizeLimit.h"
#include "support/ScriptedPrompts.h"
#include "support/TestSettings.h"

#include <QFile>

// Every command that writes a file, on a disk that is full: exit status 4, the
// reason on standard error, and what was under the name before stays as it was.
class CliOutputFailureTest : public CliFileTest
{
protected:
    QString savedGame()
    {
        CTALVStatsDoc document;
        document.OnNewDocument();
        CGame& game = document.game();
        // The long remarks lengthen the tag list and the other outputs of the game, so a capped
        // run cannot finish them.
        for (int i = 0; i < 3; ++i) {
            game.currentStone().Points = 3;
            game.currentStone().Remark = QStringLiteral("a remark that makes the tag list longer");
            game.SetGameState(6);
            game.NextStone();
        }
        const QString path = files_.filePath(QStringLiteral("game.cus"));
        ScriptedPrompts prompts;
        EXPECT_TRUE(document.SaveAs(path, prompts));
        return path;
    }

    // The command with no file of it growing beyond a few hundred bytes.
    CliRun runOnFullDisk(const QStringList& arguments)
    {
        CliOptions options;
        // The modifier runs in the child before the program starts, so only the command under test
        // is capped and the test process still writes freely.
        options.inChild = [] { limitFileSize(300); };
        return run(arguments, options);
    }

    // Leaves "earlier <name>" under name in files_. The QFile closes on return, so the bytes are
    // on disk before any command runs.
    QString earlierFile(const QString& name)
    {
        const QString path = files_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("earlier " + name.toUtf8());
        return path;
    }
};

TEST_F(CliOutputFailureTest, AFullDiskFailsEveryWriteAndKeepsTheEarlierFiles)
{
    const QString game = savedGame();
    struct Case
    {
        QStringList arguments;
        QStringList kept; // files with earlier contents
        QString message;  // expected on standard error
    };
    const QString image = Texts::get(5030);
    const QString png = files_.filePath(QStringLiteral("d.png"));
    const QString gif = files_.filePath(QStringLiteral("h.gif"));
    const QString jpg = files_.filePath(QStringLiteral("a.jpg"));
    const QString csv = files_.filePath(QStringLiteral("t.csv"));
    const QString cus = files_.filePath(QStringLiteral("c.cus"));
    const QString cusTags = files_.filePath(QStringLiteral("c_tag.csv"));
    // convert keeps two names because it writes the game and the tag list beside it. Each image
    // case expects Texts::get(5030) filled with its own output path.
    const Case cases[] = {
        {{QStringLiteral("tags"), game, QStringLiteral("-o"), csv},
         {csv},
         QStringLiteral("the tag list cannot be written")},
        {{QStringLiteral("convert"), game, cus}, {cus, cusTags}, QStringLiteral("Failed to save")},
        {{QStringLiteral("diagram"), game, png}, {png}, image.arg(png)},
        {{QStringLiteral("render"), game, gif}, {gif}, image.arg(gif)},
        {{QStringLiteral("analysis"), game, jpg}, {jpg}, image.arg(jpg)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        for (const QString& path : c.kept)
            earlierFile(QFileInfo(path).fileName());
        const CliRun result = runOnFullDisk(c.arguments);
        EXPECT_EQ(result.exitCode, 4) << result.err.toStdString();
        EXPECT_TRUE(QString::fromUtf8(result.err).contains(c.message)) << result.err.toStdString();
        for (const QString& path : c.kept)
            EXPECT_EQ(contentsOf(path), "earlier " + QFileInfo(path).fileName().toUtf8());
        // With room the same command succeeds.
        EXPECT_EQ(run(c.arguments).exitCode, 0);
    }
}
