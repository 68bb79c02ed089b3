/*
 * Runs the tournament command over small saved games, then builds the same tournament in the test
 * process with CTournament and scripted answers. The command's text report must equal
 * CStatsReport's export byte for byte. Its --diagram image must equal Diagram::image of the same
 * statistics pixel for pixel. The answers take the side whose team is named SUI and accept the
 * proposed players and mapping unchanged. Usage errors give 2, inputs that add no game give 3, and
 * an unwritable image gives 4.
 */
#include "CliRunner.h"

#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"
#include "core/base/Texts.h"
#include "core/files/Document.h"
#include "core/stats/DiagramData.h"
#include "core/stats/DiagramPainter.h"
#include "core/stats/StatsReport.h"
#include "core/stats/Tournament.h"

#include "support/ScriptedPrompts.h"
#include "support/TestSettings.h"

#include <QFileInfo>
#include <QImage>

// The tournament command follows one team over saved games without a person.
class CliTournamentTest : public CliFileTest
{
protected:
    // A game of two teams in which team 1 of the file scores the given points.
    QString savedGame(const QString& name, const QString& team1, const QString& team2, int points)
    {
        CTALVStatsDoc document;
        document.OnNewDocument();
        CGame& game = document.game();
        game.Teams[0].Text = team1;
        game.Teams[1].Text = team2;
        // The team slot to play decides the points: team 1 of the file scores the given points per
        // stone and team 2 scores 1. For example, a.cus gives SUI 4 and CAN 1.
        for (int i = 0; i < 8; ++i) {
            CStone& s = game.currentStone();
            s.Task = i % 11;
            s.Handle = i % 2;
            s.Points = game.CurrentTeamSlot() == 0 ? points : 1;
            game.SetGameState(6);
            game.NextStone();
        }
        const QString path = files_.filePath(name);
        ScriptedPrompts prompts;
        EXPECT_TRUE(document.SaveAs(path, prompts));
        return path;
    }
};

TEST_F(CliTournamentTest, FollowsTheNamedTeamOnEitherSide)
{
    const QString a =
        savedGame(QStringLiteral("a.cus"), QStringLiteral("SUI"), QStringLiteral("CAN"), 4);
    const QString b =
        savedGame(QStringLiteral("b.cus"), QStringLiteral("NOR"), QStringLiteral("SUI"), 2);
    const QString other =
        savedGame(QStringLiteral("c.cus"), QStringLiteral("SWE"), QStringLiteral("DEN"), 3);
    // c.cus holds no team named SUI. It sits between a and b, so skipping it must not stop the
    // files after it from being read.
    const CliRun result = run({QStringLiteral("tournament"), QStringLiteral("--team"),
                               QStringLiteral("SUI"), a, other, b});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    // A skipped file is only reported; the status stays 0.
    EXPECT_TRUE(result.err.contains("c.cus: no team named \"SUI\"; skipped."))
        << result.err.toStdString();

    // The same tournament in the program.
    struct FollowSui : TournamentQuestions
    {
        int chooseSide(const CGame& game, const QString&) override
        {
            // SUI is team 1 (side 0) in a.cus and team 2 (side 1) in b.cus.
            return game.Teams[1].Text == QLatin1String("SUI") ? 1 : 0;
        }
        std::optional<PlayerNames> confirmFirstGamePlayers(const PlayerNames& names,
                                                           const QStringList&) override
        {
            return names;
        }
        std::optional<CStatsData::PlayerMap> mapPlayers(const PlayerNames&, const PlayerNames&,
                                                        const CStatsData::PlayerMap& proposal,
                                                        bool) override
        {
            return proposal;
        }
    } answers;
    ScriptedPrompts prompts;
    CTournament tournament(prompts, answers);
    // Only a and b are added. The byte equality below therefore also shows that the skipped file
    // left nothing in the command's statistics.
    ASSERT_TRUE(tournament.addGame(a));
    ASSERT_TRUE(tournament.addGame(b));
    tournament.prepareForStatistics();
    const CStatsReport report(
        tournament.statistics(),
        ReportSubject::ofTournament(tournament.scratchDocument().game(), QStringLiteral("SUI")));
    EXPECT_EQ(result.out, report.exportText(false).toUtf8());
    EXPECT_TRUE(result.out.contains("SUI"));
    // Team 1 of the report is SUI: its 4 stones of the first game at 100 %, its
    // 4 of the second (as team 2 of the file) at 25 %.
    EXPECT_EQ(tournament.statistics().GetPercentText(0, 5, 0), QStringLiteral("  62.5 %"));
}

