/*
 * Saves a game with the program's own document, runs print on it, and checks the PDF signature and
 * a page count of three. A capped rerun must exit with 4, name sheet.pdf and leave the earlier PDF
 * byte for byte, and a folder as output must also give 4. The usage test expects 2 for a missing
 * argument and 3 for an input that is missing or a folder. It also checks that no run leaves
 * sheet.pdf behind.
 */
#include "CliRunner.h"

#include "core/files/Document.h"

#include "support/FileSizeLimit.h"
#include "support/PdfPages.h"
#include "support/ScriptedPrompts.h"

#include <QFile>

// print FILE OUT writes the printed pages as a PDF, whole or not at all.
class CliPrintTest : public CliFileTest
{
protected:
    // Two ends played and three stones of the third: three pages.
    QString savedGame()
    {
        CTALVStatsDoc document;
        document.OnNewDocument();
        CGame& game = document.game();
        // The state is set once, before the loop; after that, NextStone alone moves on through the
        // stones.
        game.SetGameState(6);
        // 2 * 16 + 3 is 35 stones, which the fixture's comment counts as two ends and three stones
        // of the third, hence three pages.
        for (int stone = 0; stone < 2 * 16 + 3; ++stone) {
            // The values cycle so that stones differ. For example, stone 12 gets Task 1, Handle 0,
            // Points 2 and the remark "remark 12".
            game.currentStone().Task = stone % 11;
            game.currentStone().Handle = stone % 6;
            game.currentStone().Points = stone % 5;
            game.currentStone().Remark = QStringLiteral("remark %1").arg(stone);
            game.NextStone();
        }
        const QString path = files_.filePath(QStringLiteral("game.cus"));
        ScriptedPrompts prompts;
        EXPECT_TRUE(document.SaveAs(path, prompts));
        return path;
    }
};

TEST_F(CliPrintTest, WritesOnePagePerEndAndKeepsAnEarlierFileOnFailure)
{
    const QString game = savedGame();
    const QString out = files_.filePath(QStringLiteral("sheet.pdf"));
    const CliRun written = run({QStringLiteral("print"), game, out});
    EXPECT_EQ(written.exitCode, 0) << written.err.toStdString();
    const QByteArray pdf = contentsOf(out);
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_EQ(pdfPageCount(pdf), 3);

    // A full disk: status 4, the reason named, the earlier PDF as it was.
    CliOptions full;
    full.inChild = [] { limitFileSize(300); };
    const CliRun failed = run({QStringLiteral("print"), game, out}, full);
    EXPECT_EQ(failed.exitCode, 4);
    EXPECT_TRUE(failed.err.contains("sheet.pdf")) << failed.err.toStdString();
    EXPECT_EQ(contentsOf(out), pdf);

    // A folder in place of the output.
    EXPECT_EQ(run({QStringLiteral("print"), game, files_.path()}).exitCode, 4);
}

TEST_F(CliPrintTest, UsageAndUnreadableInput)
{
    const QString out = files_.filePath(QStringLiteral("sheet.pdf"));
    struct Case
    {
        QStringList arguments;
        int status;
    };
    const Case cases[] = {
        {{QStringLiteral("print"), out}, 2},
        {{QStringLiteral("print"), files_.filePath(QStringLiteral("none.cus")), out}, 3},
        {{QStringLiteral("print"), files_.path(), out}, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.arguments).exitCode, c.status) << c.arguments.join(' ').toStdString();
        // This is checked after every case, so no refused run may leave even an empty sheet.pdf.
        EXPECT_FALSE(QFile::exists(out));
    }
    const CliRun help = run({QStringLiteral("--help")});
    EXPECT_TRUE(help.out.contains("print FILE OUT"));
}
