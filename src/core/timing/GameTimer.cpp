/*
 * Runs the two team clocks of a game as a chess clock over the seconds stored in CGame::TeamTimer,
 * and turns them into the captions of the timer bar. Entry-form events (taskSelected,
 * pointsChosen, shotRecorded) pass through switchOnShot to startTeam or stopBoth, and both of
 * those end in setRunning. The UI's tick and every hand-over call charge, which takes the whole
 * elapsed seconds off the running team's clock and sends the new caption to the Observer.
 * TimerBudget turns the settings and the game's ends into totalSeconds_ and secondsPerStone_,
 * which the used-time and deviation readings measure against, so recomputeTotals must have run
 * before those readings mean anything.
 */
#include "GameTimer.h"

#include "core/base/Clock.h"
#include "core/base/Prompts.h"
#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"
#include "core/base/Texts.h"
#include "core/record/Game.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int kResetQuestionId = 5111;
constexpr int kMostEndsCappedGame = 7; // mixed doubles and wheelchair: eight ends at most
constexpr int kDeviationMinutesFrom = 600;
// GameState values from this one up count as a finished game: startTeam and startExtraEnd refuse
// there.
constexpr int kFinishedState = 8;
constexpr int kInProgressState = 6;
// A mixed-doubles team delivers its five stones from player 1, stone 1 on.
constexpr int kFirstMixedDoublesStone = 3;

QString minutesAndSeconds(qint64 seconds)
{
    // Minutes are not folded into hours: 125 gives "02:05" and 6000 gives "100:00"; timeText keeps
    // negative values away from here.
    return QString::asprintf("%02lld:%02lld", seconds / 60, seconds % 60);
}

qint32 clampedSeconds(qint64 seconds)
{
    // Keeps a 64-bit result inside the qint32 range of CGame::TeamTimer instead of letting it
    // wrap; 4294967295 minutes entered in the dialog become 2147483647 seconds.
    return qint32(std::clamp<qint64>(seconds, std::numeric_limits<qint32>::min(),
                                     std::numeric_limits<qint32>::max()));
}

} // namespace

double TimerBudget::secondsPerStone() const
{
    // Ends times StonesPerTeam is the number of stones one team delivers in the scheduled game;
    // with the defaults, 438 * 10 / (10 * 8) = 54.75 seconds per stone.
    return double(total()) / double(Ends * StonesPerTeam);
}

TimerBudget TimerBudget::of(const CGame& game)
{
    // The options are read from the settings at each call, so a budget follows the options in
    // force now and not those at the game's start.
    const NewGameOptions options = NewGameOptions::fromSettings();
    TimerBudget b;
    // TotalEnds is the last end's index, so TotalEnds 9 gives ten regular ends.
    b.Ends = game.TotalEnds + 1;
    b.SecondsPerEnd = options.SecondsPerEnd;
    if (game.isMixedDoubles()) {
        b.SecondsPerEnd = options.SecondsPerEndMD;
        b.StonesPerTeam = 5;
    }
    // Tested after mixed doubles so that its seconds override; StonesPerTeam stays 5 when the game
    // is also mixed doubles.
    if (options.Wheelchair) // wins over mixed doubles
        b.SecondsPerEnd = options.SecondsPerEndWh;
    // TotalEnds 9 gives min(10, 8) = 8 ends, so a mixed-doubles budget is SecondsPerEndMD * 8,
    // spread over 40 stones.
    if (game.isMixedDoubles() || options.Wheelchair)
        b.Ends = std::min(b.Ends, kMostEndsCappedGame + 1);
    return b;
}

GameTimer::GameTimer(CGame& game) : game_(game)
{
    // A stored mode outside 0..2 is pulled into range, not rejected, so timeText always sees a
    // known mode.
    GameTimerMode = std::clamp(Settings::read(Key::Options::GameTimerMode), 0, 2);
    ShowGameTimer = Settings::read(Key::Options::ShowGameTimer) != 0;
    GameTimerStartOnTask = Settings::read(Key::Options::GameTimerStartOnTask) != 0;
    GameTimerStopOnPoints = Settings::read(Key::Options::GameTimerStopOnPoints) != 0;
    GameTimerStopOnOK = Settings::read(Key::Options::GameTimerStopOnOK) != 0;
    GameTimerToComment = Settings::read(Key::Options::GameTimerToComment) != 0;
    // Sets only the totals of the modes; the teams' remaining seconds in the game keep their
    // stored values.
    recomputeTotals();
}

