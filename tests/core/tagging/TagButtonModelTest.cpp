/*
 * Tests for TagButtonModel, the state of one tagging button. They cover how its settings keys and
 * captions are built, the kind of face it draws, and its menu items with their enabled and checked
 * flags. They also cover choosing and running a tag, the tag window and description a press
 * produces, the text shortening rules, and the compact and wide layouts. Each test builds its
 * buttons through the fixture's button() helper. That helper points the model's clock at the
 * fixture's now field, so assigning now before a call fixes the times the model records.
 */
#include "core/tagging/TagButtonModel.h"

#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"
#include "core/base/Texts.h"

#include "support/TestSettings.h"

namespace {

// Fixed clock origin. Expected times are written as offsets from it, so kStart + 455 reads as 500
// − 45 seconds after the start.
constexpr qint64 kStart = 1'700'000'000;

// Fixture that loads English texts and hands out buttons sharing one adjustable clock.
class TagButtonModelTest : public SettingsTest
{
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        // Expected captions and choice texts are English literals, so the language must be loaded
        // before any button reads its texts. The French test reloads it.
        loadLanguage(QStringLiteral("ENG"));
    }

    // A button of the grid with the panel's defaults of row 1, column 1 unless given.
    TagButtonModel button(int row = 0, int column = 0, int choice = TagChoice::Last45,
                          int colour = 1)
    {
        // The lambda reads now on every call, not once, so a later assignment such as now = kStart
        // + 10 is the time the next press or selection sees. It captures this, so a model must not
        // outlive the fixture.
        TagButtonModel model([this] { return now; });
        // "Draw", "Made" and "+" are the default row label, outcome caption and short caption.
        // Values stored under the button's settings keys replace them, as the first test shows.
        model.SetUpButton(row, column, QStringLiteral("Draw"), QStringLiteral("Made"),
                          QStringLiteral("+"), colour, choice);
        return model;
    }

    // Reads the stored default choice of the model's key, or -1 when nothing was written. This
    // lets a test tell a stored value apart from an absent one.
    static int storedDefault(const TagButtonModel& model)
    {
        return Settings::readInt(QStringLiteral("Setup"), model.defaultKey(), -1);
    }

    // Tests that need the flag build their button after calling this.
    static void setFireOnMenu(bool on) { Settings::write(Key::Setup::TaggingFireOnMenu, on); }

    // The enabled flags of menu positions 0..10.
    static QString enabledPattern(const TagButtonModel& model)
    {
        // One character per menu item, in menu order: '1' when enabled, '0' when not. The last
        // character is the stop position, so "11111111110" means everything but the stop item is
        // enabled.
        QString pattern;
        for (const TagMenuItem& item : model.menuItems())
            pattern += item.enabled ? QLatin1Char('1') : QLatin1Char('0');
        return pattern;
    }

    static QList<int> checkedCommands(const TagButtonModel& model)
    {
        // Menu commands are the choice values themselves, so this list compares directly with
        // lists such as QList<int>{TagChoice::Last90}.
        QList<int> checked;
        for (const TagMenuItem& item : model.menuItems())
            if (item.checked)
                checked.append(item.command);
        return checked;
    }

    // The clock value the models read. Tests move it forward to date presses and stops.
    qint64 now = kStart;
};

} // namespace

