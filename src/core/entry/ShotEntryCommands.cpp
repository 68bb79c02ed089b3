// The commands of the shot-entry form by identifier: what each does and when it
// is offered.
#include "ShotEntry.h"

#include "core/base/Prompts.h"
#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"
#include "core/base/Texts.h"
#include "core/files/Document.h"
#include "core/files/TagExport.h"
#include "core/record/Vocabulary.h"
#include "core/stats/DiagramData.h"

#include <algorithm>

namespace {

// Game states are compared against this value: commands that need a started game test for a state
// above it, and set-up-time commands accept it too (state >= 5).
constexpr int kSetUpState = 5;
constexpr int kFinishedState = 8;
// Text identifier of the yes/no question that swapDirection asks before turning the sheet in a
// started game.
constexpr int kSwapDirectionQuestionId = 5094;
// The late-team command stays offered while CurrentEnd is at most 2; for example, CurrentEnd 0, 1
// and 2 qualify, and 3 does not.
constexpr int kLastLateTeamEnd = 2;

// Linear search for a control identifier in one of the EntryId arrays. It returns the button's
// index or -1; for example, indexOf(EntryId::TaskButtons, 1221) gives 2.
template <std::size_t N> int indexOf(const std::array<int, N>& ids, int id)
{
    const auto at = std::find(ids.begin(), ids.end(), id);
    return at == ids.end() ? -1 : int(at - ids.begin());
}

// Builds the state of a command this view offers: known is always true, so the menus show it, and
// enabled and checked are taken as given.
CommandState offered(bool enabled, bool checked = false)
{
    return {true, enabled, checked};
}

} // namespace

// Routes the form's own control identifiers to their actions. The three button groups are tried
// first by their array positions; for example, 1122 calls pointsButton(1). An identifier that
// matches nothing returns false, which Command passes on to its caller.
bool ShotEntryController::buttonCommand(int id)
{
    if (const int i = indexOf(EntryId::TaskButtons, id); i >= 0)
        taskButton(i);
    else if (const int h = indexOf(EntryId::HandleButtons, id); h >= 0)
        handleButton(h);
    else if (const int p = indexOf(EntryId::PointsButtons, id); p >= 0)
        pointsButton(p);
    else if (id == EntryId::Ok)
        RecordShot();
    else if (id == EntryId::Previous)
        Previous();
    else if (id == EntryId::Next)
        ReviewStepForward(false);
    else if (id == EntryId::Return)
        Return();
    else if (id == EntryId::ExpandRemark)
        expandRemark();
    else if (id == EntryId::ExpandComment)
        expandComment();
    else
        return false;
    return true;
}

// Every button and the OK and expand controls are always enabled. Previous, Next and Return follow
// the visibility flags of the form state, and any other identifier gives a default state with
// known false.
CommandState ShotEntryController::buttonCommandState(int id) const
{
    if (indexOf(EntryId::TaskButtons, id) >= 0 || indexOf(EntryId::HandleButtons, id) >= 0 ||
        indexOf(EntryId::PointsButtons, id) >= 0 || id == EntryId::Ok ||
        id == EntryId::ExpandRemark || id == EntryId::ExpandComment)
        return offered(true);
    if (id == EntryId::Previous)
        return offered(state_.previousVisible);
    if (id == EntryId::Next)
        return offered(state_.nextVisible);
    if (id == EntryId::Return)
        return offered(state_.returnVisible);
    return {};
}

