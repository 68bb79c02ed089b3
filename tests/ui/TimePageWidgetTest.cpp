/*
 * Tests the time preferences widget against the TimePage model it edits: the exclusive stop
 * switches, the minute and second fields with their hint, and a preferences dialog that writes the
 * time keys only when the Time tab was shown. The fixture loads the page before the widget shows
 * its values, so the boxes reflect the stored settings.
 */
#include "ui/prefs/TimePageWidget.h"

#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"
#include "core/files/Document.h"
#include "core/prefs/TimePage.h"
#include "ui/prefs/GeneralPageWidget.h"
#include "ui/prefs/PreferencesDialog.h"

#include "support/ScriptedPrompts.h"
#include "support/TestSettings.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

class TimePageWidgetTest : public SettingsTest
{
protected:
    void showLoaded()
    {
        // load must run before showValues; otherwise the widget would show values that were never
        // loaded.
        page_.load({});
        widget_.showValues();
    }
    TimePage page_;
    // Declared after page_, so it is built after the page it holds a reference to.
    TimePageWidget widget_{page_};
};

} // namespace

TEST_F(TimePageWidgetTest, StopSwitchesExcludeEachOther)
{
    showLoaded();
    QCheckBox* points = widget_.box(TimePageWidget::StopOnPoints);
    QCheckBox* ok = widget_.box(TimePageWidget::StopOnOK);
    EXPECT_TRUE(points->isChecked());
    ok->click();
    EXPECT_TRUE(ok->isChecked());
    EXPECT_FALSE(points->isChecked());
    // A click updates page_.values at once, without any explicit apply.
    EXPECT_TRUE(page_.values.stopOnOK);
    EXPECT_FALSE(page_.values.stopOnPoints);
    points->click();
    EXPECT_FALSE(ok->isChecked());
    widget_.box(TimePageWidget::StopwatchToComment)->click();
    EXPECT_FALSE(page_.values.stopwatchToComment);
}

TEST_F(TimePageWidgetTest, BadMinutesAreRefusedInTheFieldAndNeverWritten)
{
    // Mixed doubles selects its own default of 5 min 45 s and is written to SecondsPerEndMD.
    Settings::write(Key::Options::MixedDoubles, 1);
    showLoaded();
    EXPECT_EQ(widget_.minutesBox()->text(), QStringLiteral("5"));
    EXPECT_EQ(widget_.secondsBox()->text(), QStringLiteral("45"));
    EXPECT_TRUE(widget_.hint()->isHidden());

    widget_.minutesBox()->setText(QStringLiteral("five"));
    EXPECT_FALSE(widget_.hint()->isHidden());
    EXPECT_TRUE(widget_.hint()->text().contains(QStringLiteral("minutes")));
    EXPECT_FALSE(page_.minutesAccepted());

    widget_.minutesBox()->setText(QStringLiteral("6"));
    // 75 seconds is out of range, so the hint names seconds.
    widget_.secondsBox()->setText(QStringLiteral("75"));
    EXPECT_TRUE(widget_.hint()->text().contains(QStringLiteral("seconds")));
    widget_.secondsBox()->setText(QStringLiteral("5"));
    EXPECT_TRUE(widget_.hint()->isHidden());
    page_.write();
    // 6 min 5 s gives 6 × 60 + 5 = 365.
    EXPECT_EQ(Settings::read(Key::Options::SecondsPerEndMD), 365);
}

// In the dialog: the time settings are written only when the Time tab was shown,
// and a refused field keeps OK from writing anything.
TEST_F(TimePageWidgetTest, TheDialogWritesTheTimeTabOnlyWhenShown)
{
    const QString options = QStringLiteral("Options");
    const QStringList timeKeys{
        QStringLiteral("ShowGameTimer"),         QStringLiteral("GameTimerStartOnTask"),
        QStringLiteral("GameTimerStopOnPoints"), QStringLiteral("GameTimerStopOnOK"),
        QStringLiteral("GameTimerToComment"),    QStringLiteral("ShowStopwatch"),
        QStringLiteral("StopwatchToComment"),    QStringLiteral("SecondsPerEnd")};
    CTALVStatsDoc doc;
    ScriptedPrompts prompts;
    const auto open = [&] {
        std::vector<PreferencesTab> tabs;
        tabs.push_back(GeneralPageWidget::makeTab());
        tabs.push_back(TimePageWidget::makeTab());
        return std::make_unique<CPreferencesDialog>(PreferencesTarget{&doc, nullptr},
                                                    std::move(tabs), &prompts);
    };

    auto dialog = open();
    // OK on a dialog whose Time tab was never shown leaves every time key absent.
    dialog->okButton()->click();
    for (const QString& key : timeKeys)
        EXPECT_FALSE(Settings::contains(options, key)) << qPrintable(key);

    dialog = open();
    dialog->tabWidget()->setCurrentIndex(1);
    auto* time = qobject_cast<TimePageWidget*>(dialog->tabWidget()->widget(1));
    ASSERT_TRUE(time);
    EXPECT_EQ(time->minutesBox()->text(), QStringLiteral("7"));
    // 61 seconds is refused, so OK neither accepts the dialog nor writes any key.
    time->secondsBox()->setText(QStringLiteral("61"));
    dialog->okButton()->click();
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    for (const QString& key : timeKeys)
        EXPECT_FALSE(Settings::contains(options, key)) << qPrintable(key);

    time->secondsBox()->setText(QStringLiteral("30"));
    dialog->okButton()->click();
    // The default 7 minutes plus 30 seconds gives 7 × 60 + 30 = 450.
    EXPECT_EQ(Settings::read(Key::Options::SecondsPerEnd), 450);
    EXPECT_EQ(Settings::read(Key::Options::ShowGameTimer), 1);
    EXPECT_EQ(Settings::read(Key::Options::GameTimerStopOnOK), 0);
}