// Keys use the 1-based row and column, so row index 1 and column index 2 give the suffix "2-3".
// The "3-2" entries have row and column swapped and must not be picked up.
TEST_F(TagButtonModelTest, RowTwoColumnThreeReadsItsOwnKeysAndTheColumnsShortCaption)
{
    const QString setup = QStringLiteral("Setup");
    Settings::writeText(setup, QStringLiteral("TaggingButton2-3"), QStringLiteral("Blank"));
    Settings::writeText(setup, QStringLiteral("TaggingButton3-2"), QStringLiteral("wrong"));
    Settings::writeText(setup, QStringLiteral("TaggingButtonShort3"), QStringLiteral("B"));
    Settings::writeInt(setup, QStringLiteral("TaggingButtonColor2-3"), 4);
    Settings::writeInt(setup, QStringLiteral("TaggingButtonColor3-2"), 2);
    Settings::writeInt(setup, QStringLiteral("TaggingButtonDefault2-3"), TagChoice::Last120);

    // The stored colour 4 and choice Last120 win over the defaults 3 and RunningNow passed here.
    const TagButtonModel model = button(1, 2, TagChoice::RunningNow, 3);
    EXPECT_EQ(model.captionKey(), QStringLiteral("TaggingButton2-3"));
    EXPECT_EQ(model.shortCaptionKey(), QStringLiteral("TaggingButtonShort3"));
    EXPECT_EQ(model.colourKey(), QStringLiteral("TaggingButtonColor2-3"));
    EXPECT_EQ(model.defaultKey(), QStringLiteral("TaggingButtonDefault2-3"));
    EXPECT_EQ(model.outcomeCaption(), QStringLiteral("Blank"));
    EXPECT_EQ(model.shortCaption(), QStringLiteral("B"));
    EXPECT_EQ(model.colourNumber(), 4);
    EXPECT_EQ(model.currentChoice(), TagChoice::Last120);

    // Every row's third button shares the short caption; the others keep the defaults.
    const TagButtonModel fifthRow = button(4, 2, TagChoice::Running30, 3);
    // Row 5, column 3 has no "5-3" keys of its own. Only the column-wide TaggingButtonShort3
    // applies, so the other values stay at the defaults passed in.
    EXPECT_EQ(fifthRow.shortCaption(), QStringLiteral("B"));
    EXPECT_EQ(fifthRow.outcomeCaption(), QStringLiteral("Made"));
    EXPECT_EQ(fifthRow.colourNumber(), 3);
    EXPECT_EQ(fifthRow.currentChoice(), TagChoice::Running30);
}

// With the colour-button option at its default, the face uses the button's colour number when the
// flag is false and the painted look when it is true. Turning the option off gives the form
// background.
TEST_F(TagButtonModelTest, FaceFollowsLookColorButtonAndColourNumber)
{
    using Kind = TagButtonFace::Kind;
    // The panel's column 1: colour 1 in rows 1 to 4, colour 4 in row 5.
    for (int row = 0; row < 5; ++row) {
        const TagButtonModel model = button(row, 0, TagChoice::Last45, row == 4 ? 4 : 1);
        EXPECT_EQ(model.ApplyColour(false), (TagButtonFace{Kind::ButtonColour, row == 4 ? 4 : 1}))
            << row;
        EXPECT_EQ(model.ApplyColour(true), (TagButtonFace{Kind::LookPainted, 0})) << row;
    }
    EXPECT_EQ(Key::Colors::Button1.defaultValue(), 0x80FF80u); // 128,255,128 as 0x00BBGGRR
    EXPECT_EQ(Key::Colors::Button4.defaultValue(), 0xFFFF80u); // 128,255,255

    // With the option off, the default button falls back to the form background whatever its
    // colour number.
    Settings::write(Key::Options::ColorButton, 0);
    EXPECT_EQ(button().ApplyColour(false), (TagButtonFace{Kind::FormBackground, 0}));
    // Colour numbers 0, 5 and -1 also give the form background with the same first two arguments.
    for (const int number : {0, 5, -1})
        EXPECT_EQ(TagButtonModel::faceFor(false, true, number),
                  (TagButtonFace{Kind::FormBackground, 0}))
            << number;
}

// Setting up stores and checks the choice but never starts it, even when the choice is RunningNow.
TEST_F(TagButtonModelTest, SetUpAppliesTheStoredChoiceWithoutStartingIt)
{
    TagButtonModel model = button(0, 2, TagChoice::RunningNow, 3);
    EXPECT_FALSE(model.isRunning());
    EXPECT_EQ(model.currentChoice(), TagChoice::RunningNow);
    EXPECT_EQ(storedDefault(model), TagChoice::RunningNow);
    EXPECT_EQ(checkedCommands(model), QList<int>{TagChoice::RunningNow});
    EXPECT_EQ(model.defaultMenuCommand(), TagChoice::RunningNow);
    // The trailing space is what shortening leaves of the English RunningNow text, as
    // ModuleTextsShortenInEveryLanguage also expects.
    EXPECT_EQ(model.choiceText(), QStringLiteral("running "));
    // Without firing from the menu the stop item is off: a click on the face stops.
    EXPECT_FALSE(model.fireOnMenu());
    EXPECT_EQ(enabledPattern(model), QStringLiteral("11111111110"));

    setFireOnMenu(true);
    // Rebuilt after the flag is written. With firing on, the stop position is enabled too.
    model = button();
    EXPECT_TRUE(model.fireOnMenu());
    EXPECT_EQ(enabledPattern(model), QStringLiteral("11111111111"));
}