TEST_F(CliTournamentTest, UsageAndNothingAdded)
{
    const QString a =
        savedGame(QStringLiteral("a.cus"), QStringLiteral("SUI"), QStringLiteral("CAN"), 4);
    // Three usage errors: no --team, --team with no game, and --team given to show.
    EXPECT_EQ(run({QStringLiteral("tournament"), a}).exitCode, 2); // no --team
    EXPECT_EQ(run({QStringLiteral("tournament"), QStringLiteral("--team"), QStringLiteral("SUI")})
                  .exitCode,
              2);
    EXPECT_EQ(
        run({QStringLiteral("show"), a, QStringLiteral("--team"), QStringLiteral("SUI")}).exitCode,
        2);
    // ITA is in neither file and missing.cus cannot be read, so no game is added. The status is 3,
    // with the unreadable file named on standard error.
    const CliRun none =
        run({QStringLiteral("tournament"), QStringLiteral("--team"), QStringLiteral("ITA"), a,
             files_.filePath(QStringLiteral("missing.cus"))});
    EXPECT_EQ(none.exitCode, 3);
    EXPECT_TRUE(none.err.contains("missing.cus: ")) << none.err.toStdString();

    // Five names are given after --players, and the report must show them, checked here by Dora.
    const CliRun named =
        run({QStringLiteral("tournament"), QStringLiteral("--team"), QStringLiteral("SUI"),
             QStringLiteral("--players"), QStringLiteral("Ann,Bea,Cleo,Dora,Eve"), a});
    EXPECT_EQ(named.exitCode, 0);
    EXPECT_TRUE(named.out.contains("Dora")) << named.out.toStdString();
}

// --diagram writes the tournament window's diagram image in place of the report.
TEST_F(CliTournamentTest, DiagramImageOfTwoToNineteenGames)
{
    const QString a =
        savedGame(QStringLiteral("a.cus"), QStringLiteral("SUI"), QStringLiteral("CAN"), 4);
    const QString b =
        savedGame(QStringLiteral("b.cus"), QStringLiteral("NOR"), QStringLiteral("SUI"), 2);
    const QString c =
        savedGame(QStringLiteral("c.cus"), QStringLiteral("SUI"), QStringLiteral("SWE"), 3);
    const QString out = files_.filePath(QStringLiteral("tournament.png"));
    const QStringList followSui{QStringLiteral("tournament"), QStringLiteral("--team"),
                                QStringLiteral("SUI")};
    const CliRun result = run(followSui + QStringList{QStringLiteral("--diagram"), out, a, b, c});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.out.isEmpty());

    // The same tournament in the program, its diagram as the window shows it first.
    struct FollowSui : TournamentQuestions
    {
        int chooseSide(const CGame& game, const QString&) override
        {
            return game.Teams[1].Text == QLatin1String("SUI") ? 1 : 0;
        }
        std::optional<PlayerNames> confirmFirstGamePlayers(const PlayerNames& names,
                                                           const QStringList&) override
        {
            return names;
        }
        std::optional<CStatsData::PlayerMap> mapPlayers(const PlayerNames&, const PlayerNames&,
                                                        const CStatsData::PlayerMap& proposal,
                                                        bool) override
        {
            return proposal;
        }
    } answers;
    ScriptedPrompts prompts;
    CTournament tournament(prompts, answers);
    // c.cus is added here too, since SUI is team 1 there, so the diagram has one point per game.
    for (const QString& file : {a, b, c})
        ASSERT_TRUE(tournament.addGame(file));
    // prepareForDiagram, not prepareForStatistics, readies the statistics that
    // Diagram::ofTournament reads.
    tournament.prepareForDiagram();
    const CTALVStatsDoc& scratch = tournament.scratchDocument();
    Diagram::Teams teams;
    for (std::size_t t = 0; t < 2; ++t) {
        teams.names[t] = scratch.game().Teams[t].Text;
        teams.shortNames[t] = scratch.game().Teams[t].ShortName;
    }
    const Diagram::DiagramData data =
        Diagram::ofTournament(tournament.statistics(), teams, Diagram::Choice{},
                              scratch.fields().Dark, scratch.fields().Light);
    ASSERT_EQ(data.pointCount(), 3);
    // Both images are converted to RGB32, so a difference of pixel format alone does not fail the
    // comparison.
    const QImage expected = Diagram::image(data, Diagram::Colours::of(scratch.fields()), 300)
                                .convertToFormat(QImage::Format_RGB32);
    const QImage written = QImage(out).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(written.size(), QSize(600, 450));
    EXPECT_EQ(written, expected);

    // One game makes no diagram; the option belongs to the tournament; the
    // output must be writable.
    const QString single = files_.filePath(QStringLiteral("single.png"));
    // A single game is refused with status 3, and no image file is created.
    const CliRun one = run(followSui + QStringList{QStringLiteral("--diagram"), single, a});
    EXPECT_EQ(one.exitCode, 3);
    EXPECT_TRUE(one.err.contains("the diagram needs 2 to 19 games; 1 were added"))
        << one.err.toStdString();
    EXPECT_TRUE(one.out.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(single));
    // Both are usage errors with status 2: --diagram given to report, and an empty output name.
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("report"), a, QStringLiteral("--diagram"), single},
          followSui + QStringList{QStringLiteral("--diagram"), QString(), a, b}}) {
        EXPECT_EQ(run(arguments).exitCode, 2) << arguments.join(u' ').toStdString();
    }
    // no/folder does not exist, so the write fails with 4 and text 5030 filled with that path.
    const QString nowhere = files_.filePath(QStringLiteral("no/folder/t.png"));
    const CliRun unwritable =
        run(followSui + QStringList{QStringLiteral("--diagram"), nowhere, a, b});
    EXPECT_EQ(unwritable.exitCode, 4);
    EXPECT_TRUE(QString::fromUtf8(unwritable.err).contains(Texts::get(5030).arg(nowhere)))
        << unwritable.err.toStdString();
    EXPECT_TRUE(unwritable.out.isEmpty());
}
