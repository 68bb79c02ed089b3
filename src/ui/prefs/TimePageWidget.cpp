/*
 * Builds the Time tab: seven check boxes split between a game timer box and a stopwatch box, plus
 * minutes and seconds fields for the thinking time per end. Toggling a box goes through switched
 * into page_.values. Each change to either field runs fieldsEdited, which hands both texts to the
 * page, outlines refused fields in red and shows their hints. The showing_ flag blocks these
 * handlers while the widget itself sets the controls, either in showValues or when resyncing the
 * two stop switches.
 */
#include "TimePageWidget.h"

#include "core/prefs/TimePage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TimePageWidget::TimePageWidget(TimePage& page, QWidget* parent) : QWidget(parent), page_(page)
{
    auto* timer = new QGroupBox(tr("Game timer"), this);
    auto* stopwatch = new QGroupBox(tr("Stopwatch"), this);
    // The texts are indexed by Switch, so their order must follow the enum.
    const std::array<QString, SwitchCount> texts{tr("Show the &game timer"),
                                                 tr("&Start the timer when a task is chosen"),
                                                 tr("Stop the timer when &points are chosen"),
                                                 tr("Stop the timer on &OK"),
                                                 tr("Write the time left into the &comment"),
                                                 tr("Show the stop&watch"),
                                                 tr("Write the stopwatch time into the co&mment")};
    auto* timerLayout = new QVBoxLayout(timer);
    auto* stopwatchLayout = new QVBoxLayout(stopwatch);
    for (int i = 0; i < SwitchCount; ++i) {
        // For example, indexes 5 (ShowStopwatch) and 6 go into the stopwatch box, and 0 to 4 go
        // into the timer box.
        const bool ofStopwatch = i >= ShowStopwatch;
        auto* box = new QCheckBox(texts[std::size_t(i)], ofStopwatch ? stopwatch : timer);
        (ofStopwatch ? stopwatchLayout : timerLayout)->addWidget(box);
        boxes_[std::size_t(i)] = box;
        // toggled also fires for setChecked, which is why switched checks showing_.
        connect(box, &QCheckBox::toggled, this, [this, i](bool on) { switched(Switch(i), on); });
    }

    auto* end = new QGroupBox(tr("Thinking time per end"), this);
    minutes_ = new QLineEdit(end);
    minutes_->setAccessibleName(tr("Minutes per end"));
    seconds_ = new QLineEdit(end);
    seconds_->setAccessibleName(tr("Seconds per end"));
    for (QLineEdit* field : {minutes_, seconds_}) {
        // At most three characters are allowed, and each field is about four digits wide plus 12
        // pixels of margin.
        field->setMaxLength(3);
        field->setMaximumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
        // textChanged also fires for setText, so showValues relies on showing_ and then calls
        // fieldsEdited once itself.
        connect(field, &QLineEdit::textChanged, this, &TimePageWidget::fieldsEdited);
    }
    auto* minutesLabel = new QLabel(tr("M&inutes:"), end);
    minutesLabel->setBuddy(minutes_);
    auto* secondsLabel = new QLabel(tr("S&econds:"), end);
    secondsLabel->setBuddy(seconds_);
    hint_ = new QLabel(end);
    hint_->setWordWrap(true);
    // The hint stays hidden until a field is refused.
    hint_->setStyleSheet(QStringLiteral("color: #b00000"));
    hint_->hide();
    auto* endLayout = new QGridLayout(end);
    auto* row = new QHBoxLayout;
    row->addWidget(minutesLabel);
    row->addWidget(minutes_);
    row->addSpacing(12);
    row->addWidget(secondsLabel);
    row->addWidget(seconds_);
    row->addStretch(1);
    endLayout->addLayout(row, 0, 0);
    endLayout->addWidget(hint_, 1, 0);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(timer);
    layout->addWidget(stopwatch);
    layout->addWidget(end);
    layout->addStretch(1);
}

void TimePageWidget::showValues()
{
    // While the flag is set, the setChecked and setText calls below leave the page's values
    // untouched.
    showing_ = true;
    const TimePrefs::Values& v = page_.values;
    const std::array<bool, SwitchCount> on{v.showGameTimer,     v.startOnTask, v.stopOnPoints,
                                           v.stopOnOK,          v.toComment,   v.showStopwatch,
                                           v.stopwatchToComment};
    for (int i = 0; i < SwitchCount; ++i)
        boxes_[std::size_t(i)]->setChecked(on[std::size_t(i)]);
    minutes_->setText(QString::number(v.minutes));
    seconds_->setText(QString::number(v.seconds));
    showing_ = false;
    // Once the flag is cleared, both fields are passed to the page once and marked according to
    // its answers.
    fieldsEdited();
}

void TimePageWidget::switched(Switch which, bool on)
{
    // Changes made by showValues or by the resync below are not treated as user choices.
    if (showing_)
        return;
    TimePrefs::Values& v = page_.values;
    switch (which) {
    case ShowGameTimer:
        v.showGameTimer = on;
        break;
    case StartOnTask:
        v.startOnTask = on;
        break;
    case StopOnPoints:
        // The stop switches are changed through setters rather than assigned directly, so the
        // setter decides what both stop values become.
        v.setStopOnPoints(on);
        break;
    case StopOnOK:
        v.setStopOnOK(on);
        break;
    case ToComment:
        v.toComment = on;
        break;
    case ShowStopwatch:
        v.showStopwatch = on;
        break;
    case StopwatchToComment:
        v.stopwatchToComment = on;
        break;
    // SwitchCount is not a real switch; it is listed only so the switch covers every enumerator.
    case SwitchCount:
        break;
    }
    // The two stop switches exclude each other.
    showing_ = true;
    // Both boxes are reset from whatever the setters left in the values; showing_ keeps these
    // setChecked calls from re-entering switched.
    boxes_[StopOnPoints]->setChecked(v.stopOnPoints);
    boxes_[StopOnOK]->setChecked(v.stopOnOK);
    showing_ = false;
}

void TimePageWidget::fieldsEdited()
{
    if (showing_)
        return;
    // Both texts are passed on every edit, even when only one changed; each setter reports whether
    // the page accepted its text.
    const bool minutesOk = page_.setMinutesText(minutes_->text());
    const bool secondsOk = page_.setSecondsText(seconds_->text());
    const QString refused = QStringLiteral("QLineEdit { border: 1px solid #b00000 }");
    // An empty style sheet brings back the normal look of a field that is accepted again.
    minutes_->setStyleSheet(minutesOk ? QString() : refused);
    seconds_->setStyleSheet(secondsOk ? QString() : refused);
    QStringList hints;
    if (!minutesOk)
        hints << TimePrefs::minutesHint();
    if (!secondsOk)
        hints << TimePrefs::secondsHint();
    // When both fields are refused, both hints appear, joined by a space.
    hint_->setText(hints.join(QLatin1Char(' ')));
    hint_->setVisible(!hints.isEmpty());
}

// The Time slot places this tab after Save and before Language.
PreferencesTab TimePageWidget::makeTab()
{
    return makePreferencesTab<TimePageWidget, TimePage>(PreferencesSlot::Time, tr("Time"));
}
