#include "CliRunner.h"

#include "core/files/Document.h"

#include "support/ScriptedPrompts.h"
#include "support/TestSettings.h"

#include <QFileInfo>
#include <QImage>

// The comments and analysis commands over a small saved game.
class CliAnalysisTest : public CliFileTest
{
protected:
    // Three stones of end 1: team 1's lead draws onto the button (4 points,
    // handle 0, its target set at (600, 600)), team 2's lead makes a takeout
    // resting at (500, 1000) (2 points, handle 1) with a two-line remark, team
    // 1's second stone (draw, handle 1) has a comment but no resting place.
    QString savedGame()
    {
        CTALVStatsDoc document;
        document.OnNewDocument();
        CGame& game = document.game();
        game.Teams[0].Text = QStringLiteral("Zurich");
        game.Teams[0].ShortName = QStringLiteral("ZUR");
        game.Teams[1].Text = QStringLiteral("Bern");
        game.Teams[1].ShortName = QStringLiteral("BER");
        struct Shot
        {
            int task, handle, points;
            SheetPoint rest, target;
            const char* remark;
            const char* comment;
        };
        const Shot shots[] = {
            {0, 0, 4, {750, 800}, {600, 600}, "", ""},
            {6, 1, 2, {500, 1000}, {}, "wide\nof the broom", ""},
            {0, 1, 0, {}, {}, "", "heavy"},
        };
        for (const Shot& shot : shots) {
            CStone& s = game.currentStone();
            s.Task = shot.task;
            s.Handle = shot.handle;
            s.Points = shot.points;
            s.Positions[std::size_t(game.StoneSlot())] = shot.rest;
            s.Positions[CStone::TargetPair] = shot.target;
            s.Remark = QString::fromUtf8(shot.remark);
            s.Comment = QString::fromUtf8(shot.comment);
            game.SetGameState(6);
            game.NextStone();
        }
        const QString path = files_.filePath(QStringLiteral("game.cus"));
        ScriptedPrompts prompts;
        EXPECT_TRUE(document.SaveAs(path, prompts));
        return path;
    }
};

TEST_F(CliAnalysisTest, CommentsAreListedAsIndentedLinesWithTheirStones)
{
    const CliRun result = run({QStringLiteral("comments"), savedGame()});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    // The remark's two lines become one; each text is listed under its team, its
    // player's position and its end, with the stone Go to moves to.
    EXPECT_EQ(result.out.toStdString(), std::string(R"(Zurich
  heavy (End 1, Stone 2)  [position 0,0,1,0]
Bern
  wide: of the broom (End 1, Stone 1)  [position 0,0,0,1]
By position
  Fourth
  Third
  Second
  Lead
    wide: of the broom (BER, End 1, Stone 1)  [position 0,0,0,1]
    heavy (ZUR, End 1, Stone 2)  [position 0,0,1,0]
  Alternate
End
  End 1  [position 0,0,0,0]
    wide: of the broom (BER, Stone 1)  [position 0,0,0,1]
    heavy (ZUR, Stone 2)  [position 0,0,1,0]
)"));
}

TEST_F(CliAnalysisTest, TheImageShowsTheMarksOfTheSelection)
{
    const QString game = savedGame();
    // 20 pixels a foot: the colour at a mark's centre is its team's colour (its
    // points fill a disc around it); without a mark there the house shows.
    const QPoint button(150, 160), takeout(100, 200), target(120, 120);
    const QRgb dark = qRgb(255, 0, 0), light = qRgb(255, 200, 0);
    struct Case
    {
        QStringList options;
        bool onButton, atTakeout, atTarget;
    };
    const Case cases[] = {
        {{}, true, true, false},
        {{QStringLiteral("--side"), QStringLiteral("1")}, false, true, false},
        {{QStringLiteral("--player"), QStringLiteral("1")}, false, false, false},
        {{QStringLiteral("--group"), QStringLiteral("2")}, false, true, false},
        {{QStringLiteral("--group"), QStringLiteral("3")}, true, false, false},
        {{QStringLiteral("--task"), QStringLiteral("6")}, false, true, false},
        {{QStringLiteral("--source"), QStringLiteral("0")}, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.join(QLatin1Char(' ')).toStdString());
        const QString out = files_.filePath(QStringLiteral("marks.png"));
        const CliRun result = run(QStringList{QStringLiteral("analysis"), game, out} + c.options);
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
        const QImage image(out);
        ASSERT_EQ(image.size(), QSize(300, 600));
        EXPECT_EQ(image.pixel(button) == dark, c.onButton);
        EXPECT_EQ(image.pixel(takeout) == light, c.atTakeout);
        EXPECT_EQ(image.pixel(target) == dark, c.atTarget);
        // The 2-point mark is a grey disc (team slot 1) with a smaller coloured one.
        if (c.atTakeout) {
            EXPECT_EQ(image.pixel(takeout + QPoint(7, 0)), qRgb(128, 128, 128));
        }
    }
}

TEST_F(CliAnalysisTest, ValuesOutOfRangeAreUsageErrors)
{
    const QString game = savedGame();
    const QString out = files_.filePath(QStringLiteral("x.png"));
    const char* const bad[][2] = {{"--side", "3"},   {"--player", "6"}, {"--group", "5"},
                                  {"--task", "11"},  {"--task", "-1"},  {"--source", "3"},
                                  {"--source", "a"}, {"--side", ""}};
    for (const auto& [option, value] : bad) {
        const CliRun result = run({QStringLiteral("analysis"), game, out, QString::fromUtf8(option),
                                   QString::fromUtf8(value)});
        EXPECT_EQ(result.exitCode, 2) << option << " " << value;
    }
    EXPECT_FALSE(QFileInfo::exists(out));
    // The options belong to the analysis command only; its file must be readable.
    EXPECT_EQ(
        run({QStringLiteral("render"), game, out, QStringLiteral("--side"), QStringLiteral("1")})
            .exitCode,
        2);
    EXPECT_EQ(run({QStringLiteral("comments"), game, out}).exitCode, 2);
    EXPECT_EQ(run({QStringLiteral("analysis"), files_.filePath(QStringLiteral("none.cus")), out})
                  .exitCode,
              3);
    EXPECT_EQ(
        run({QStringLiteral("comments"), files_.filePath(QStringLiteral("none.cus"))}).exitCode, 3);
}
