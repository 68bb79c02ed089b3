/*
 * Checks how PaneSizes turns the stored splitter widths (MRU/SplitterSize1 for the form,
 * SplitterSize2 for the tagging panel) into pane widths. creation reads them and replaces widths
 * out of range, withinWindow fits them to a game window, store writes them back and reports which
 * layouts are wide, and fit sizes the panes to their content. Each test writes settings and reads
 * them back through PaneSizes, so the expected values are worked numbers of those rules.
 */
#include "core/app/PaneSizes.h"
#include "core/base/SettingsKeys.h"

#include "support/TestSettings.h"

class PaneSizesTest : public SettingsTest
{};

TEST_F(PaneSizesTest, CreationWidthsComeFromTheSettings)
{
    // With nothing stored the form gets 340; the tagging panel gets 0 while hidden and 294 when
    // shown.
    EXPECT_EQ(PaneSizes::creation(false).form, 340);
    EXPECT_EQ(PaneSizes::creation(false).tagging, 0);
    EXPECT_EQ(PaneSizes::creation(true).tagging, 294);
    Settings::write(Key::MRU::SplitterSize1, 420);
    Settings::write(Key::MRU::SplitterSize2, 150);
    EXPECT_EQ(PaneSizes::creation(true).form, 420);
    EXPECT_EQ(PaneSizes::creation(true).tagging, 150);
}

TEST_F(PaneSizesTest, StoredWidthsOutOfRangeNeitherHideTheFormNorTheHouse)
{
    struct Case
    {
        int stored;
        int created; // before the window is known
        int in1200;  // in a game window 1200 pixels wide
        int in400;   // in one 400 pixels wide
    };
    // Stored form widths of 300 or less fall back to 340, and creation caps the width at 8192. In
    // a 1200-pixel window the form stops at 1000; in a 400-pixel one any width above 340 comes
    // back to 340.
    const Case cases[] = {
        {-1, 340, 340, 340},          {0, 340, 340, 340},
        {300, 340, 340, 340},         {301, 301, 301, 301},
        {1000, 1000, 1000, 340},      {1001, 1001, 1000, 340},
        {100000000, 8192, 1000, 340}, {2147483647, 8192, 1000, 340},
    };
    for (const Case& c : cases) {
        Settings::write(Key::MRU::SplitterSize1, c.stored);
        const PaneSizes::Widths created = PaneSizes::creation(false);
        EXPECT_EQ(created.form, c.created) << c.stored;
        EXPECT_EQ(PaneSizes::withinWindow(created, 1200).form, c.in1200) << c.stored;
        EXPECT_EQ(PaneSizes::withinWindow(created, 400).form, c.in400) << c.stored;
    }
    // A shown tagging panel takes its part of the window first; a window too
    // narrow even for the form leaves the form all of it.
    Settings::write(Key::MRU::SplitterSize2, -5);
    // A negative stored tagging width is replaced by 137, not by the 294 used when nothing is
    // stored.
    EXPECT_EQ(PaneSizes::creation(true).tagging, 137);
    // The tagging panel keeps its 300 of the 1200 and the form gets 700, which is 200 short of the
    // remaining 900, just as 1000 is in a 1200 window with no panel.
    EXPECT_EQ(PaneSizes::withinWindow({5000, 300}, 1200).form, 700);
    EXPECT_EQ(PaneSizes::withinWindow({5000, 0}, 250).form, 250);
    EXPECT_EQ(PaneSizes::withinWindow({5000, 0}, 0).form, 0);
}

TEST_F(PaneSizesTest, StoringReplacesNarrowWidthsAndChoosesTheWideLayouts)
{
    struct Case
    {
        int form, tagging;
        bool taggingShown;
        int storedForm, storedTagging;
        bool wideForm, wideTagging;
    };
    // Forms of 300 or less are stored as 340, and 591 is the first wide form in these cases.
    // Tagging widths of 100 or less are stored as 137, and 360 is the one case that counts as
    // wide. A hidden panel leaves SplitterSize2 at its 294 default.
    const Case cases[] = {
        {250, 0, false, 340, 294, false, false}, // SplitterSize2 untouched
        {300, 0, false, 340, 294, false, false},  {301, 0, false, 301, 294, false, false},
        {590, 0, false, 590, 294, false, false},  {591, 0, false, 591, 294, true, false},
        {400, 100, true, 400, 137, false, false}, {400, 101, true, 400, 101, false, false},
        {400, 360, true, 400, 360, false, true},
    };
    for (const Case& c : cases) {
        // Removing SplitterSize2 before each case lets the hidden-panel cases show that store
        // wrote nothing there.
        Settings::remove(QStringLiteral("MRU"), QStringLiteral("SplitterSize2"));
        const PaneSizes::Stored stored = PaneSizes::store({c.form, c.tagging}, c.taggingShown);
        EXPECT_EQ(Settings::read(Key::MRU::SplitterSize1), c.storedForm) << c.form;
        EXPECT_EQ(Settings::read(Key::MRU::SplitterSize2), c.storedTagging) << c.tagging;
        EXPECT_EQ(stored.widths.form, c.storedForm);
        EXPECT_EQ(stored.widths.tagging, c.taggingShown ? c.storedTagging : 0);
        EXPECT_EQ(stored.wideForm, c.wideForm) << c.form;
        EXPECT_EQ(stored.wideTagging, c.wideTagging) << c.tagging;
    }
}

TEST_F(PaneSizesTest, FitFollowsTheContent)
{
    // A content width of 340 keeps the 340 default, while 341 gives 351. The tagging width is 0
    // whenever the panel is hidden; for a shown one, a third argument of 200 gives 137 and 201
    // gives 294.
    EXPECT_EQ(PaneSizes::fit(340, false, 0).form, 340);
    EXPECT_EQ(PaneSizes::fit(341, false, 0).form, 351);
    EXPECT_EQ(PaneSizes::fit(120, false, 500).tagging, 0);
    EXPECT_EQ(PaneSizes::fit(120, true, 200).tagging, 137);
    EXPECT_EQ(PaneSizes::fit(120, true, 201).tagging, 294);
}
