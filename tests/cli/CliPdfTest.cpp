#include "CliRunner.h"

#include "core/files/Document.h"

#include "support/FileSizeLimit.h"
#include "support/PdfPages.h"
#include "support/ReportGame.h"
#include "support/ScriptedPrompts.h"

#include <QFile>

// pdf FILE OUT writes the coach's report, whole or not at all.
class CliPdfTest : public CliFileTest
{
protected:
    QString savedGame()
    {
        CTALVStatsDoc document;
        ReportGame::fill(document);
        const QString path = files_.filePath(QStringLiteral("final.cus"));
        ScriptedPrompts prompts;
        EXPECT_TRUE(document.SaveAs(path, prompts));
        return path;
    }
};

// The pages of the nine-end game (first page, two by team, one by position,
// three of houses) on the paper asked for, or the locale's.
TEST_F(CliPdfTest, WritesTheReportOnTheChosenPaper)
{
    const QString game = savedGame();
    const QString out = files_.filePath(QStringLiteral("report.pdf"));
    struct Case
    {
        QStringList options;
        const char* locale;
        const char* mediaBox;
    };
    const Case cases[] = {
        {{}, "de_DE.UTF-8", "/MediaBox [0 0 595.000000 842.000000]"},
        {{}, "en_US.UTF-8", "/MediaBox [0 0 612.000000 792.000000]"},
        {{QStringLiteral("--paper"), QStringLiteral("a4")},
         "en_US.UTF-8",
         "/MediaBox [0 0 595.000000 842.000000]"},
        {{QStringLiteral("--paper"), QStringLiteral("letter")},
         "de_DE.UTF-8",
         "/MediaBox [0 0 612.000000 792.000000]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        CliOptions options;
        options.environment = {{QStringLiteral("LC_ALL"), QLatin1String(c.locale)}};
        const CliRun written =
            run(QStringList{QStringLiteral("pdf"), game, out} + c.options, options);
        EXPECT_EQ(written.exitCode, 0) << written.err.toStdString();
        const QByteArray pdf = contentsOf(out);
        EXPECT_TRUE(pdf.startsWith("%PDF-"));
        EXPECT_EQ(pdfPageCount(pdf), 7);
        EXPECT_EQ(pdf.count(c.mediaBox), 7) << c.options.join(' ').toStdString();
    }
    // The score sheet's pages too follow the system's locale, not the language of the texts.
    CliOptions american;
    american.environment = {{QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8")}};
    ASSERT_EQ(run({QStringLiteral("print"), game, out}, american).exitCode, 0);
    EXPECT_EQ(contentsOf(out).count("/MediaBox [0 0 612.000000 792.000000]"), 9);
}

TEST_F(CliPdfTest, AFailedWriteKeepsTheEarlierFile)
{
    const QString game = savedGame();
    const QString out = files_.filePath(QStringLiteral("report.pdf"));
    ASSERT_EQ(run({QStringLiteral("pdf"), game, out}).exitCode, 0);
    const QByteArray pdf = contentsOf(out);

    // A full disk: status 4, the file named, the earlier report as it was.
    CliOptions full;
    full.inChild = [] { limitFileSize(300); };
    const CliRun failed = run({QStringLiteral("pdf"), game, out}, full);
    EXPECT_EQ(failed.exitCode, 4);
    EXPECT_TRUE(failed.err.contains("report.pdf")) << failed.err.toStdString();
    EXPECT_EQ(contentsOf(out), pdf);

    // A folder that is not there, a folder in place of the file.
    EXPECT_EQ(
        run({QStringLiteral("pdf"), game, files_.filePath(QStringLiteral("no/r.pdf"))}).exitCode,
        4);
    EXPECT_EQ(run({QStringLiteral("pdf"), game, files_.path()}).exitCode, 4);
}

TEST_F(CliPdfTest, UsageAndUnreadableInput)
{
    const QString game = savedGame();
    const QString out = files_.filePath(QStringLiteral("report.pdf"));
    struct Case
    {
        QStringList arguments;
        int status;
    };
    const Case cases[] = {
        {{QStringLiteral("pdf"), game}, 2},
        {{QStringLiteral("pdf"), game, out, QStringLiteral("--paper"), QStringLiteral("a5")}, 2},
        {{QStringLiteral("print"), game, out, QStringLiteral("--paper"), QStringLiteral("a4")}, 2},
        {{QStringLiteral("pdf"), files_.filePath(QStringLiteral("none.cus")), out}, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.arguments).exitCode, c.status) << c.arguments.join(' ').toStdString();
        EXPECT_FALSE(QFile::exists(out));
    }
    EXPECT_TRUE(run({QStringLiteral("--help")}).out.contains("pdf FILE OUT [--paper a4|letter]"));
}