// Eleven positions: five look-back choices, a separator, three running choices, a separator, then
// the stop item. A command of 0 marks a separator.
TEST_F(TagButtonModelTest, MenuHoldsTheNineChoicesBeforeTheStopItem)
{
    const TagButtonModel model = button();
    const QList<int> expected{32150, 32151, 32153, 32154, 32155, 0, 32156, 32160, 32161, 0, 32159};
    QList<int> commands;
    for (const TagMenuItem& item : model.menuItems()) {
        commands.append(item.command);
        // A separator is exactly the item with no text, and a real choice always has text.
        EXPECT_EQ(item.text.isEmpty(), item.command == 0) << item.command;
    }
    EXPECT_EQ(commands, expected);
    EXPECT_EQ(model.menuText(TagChoice::Stop), Texts::get(32159));
}

// Choice 0 means no choice: it has no text, no checked item and no default menu command.
TEST_F(TagButtonModelTest, NoChoiceLeavesNoTextAndNoCheck)
{
    TagButtonModel model = button(0, 0, 0);
    EXPECT_EQ(model.currentChoice(), 0);
    EXPECT_TRUE(model.choiceText().isEmpty());
    EXPECT_TRUE(checkedCommands(model).isEmpty());
    EXPECT_EQ(model.defaultMenuCommand(), 0);

    // A stop item found in the store is no choice either.
    Settings::writeInt(QStringLiteral("Setup"), QStringLiteral("TaggingButtonDefault1-1"),
                       TagChoice::Stop);
    // A stored Stop is read back as choice 0.
    model = button();
    EXPECT_EQ(model.currentChoice(), 0);
    EXPECT_TRUE(checkedCommands(model).isEmpty());
    // A click on a face without a choice closes no window.
    const TagPress press = model.Press(model.currentChoice(), false);
    // The press counts as fired but adds no tag, since there is no window to close.
    EXPECT_TRUE(press.fired);
    EXPECT_FALSE(press.addsTag);
}

