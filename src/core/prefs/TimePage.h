#pragma once

#include "PreferencesPage.h"

#include "core/base/SettingsKeys.h"

#include <QString>

#include <optional>

class ShotEntryController;

// The rules of the Time page of the preferences.
namespace TimePrefs {

inline constexpr int MinutesMax = 99, SecondsMax = 59;

// The thinking time per end of the variant the settings choose for new games.
// Wheelchair wins over mixed doubles, for reading and writing alike (as the game
// timer reads it), so a store with both flags set keeps what it shows.
const IntKey& secondsKey(bool wheelchair, bool mixedDoubles);
const IntKey& currentSecondsKey();

// A minutes (0..MinutesMax) or seconds (0..SecondsMax) field, or nothing when the
// text is not a whole number in range.
std::optional<int> parseMinutes(const QString& text);
std::optional<int> parseSeconds(const QString& text);
// What the user is told about a refused minutes or seconds field.
QString minutesHint();
QString secondsHint();

struct Values
{
    bool showGameTimer = true;
    bool startOnTask = true;
    bool stopOnPoints = true;
    bool stopOnOK = false;
    bool toComment = true;
    bool showStopwatch = true;
    bool stopwatchToComment = true;
    int minutes = 7;
    int seconds = 18;
    // The variant whose thinking time the fields show: written back there even
    // when the General page changes the variant in the same OK.
    const IntKey* shownSecondsKey = nullptr;

    // The page's defaults: the two display switches read with 1.
    static Values load();
    void write() const;

    // Ticking one of the two stop switches clears the other.
    void setStopOnPoints(bool on);
    void setStopOnOK(bool on);
};

// Gives the form the seven switches (as written to the settings) and recomputes
// its timer budget.
void apply(ShotEntryController& form);

} // namespace TimePrefs

// The Time page without its widgets.
class TimePage : public PreferencesPage
{
public:
    TimePrefs::Values values;

    // The two fields' texts; false (the field refused) when a text is not a
    // whole number in range. A refused field is never written.
    bool setMinutesText(const QString& text);
    bool setSecondsText(const QString& text);
    bool minutesAccepted() const { return minutesAccepted_; }
    bool secondsAccepted() const { return secondsAccepted_; }

    void load(const PreferencesTarget& target) override;
    bool check(Prompts& prompts) override;
    void write() override;
    void apply(const PreferencesTarget& target) override;

private:
    bool minutesAccepted_ = true;
    bool secondsAccepted_ = true;
};