bool GameTimer::startTeam(int team)
{
    // A finished game and any team number other than 1 or 2 are refused without touching the
    // clocks.
    if (game_.GameState >= kFinishedState || (team != 1 && team != 2))
        return false;
    // The running clock keeps its started second: a second click loses nothing.
    if (running_ != team)
        setRunning(team);
    // The caption is sent even when this clock was already running, so a click always redraws it.
    show(team);
    return true;
}

void GameTimer::stopBoth()
{
    setRunning(0);
}

bool GameTimer::startDeliveringTeam()
{
    // Slot 0 of the current stone belongs to team 1; switchOnShot maps the other way round because
    // its stone has just been delivered.
    return startTeam(game_.CurrentTeamSlot() == 0 ? 1 : 2);
}

void GameTimer::taskSelected()
{
    // Starts only a stopped pair: a running clock, even the other team's, is left as it is.
    if (GameTimerStartOnTask && !isRunning())
        startDeliveringTeam();
}

void GameTimer::pointsChosen()
{
    // The stone's stamp is never renewed here, so a first stamp set at points time survives unless
    // the later OK renews it.
    if (GameTimerStopOnPoints)
        switchOnShot(false);
}

void GameTimer::shotRecorded()
{
    // The OK always hands the clock over; GameTimerStopOnOK decides only whether the delivery time
    // is stamped anew.
    switchOnShot(GameTimerStopOnOK);
}

void GameTimer::switchOnShot(bool renewStamp)
{
    // In review mode neither the clocks nor the stone's delivery time change.
    if (game_.ReviewMode != 0)
        return;
    // At states up to 2 only the stamp below is written; the clocks stay as they are.
    if (game_.GameState > 2) {
        // After the last stone of an end both clocks stop; the next start comes from startTeam or
        // taskSelected.
        if (game_.isLastStoneOfEnd())
            stopBoth();
        else // the other team's thinking time begins
            startTeam(game_.CurrentTeamSlot() == 0 ? 2 : 1);
    }
    CStone& stone = game_.currentStone();
    // A DeliveryTime of 0 means the stone has no stamp yet, so it gets one even when renewStamp is
    // false.
    if (renewStamp || stone.DeliveryTime == 0)
        stone.DeliveryTime = Clock::now();
}

void GameTimer::tick()
{
    charge();
}

void GameTimer::charge()
{
    // With no clock running the stored seconds are final and nothing is redrawn.
    if (running_ == 0)
        return;
    // Whole seconds since the start; a clock set back charges nothing until it catches up.
    const qint64 whole = (Clock::nowMs() - startedMs_) / 1000;
    // Equal counts mean this second was charged already, so several ticks within one second
    // subtract once. Example: started at 0 ms, ticks at 1200, 1900 and 4100 ms give whole 1, 1 and
    // 4, and charge 1, 0 and 3 seconds.
    if (whole <= chargedSeconds_)
        return;
    // running_ is 1 or 2 here, which selects index 0 or 1.
    qint32& remaining = game_.TeamTimer[std::size_t(running_ - 1)];
    // A clock may go below zero for an overrun; the clamp only keeps the qint32 range.
    remaining = clampedSeconds(qint64(remaining) - (whole - chargedSeconds_));
    chargedSeconds_ = whole;
    // Only the running team's caption changes, so only it is redrawn.
    show(running_);
}

void GameTimer::setRunning(int team)
{
    charge(); // the seconds of the clock that stops are not lost
    const int before = running_;
    running_ = team;
    // The new clock counts from this moment; stopping (team 0) resets the count as well, so a
    // later start charges only from then.
    startedMs_ = Clock::nowMs();
    chargedSeconds_ = 0;
    // The observer hears of real changes only: stopping a pair that is already stopped stays
    // silent.
    if (Observer && before != team)
        Observer->runningChanged(team);
}

void GameTimer::setMode(int mode)
{
    // Values outside RemainingTime..Deviation change neither the display nor the settings.
    if (mode < RemainingTime || mode > Deviation)
        return;
    GameTimerMode = mode;
    showTimes();
    // The stored mode is read back by the next GameTimer, through the same clamp as in the
    // constructor.
    Settings::write(Key::Options::GameTimerMode, mode);
}

void GameTimer::toggleShow()
{
    ShowGameTimer = !ShowGameTimer;
    // Hiding needs no redraw, since show() sends nothing while ShowGameTimer is false; the totals
    // are refreshed on showing because gameOptionsConfirmed leaves them alone while the bar is
    // hidden.
    if (ShowGameTimer) {
        recomputeTotals();
        showTimes();
    }
}

