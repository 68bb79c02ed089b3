#include "ui/prefs/TimePageWidget.h"

#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"
#include "core/prefs/TimePage.h"

#include "support/TestSettings.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace {

class TimePageWidgetTest : public SettingsTest
{
protected:
    void showLoaded()
    {
        page_.load({});
        widget_.showValues();
    }
    TimePage page_;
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
    EXPECT_TRUE(page_.values.stopOnOK);
    EXPECT_FALSE(page_.values.stopOnPoints);
    points->click();
    EXPECT_FALSE(ok->isChecked());
    widget_.box(TimePageWidget::StopwatchToComment)->click();
    EXPECT_FALSE(page_.values.stopwatchToComment);
}

TEST_F(TimePageWidgetTest, BadMinutesAreRefusedInTheFieldAndNeverWritten)
{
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
    widget_.secondsBox()->setText(QStringLiteral("75"));
    EXPECT_TRUE(widget_.hint()->text().contains(QStringLiteral("seconds")));
    widget_.secondsBox()->setText(QStringLiteral("5"));
    EXPECT_TRUE(widget_.hint()->isHidden());
    page_.write();
    EXPECT_EQ(Settings::read(Key::Options::SecondsPerEndMD), 365);
}
