/*
 * Tests the graphics preferences: the conversion functions in GraphicsPrefs and GraphicsPage. The
 * page loads settings into values, clamps them, validates them, writes them back and applies them
 * to a document. load and apply take a document and form pair. An empty pair means there is no
 * document, and stoneAEnabled is then false.
 */
#include "core/prefs/GraphicsPage.h"

#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"
#include "core/files/Document.h"
#include "core/record/Game.h"

#include "support/ScriptedPrompts.h"
#include "support/TestSettings.h"

using namespace GraphicsPrefs;

namespace {

class GraphicsPageTest : public SettingsTest
{
protected:
    GraphicsPage page;
    ScriptedPrompts prompts;
};

} // namespace

// Positions and settings for stone A are not exact inverses. Setting 1916 gives 86 * 0.3125 =
// 26.875, truncated to 26, but position 27 gives round(86.4) + 1830 = 1916. Position 87 gives
// round(278.4) + 1830 = 2108.
TEST(GraphicsPrefsRules, StoneAPositionAndSetting)
{
    struct Case
    {
        int setting, position;
    };
    // (setting - 1830) * 0.3125 clamped to 0..200
    for (const Case c : {Case{1000, 0}, Case{1830, 0}, Case{1916, 26}, Case{2150, 100},
                         Case{2470, 200}, Case{9000, 200}})
        EXPECT_EQ(stoneAPosition(c.setting), c.position) << c.setting;
    // round(position * 3.2) + 1830
    for (const Case c :
         {Case{1830, 0}, Case{1916, 27}, Case{2108, 87}, Case{2150, 100}, Case{2470, 200}})
        EXPECT_EQ(stoneASetting(c.position), c.setting) << c.position;
}

// Stone size shows as its percentage and house size as tenths times ten. Stone A shows its signed
// offset from position 100, so 27 reads -73% and 100 reads +0%.
TEST(GraphicsPrefsRules, SliderTexts)
{
    EXPECT_EQ(stoneSizeText(95), QStringLiteral("95%"));
    EXPECT_EQ(houseSizeText(8), QStringLiteral("80%"));
    EXPECT_EQ(houseSizeText(12), QStringLiteral("120%"));
    EXPECT_EQ(stoneAText(27), QStringLiteral("-73%"));
    EXPECT_EQ(stoneAText(100), QStringLiteral("+0%"));
    EXPECT_EQ(stoneAText(173), QStringLiteral("+73%"));
}

TEST(GraphicsPrefsRules, ResolutionField)
{
    // Only whole numbers from 1 to 4000 are accepted, after surrounding spaces are trimmed. Every
    // other text gives an empty result.
    for (const char* bad : {"", "abc", "0", "-300", "4001", "12.5", "300dpi"})
        EXPECT_FALSE(parseResolution(QString::fromLatin1(bad))) << bad;
    EXPECT_EQ(parseResolution(QStringLiteral(" 600 ")), 600);
    EXPECT_EQ(parseResolution(QStringLiteral("1")), 1);
    EXPECT_EQ(parseResolution(QStringLiteral("4000")), 4000);
}

TEST_F(GraphicsPageTest, StoneASliderAt27Writes1916AndStored1000ShowsZero)
{
    // 1000 is below the 1830 base, so the position clamps to 0.
    Settings::write(Key::Options::MixedDoubles_StoneA, 1000);
    page.load({});
    EXPECT_EQ(page.values.stoneA, 0);

    // Preset 2 sets position 87 (setting 2108) and preset 9 sets position 100. Moving the slider
    // by hand afterwards clears the preset to -1.
    page.choosePreset(2);
    EXPECT_EQ(page.values.stoneA, 87);
    EXPECT_EQ(page.preset(), 2);
    page.choosePreset(9);
    EXPECT_EQ(page.values.stoneA, 100);

    page.moveStoneA(27);
    EXPECT_EQ(page.preset(), -1);
    page.write();
    EXPECT_EQ(Settings::read(Key::Options::MixedDoubles_StoneA), 1916);
}