// The second argument of SelectChoice asks to apply the choice without starting it. SetWide puts
// the long "caption\nchoice" text on the face, which the caption checks rely on.
TEST_F(TagButtonModelTest, SelectChoiceBranches)
{
    TagButtonModel model = button();
    model.SetWide();

    // Instant: applied, stored, dated now.
    now = kStart + 10;
    // An instant choice dates both pressTime and stopTime at now, kStart + 10.
    model.SelectChoice(TagChoice::Last90, false);
    EXPECT_FALSE(model.isRunning());
    EXPECT_EQ(model.currentChoice(), TagChoice::Last90);
    EXPECT_EQ(storedDefault(model), TagChoice::Last90);
    EXPECT_EQ(model.pressTime(), kStart + 10);
    EXPECT_EQ(model.stopTime(), kStart + 10);
    EXPECT_EQ(checkedCommands(model), QList<int>{TagChoice::Last90});
    EXPECT_EQ(model.caption(), QStringLiteral("Made\nlast 90 sec"));

    // X = 0 only takes the checks away.
    model.SelectChoice(0, false);
    EXPECT_TRUE(checkedCommands(model).isEmpty());
    EXPECT_EQ(model.defaultMenuCommand(), 0);
    // Neither the current choice nor the stored default moves.
    EXPECT_EQ(model.currentChoice(), TagChoice::Last90);
    EXPECT_EQ(storedDefault(model), TagChoice::Last90);

    // A running choice applied directly does not start.
    model.SelectChoice(TagChoice::Running30, true);
    EXPECT_FALSE(model.isRunning());
    EXPECT_EQ(model.currentChoice(), TagChoice::Running30);
    // The stop position stays disabled because firing from the menu is off.
    EXPECT_EQ(enabledPattern(model), QStringLiteral("11111111110"));

    // Start running: the stop item is the choice, the nine positions are locked,
    // the face shows the stop text and the description names the running choice.
    now = kStart + 100;
    // While running, the current choice reads as Stop but the store keeps Running60. The nine
    // choice positions are locked ("00000000010"), so only the stop item can be used.
    model.SelectChoice(TagChoice::Running60, false);
    EXPECT_TRUE(model.isRunning());
    EXPECT_EQ(model.currentChoice(), TagChoice::Stop);
    EXPECT_EQ(storedDefault(model), TagChoice::Running60);
    EXPECT_EQ(checkedCommands(model), QList<int>{TagChoice::Stop});
    EXPECT_EQ(model.defaultMenuCommand(), TagChoice::Stop);
    EXPECT_EQ(enabledPattern(model), QStringLiteral("00000000010"));
    EXPECT_EQ(model.pressTime(), kStart + 100);
    EXPECT_EQ(model.caption(), QStringLiteral("Made\nstop running tag"));
    EXPECT_EQ(model.choiceText(), QStringLiteral("running -60s"));

    // Stop: back to the stored choice; the description now carries the length.
    now = kStart + 130;
    // Stopping dates stopTime at +130 and leaves pressTime at +100. The 30s in the description is
    // 130 − 100.
    model.SelectChoice(TagChoice::Stop, false);
    EXPECT_FALSE(model.isRunning());
    EXPECT_EQ(model.currentChoice(), TagChoice::Running60);
    EXPECT_EQ(storedDefault(model), TagChoice::Running60);
    EXPECT_EQ(checkedCommands(model), QList<int>{TagChoice::Running60});
    EXPECT_EQ(model.defaultMenuCommand(), TagChoice::Running60);
    EXPECT_EQ(enabledPattern(model), QStringLiteral("11111111110"));
    EXPECT_EQ(model.stopTime(), kStart + 130);
    EXPECT_EQ(model.pressTime(), kStart + 100);
    EXPECT_EQ(model.caption(), QStringLiteral("Made\nrunning -60s"));
    EXPECT_EQ(model.Description(), QStringLiteral("Draw (Made): stop running tag 30s"));

    // A choice selected while running releases the button, applies the choice
    // and unlocks the menu.
    for (const int x : {TagChoice::Running30, TagChoice::Last60}) {
        model.SelectChoice(TagChoice::RunningNow, false);
        ASSERT_TRUE(model.isRunning());
        model.SelectChoice(x, x == TagChoice::Last60);
        EXPECT_FALSE(model.isRunning()) << x;
        EXPECT_EQ(model.currentChoice(), x);
        EXPECT_EQ(storedDefault(model), x);
        EXPECT_EQ(checkedCommands(model), QList<int>{x});
        EXPECT_EQ(enabledPattern(model), QStringLiteral("11111111110")) << x;
    }
}

// StopRunning reports whether anything was running: false on an idle button and false again after
// a stop.
TEST_F(TagButtonModelTest, StopRunningRestoresTheStoredChoice)
{
    setFireOnMenu(true);
    TagButtonModel model = button(0, 2, TagChoice::RunningNow, 3);
    EXPECT_FALSE(model.StopRunning());

    // Running30 pressed at kStart opens its window 30 seconds back, at kStart − 30.
    model.Press(TagChoice::Running30, false);
    ASSERT_TRUE(model.isRunning());
    now = kStart + 42;
    EXPECT_TRUE(model.StopRunning());
    EXPECT_FALSE(model.isRunning());
    EXPECT_EQ(enabledPattern(model), QStringLiteral("11111111111"));
    EXPECT_EQ(checkedCommands(model), QList<int>{TagChoice::Running30});
    EXPECT_EQ(model.defaultMenuCommand(), TagChoice::Running30);
    EXPECT_EQ(model.currentChoice(), TagChoice::Running30);
    EXPECT_EQ(model.choiceText(), QStringLiteral("running -30s"));
    EXPECT_EQ(model.TagWindowStart(), kStart - 30);
    // Stopped at +42, the window runs from −30 to +42, so its length is 72.
    EXPECT_EQ(model.TagWindowLength(), 72);
    EXPECT_FALSE(model.StopRunning());
}