// Reads the game state, mixed doubles and position recording once, then decides each command.
// Identifiers outside the switch go to the wizard commands first and then to the form's buttons,
// so an identifier unknown to all three reports known false.
CommandState ShotEntryController::UpdateCommand(int id) const
{
    using namespace EntryCommand;
    const CGame& g = game();
    const int state = g.GameState;
    const bool md = g.isMixedDoubles();
    const bool positions = doc_.ShowGraphics != 0;
    switch (id) {
    case DeleteBack:
    case FirstStone:
    case PositionRecording:
        // These are always enabled here; Command still declines delete-back and Home while a text
        // field has the focus. Only PositionRecording carries a check mark, which mirrors
        // ShowGraphics.
        return offered(true, id == PositionRecording && positions);
    case NudgeUp:
    case NudgeDown:
    case NudgeLeft:
    case NudgeRight:
        // Enabled only with position recording on and no text field focused, although Command
        // returns false for them even then.
        return offered(positions && textFocus_ == 0);
    case GotoEnd:
    case PlayerOfStone:
    case EndNotPlayedOut:
    case EntryCommand::FinishGame:
        // These need a game past set-up; the comparison is strict, so the set-up state itself does
        // not qualify.
        return offered(state > kSetUpState);
    case LateTeam:
        return offered(state >= kSetUpState && g.CurrentEnd <= kLastLateTeamEnd);
    case CorrectPreviousEnd:
        return offered(EndResult::CorrectPreviousEndEnabled(g));
    case ChooseFirstThrower:
        // Offered from set-up on, but only when the last stone switches, a late team was recorded,
        // or the game is mixed doubles.
        return offered(state >= kSetUpState && (switchLastStone_ || lateTeam_ || md));
    case ThrowerAssignment:
    case PowerPlayLeft:
    case PowerPlayRight:
        return offered(state >= kSetUpState && md);
    case SetMis:
        return offered(mis_->SetEnabled());
    case ShowMis:
        return offered(mis_->ShowEnabled());
    case GotoMis:
        return offered(mis_->GotoEnabled());
    case TimeOut:
        return offered(TimeOuts::enabled(g), timeOuts_.checked());
    case SwapDirection:
        return offered(positions);
    case HouseOption:
        return offered(positions, doc_.fields().ShowRotate != 0);
    case ShowGuidelines:
        return offered(true, doc_.ShowGuidelines != 0);
    case ShowGameTimer:
        return offered(true, timer_->ShowGameTimer);
    case ShowStopwatch:
        return offered(true, showStopwatch_);
    case TimerModeUsed:
    case TimerModeDeviation:
    case TimerModeRemaining: {
        // Maps the menu item to its timer mode, so exactly the item that matches GameTimerMode is
        // checked.
        const int mode = id == TimerModeUsed        ? GameTimer::UsedTime
                         : id == TimerModeDeviation ? GameTimer::Deviation
                                                    : GameTimer::RemainingTime;
        return offered(true, timer_->GameTimerMode == mode);
    }
    case TimerStop:
    case TimerTeam1:
    case TimerTeam2:
    case TimerToComment:
    case TimerReset:
    case TimerSet:
    case StopwatchStart:
    case StopwatchStop:
    case StopwatchSplit:
    case StopwatchToComment:
    case StopwatchReset:
    case DatabaseLinkOff:
    case DatabaseOptions:
        return offered(true);
    case StopwatchModeStartStop:
    case StopwatchModeSplit:
        // The split item is checked for StartSplitStop and the start/stop item for StartStop.
        return offered(true, stopwatch_->StopWatchMode == (id == StopwatchModeSplit
                                                               ? Stopwatch::StartSplitStop
                                                               : Stopwatch::StartStop));
    case SaveTagging:
        return offered(true, saveTagging_);
    case RemoveLastTag:
        // Removing a tag is possible only while tagging is being saved.
        return offered(saveTagging_);
    case ShowTagging:
        return offered(true, showTagging_);
    case AdvancedHandleOptions:
        return offered(true, advancedHandles_);
    case QuickStatistics:
        return offered(state >= kSetUpState, quickShown_);
    case ClearPendingFlag:
        // Clearing the flag is allowed up to and including set-up, or later only while a
        // correction is pending.
        return offered(state <= kSetUpState || pendingCorrection_);
    case Statistics:
    case EntryCommand::LineScore:
        return offered(state >= kSetUpState);
    case EntryCommand::Diagram:
        return offered(Diagram::commandEnabled(g));
    case Analysis:
        // Analysis needs the DisplayStats preference, a started game and position recording, all
        // three together.
        return offered(Settings::read(Key::Preferences::DisplayStats) != 0 && state > kSetUpState &&
                       positions);
    case CommentListing:
    case Print:
    case PrintPreview:
    case EntryCommand::ExportReport:
        return offered(state > kSetUpState);
    case TournamentStatistics:
        return offered(true);
    default:
        // Wizard commands are looked up before the buttons; the default CommandState from
        // buttonCommandState means the command is unknown.
        if (const auto wizard = wizardCommandState(id))
            return *wizard;
        return buttonCommandState(id);
    }
}