TEST_F(GraphicsPageTest, RotationBoxThreeStates)
{
    struct Case
    {
        int showRotate, rotateRight;
        Rotation shown;
        int writtenRight; // what the box writes back
    };
    // With ShowRotate off the box shows Off, whatever RotateRight holds. With it on, RotateRight
    // picks Left or Right. Writing Off stores RotateRight as 0, so a stored 1 is lost.
    for (const Case c : {Case{0, 0, Rotation::Off, 0}, Case{0, 1, Rotation::Off, 0},
                         Case{1, 0, Rotation::Left, 0}, Case{1, 1, Rotation::Right, 1}}) {
        Settings::write(Key::Options::ShowRotate, c.showRotate);
        Settings::write(Key::Options::RotateRight, c.rotateRight);
        page.load({});
        EXPECT_EQ(page.values.rotation, c.shown) << c.showRotate << c.rotateRight;
        page.write();
        EXPECT_EQ(Settings::read(Key::Options::ShowRotate), c.showRotate);
        EXPECT_EQ(Settings::read(Key::Options::RotateRight), c.writtenRight);
    }
}

TEST_F(GraphicsPageTest, SizesLoadClampedAndWriteBack)
{
    // Teesize 125 loads as house size 12 and writes back as 120. Stone size 300 clamps to
    // StoneSizeMax, and line size -2 clamps to 0.
    Settings::write(Key::Preferences::Teesize, 125);
    Settings::write(Key::Preferences::Stonesize, 300);
    Settings::write(Key::Options::OldLineSize, -2);
    // A stored resolution of 0 loads as 300, and 9000 loads as ResolutionMax.
    Settings::write(Key::Options::PNGResolution, 0);
    page.load({});
    EXPECT_EQ(page.values.resolution, 300); // as the image export reads it
    Settings::write(Key::Options::PNGResolution, 9000);
    page.load({});
    EXPECT_EQ(page.values.resolution, ResolutionMax);
    EXPECT_EQ(page.values.houseSize, 12);
    EXPECT_EQ(page.values.stoneSize, StoneSizeMax);
    EXPECT_EQ(page.values.lineSize, 0);
    page.write();
    EXPECT_EQ(Settings::read(Key::Preferences::Teesize), 120);
    EXPECT_EQ(Settings::read(Key::Preferences::Stonesize), StoneSizeMax);
}

TEST_F(GraphicsPageTest, RefusedResolutionIsNeverWritten)
{
    Settings::write(Key::Options::PNGResolution, 150);
    page.load({});
    // The refused text leaves the value at 150, yet check still fails with a message naming the
    // 4000 limit. So the page is not accepted while the bad text stands.
    EXPECT_FALSE(page.setResolutionText(QStringLiteral("99999")));
    EXPECT_FALSE(page.check(prompts));
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].contains(QStringLiteral("4000")));
    EXPECT_EQ(page.values.resolution, 150);

    EXPECT_TRUE(page.setResolutionText(QStringLiteral("600")));
    EXPECT_TRUE(page.check(prompts));
    page.write();
    EXPECT_EQ(Settings::read(Key::Options::PNGResolution), 600);
}

