// Games whose stored values lie at the ends of the 32-bit range, as a damaged or
// hand-made file may hold them: the statistics count what the position reaches
// and nothing overflows.
#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"
#include "core/record/Game.h"
#include "core/stats/AnalysisListing.h"
#include "core/stats/DiagramData.h"
#include "core/stats/QuickView.h"
#include "core/stats/StatsData.h"

#include "support/TestSettings.h"

#include <limits>

namespace {

constexpr qint32 kMax = std::numeric_limits<qint32>::max();
constexpr qint32 kMin = std::numeric_limits<qint32>::min();

// Team 1's eight stones of end 0 recorded with 4 points.
CGame gameAt(GamePosition position)
{
    CGame game{NewGameOptions{}};
    for (int r = 0; r < CEnd::StonesPerTeam; ++r) {
        CStone& s = game.Ends[0].Stones[std::size_t(r)];
        s.Task = 0;
        s.Handle = 0;
        s.Points = 4;
    }
    game.setCurrentPosition(position);
    game.GameState = 6;
    return game;
}

} // namespace

class ExtremeValuesTest : public SettingsTest
{
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        loadLanguage(QStringLiteral("ENG"));
        Settings::write(Key::Options::StatsAllGame, 0);
        Settings::write(Key::Preferences::DisplayStats, 0); // counts, not percentages
    }
};

// A player index beyond the end reaches the whole end, one below it nothing.
TEST_F(ExtremeValuesTest, APositionBeyondTheEndCountsTheWholeEnd)
{
    struct Case
    {
        qint32 player, stone;
        int counted;
    };
    for (const Case& c : {Case{kMax, 0, 8}, Case{kMax / 2 + 1, kMax, 8}, Case{kMin, kMin, 0},
                          Case{kMin / 2, 1, 0}}) {
        const CGame game = gameAt({0, c.player, c.stone, 0});
        EXPECT_EQ(CStatsData(game).GetCount(0, 5, 0), c.counted) << c.player << " " << c.stone;
        EXPECT_EQ(QuickView::build(game, {2, 2}).teams[0].figure, QString::number(c.counted))
            << c.player << " " << c.stone;
    }
}

TEST_F(ExtremeValuesTest, CodesAndSizesAtTheLimitsStaySane)
{
    CGame game = gameAt({1, 0, 0, 0});
    game.Ends[0].Stones[1].Task = kMax;
    game.Ends[0].Stones[2].Task = kMin;
    game.Ends[0].Stones[3].Positions[3] = {kMax, kMin};
    Analysis::Marks marks;
    const Analysis::Selection byTask{12, Analysis::Selection::Draws,
                                     Analysis::Selection::EveryPlayer, 0};
    Analysis::plot(game, byTask.encode(), Analysis::PlotSource::Rest, marks);
    ASSERT_EQ(marks.drawOrder().size(), 0u); // task 2 only: none of these
    Analysis::plot(game, Analysis::Selection{}.encode(), Analysis::PlotSource::Rest, marks);
    ASSERT_EQ(marks.drawOrder().size(), 1u); // stone 3 at its stored position
    EXPECT_EQ(marks.drawOrder()[0].mark.x, kMax);

    for (const int resolution : {kMax, kMin, -1}) {
        const QSize size = Diagram::imageSize(resolution);
        EXPECT_GE(size.width(), 0) << resolution;
        EXPECT_GE(size.height(), 0) << resolution;
    }
    EXPECT_EQ(Diagram::imageSize(300), QSize(600, 450));
}