// Every command is checked through UpdateCommand first, so an unknown or disabled one does nothing
// and returns false. Cases that break reach notify(); the early returns skip it and leave the key
// or click to the widget.
bool ShotEntryController::Command(int id)
{
    using namespace EntryCommand;
    const CommandState command = UpdateCommand(id);
    if (!command.known || !command.enabled)
        return false;
    CGame& g = game();
    switch (id) {
    case DeleteBack:
        if (textFocus_ != 0)
            return false; // the field itself removes the character before its caret
        Previous();
        break;
    case FirstStone:
        if (textFocus_ != 0)
            return false; // the field itself moves its caret
        // End 0, order 0, stone 0: the first stone of the first end.
        GotoPosition(0, 0, 0);
        break;
    case NudgeUp:
    case NudgeDown:
    case NudgeLeft:
    case NudgeRight:
        return false; // the form hands these keys to the house view
    case GotoEnd:
        gotoEnd();
        break;
    case PlayerOfStone:
        choosePlayerOfStone();
        break;
    case EndNotPlayedOut:
        skipRestOfEnd();
        break;
    case LateTeam:
        recordLateTeam();
        break;
    case EntryCommand::FinishGame:
        this->FinishGame();
        break;
    case CorrectPreviousEnd:
        // Only a completed correction, or a last-stone page closed with OK, redraws the entry; a
        // cancel leaves the form as it is.
        switch (EndResult::CorrectPreviousEnd(doc_, dialogs_, prompts_)) {
        case EndResult::Correction::Corrected:
            ShowEntry();
            break;
        case EndResult::Correction::OpenSetupWizard:
            // At the first end the last-stone page corrects who has the hammer.
            if (SetupWizard::runPage(doc_, prompts_, dialogs_, *timer_, SetupPage::LastStone))
                ShowEntry();
            break;
        case EndResult::Correction::Cancelled:
            break;
        }
        break;
    case ChooseFirstThrower:
        chooseFirstThrower();
        break;
    case ThrowerAssignment:
        assignThrowers();
        break;
    case PowerPlayLeft:
    case PowerPlayRight:
        // The sign picks the side of the power play: -1 for left and +1 for right.
        g.PlacePositionedStones(id == PowerPlayLeft ? -1 : 1);
        doc_.SetModifiedFlag();
        // The stone placement changed the game, so every view of the document redraws.
        Q_EMIT doc_.viewsToRefresh();
        break;
    case SetMis:
        mis_->Set();
        break;
    case ShowMis:
        mis_->Show();
        break;
    case GotoMis:
        mis_->Goto();
        break;
    case TimeOut:
        // The time-out run may write into the remark the form currently shows.
        timeOuts_.run(g, *timer_, dialogs_, state_.remark);
        break;
    case SwapDirection:
        swapDirection(true);
        break;
    case PositionRecording:
        // Toggles between 0 and 1, whatever non-zero value was stored before.
        doc_.ShowGraphics = doc_.ShowGraphics != 0 ? 0 : 1;
        Q_EMIT doc_.viewsToRefresh();
        break;
    case HouseOption:
        doc_.fields().ShowRotate = doc_.fields().ShowRotate != 0 ? 0 : 1;
        // With the house rotated to the right, the sheet direction also turns, and it does so
        // without asking.
        if (doc_.fields().RotateRight != 0)
            swapDirection(false);
        Q_EMIT doc_.houseViewsChanged();
        break;
    case ShowGuidelines:
        doc_.ShowGuidelines = doc_.ShowGuidelines != 0 ? 0 : 1;
        // Guideline tooltips follow the guideline switch; turning it off also empties the
        // guideline text shown.
        state_.tooltipsActive = doc_.ShowGuidelines != 0;
        if (!state_.tooltipsActive)
            state_.guideline.clear();
        break;
    case ShowGameTimer:
        timer_->toggleShow();
        if (view_)
            view_->barsChanged();
        break;
    case ShowStopwatch:
        showStopwatch_ = !showStopwatch_;
        // The stopwatch is told only when its bar becomes visible, not when it is hidden.
        if (showStopwatch_)
            stopwatch_->barShown();
        if (view_)
            view_->barsChanged();
        break;
    case TimerStop:
        timer_->stopBoth();
        break;
    case TimerTeam1:
    case TimerTeam2:
        timer_->startTeam(id == TimerTeam1 ? 1 : 2);
        break;
    case TimerModeUsed:
        timer_->setMode(GameTimer::UsedTime);
        break;
    case TimerModeDeviation:
        timer_->setMode(GameTimer::Deviation);
        break;
    case TimerModeRemaining:
        timer_->setMode(GameTimer::RemainingTime);
        break;
    case TimerToComment:
        state_.comment = timer_->commentWithTimes(state_.comment);
        break;
    case TimerReset:
        timer_->askReset(prompts_);
        break;
    case TimerSet:
        timer_->setTimes(dialogs_);
        break;
    case StopwatchStart:
    case StopwatchStop:
    case StopwatchSplit:
        stopwatch_->press(g, state_.comment);
        break;
    case StopwatchToComment:
        state_.comment = stopwatch_->commentWithReading(state_.comment);
        break;
    case StopwatchReset:
        stopwatch_->reset();
        break;
    case StopwatchModeStartStop:
    case StopwatchModeSplit:
        stopwatch_->setMode(id == StopwatchModeSplit ? Stopwatch::StartSplitStop
                                                     : Stopwatch::StartStop);
        break;
    case SaveTagging:
        saveTagging_ = !saveTagging_;
        // Switching tagging on makes sure the game timer stops on at least one event: if it stops
        // neither on points nor on OK, it is set to stop on OK.
        if (saveTagging_ && !timer_->GameTimerStopOnPoints && !timer_->GameTimerStopOnOK)
            timer_->GameTimerStopOnOK = true;
        Settings::write(Key::Options::SaveTagging, saveTagging_ ? 1 : 0);
        doc_.ViewSaveTagging = saveTagging_;
        // The tag file is placed according to the document's own path, and only while tagging is
        // saved.
        if (saveTagging_)
            doc_.TagFilePath = TagExport::tagFilePath(doc_.path());
        break;
    case RemoveLastTag:
        // The document is marked modified, and the panel told, only when a tag was actually
        // removed.
        if (g.RemoveLastTag(prompts_)) {
            doc_.SetModifiedFlag();
            if (tagging_)
                tagging_->tagRemoved();
        }
        break;
    case ShowTagging:
        showTagging_ = !showTagging_;
        Settings::write(Key::Options::ShowTagging, showTagging_ ? 1 : 0);
        if (view_)
            view_->taggingToggled();
        break;
    case AdvancedHandleOptions:
        toggleAdvancedHandles();
        break;
    case QuickStatistics:
        quickShown_ = !quickShown_;
        if (view_)
            view_->quickViewChanged();
        break;
    case DatabaseLinkOff:
        doc_.DatabaseLink = 0;
        break;
    case ClearPendingFlag:
        pendingCorrection_ = false;
        break;
    case TournamentStatistics:
        // The active game counts as changed once a tournament has been started from it.
        doc_.SetModifiedFlag();
        [[fallthrough]];
    case Statistics:
    case EntryCommand::Diagram:
    case Analysis:
    case CommentListing:
    case EntryCommand::LineScore:
    case Print:
    case PrintPreview:
    case EntryCommand::ExportReport:
    case DatabaseOptions:
        // Windows open only through a view; without one (tests), the command still counts as
        // handled and returns true.
        if (view_)
            view_->openWindow(id);
        break;
    default:
        // Anything not handled here is tried as a wizard command and then as a button; a failing
        // button lookup returns false without notify().
        if (!wizardCommand(id))
            return buttonCommand(id);
        break;
    }
    // Each handled command ends here, so the form copies the changed state into its controls.
    notify();
    return true;
}

