// Positions and a game position at the ends of the 32-bit range, as a damaged
// or hand-made file may store them: drawn far off the sheet on the side they
// lie, moved to the nearest edge, and named in the title without overflow.
#include "core/files/Document.h"
#include "core/house/HouseController.h"
#include "core/house/HouseGeometry.h"
#include "core/house/HousePainter.h"

#include "support/TestSettings.h"

#include <limits>

namespace {

constexpr qint32 kMax = std::numeric_limits<qint32>::max();
constexpr qint32 kMin = std::numeric_limits<qint32>::min();

} // namespace

class ExtremePositionsTest : public SettingsTest
{};

TEST_F(ExtremePositionsTest, FarPositionsAreDrawnOffTheSheetOnTheirOwnSide)
{
    EXPECT_EQ(Sheet::mirrored({kMin, kMax}), (SheetPoint{kMax, 3000 - kMax}));
    EXPECT_EQ(Sheet::mirrored({kMax, kMin}), (SheetPoint{1500 - kMax, kMax}));
    // A window and the largest image: at 1333 pixels a foot the stored values
    // lie beyond what a pixel coordinate holds.
    for (const CHouseGeometry& g :
         {CHouseGeometry(500, 900, false, 100), CHouseGeometry::forImage(20000, 40000, 100)}) {
        for (const bool mirror : {false, true}) {
            const QPoint low = g.toDrawing({kMin, kMin}, mirror);
            const QPoint high = g.toDrawing({kMax, kMax}, mirror);
            const QPoint& left = mirror ? high : low;
            const QPoint& right = mirror ? low : high;
            EXPECT_LT(left.x(), 0) << g.scale() << " " << mirror;
            EXPECT_LT(left.y(), 0) << g.scale() << " " << mirror;
            EXPECT_GT(right.x(), g.width()) << g.scale() << " " << mirror;
            EXPECT_GT(right.y(), g.height()) << g.scale() << " " << mirror;
        }
    }
}

TEST_F(ExtremePositionsTest, NudgingAFarStoneBringsItToTheNearestEdge)
{
    CTALVStatsDoc document;
    CHouseController house(document);
    house.setGeometry(CHouseGeometry(500, 900, false, 100));
    struct Case
    {
        SheetPoint stored;
        NudgeDirection direction;
        SheetPoint expected;
    };
    const Case cases[] = {
        {{kMax, 1500}, NudgeDirection::Right, {1457, 1500}},
        {{kMin, 1500}, NudgeDirection::Left, {43, 1500}},
        {{750, kMax}, NudgeDirection::Down, {750, 2957}},
    };
    for (const Case& c : cases) {
        SheetPoint& at = house.positions().current[5];
        at = c.stored;
        house.relayout();
        const QPoint centre = house.layout().stones[5].centre;
        house.pressAt(centre);
        house.releaseAt(centre); // selects it; the drop puts it out of play
        at = c.stored;
        house.relayout();
        house.nudge(c.direction);
        EXPECT_EQ(at, c.expected) << c.stored.x << "," << c.stored.y;
    }
}

TEST_F(ExtremePositionsTest, TheTitleNamesAnyPosition)
{
    CGame game{NewGameOptions{}};
    game.CurrentEnd = kMax;
    game.CurrentPlayer = kMax;
    game.CurrentStone = kMax;
    game.CurrentOrder = kMax;
    // End kMax + 1; stone kMax + 4 kMax + 2 kMax + 1 = 7 kMax + 1.
    const QString title = houseTitle(game, QStringLiteral("mark"));
    EXPECT_TRUE(title.contains(QStringLiteral(" 2147483648,"))) << title.toStdString();
    EXPECT_TRUE(title.contains(QStringLiteral(" 15032385530 "))) << title.toStdString();
}