bool GameTimer::askReset(Prompts& prompts)
{
    // Cancel leaves the clocks and the game untouched.
    if (!prompts.askOkCancel(Texts::get(kResetQuestionId)))
        return false;
    reset();
    return true;
}

void GameTimer::reset()
{
    // Stopping first charges the running clock before both clocks are overwritten.
    stopBoth();
    // Lowers the game's own TotalEnds to the capped last-end index (9 becomes 7), so that the game
    // and its budget agree on eight ends.
    if (game_.isMixedDoubles() || Settings::read(Key::Options::Wheelchair) != 0)
        game_.TotalEnds = std::min(game_.TotalEnds, kMostEndsCappedGame);
    // Both clocks are filled with the full budget, then the totals are set to match it, then both
    // captions are drawn.
    recomputeBudgets();
    recomputeTotals();
    showTimes();
}

void GameTimer::gameOptionsConfirmed()
{
    // From kInProgressState on, the clocks hold time already used and changed options do not
    // overwrite them.
    if (game_.GameState >= kInProgressState)
        return;
    // The clocks are refilled even while the bar is hidden; only the totals of the display wait
    // for toggleShow.
    recomputeBudgets();
    if (ShowGameTimer) {
        recomputeTotals();
        showTimes();
    }
}

bool GameTimer::startExtraEnd()
{
    // Both clocks are overwritten below, so a running clock, review mode and a finished game
    // refuse.
    if (isRunning() || game_.ReviewMode != 0 || game_.GameState >= kFinishedState)
        return false;
    const bool md = game_.isMixedDoubles();
    const qint32 seconds = md ? ExtraEndSecondsMD : ExtraEndSeconds;
    // Both teams get the same time, and it becomes the total too, so used time counts from zero.
    game_.TeamTimer.fill(seconds);
    totalSeconds_ = seconds;
    GameTimerMode = RemainingTime; // for this game only: the setting stays
    // The factors spread the time over 5 or 8 stones: 600 * 0.125 = 75 s and 480 * 0.2 = 96 s per
    // stone.
    secondsPerStone_ = seconds * (md ? 0.2 : 0.125);
    showTimes();
    return true;
}

bool GameTimer::setTimes(SetGameTimerDialog& dialog)
{
    // Stopping charges the running clock, so the dialog opens with current values.
    stopBoth();
    const bool md = game_.isMixedDoubles();
    // In an extra end the dialog starts from the full extra-end time for both teams.
    if (inExtraEnd())
        game_.TeamTimer.fill(md ? ExtraEndSecondsMD : ExtraEndSeconds);

    GameTimerSetting s;
    s.Label1 = game_.Teams[0].ShortName;
    s.Label2 = game_.Teams[1].ShortName;
    // An overrun clock is offered as 0:00 rather than as a huge unsigned value.
    const auto minutes = [](qint32 r) { return r < 0 ? 0u : quint32(r) / 60u; };
    const auto seconds = [](qint32 r) { return r < 0 ? 0u : quint32(r) % 60u; };
    s.Minutes1 = minutes(game_.TeamTimer[0]);
    s.Seconds1 = seconds(game_.TeamTimer[0]);
    s.Minutes2 = minutes(game_.TeamTimer[1]);
    s.Seconds2 = seconds(game_.TeamTimer[1]);
    // The same time for both teams is proposed in every state except kInProgressState.
    s.SameForBoth = game_.GameState != kInProgressState;
    if (!dialog.edit(s))
        return false;

    // With SameForBoth, team 2's entries are dropped and team 1's time is copied to it.
    if (s.SameForBoth) {
        s.Minutes2 = s.Minutes1;
        s.Seconds2 = s.Seconds1;
    }
    // Computed in 64 bits, since a large minute count times 60 would overflow 32 bits;
    // clampedSeconds then caps the result.
    game_.TeamTimer[0] = clampedSeconds(qint64(s.Minutes1) * 60 + s.Seconds1);
    game_.TeamTimer[1] = clampedSeconds(qint64(s.Minutes2) * 60 + s.Seconds2);
    // In an extra end the entered time becomes the budget too: 540 s gives 67.5 s per stone, or
    // 108 s in mixed doubles.
    if (inExtraEnd()) {
        totalSeconds_ = game_.TeamTimer[0];
        secondsPerStone_ = totalSeconds_ / (md ? 5.0 : 8.0);
    }
    // Outside an extra end the totals stay, so a clock set above totalSeconds_ reads "! :00" in
    // used-time mode.
    showTimes();
    return true;
}

