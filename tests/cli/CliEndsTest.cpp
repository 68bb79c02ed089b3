/*
 * Checks that the ends command prints, for each file, exactly the text or JSON that LineScoreText
 * builds from the line score and pace core computes for the reopened game. It checks that --team
 * gathers a TournamentForm over only the files that have that team. It also checks that bad files
 * and options give the expected status. saved builds a three-end game with fixed scores, first
 * throwers and delivery times. readBack reopens the file and computes the reference values, so the
 * command is compared with what is read back rather than with what was written.
 */
#include "CliRunner.h"

#include "core/analytics/LineScoreText.h"
#include "core/analytics/PlayedStones.h"
#include "core/files/Document.h"

#include "support/ScriptedPrompts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>

// The ends command prints what the line score, efficiency and pace of core
// give for the games as the program reads them back.
class CliEndsTest : public CliFileTest
{
protected:
    // A finished game of three ends: team 2 scores 2 in the first end with
    // the hammer, team 1 steals 1 in the second, the third is blank; every
    // delivery 40 s after the one before.
    QString saved(const QString& name, const QString& team1, const QString& team2)
    {
        CTALVStatsDoc document;
        document.OnNewDocument();
        CGame& game = document.game();
        game.Teams[0].Text = team1;
        game.Teams[1].Text = team2;
        // Each row holds the end's first thrower flag followed by team 1's and team 2's score for
        // that end.
        const std::array<std::array<int, 3>, 3> ends = {{{0, 0, 2}, {0, 1, 0}, {1, 0, 0}}};
        for (int e = 0; e < 3; ++e) {
            CEnd& end = game.Ends[std::size_t(e)];
            end.FirstThrowerFlag = ends[std::size_t(e)][0];
            end.EndScore = {ends[std::size_t(e)][1], ends[std::size_t(e)][2]};
            // End starts are 1000 s apart; delivery d of an end is stamped at start + 40·(d+1), so
            // delivery 0 falls 40 s in and delivery 1 at 80 s.
            end.EndStartTime = 1700000000 + 1000 * e;
            for (int d = 0; d < CEnd::StoneCount; ++d)
                end.Stones[std::size_t(PlayedStones::at(game, e, d).record)].DeliveryTime =
                    end.EndStartTime + 40 * (d + 1);
        }
        game.GameState = 8;
        // Both the recording and the current position are set to {3,0,0,0}, the start of the end
        // after the three that are filled, together with the state set above.
        game.setRecordingPosition({3, 0, 0, 0});
        game.setCurrentPosition(game.recordingPosition());
        const QString path = files_.filePath(name);
        ScriptedPrompts prompts;
        EXPECT_TRUE(document.SaveAs(path, prompts));
        return path;
    }

    struct Read
    {
        GameLineScore score;
        GamePace pace;
    };

    static Read readBack(const QString& path)
    {
        CTALVStatsDoc document;
        ScriptedPrompts prompts;
        EXPECT_TRUE(document.OpenDocument(path, prompts));
        // Line score and pace come from the reopened document, so anything lost in saving also
        // shows up in the reference the command is compared with.
        return {lineScoreOf(document.game()), paceOf(document.game())};
    }
};

TEST_F(CliEndsTest, TextAndJsonOfEachGameAgreeWithCore)
{
    const QString a =
        saved(QStringLiteral("a.cus"), QStringLiteral("Norway"), QStringLiteral("Canada"));
    const QString b =
        saved(QStringLiteral("b.cus"), QStringLiteral("Sweden"), QStringLiteral("Norway"));
    const Read readA = readBack(a);
    const Read readB = readBack(b);
    ASSERT_EQ(readA.score.ends.size(), 3u);
    // One of two fits team 2 holding the hammer in ends 1 and 2 and scoring with it only in end 1.
    EXPECT_EQ(readA.score.teams[1].efficiency.hammerEfficiency(), (Ratio{1, 2}));

    const CliRun text = run({"ends", a, b});
    ASSERT_EQ(text.exitCode, 0) << text.err.toStdString();
    // Each file's block is its path, a blank line and the game text, with a single newline between
    // the two blocks.
    EXPECT_EQ(QString::fromUtf8(text.out), a + QStringLiteral("\n\n") +
                                               LineScoreText::gameText(readA.score, readA.pace) +
                                               QStringLiteral("\n") + b + QStringLiteral("\n\n") +
                                               LineScoreText::gameText(readB.score, readB.pace));
    EXPECT_TRUE(text.out.contains("Hammer efficiency")) << text.out.toStdString();

    const CliRun json = run({"ends", "--json", a, b});
    ASSERT_EQ(json.exitCode, 0) << json.err.toStdString();
    const QJsonArray games =
        QJsonDocument::fromJson(json.out).object()[QStringLiteral("games")].toArray();
    ASSERT_EQ(games.size(), 2);
    QJsonObject first = games[0].toObject();
    // take removes the file key before the whole object is compared, so the remaining object must
    // equal gameJson's output exactly.
    EXPECT_EQ(first.take(QStringLiteral("file")).toString(), a);
    EXPECT_EQ(first, LineScoreText::gameJson(readA.score, readA.pace));

    // The words follow the program's language.
    QSettings(settingsHome_.filePath(QStringLiteral("HAVRIK/HAVRIK Coach Tool.conf")),
              QSettings::IniFormat)
        .setValue(QStringLiteral("Preferences/Language"), QStringLiteral("GER"));
    const CliRun german = run({"ends", a});
    ASSERT_EQ(german.exitCode, 0) << german.err.toStdString();
    EXPECT_TRUE(german.out.contains("Hammer-Effizienz")) << german.out.toStdString();
}

