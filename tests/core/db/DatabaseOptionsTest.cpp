/*
 * Checks how DatabaseOptions moves the event, session and sheet identifiers and the link flag
 * between the document and the stored preferences. opening fills in the options shown from both
 * sources, accept writes the chosen ones back depending on the game state, and parseId checks
 * typed identifiers. The fixture gives the document event 7, session 3 and sheet 2, so each test
 * can tell document values from settings.
 */
#include "core/db/DatabaseOptions.h"

#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"
#include "core/files/Document.h"

#include "support/TestSettings.h"

namespace {

class DatabaseOptionsTest : public SettingsTest
{
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        doc_.fields().Event.Id = 7;
        doc_.fields().Session.Id = 3;
        doc_.fields().Sheet.Id = 2;
    }
    CTALVStatsDoc doc_;
};

TEST_F(DatabaseOptionsTest, OpeningTakesTheSettingUnlessItIsZero)
{
    // EventID 0 in the settings: the game's own; the others come from the settings.
    Settings::write(Key::Preferences::SessionID, 12);
    Settings::write(Key::Preferences::SheetID, 4);
    doc_.DatabaseLink = 1;
    // Event 7 comes from the document because the stored EventID is 0, while 12 and 4 come from
    // the settings; DatabaseLink 1 shows as true.
    const DatabaseOptions shown = DatabaseOptions::opening(doc_);
    EXPECT_EQ(shown, (DatabaseOptions{7, 12, 4, true}));
}

TEST_F(DatabaseOptionsTest, OkBeforeTheStartSetsTheGameAndTheSettings)
{
    // State 5 counts as not yet started, so accept copies 21, 9, 1 and the link into the document,
    // marks it modified and stores the identifiers.
    doc_.game().GameState = 5;
    doc_.SetModifiedFlag(false);
    ASSERT_TRUE((DatabaseOptions{21, 9, 1, true}).accept(doc_));
    EXPECT_EQ(doc_.fields().Event.Id, 21);
    EXPECT_EQ(doc_.fields().Session.Id, 9);
    EXPECT_EQ(doc_.fields().Sheet.Id, 1);
    EXPECT_EQ(doc_.DatabaseLink, 1);
    EXPECT_TRUE(doc_.IsModified());
    EXPECT_EQ(Settings::read(Key::Preferences::EventID), 21);
    EXPECT_EQ(Settings::read(Key::Preferences::SessionID), 9);
    EXPECT_EQ(Settings::read(Key::Preferences::SheetID), 1);
}

TEST_F(DatabaseOptionsTest, OkAfterTheStartKeepsTheGameButWritesItsValuesToTheSettings)
{
    // At state 6 the passed 21, 9, 1 are dropped: the document keeps 7, 3, 2, and those replace
    // the stored values, including the 99.
    doc_.game().GameState = 6;
    Settings::write(Key::Preferences::EventID, 99);
    ASSERT_TRUE((DatabaseOptions{21, 9, 1, false}).accept(doc_));
    EXPECT_EQ(doc_.fields().Event.Id, 7);
    EXPECT_EQ(doc_.fields().Session.Id, 3);
    EXPECT_EQ(doc_.fields().Sheet.Id, 2);
    EXPECT_EQ(Settings::read(Key::Preferences::EventID), 7);
    EXPECT_EQ(Settings::read(Key::Preferences::SessionID), 3);
    EXPECT_EQ(Settings::read(Key::Preferences::SheetID), 2);
}

TEST(DatabaseOptionsParse, IdentifiersAreWholeDecimalNumbersInTheStoredRange)
{
    struct Case
    {
        const char* text;
        std::optional<int> value;
    };
    // The accepted range runs from -1 to 32767, and spaces around the digits are allowed; hex,
    // fractions, trailing letters and empty text give no value.
    for (const Case& c :
         {Case{"42", 42}, Case{" 17 ", 17}, Case{"-1", -1}, Case{"32767", 32767},
          Case{"32768", std::nullopt}, Case{"-2", std::nullopt}, Case{"", std::nullopt},
          Case{"0x10", std::nullopt}, Case{"4.5", std::nullopt}, Case{"12a", std::nullopt}})
        EXPECT_EQ(DatabaseOptions::parseId(QString::fromLatin1(c.text)), c.value) << c.text;
}

} // namespace