QString GameTimer::timeText(int team) const
{
    // Team 2 reads index 1; any other number reads team 1's clock.
    return timeText(GameTimerMode, game_.TeamTimer[std::size_t(team == 2 ? 1 : 0)]);
}

QString GameTimer::timeText(int mode, qint32 remaining) const
{
    if (mode == Deviation) {
        // Time planned so far (scheduled stones times seconds per stone, truncated) minus time
        // used (total minus remaining); positive means time in hand. Example: total 4380, 54.75 s
        // per stone, 18 stones, remaining 3300: 985 - 4380 + 3300 = -95.
        const qint64 d = qint64(scheduledStones() * secondsPerStone_) - totalSeconds_ + remaining;
        // Beyond 600 seconds either way only whole minutes are shown: d = -700 gives " -11 m", as
        // the division truncates toward zero.
        if (d > kDeviationMinutesFrom || d < -kDeviationMinutesFrom)
            return QString::asprintf("%+4lld m", d / 60);
        if (d >= 0)
            return QString::asprintf("+%2lld:%02lld", d / 60, d % 60);
        // Negated first so that both parts print positive: d = -95 gives "- 1:35".
        return QString::asprintf("-%2lld:%02lld", -d / 60, -d % 60);
    }
    // An overrun reads the same in both modes: used time beyond the budget is no number.
    if (remaining < 0)
        return QStringLiteral("! :00");
    // In used-time mode a clock above the total would give negative use, which also reads "! :00".
    const qint64 v = mode == UsedTime ? qint64(totalSeconds_) - remaining : remaining;
    return v < 0 ? QStringLiteral("! :00") : minutesAndSeconds(v);
}

QString GameTimer::commentWithTimes(const QString& comment) const
{
    // Either clock counts as used: the team that delivers second starts later.
    if (game_.TeamTimer[0] >= totalSeconds_ && game_.TeamTimer[1] >= totalSeconds_)
        return comment;
    // The prefix is read from the settings on every call.
    const QString prefix = Settings::read(Key::Options::GameTimerCommentText);
    // Example: the comment "Good end" becomes "Good end | " followed by the prefix, team 1's short
    // name and caption, ", ", then team 2's short name and caption, each in the current mode.
    const QString text = prefix + game_.Teams[0].ShortName + QLatin1Char(' ') + timeText(1) +
                         QStringLiteral(", ") + game_.Teams[1].ShortName + QLatin1Char(' ') +
                         timeText(2);
    // A comment that starts as the prefix holds earlier times: they are replaced.
    const QString key = prefix.left(5);
    // An empty prefix gives an empty key, which every comment starts with; it is excluded, so the
    // times are appended instead of replacing the comment.
    if (comment.isEmpty() || (!key.isEmpty() && comment.startsWith(key)))
        return text;
    return comment + QStringLiteral(" | ") + text;
}

void GameTimer::showTimes() const
{
    // Team 1 first, then team 2; nothing reaches the observer while the bar is hidden.
    show(1);
    show(2);
}

void GameTimer::show(int team) const
{
    if (ShowGameTimer && Observer)
        Observer->timeShown(team, timeText(team));
}

void GameTimer::recomputeBudget()
{
    recomputeTotals();
    showTimes();
}

void GameTimer::recomputeTotals()
{
    const TimerBudget b = TimerBudget::of(game_);
    totalSeconds_ = b.total();
    secondsPerStone_ = b.secondsPerStone();
}

void GameTimer::recomputeBudgets()
{
    // Both teams get the same full budget, 4380 s with the defaults.
    game_.TeamTimer.fill(TimerBudget::of(game_).total());
}

bool GameTimer::inExtraEnd() const
{
    // TotalEnds is the last regular end's index, so any higher CurrentEnd is an extra end.
    return game_.CurrentEnd > game_.TotalEnds;
}

int GameTimer::scheduledStones() const
{
    // In an extra end the schedule counts from zero, so deviation is measured against the
    // extra-end budget alone.
    const int end = inExtraEnd() ? 0 : game_.CurrentEnd;
    // Counts two stones for each earlier player position plus the current stone number.
    const int stone = game_.CurrentPlayer * 2 + game_.CurrentStone;
    if (game_.isMixedDoubles())
        return end * 5 + std::max(0, stone - kFirstMixedDoublesStone);
    return end * 8 + stone;
}