TEST_F(CliEndsTest, TeamIsFollowedOverTheFilesThatHaveIt)
{
    const QString a =
        saved(QStringLiteral("a.cus"), QStringLiteral("Norway"), QStringLiteral("Canada"));
    const QString other =
        saved(QStringLiteral("other.cus"), QStringLiteral("Italy"), QStringLiteral("Denmark"));
    const QString b =
        saved(QStringLiteral("b.cus"), QStringLiteral("Sweden"), QStringLiteral("Norway"));
    TournamentForm form;
    form.team = QStringLiteral("Norway");
    // Norway is team 1 in a, where it steals 1, and team 2 in b, where it scores 2, which gives
    // the pointsFor of 1 + 2; other has no Norway and is not added.
    form.add(readBack(a).score, a);
    form.add(readBack(b).score, b);
    ASSERT_EQ(form.games.size(), 2u);
    EXPECT_EQ(form.pointsFor, 1 + 2);

    const CliRun text = run({"ends", "--team", "Norway", a, other, b});
    ASSERT_EQ(text.exitCode, 0) << text.err.toStdString();
    EXPECT_EQ(QString::fromUtf8(text.out), LineScoreText::formText(form));
    // The file without the team is only warned about on standard error and left out, while the
    // command still succeeds with the other two.
    EXPECT_TRUE(text.err.contains("other.cus: no team named \"Norway\"; skipped."))
        << text.err.toStdString();

    const CliRun json = run({"ends", "--json", "--team", "Norway", a, other, b});
    ASSERT_EQ(json.exitCode, 0) << json.err.toStdString();
    EXPECT_EQ(QJsonDocument::fromJson(json.out).object(), LineScoreText::formJson(form));
}

TEST_F(CliEndsTest, UnreadableFilesAndUsage)
{
    const QString a =
        saved(QStringLiteral("a.cus"), QStringLiteral("Norway"), QStringLiteral("Canada"));
    const QString missing = files_.filePath(QStringLiteral("missing.cus"));
    // A missing file gives 3 whether it comes after a readable one or before it with --team. A
    // --team that matches no file is also 3, because no game was added. An empty team name, no
    // file at all and options that belong to other commands are usage errors, status 2.
    const struct
    {
        QStringList arguments;
        int status;
        const char* inError;
    } cases[] = {
        {{"ends", a, missing}, 3, "missing.cus"},
        {{"ends", "--team", "Norway", missing, a}, 3, "missing.cus"},
        {{"ends", "--team", "Italy", a}, 3, "no game was added"},
        {{"ends"}, 2, "unknown command"},
        {{"ends", "--team", "", a}, 2, "unknown command"},
        {{"ends", "--players", "A,B", a}, 2, "unknown command"},
        {{"ends", "--view", "1", a}, 2, "unknown command"},
        {{"report", "--team", "Norway", a}, 2, "unknown command"},
    };
    for (const auto& c : cases) {
        const CliRun result = run(c.arguments);
        const std::string where = c.arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(result.exitCode, c.status) << where;
        EXPECT_TRUE(result.err.contains(c.inError)) << where << ": " << result.err.toStdString();
        EXPECT_TRUE(result.out.isEmpty()) << where;
    }
}