// An instant choice closes a window that ends at the click. At +500 with Last45 it starts at +455
// and is 45 long.
TEST_F(TagButtonModelTest, FaceClickOfAnInstantGivesATagEndingAtTheClick)
{
    TagButtonModel model = button(); // row 1 "+": 45 seconds back
    now = kStart + 500;
    const TagPress press = model.Press(model.currentChoice(), false);
    EXPECT_TRUE(press.fired);
    EXPECT_TRUE(press.addsTag);
    EXPECT_FALSE(press.setsPendingText);
    EXPECT_EQ(model.TagWindowStart(), kStart + 455);
    EXPECT_EQ(model.TagWindowLength(), 45);
    EXPECT_EQ(press.description, QStringLiteral("Draw (Made): last 45 sec"));
}

// With firing from the menu off, a pick only changes and stores the choice and reports nothing
// fired.
TEST_F(TagButtonModelTest, MenuPickWithoutFiringOnlyChangesTheChoice)
{
    TagButtonModel model = button();
    TagPress press = model.Press(TagChoice::Last90, true);
    EXPECT_FALSE(press.fired);
    EXPECT_FALSE(press.addsTag);
    EXPECT_EQ(model.currentChoice(), TagChoice::Last90);
    EXPECT_EQ(storedDefault(model), TagChoice::Last90);

    now = kStart + 200;
    press = model.Press(model.currentChoice(), false);
    EXPECT_TRUE(press.addsTag);
    // The later face click at +200 uses the picked Last90: 200 − 90 = +110, length 90.
    EXPECT_EQ(model.TagWindowStart(), kStart + 110);
    EXPECT_EQ(model.TagWindowLength(), 90);

    // A running pick is applied, not started.
    press = model.Press(TagChoice::Running60, true);
    EXPECT_FALSE(press.startedRunning);
    EXPECT_FALSE(model.isRunning());
    EXPECT_EQ(model.currentChoice(), TagChoice::Running60);
    // A running pick is not started, yet it still asks for the pending text to be set.
    EXPECT_TRUE(press.setsPendingText);
}

// The first click on a running choice starts it and adds nothing. The second click reports a Stop
// and adds the tag.
TEST_F(TagButtonModelTest, RunningTagIsClosedBySecondClick)
{
    TagButtonModel model = button(0, 0, TagChoice::Running60);
    TagPress press = model.Press(model.currentChoice(), false);
    EXPECT_TRUE(press.startedRunning);
    EXPECT_FALSE(press.addsTag);
    EXPECT_TRUE(press.setsPendingText);
    EXPECT_EQ(press.description, QStringLiteral("Draw (Made): running -60s"));

    now = kStart + 20;
    press = model.Press(model.currentChoice(), false);
    EXPECT_EQ(press.kind, TagChoice::Kind::Stop);
    EXPECT_TRUE(press.stoppedRunning);
    EXPECT_TRUE(press.addsTag);
    EXPECT_TRUE(press.clearsPendingText);
    // Running60 started at kStart reaches 60 back, so a stop at +20 gives a window from −60 of
    // length 80.
    EXPECT_EQ(model.TagWindowStart(), kStart - 60);
    EXPECT_EQ(model.TagWindowLength(), 80);
    EXPECT_EQ(press.description, QStringLiteral("Draw (Made): stop running tag 80s"));
}