TEST_F(GraphicsPageTest, ApplyCopiesIntoTheDocument)
{
    CTALVStatsDoc doc;
    int redrawn = 0;
    // Counts houseViewsChanged signals; one apply must emit exactly one.
    QObject::connect(&doc, &CTALVStatsDoc::houseViewsChanged, [&] { ++redrawn; });
    page.load({&doc, nullptr});
    page.values.rotation = Rotation::Right;
    page.values.firstEndDirection = 0;
    page.values.showBroom = true;
    page.values.showGraphics = false;
    page.values.lineSize = 3;
    // Right sets both ShowRotate and RotateRight. Rotating right turns first-end direction 0 into
    // 1, which also reaches the game's SheetDirection, and marks the document modified.
    page.apply({&doc, nullptr});
    const DocumentFields& f = doc.fields();
    EXPECT_EQ(f.ShowRotate, 1);
    EXPECT_EQ(f.RotateRight, 1);
    EXPECT_EQ(f.FirstEndDirection, 1); // rotated right turns the first end round
    EXPECT_EQ(doc.game().SheetDirection, 1);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(f.ShowBroom, 1);
    EXPECT_EQ(f.OldLineSize, 3);
    EXPECT_EQ(doc.ShowGraphics, 0);
    EXPECT_EQ(redrawn, 1);
}

TEST_F(GraphicsPageTest, StoneAEnabledOnlyForMixedDoublesUpToState5)
{
    struct Case
    {
        int mixedDoubles, state;
        bool enabled;
    };
    // Stone A is enabled only for mixed doubles with GameState at most 5. With no document it is
    // disabled.
    for (const Case c :
         {Case{1, 1, true}, Case{1, 5, true}, Case{1, 6, false}, Case{0, 5, false}}) {
        CTALVStatsDoc doc;
        doc.game().MixedDoubles = c.mixedDoubles;
        doc.game().GameState = c.state;
        page.load({&doc, nullptr});
        EXPECT_EQ(page.stoneAEnabled(), c.enabled) << c.mixedDoubles << " " << c.state;
    }
    page.load({});
    EXPECT_FALSE(page.stoneAEnabled());
}

TEST_F(GraphicsPageTest, ColoursSavedAsThreeChannelsAndResetKeepsTheStore)
{
    // Red is in the low byte. So Light's reset value 0x0000FFFF is red 255, green 255, blue 0, and
    // 0x00030201 is red 1, green 2, blue 3.
    Colours colours = resetColours();
    // reset: the defaults, but Light is 255, 255, 0
    EXPECT_EQ(colours[8], 0x0000FFFFu);
    EXPECT_EQ(colours[2], Key::Colors::IceAlert.defaultValue());
    EXPECT_EQ(colours[12], Key::Colors::Button4.defaultValue());
    // resetColours only returns values; nothing reaches the store until saveColours.
    EXPECT_FALSE(Settings::contains(QStringLiteral("Colors"), QStringLiteral("LightR")));

    colours[2] = 0x00030201; // IceAlert R 1, G 2, B 3
    // Each colour is written as three keys ending in R, G and B. Light and the buttons are saved
    // with the rest.
    saveColours(colours);
    EXPECT_EQ(Settings::readInt(QStringLiteral("Colors"), QStringLiteral("IceAlertR"), -1), 1);
    EXPECT_EQ(Settings::readInt(QStringLiteral("Colors"), QStringLiteral("IceAlertG"), -1), 2);
    EXPECT_EQ(Settings::readInt(QStringLiteral("Colors"), QStringLiteral("IceAlertB"), -1), 3);
    EXPECT_EQ(Settings::readColor(Key::Colors::Light), 0x0000FFFFu);
    EXPECT_EQ(Settings::readColor(Key::Colors::Button1), Key::Colors::Button1.defaultValue());
}

TEST_F(GraphicsPageTest, CurrentColoursComeFromTheDocumentAndTheButtons)
{
    CTALVStatsDoc doc;
    setHouseColour(doc, 2, 0x00112233);
    // House colours come from the document, here IceAlert set through setHouseColour. The four
    // button colours fill the slots from FirstButtonColour up to index 12.
    const Colours c = currentColours(doc, {1, 2, 3, 4});
    EXPECT_EQ(c[2], 0x00112233u);
    EXPECT_EQ(doc.fields().IceAlert, 0x00112233);
    EXPECT_EQ(c[FirstButtonColour], 1u);
    EXPECT_EQ(c[12], 4u);
}
