/*
 * Tests TimePage on its own. load reads the thinking time and switches from the store into values
 * as minutes and seconds. The text setters and check validate typed input, write stores the values
 * under the current variant's key, and apply passes them to the entry form's timers. Tests that
 * touch only the store load with an empty target.
 */
#include "core/prefs/TimePage.h"

#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"
#include "core/entry/ShotEntry.h"
#include "core/files/Document.h"
#include "core/record/Game.h"
#include "core/timing/GameTimer.h"
#include "core/timing/Stopwatch.h"

#include "support/ScriptedEntryDialogs.h"
#include "support/ScriptedPrompts.h"
#include "support/TestSettings.h"

namespace {

class TimePageTest : public SettingsTest
{
protected:
    TimePage page;
    ScriptedPrompts prompts;
};

} // namespace

// The stored flags choose the key: wheelchair 1 uses the Wh key even when mixed doubles is also
// set, and wheelchair 2 is treated as standard.
TEST_F(TimePageTest, VariantChoosesTheSecondsKey)
{
    struct Case
    {
        int wheelchair, mixedDoubles;
        const char* key;
    };
    // A store with both flags set reads and writes the same key.
    for (const Case c :
         {Case{0, 0, "SecondsPerEnd"}, Case{0, 1, "SecondsPerEndMD"}, Case{1, 0, "SecondsPerEndWh"},
          Case{1, 1, "SecondsPerEndWh"}, Case{2, 0, "SecondsPerEnd"}}) {
        // Clears all three keys, so the contains checks below see only this round's write.
        for (const char* k : {"SecondsPerEnd", "SecondsPerEndMD", "SecondsPerEndWh"})
            Settings::remove(QStringLiteral("Options"), QString::fromLatin1(k));
        Settings::write(Key::Options::Wheelchair, c.wheelchair);
        Settings::write(Key::Options::MixedDoubles, c.mixedDoubles);
        const QString key = QString::fromLatin1(c.key);
        Settings::writeInt(QStringLiteral("Options"), key, 345); // 5:45
        page.load({});
        EXPECT_EQ(page.values.minutes, 5) << c.key;
        EXPECT_EQ(page.values.seconds, 45) << c.key;

        page.values.minutes = 6;
        page.values.seconds = 1;
        page.write();
        // 6:01 is stored as 6 * 60 + 1 = 361.
        EXPECT_EQ(Settings::readInt(QStringLiteral("Options"), key, -1), 361) << c.key;
        for (const char* other : {"SecondsPerEnd", "SecondsPerEndMD", "SecondsPerEndWh"}) {
            if (key != QLatin1String(other)) {
                EXPECT_FALSE(
                    Settings::contains(QStringLiteral("Options"), QString::fromLatin1(other)))
                    << c.key << " wrote " << other;
            }
        }
    }
}

TEST_F(TimePageTest, BadMinutesAndSecondsAreRefusedAndNeverWritten)
{
    page.load({});
    const int shownMinutes = page.values.minutes;
    // Refused: empty text, letters, a negative number, 100 and above, a fraction and trailing
    // words.
    for (const char* bad : {"", "x", "-1", "100", "7.5", "7 min"}) {
        EXPECT_FALSE(page.setMinutesText(QString::fromLatin1(bad))) << bad;
        // A refused text leaves the shown value as it was.
        EXPECT_EQ(page.values.minutes, shownMinutes);
        EXPECT_FALSE(page.check(prompts)) << bad;
    }
    // Surrounding spaces are accepted.
    EXPECT_TRUE(page.setMinutesText(QStringLiteral(" 9 ")));
    // Seconds must lie between 0 and 59, and the message for a refused value names 59.
    for (const char* bad : {"60", "-5", "a"})
        EXPECT_FALSE(page.setSecondsText(QString::fromLatin1(bad))) << bad;
    EXPECT_FALSE(page.check(prompts));
    EXPECT_TRUE(prompts.messages.last().contains(QStringLiteral("59")));
    EXPECT_FALSE(Settings::contains(QStringLiteral("Options"), QStringLiteral("SecondsPerEnd")));

    EXPECT_TRUE(page.setSecondsText(QStringLiteral("0")));
    EXPECT_TRUE(page.check(prompts));
    page.write();
    // 9:00 is stored as 540 only once check has passed.
    EXPECT_EQ(Settings::read(Key::Options::SecondsPerEnd), 540);
}

TEST_F(TimePageTest, SwitchesShowTheirPageDefaultsAndExcludeEachOther)
{
    page.load({});
    const TimePrefs::Values& v = page.values;
    EXPECT_TRUE(v.showGameTimer && v.startOnTask && v.stopOnPoints && v.toComment &&
                v.showStopwatch && v.stopwatchToComment);
    EXPECT_FALSE(v.stopOnOK);
    // With no stored key, the default is 438 seconds, that is 7:18.
    EXPECT_EQ(v.minutes * 60 + v.seconds, 438);

    page.values.setStopOnOK(true);
    EXPECT_FALSE(page.values.stopOnPoints);
    page.values.setStopOnPoints(true);
    EXPECT_FALSE(page.values.stopOnOK);

    // a hand-edited store with both on shows only one
    Settings::write(Key::Options::GameTimerStopOnOK, 1);
    // A hand-edited store with both stop switches on loads with stop on points winning.
    page.load({});
    EXPECT_TRUE(page.values.stopOnPoints);
    EXPECT_FALSE(page.values.stopOnOK);
}

TEST_F(TimePageTest, ApplyGivesTheFormItsSwitchesAndANewBudget)
{
    CTALVStatsDoc doc;
    // State 5 marks a started game, which gives the timer a budget to recompute.
    doc.game().SetGameState(5);
    ScriptedEntryDialogs dialogs;
    loadLanguage(QStringLiteral("ENG")); // the timer's texts
    ShotEntryController form(doc, prompts, dialogs);
    GameTimer& timer = form.gameTimer();
    // Before apply, the form's timer and stopwatch are hidden; the page's defaults turn both on.
    ASSERT_FALSE(timer.ShowGameTimer);
    ASSERT_FALSE(form.stopwatchShown());
    const qint32 before = timer.totalSeconds();

    page.load({&doc, &form});
    page.values.setStopOnOK(true);
    page.values.startOnTask = false;
    page.values.stopwatchToComment = false;
    page.values.minutes = 10;
    page.values.seconds = 0;
    page.write();
    page.apply({&doc, &form});

    EXPECT_TRUE(timer.ShowGameTimer);
    EXPECT_TRUE(form.stopwatchShown());
    EXPECT_TRUE(timer.GameTimerStopOnOK);
    EXPECT_FALSE(timer.GameTimerStopOnPoints);
    EXPECT_FALSE(timer.GameTimerStartOnTask);
    EXPECT_FALSE(form.stopwatch().StopwatchToComment);
    // The new budget is 10:00 = 600 seconds for each of TotalEnds + 1 ends.
    EXPECT_EQ(timer.totalSeconds(), 600 * (doc.game().TotalEnds + 1));
    EXPECT_NE(timer.totalSeconds(), before);
}