// Stopped 2 h 2 min 5 s after the press, plus the 60 seconds of look-back, the tag is 7385 s long.
// The description shows only 185, the remainder after the whole hours.
TEST_F(TagButtonModelTest, DescriptionLeavesWholeHoursOut)
{
    TagButtonModel model = button(0, 0, TagChoice::Running60);
    model.Press(TagChoice::Running60, false);
    now = kStart + 2 * 3600 + 125;
    const TagPress press = model.Press(TagChoice::Stop, false);
    EXPECT_EQ(press.description, QStringLiteral("Draw (Made): stop running tag 185s"));
    // The tag itself keeps its full length.
    EXPECT_EQ(model.TagWindowLength(), 2 * 3600 + 185);
    // Without a stop text there is no count.
    model.Press(TagChoice::Last30, false);
    EXPECT_EQ(model.Description(), QStringLiteral("Draw (Made): last 30 sec"));
}

// The seconds follow the French stop text too: 15 after the press plus 30 seconds of look-back
// make 45.
TEST_F(TagButtonModelTest, FrenchStopTextCarriesTheSeconds)
{
    loadLanguage(QStringLiteral("FRA"));
    TagButtonModel model = button(0, 0, TagChoice::Running30);
    model.Press(TagChoice::Running30, false);
    now = kStart + 15;
    const TagPress press = model.Press(TagChoice::Stop, false);
    EXPECT_EQ(press.description, QStringLiteral("Draw (Made): arrêter le marqueur en cours 45s"));
}

// With firing on, picking Stop on an idle button fires but adds no tag and keeps Last45 as the
// choice.
TEST_F(TagButtonModelTest, StopPickedOnAnIdleButtonAddsNoTag)
{
    setFireOnMenu(true);
    TagButtonModel model = button();
    model.Press(TagChoice::Last45, false);
    now = kStart + 600;
    const TagPress press = model.Press(TagChoice::Stop, true);
    EXPECT_TRUE(press.fired);
    EXPECT_FALSE(press.stoppedRunning);
    EXPECT_FALSE(press.addsTag);
    EXPECT_EQ(model.currentChoice(), TagChoice::Last45);

    // From the menu with firing on, running choices start and the stop item stops.
    EXPECT_TRUE(model.Press(TagChoice::RunningNow, true).startedRunning);
    now = kStart + 610;
    const TagPress stop = model.Press(TagChoice::Stop, true);
    EXPECT_TRUE(stop.addsTag);
    // RunningNow has no look-back, so a start at +600 and a stop at +610 give 10.
    EXPECT_EQ(model.TagWindowLength(), 10);
}

// After each step the store never holds Stop, a button runs exactly when its current choice is
// Stop, and an idle button's current choice equals the store.
TEST_F(TagButtonModelTest, StoredDefaultNeverHoldsTheStopItem)
{
    setFireOnMenu(true);
    TagButtonModel model = button(0, 2, TagChoice::RunningNow, 3);
    const auto check = [&](const char* step) {
        const int stored = storedDefault(model);
        EXPECT_NE(stored, TagChoice::Stop) << step;
        EXPECT_EQ(model.isRunning(), model.currentChoice() == TagChoice::Stop) << step;
        if (!model.isRunning()) {
            EXPECT_EQ(model.currentChoice(), stored) << step;
        }
    };
    model.Press(model.currentChoice(), false);
    check("started by the face");
    model.Press(model.currentChoice(), false);
    check("stopped by the face");
    model.Press(TagChoice::Running60, true);
    check("started from the menu");
    model.StopRunning();
    check("stopped at a shot");
    model.Press(TagChoice::Stop, true);
    check("stop on an idle button");
    model.SelectChoice(TagChoice::Stop, true);
    check("stop applied directly");
    model.Press(TagChoice::Last60, true);
    check("instant from the menu");
    model.SelectChoice(TagChoice::Running30, false);
    model.SelectChoice(TagChoice::Last30, true);
    check("instant applied while running");
}