// The dialog works with 1-based end numbers: CurrentEnd 3 is preset as 4, and the highest end
// offered is RecordEnd + 1, the end being recorded.
void ShotEntryController::gotoEnd()
{
    const CGame& g = game();
    int end = g.CurrentEnd + 1;
    if (dialogs_.askEnd(end, g.RecordEnd + 1))
        GotoPosition(std::clamp(end, 1, g.RecordEnd + 1) - 1, 0, 0);
}

// Offers the names of the current team's players and assigns the chosen one to the stone at the
// current position.
void ShotEntryController::choosePlayerOfStone()
{
    CGame& g = game();
    const CTeam& team = g.GetTeam(g.CurrentTeamSlot());
    QStringList names;
    for (const CPlayer& player : team.Players)
        names.append(player.Text);
    int choice = -1;
    // A cancelled dialog, no selection or an index past CTeam::PlayerCount leaves the stone
    // unchanged.
    if (!dialogs_.choosePlayer(names, choice) || choice < 0 || choice >= CTeam::PlayerCount)
        return;
    CStone& stone = g.currentStone();
    stone.PlayerIndex = choice;
    // Both the player's index and the player's Id are stored on the stone.
    stone.PlayerId = team.Players[std::size_t(choice)].Id;
    doc_.SetModifiedFlag();
    // Relabels the form so that the delivering player shown matches the new choice.
    fillLabels();
}

// Asks first only when asked to and the game is past set-up; HouseOption passes false and swaps
// silently.
void ShotEntryController::swapDirection(bool ask)
{
    CGame& g = game();
    if (ask && g.GameState > kSetUpState &&
        !prompts_.askYesNo(Texts::get(kSwapDirectionQuestionId), Prompts::Icon::Question, true))
        return;
    qint32& first = doc_.fields().FirstEndDirection;
    first = first != 0 ? 0 : 1;
    // The sheet turns with every end.
    g.SheetDirection = first ^ (g.CurrentEnd & 1);
    doc_.SetModifiedFlag();
    Q_EMIT doc_.houseViewsChanged();
}

// Flips the advanced handle option, stores it in the settings, and rebuilds the handle list to
// match.
void ShotEntryController::toggleAdvancedHandles()
{
    advancedHandles_ = !advancedHandles_;
    Settings::write(Key::Options::AdvancedHandleOptions, advancedHandles_ ? 1 : 0);
    state_.extraHandlesVisible = advancedHandles_;
    fillHandleItems();
    // After the list was refilled without the advanced handles, a selected handle with an index
    // above 1 is selected again as a non-user selection.
    if (!advancedHandles_ && state_.handle > 1)
        selectHandle(state_.handle, false);
}
