#include "core/print/CoachReport.h"
#include "core/files/Document.h"
#include "core/stats/StatsData.h"
#include "core/stats/StatsReport.h"

#include "support/PdfPages.h"
#include "support/ReportGame.h"
#include "support/TestSettings.h"

#include <QRegularExpression>

#include <functional>

namespace {

// The page size of every page of a PDF, in points ("595x842").
QStringList mediaBoxes(const QByteArray& pdf)
{
    static const QRegularExpression box(
        QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)\\s*\\]"));
    QStringList sizes;
    auto it = box.globalMatch(QString::fromLatin1(pdf));
    while (it.hasNext()) {
        const auto m = it.next();
        sizes << QStringLiteral("%1x%2")
                     .arg(qRound(m.captured(1).toDouble()))
                     .arg(qRound(m.captured(2).toDouble()));
    }
    return sizes;
}

void clearPositions(CGame& game)
{
    for (CEnd& end : game.Ends) {
        for (CStone& stone : end.Stones)
            stone.Positions.fill({Sheet::NotPlaced, 0});
    }
}

} // namespace

class CoachReportTest : public SettingsTest
{
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        loadLanguage(QStringLiteral("ENG"));
    }
};

// The first page, two by team, one by position, and four houses to a page for
// the ends that are over; no houses when no lie was recorded.
TEST_F(CoachReportTest, PagesFollowTheEndsThatAreOver)
{
    struct Case
    {
        int ends;
        bool positions;
        int pages;
    };
    const Case cases[] = {
        {ReportGame::Ends, true, 4 + 3}, // nine ends: 4 + 4 + 1 houses
        {ReportGame::Ends, false, 4},    {4, true, 4 + 1}, {5, true, 4 + 2}, {0, true, 4},
    };
    for (const Case& c : cases) {
        CTALVStatsDoc document;
        ReportGame::fill(document, c.ends);
        if (!c.positions)
            clearPositions(document.game());
        for (const auto paper : {CoachReport::Paper::A4, CoachReport::Paper::Letter}) {
            EXPECT_EQ(CoachReport::pageCount(document.game(), paper), c.pages) << c.ends;
            const QByteArray pdf = CoachReport::pdf(document.game(), document.fields(),
                                                    QStringLiteral("final"), paper);
            ASSERT_TRUE(pdf.startsWith("%PDF-")) << c.ends;
            EXPECT_EQ(pdfPageCount(pdf), c.pages) << c.ends << (paper == CoachReport::Paper::A4);
        }
    }
}

TEST_F(CoachReportTest, PaperIsA4OrLetterByTheLocale)
{
    EXPECT_EQ(CoachReport::defaultPaper(QLocale(QLocale::English, QLocale::UnitedStates)),
              CoachReport::Paper::Letter);
    EXPECT_EQ(CoachReport::defaultPaper(QLocale(QLocale::English, QLocale::UnitedKingdom)),
              CoachReport::Paper::A4);
    EXPECT_EQ(CoachReport::defaultPaper(QLocale(QLocale::German, QLocale::Switzerland)),
              CoachReport::Paper::A4);

    CTALVStatsDoc document;
    ReportGame::fill(document);
    const struct
    {
        CoachReport::Paper paper;
        const char* size;
    } cases[] = {{CoachReport::Paper::A4, "595x842"}, {CoachReport::Paper::Letter, "612x792"}};
    for (const auto& c : cases) {
        QStringList sizes =
            mediaBoxes(CoachReport::pdf(document.game(), document.fields(), QString(), c.paper));
        ASSERT_EQ(sizes.size(), 7);
        EXPECT_EQ(sizes.removeDuplicates(), 6);
        EXPECT_EQ(sizes.first(), QLatin1String(c.size));
    }
}