// Each case feeds one text through TagChoice::shorten. "seconds" and its French and German forms
// are cut to "sec" or "sek". A parenthesised "(90 seconds)" becomes "90s", and the bracketed now
// words are dropped. Stray parentheses are removed and an empty text stays empty.
TEST(TagChoiceShortening, RulesInTheirOrder)
{
    struct Case
    {
        const char* text;
        const char* shortened;
    };
    for (const Case c :
         {Case{"last 30 seconds", "last 30 sec"}, Case{"Instant (30 secondes)", "Instant 30"},
          Case{"30 dernières secondes", "30 dernières sec"},
          Case{"letzte 30 Sekunden", "letzte 30 sek"},
          Case{"(90 seconds)", "90s"}, // rule 1 before rule 8
          Case{"laufend (-30 sek)", "laufend -30s"},
          Case{"now (now) and (jetzt)(maintenant)", "now  and "}, Case{"(a (b", "a b"},
          Case{"", ""}})
        EXPECT_EQ(TagChoice::shorten(QString::fromUtf8(c.text)), QString::fromUtf8(c.shortened))
            << c.text;
}

// The nine ids are the menu's non-separator commands in menu order. Each shortened text is checked
// in all four languages the test loads.
TEST_F(TagButtonModelTest, ModuleTextsShortenInEveryLanguage)
{
    const int ids[] = {32150, 32151, 32153, 32154, 32155, 32156, 32160, 32161, 32159};
    struct Language
    {
        const char* code;
        std::array<const char*, 9> shortened;
    };
    const Language languages[] = {
        {"ENG",
         {"last 30 sec", "last 45 sec", "last 60 sec", "last 90 sec", "last 120 sec", "running ",
          "running -30s", "running -60s", "stop running tag"}},
        {"GER",
         {"letzte 30 sek", "letzte 45 sek", "letzte 60 sek", "letzte 90 sek", "letzte 120 sek",
          "laufend ", "laufend -30s", "laufend -60s", "stoppen: laufende Markierung"}},
        {"FRA",
         {"30 dernières sec", "45 dernières sec", "60 dernières sec", "90 dernières sec",
          "120 dernières sec", "en continu ", "en continu -30s", "en continu -60s",
          "arrêter le marqueur en cours"}},
        {"ITA",
         {"ultimi 30s", "ultimi 45s", "ultimi 60s", "ultimi 90s", "ultimi 120s", "continuo da ora",
          "continuo -30s", "continuo -60s", "stop marcatore in corso"}},
    };
    for (const Language& language : languages) {
        loadLanguage(QLatin1String(language.code));
        for (std::size_t i = 0; i < std::size(ids); ++i)
            EXPECT_EQ(TagChoice::shorten(Texts::get(ids[i])),
                      QString::fromUtf8(language.shortened[i]))
                << language.code << " " << ids[i];
    }
}

// The compact form shows the short caption, moves the long text to the tooltip and uses the
// compact rectangle. The wide form restores the designed rectangle and clears the tooltip.
TEST_F(TagButtonModelTest, CompactAndWideForms)
{
    TagButtonModel model = button(0, 1);
    model.setDesignedRect(QRect(100, 50, 120, 60));
    model.SetCompact();
    EXPECT_EQ(model.caption(), QStringLiteral("+"));
    EXPECT_EQ(model.toolTip(), QStringLiteral("Made\nlast 45 sec"));
    // For a designed 120×60 rectangle at (100, 50) in column 1, the compact rectangle is 50×40 at
    // (25, 62).
    EXPECT_EQ(model.geometry(), QRect(25, 62, 50, 40));
    model.SetWide();
    EXPECT_EQ(model.caption(), QStringLiteral("Made\nlast 45 sec"));
    EXPECT_TRUE(model.toolTip().isEmpty());
    EXPECT_EQ(model.geometry(), QRect(100, 50, 120, 60));

    // The three columns stand side by side; widths and offsets are truncated.
    const QRect designed(200, 10, 13, 7);
    // A designed 13×7 rectangle at (200, 10) becomes 5×4 at y 11. Each further column sits 8
    // further left: 200, 192, 184.
    EXPECT_EQ(TagButtonModel::compactRect(designed, 0), QRect(200, 11, 5, 4));
    EXPECT_EQ(TagButtonModel::compactRect(designed, 1), QRect(192, 11, 5, 4));
    EXPECT_EQ(TagButtonModel::compactRect(designed, 2), QRect(184, 11, 5, 4));
}
