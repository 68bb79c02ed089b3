#pragma once

#include "PreferencesDialog.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class TimePage;

// The Time page: the seven switches of the game timer and the stopwatch, and
// the thinking time per end of the variant new games are played in. Every
// change goes into the page's values; a refused minutes or seconds field is
// marked with a hint and keeps OK from writing anything.
class TimePageWidget : public QWidget
{
    Q_OBJECT

public:
    enum Switch
    {
        ShowGameTimer,
        StartOnTask,
        StopOnPoints,
        StopOnOK,
        ToComment,
        ShowStopwatch,
        StopwatchToComment,
        SwitchCount
    };

    explicit TimePageWidget(TimePage& page, QWidget* parent = nullptr);

    // Shows the page's values (after it was loaded).
    void showValues();
    // The Time tab of the preferences, with its own page.
    static PreferencesTab makeTab();

    QCheckBox* box(Switch which) const { return boxes_[std::size_t(which)]; }
    QLineEdit* minutesBox() const { return minutes_; }
    QLineEdit* secondsBox() const { return seconds_; }
    QLabel* hint() const { return hint_; }

private:
    void switched(Switch which, bool on);
    void fieldsEdited();

    TimePage& page_;
    std::array<QCheckBox*, SwitchCount> boxes_{};
    QLineEdit* minutes_;
    QLineEdit* seconds_;
    QLabel* hint_;
    bool showing_ = false;
};