// The tables hold the statistics report's own rows and figures: by team, the
// team and each player with stones; by position, the teams, then each
// position's two players, at most six columns to a table.
TEST_F(CoachReportTest, TablesCarryTheReportsFigures)
{
    CTALVStatsDoc document;
    ReportGame::fill(document);
    CGame& game = document.game();
    game.Teams[1].Players[4].Text = QStringLiteral("Moen"); // an alternate who did not play
    const CStatsData stats(game);
    CStatsReport report(stats, ReportSubject::ofGame(game));

    const std::vector<CoachReport::Table> byTeam = CoachReport::tablesByTeam(game);
    ASSERT_EQ(byTeam.size(), 2u);
    for (std::size_t t = 0; t < 2; ++t) {
        const ReportRow& team = report.rows()[t];
        const CoachReport::Table& table = byTeam[t];
        EXPECT_EQ(table.title, game.Teams[t].Text);
        // The team and its four players; the alternate without stones is left out.
        ASSERT_EQ(table.columns.size(), 5u);
        for (std::size_t c = 0; c < 5; ++c) {
            const ReportRow& column = team.children[c];
            if (c > 0) {
                EXPECT_EQ(table.columns[c], column.label);
            }
            EXPECT_EQ(table.rows[0].cells[c], column.figure);
            // Every row of the report under the column, with its figure, in order.
            std::size_t at = 1;
            std::function<void(const ReportRow&, int)> walk = [&](const ReportRow& row, int depth) {
                for (const ReportRow& child : row.children) {
                    while (at < table.rows.size() && table.rows[at].label != child.label)
                        ++at;
                    ASSERT_LT(at, table.rows.size()) << child.label.toStdString();
                    EXPECT_EQ(table.rows[at].depth, depth);
                    EXPECT_EQ(table.rows[at].heading, child.isHeading());
                    if (!child.isHeading()) {
                        EXPECT_EQ(table.rows[at].cells[c], child.figure)
                            << child.label.toStdString();
                    }
                    walk(child, depth + 1);
                }
            };
            walk(column, 0);
        }
    }
    EXPECT_EQ(byTeam[0].rows[1].cells[1], stats.GetPercentText(0, 3, 1)); // the fourth's draws

    report.setView(1);
    const std::vector<CoachReport::Table> byPosition = CoachReport::tablesByPosition(game);
    ASSERT_EQ(byPosition.size(), 2u);
    const std::vector<QString> groups{byPosition[0].groups.front(), byPosition[0].groups[2],
                                      byPosition[0].groups[4], byPosition[1].groups[0],
                                      byPosition[1].groups[2]};
    EXPECT_EQ(byPosition[0].columns.size(), 6u);
    EXPECT_EQ(byPosition[1].columns.size(), 4u); // second and lead; no alternate played
    for (std::size_t g = 0; g < groups.size(); ++g) {
        QString root = report.rows()[g].label;
        root.chop(1); // "Fourth:"
        EXPECT_EQ(groups[g], root);
    }
    EXPECT_EQ(byPosition[0].columns[0], game.Teams[0].Text);
    EXPECT_EQ(byPosition[0].columns[3], game.Teams[1].Players[3].Text);       // the fourths
    EXPECT_EQ(byPosition[1].rows[0].cells[3], stats.GetPercentText(1, 0, 0)); // Oslo's lead
}

// A mixed-doubles game: two players a team, the report by position is the
// teams' table alone, and the houses start after the positioned stones.
TEST_F(CoachReportTest, MixedDoublesHasTwoPlayersATeam)
{
    NewGameOptions options;
    options.MixedDoubles = true;
    CGame game(options);
    game.SetGameState(6);
    for (int shot = 0; game.RecordEnd < 3; ++shot) {
        CStone& stone = game.currentStone();
        stone.Task = shot % 11;
        stone.Handle = shot % 2;
        stone.Points = 2 + shot % 3;
        stone.Positions[0] = {700 + 10 * shot, 900};
        game.NextStone();
    }
    const std::vector<CoachReport::Table> byTeam = CoachReport::tablesByTeam(game);
    ASSERT_EQ(byTeam.size(), 2u);
    EXPECT_EQ(byTeam[0].columns.size(), 3u);
    const std::vector<CoachReport::Table> byPosition = CoachReport::tablesByPosition(game);
    ASSERT_EQ(byPosition.size(), 1u);
    EXPECT_EQ(byPosition[0].columns.size(), 2u);

    const QByteArray pdf =
        CoachReport::pdf(game, DocumentFields{}, QString(), CoachReport::Paper::A4);
    EXPECT_EQ(CoachReport::pageCount(game, CoachReport::Paper::A4), 4 + 1);
    EXPECT_EQ(pdfPageCount(pdf), 4 + 1);
}
