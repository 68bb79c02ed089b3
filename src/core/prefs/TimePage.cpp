/*
 * Loads, checks, stores and applies the game timer and stopwatch options and the time per end. The
 * minutes and seconds fields are parsed into Values and a refused text is remembered for check to
 * report. write stores the switches and the total seconds under the key chosen at load, and apply
 * reads the stored options back into the form's timer and stopwatch.
 */
#include "TimePage.h"

#include "core/base/Prompts.h"

#include "core/entry/ShotEntry.h"
#include "core/timing/GameTimer.h"
#include "core/timing/Stopwatch.h"

#include <QCoreApplication>

#include <algorithm>

namespace TimePrefs {

namespace {

// Any non-zero stored value counts as on; readerDefault goes to the reader along with the key.
bool flag(const IntKey& key, int readerDefault)
{
    return Settings::read(key, readerDefault) != 0;
}

// Trims the text and accepts only a whole number from 0 to high: " 7 " gives 7, while "7.5", "-1"
// or an empty field give nothing.
std::optional<int> parseInRange(const QString& text, int high)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < 0 || value > high)
        return std::nullopt;
    return value;
}

} // namespace

const IntKey& secondsKey(bool wheelchair, bool mixedDoubles)
{
    // Wheelchair is tested first, so a store with both switches on uses the wheelchair key.
    if (wheelchair)
        return Key::Options::SecondsPerEndWh;
    if (mixedDoubles)
        return Key::Options::SecondsPerEndMD;
    return Key::Options::SecondsPerEnd;
}

const IntKey& currentSecondsKey()
{
    return secondsKey(Settings::read(Key::Options::Wheelchair) == 1,
                      Settings::read(Key::Options::MixedDoubles) == 1);
}

std::optional<int> parseMinutes(const QString& text)
{
    return parseInRange(text, MinutesMax);
}

std::optional<int> parseSeconds(const QString& text)
{
    return parseInRange(text, SecondsMax);
}

QString minutesHint()
{
    return QCoreApplication::translate("Preferences",
                                       "The minutes must be a whole number from 0 to %1.")
        .arg(MinutesMax);
}

QString secondsHint()
{
    return QCoreApplication::translate("Preferences",
                                       "The seconds must be a whole number from 0 to %1.")
        .arg(SecondsMax);
}

Values Values::load()
{
    Values v;
    v.showGameTimer = flag(Key::Options::ShowGameTimer, 1);
    v.startOnTask = flag(Key::Options::GameTimerStartOnTask, 1);
    v.stopOnPoints = flag(Key::Options::GameTimerStopOnPoints, 1);
    v.stopOnOK = flag(Key::Options::GameTimerStopOnOK, 0);
    if (v.stopOnPoints && v.stopOnOK) // a hand-edited store: points win, as the default has it
        v.stopOnOK = false;
    v.toComment = flag(Key::Options::GameTimerToComment, 1);
    v.showStopwatch = flag(Key::Options::ShowStopwatch, 1);
    v.stopwatchToComment = flag(Key::Options::StopwatchToComment, 1);
    // The key shown is kept so write stores the time under it, even if the wheelchair or
    // mixed-doubles switch changes in between.
    v.shownSecondsKey = &currentSecondsKey();
    // Clamped so both fields fit their ranges, then split: 485 seconds shows 8 minutes and 5
    // seconds.
    const int total =
        std::clamp(Settings::read(*v.shownSecondsKey), 0, MinutesMax * 60 + SecondsMax);
    v.minutes = total / 60;
    v.seconds = total % 60;
    return v;
}

void Values::write() const
{
    Settings::write(Key::Options::ShowGameTimer, showGameTimer ? 1 : 0);
    Settings::write(Key::Options::GameTimerStartOnTask, startOnTask ? 1 : 0);
    Settings::write(Key::Options::GameTimerStopOnPoints, stopOnPoints ? 1 : 0);
    Settings::write(Key::Options::GameTimerStopOnOK, stopOnOK ? 1 : 0);
    Settings::write(Key::Options::GameTimerToComment, toComment ? 1 : 0);
    Settings::write(Key::Options::ShowStopwatch, showStopwatch ? 1 : 0);
    Settings::write(Key::Options::StopwatchToComment, stopwatchToComment ? 1 : 0);
    // A Values never loaded has no key and writes under the one the current switches select.
    Settings::write(shownSecondsKey ? *shownSecondsKey : currentSecondsKey(),
                    minutes * 60 + seconds);
}

// Points and OK exclude each other: switching one on clears the other, switching it off leaves the
// other as it is.
void Values::setStopOnPoints(bool on)
{
    stopOnPoints = on;
    if (on)
        stopOnOK = false;
}

void Values::setStopOnOK(bool on)
{
    stopOnOK = on;
    if (on)
        stopOnPoints = false;
}

void apply(ShotEntryController& form)
{
    // Reads the options back from the settings, so it relies on write having run first, as commit
    // does for every shown page.
    GameTimer& timer = form.gameTimer();
    timer.GameTimerStartOnTask = Settings::read(Key::Options::GameTimerStartOnTask) != 0;
    timer.GameTimerStopOnPoints = Settings::read(Key::Options::GameTimerStopOnPoints) != 0;
    timer.GameTimerStopOnOK = Settings::read(Key::Options::GameTimerStopOnOK) != 0;
    timer.GameTimerToComment = Settings::read(Key::Options::GameTimerToComment) != 0;
    form.stopwatch().StopwatchToComment = Settings::read(Key::Options::StopwatchToComment) != 0;
    // The two bars follow their switches through the form's own commands.
    if (timer.ShowGameTimer != (Settings::read(Key::Options::ShowGameTimer) != 0))
        form.Command(EntryCommand::ShowGameTimer);
    // Each command is issued only when the shown bar differs from its stored switch.
    if (form.stopwatchShown() != (Settings::read(Key::Options::ShowStopwatch) != 0))
        form.Command(EntryCommand::ShowStopwatch);
    // Recomputed last, after every timer option has been set.
    timer.recomputeBudget();
}

} // namespace TimePrefs

// A refused text leaves the previous minutes in values but marks the field refused until a valid
// text or a new load.
bool TimePage::setMinutesText(const QString& text)
{
    const std::optional<int> value = TimePrefs::parseMinutes(text);
    minutesAccepted_ = value.has_value();
    if (value)
        values.minutes = *value;
    return minutesAccepted_;
}

bool TimePage::setSecondsText(const QString& text)
{
    const std::optional<int> value = TimePrefs::parseSeconds(text);
    secondsAccepted_ = value.has_value();
    if (value)
        values.seconds = *value;
    return secondsAccepted_;
}

void TimePage::load(const PreferencesTarget&)
{
    values = TimePrefs::Values::load();
    // Loading clears earlier refusals, since the fields then show stored values.
    minutesAccepted_ = secondsAccepted_ = true;
}

bool TimePage::check(Prompts& prompts)
{
    // Minutes are checked before seconds; only the first refusal is told.
    if (!minutesAccepted_) {
        prompts.message(TimePrefs::minutesHint(), Prompts::Icon::Warning);
        return false;
    }
    if (!secondsAccepted_) {
        prompts.message(TimePrefs::secondsHint(), Prompts::Icon::Warning);
        return false;
    }
    return true;
}

void TimePage::write()
{
    values.write();
}

void TimePage::apply(const PreferencesTarget& target)
{
    if (target.form)
        TimePrefs::apply(*target.form);
}
