/*
 * Checks that the compare command's text and JSON output match what Agreement produces from the
 * same two files opened through the document. It also checks that differing teams, differing
 * line-ups, missing files and wrong argument lists give the expected status, an error naming the
 * cause and empty standard output. saved records a 20-stone game and lets a callback change it
 * before saving. compared reopens two files and runs Agreement::compare on them, which gives the
 * reference result that the command's output is checked against.
 */
#include "CliRunner.h"

#include "core/analytics/Agreement.h"
#include "core/files/Document.h"

#include "support/ScriptedPrompts.h"
#include "support/TestSettings.h"

#include <QJsonDocument>
#include <QSettings>

#include <functional>

// The compare command prints what the agreement of two saved records is, as
// the window works it out.
class CliCompareTest : public CliFileTest
{
protected:
    // A game of 20 recorded stones, changed by `edit` before it is saved.
    QString saved(const QString& name, const std::function<void(CGame&)>& edit = {})
    {
        CTALVStatsDoc document;
        document.OnNewDocument();
        CGame& game = document.game();
        game.Teams[0].Text = QString::fromUtf8("Zürich");
        game.Teams[1].Text = QStringLiteral("Oslo");
        for (int i = 0; i < 20; ++i) {
            CStone& s = game.currentStone();
            // Task, handle and points cycle with i, so neighbouring stones differ; stone 13, for
            // example, gets task 13 % 11 = 2, handle 1 and points 13 % 5 = 3.
            s.Task = i % 11;
            s.Handle = i % 2;
            s.Points = i % 5;
            game.SetGameState(6);
            game.NextStone();
        }
        // The edit runs after recording and before saving, so it changes the stored stones
        // directly rather than going through the recording steps.
        if (edit)
            edit(game);
        const QString path = files_.filePath(name);
        ScriptedPrompts prompts;
        EXPECT_TRUE(document.SaveAs(path, prompts));
        return path;
    }

    static Agreement::Result compared(const QString& a, const QString& b)
    {
        CTALVStatsDoc first;
        CTALVStatsDoc second;
        ScriptedPrompts prompts;
        EXPECT_TRUE(first.OpenDocument(a, prompts));
        EXPECT_TRUE(second.OpenDocument(b, prompts));
        return Agreement::compare(first.game(), second.game());
    }
};

TEST_F(CliCompareTest, TextAndJsonAreTheComparisonOfTheWindow)
{
    const QString a = saved(QStringLiteral("a.cus"));
    const QString b = saved(QStringLiteral("b.cus"), [](CGame& game) {
        // One edit in each of two ends gives exactly the two disagreements asserted below, before
        // any command output is compared.
        game.Ends[0].Stones[2].Points = 0;
        game.Ends[1].Stones[9].Task = 6;
    });
    const Agreement::Result result = compared(a, b);
    ASSERT_EQ(result.disagreements.size(), 2u);

    const CliRun text = run({"compare", a, b});
    ASSERT_EQ(text.exitCode, 0) << text.err.toStdString();
    EXPECT_EQ(text.out, Agreement::toText(result, a, b).toUtf8());
    // The count is also checked by its words, since the equality alone would still pass if toText
    // itself dropped that line.
    EXPECT_TRUE(text.out.contains("Stones compared\t20\n"));

    const CliRun json = run({"compare", "--json", a, b});
    ASSERT_EQ(json.exitCode, 0) << json.err.toStdString();
    EXPECT_EQ(QJsonDocument::fromJson(json.out).object(), Agreement::toJson(result, a, b));

    // The words follow the program's language.
    QSettings(settingsHome_.filePath(QStringLiteral("HAVRIK/HAVRIK Coach Tool.conf")),
              QSettings::IniFormat)
        .setValue(QStringLiteral("Preferences/Language"), QStringLiteral("GER"));
    const CliRun german = run({"compare", a, b});
    ASSERT_EQ(german.exitCode, 0) << german.err.toStdString();
    EXPECT_TRUE(german.out.contains("Verglichene Steine\t20\n")) << german.out.toStdString();
}

TEST_F(CliCompareTest, RefusedPairsUnreadableFilesAndUsage)
{
    const QString a = saved(QStringLiteral("a.cus"));
    const QString otherTeam = saved(QStringLiteral("team.cus"), [](CGame& game) {
        game.Teams[1].Text = QStringLiteral("Bern");
    });
    const QString otherLineup = saved(QStringLiteral("lineup.cus"), [](CGame& game) {
        game.Teams[0].Players[1].Text = QStringLiteral("Reto");
    });
    const QString missing = files_.filePath(QStringLiteral("missing.cus"));
    struct Case
    {
        QStringList arguments;
        int status;
        const char* inError;
    };
    // Status 5 is for pairs that are read but refused, 3 for a file that cannot be opened and 2
    // for a wrong command line; the error must name the cause, such as the changed player Reto.
    const Case cases[] = {
        {{"compare", a, otherTeam}, 5, "The teams differ"},
        {{"compare", "--json", otherLineup, a}, 5, "Reto"},
        {{"compare", a, missing}, 3, "missing.cus"},
        {{"compare", missing, a}, 3, "missing.cus"},
        {{"compare", a}, 2, "unknown command"},
        {{"compare", a, a, a}, 2, "unknown command"},
        {{"report", a, "--json"}, 2, "unknown command"},
    };
    for (const Case& c : cases) {
        const CliRun result = run(c.arguments);
        const std::string line = c.arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(result.exitCode, c.status) << line;
        // Standard output stays empty in every failing case, so nothing partial is printed before
        // the error.
        EXPECT_TRUE(result.out.isEmpty()) << line;
        EXPECT_TRUE(result.err.contains(c.inError)) << line << ": " << result.err.toStdString();
    }
}
