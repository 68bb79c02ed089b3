// The shot-entry form without its widgets: the lists, the three selections and
// the exchange between the form and the stone at the current position.
#include "ShotEntry.h"

#include "core/base/Prompts.h"
#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"
#include "core/base/Texts.h"
#include "core/files/Document.h"
#include "core/record/Vocabulary.h"

#include <algorithm>

namespace {

// The game state at which entries become read-only; every state below it keeps the form enabled.
constexpr int kFinishedState = 8;
// Text ids fetched through Texts::get for the finished-game guideline, the status-bar end label,
// the handle confirmation and the two editor titles.
constexpr int kFinishedGameGuidelineId = 5116;
constexpr int kEndLabelId = 5025;
constexpr int kHandleConfirmationId = 5119;
constexpr int kRemarkEditorTitleId = 5146;
constexpr int kCommentEditorTitleId = 5147;
// Task codes 0..11 have a button of their own; codes 0..10 also have a guideline and start the
// clock.
constexpr int kLastTaskButton = 11;
constexpr int kLastGuidelineTask = 10;
// Points code of each points button by position: buttons 0..4 give 0..4, button 5 gives 5 and
// button 6 gives 7.
constexpr int kPointsOfButton[] = {0, 1, 2, 3, 4, 5, 7};
constexpr int kBonusButton = 5, kFourButton = 4, kNotConsideredButton = 6;
// A lead of at least 3 either way picks the ahead or behind guideline text.
constexpr int kLeadForSpecialGuideline = 3;

// The shots wheelchair curling does not know, by task code, and their remark names.
constexpr int kWheelchairTasks[] = {5, 7, 9, 10};
const char* const kWheelchairRemarks[] = {"Freeze", "Hit and Roll", "Promotion Takeout",
                                          "Double Takeout"};

bool wheelchairGame()
{
    // Read on each call, so a changed Wheelchair option applies to the next list choice and the
    // next AdjustWheelchair.
    return Settings::read(Key::Options::Wheelchair) > 0;
}

// Task list index in a wheelchair game: the shots it lacks fall back to the draw
// and the takeout.
int wheelchairTask(int index)
{
    switch (index) {
    case 5:
        return 0;
    case 7:
    case 9:
    case 10:
        return 6;
    default:
        return index;
    }
}

} // namespace

ShotEntryController::ShotEntryController(CTALVStatsDoc& doc, Prompts& prompts,
                                         EntryDialogs& dialogs)
    : doc_(doc), prompts_(prompts), dialogs_(dialogs),
      timer_(std::make_unique<GameTimer>(doc.game())), stopwatch_(std::make_unique<Stopwatch>())
{
    // Built in the body because the callback captures this; MisCommands moves the form to another
    // stone through GotoPosition.
    mis_ = std::make_unique<MisCommands>(
        doc_, prompts_, dialogs_,
        [this](int end, int order, int stoneIndex) { GotoPosition(end, order, stoneIndex); });

    // These options are read once; only SwitchLastStone and AllowBonusPoints can change later,
    // through their setters.
    saveTagging_ = Settings::read(Key::Options::SaveTagging) != 0;
    showTagging_ = Settings::read(Key::Options::ShowTagging) != 0;
    advancedHandles_ = Settings::read(Key::Options::AdvancedHandleOptions) != 0;
    showStopwatch_ = Settings::read(Key::Options::ShowStopwatch) != 0;
    switchLastStone_ = Settings::read(Key::Options::SwitchLastStone) != 0;
    allowBonusPoints_ = Settings::read(Key::Options::AllowBonusPoints) != 0;
    // Tags need a delivery time: without any switch the OK button sets it.
    if (saveTagging_ && !timer_->GameTimerStopOnPoints && !timer_->GameTimerStopOnOK)
        timer_->GameTimerStopOnOK = true;
    doc_.ViewSaveTagging = saveTagging_;

    // The words and lists are prepared first so that they exist before ShowEntry loads the current
    // stone into the form.
    guidelinesApplied();
    fillLists();
    state_.enabled = game().GameState < kFinishedState;
    state_.extraHandlesVisible = advancedHandles_;
    state_.tooltipsActive = doc_.ShowGuidelines != 0;
    if (showStopwatch_)
        stopwatch_->barShown();
    // Runs before ShowEntry so that the remark list and the enabled tasks match the kind of game
    // when the stone is shown.
    AdjustWheelchair();
    ShowEntry();
    // Clears what ShowEntry has just loaded; -1 in a selection and in its button means nothing
    // chosen.
    if (game().isFirstStoneOfGame() && game().ReviewMode == 0) {
        // A new game starts with an empty form.
        state_.task = state_.handle = state_.points = -1;
        state_.taskButton = state_.handleButton = state_.pointsButton = -1;
        state_.remark.clear();
        state_.comment.clear();
    }
}

ShotEntryController::~ShotEntryController() = default;

CGame& ShotEntryController::game()
{
    return doc_.game();
}

const CGame& ShotEntryController::game() const
{
    return doc_.game();
}

void ShotEntryController::guidelinesApplied()
{
    // Only the first guideline supplies the title, last-stone and score words, which every
    // guideline text then uses.
    const CGuideline& first = doc_.guidelines()[0];
    titleWord_ = first.TitleWord + QLatin1Char(' ');
    // This heading replaces the plain colon heading after the caption when the last stone of an
    // end is delivered.
    lastStoneHeading_ = QStringLiteral(" (") + first.LastStoneWord + QStringLiteral("):\n");
    scoreWord_ = first.ScoreWord;
}

void ShotEntryController::fillLists()
{
    // List index = code, so every code keeps its row even when a label is empty.
    taskItems_.clear();
    for (int code = 0; code < Vocabulary::TaskCount; ++code)
        taskItems_.append(Vocabulary::taskName(code));
    pointsItems_.clear();
    for (int code = 0; code < Vocabulary::PointsCount; ++code)
        pointsItems_.append(Vocabulary::pointsName(code));
    fillHandleItems();
    // taskLongCaptions_ keeps its own fixed size; entry i receives the name of task code i.
    for (int i = 0; i < int(taskLongCaptions_.size()); ++i)
        taskLongCaptions_[std::size_t(i)] = Vocabulary::taskName(i);
    remarkItems_ = Vocabulary::remarkList();
    commentItems_ = Vocabulary::commentList();
}

void ShotEntryController::fillHandleItems()
{
    handleItems_.clear();
    // Without the advanced options only the first two handle codes are listed.
    const int count = advancedHandles_ ? Vocabulary::HandleCount : 2;
    for (int code = 0; code < count; ++code)
        handleItems_.append(Vocabulary::handleName(code));
}

QString ShotEntryController::buttonTooltip(int controlId) const
{
    const GuidelineTable& table = doc_.guidelines();
    const auto& tasks = EntryId::TaskButtons;
    // A task button takes the guideline at its own position and handle buttons count from
    // FirstHandle; among the points buttons only bonus and not-considered have a tooltip, and any
    // other control gets none.
    if (const auto at = std::find(tasks.begin(), tasks.end(), controlId); at != tasks.end())
        return table[int(at - tasks.begin())].Caption;
    const auto& handles = EntryId::HandleButtons;
    if (const auto at = std::find(handles.begin(), handles.end(), controlId); at != handles.end())
        return table[GuidelineTable::FirstHandle + int(at - handles.begin())].Caption;
    if (controlId == EntryId::PointsButtons[kBonusButton])
        return table[GuidelineTable::BonusPoint].Caption;
    if (controlId == EntryId::PointsButtons[kNotConsideredButton])
        return table[GuidelineTable::NotConsidered].Caption;
    return {};
}

void ShotEntryController::notify()
{
    // Nothing is pushed until a view is attached, though the state is still kept current.
    if (view_) {
        view_->formChanged();
        view_->focusOk();
    }
}

// A finished game keeps its entries; the guideline field says why.
bool ShotEntryController::refuseInFinishedGame(bool fromUser)
{
    // Only user actions are refused, so showing a finished game's stored stones still fills the
    // form.
    if (!fromUser || game().GameState != kFinishedState)
        return false;
    state_.guideline = doc_.ShowGuidelines != 0 ? Texts::get(kFinishedGameGuidelineId) : QString();
    return true;
}

void ShotEntryController::SelectTask(int task, bool fromUser)
{
    // The public selectors notify once, while the inner ones stay quiet, so a task that also sets
    // handle and points causes a single refresh.
    selectTask(task, fromUser);
    notify();
}

void ShotEntryController::SelectHandle(int handle, bool fromUser)
{
    selectHandle(handle, fromUser);
    notify();
}

void ShotEntryController::SelectPoints(int points, bool fromUser)
{
    selectPoints(points, fromUser);
    notify();
}

void ShotEntryController::selectTask(int task, bool fromUser)
{
    if (refuseInFinishedGame(fromUser))
        return;
    const bool noTaskBefore = state_.task < 0;
    state_.task = task;
    state_.taskMissing = false;
    // Codes above 11 stay selected but highlight no button.
    state_.taskButton = task >= 0 && task <= kLastTaskButton ? task : -1;
    // Tasks in this range carry no handle and no points: the handle is cleared and the points set
    // to not considered, passing the same fromUser so the refusal and clock rules apply alike.
    if (task >= Vocabulary::TaskThrough && task <= Vocabulary::TaskNoStatistics) {
        selectHandle(-1, fromUser);
        selectPoints(Vocabulary::PointsNotConsidered, fromUser);
    }

    // Refreshing the form from a stored stone never touches the clocks.
    if (fromUser && noTaskBefore) {
        // Clock actions happen only when the stone had no task yet, so changing a chosen task does
        // not start anything twice; the first stone of an end also marks the end's start.
        CGame& g = game();
        const bool startsClock =
            (task >= 0 && task <= kLastGuidelineTask) || task == Vocabulary::TaskNoStatistics;
        if (g.isFirstStoneOfEnd())
            g.currentEnd().MarkEndStart();
        // Review mode never starts the game timer.
        if (timer_->GameTimerStartOnTask && startsClock && g.ReviewMode == 0)
            timer_->taskSelected();
    }

    // Any other case clears the guideline, so refreshing from a stored stone hides a guideline
    // left over from the previous stone.
    if (fromUser && task >= 0 && task <= kLastGuidelineTask && doc_.ShowGuidelines != 0)
        state_.guideline = guidelineText(task);
    else
        state_.guideline.clear();
}

void ShotEntryController::selectHandle(int handle, bool fromUser)
{
    if (refuseInFinishedGame(fromUser))
        return;
    // Without advanced handles the codes fold onto two, so 3 becomes 1 and 2 becomes 0; -1 stays
    // none.
    const int index = advancedHandles_ || handle < 0 ? handle : handle % 2;
    state_.handle = index;
    state_.handleMissing = false;
    // Codes beyond the handle buttons remain selected without a button.
    state_.handleButton = index >= 0 && index < int(EntryId::HandleButtons.size()) ? index : -1;
}

void ShotEntryController::selectPoints(int points, bool fromUser)
{
    if (refuseInFinishedGame(fromUser))
        return;
    // Without bonus points the scorer's 5 or 6 is a 4; stored 5s and 6s stay.
    if (fromUser && !allowBonusPoints_ && (points == 5 || points == 6))
        points = 4;
    const bool noPointsBefore = state_.points < 0;
    state_.points = points;
    state_.pointsMissing = false;
    // Codes 0..4 map to the button of the same number; a stored 5 maps to the bonus button, or to
    // the four button when bonus points are off; the two special codes map to the not-considered
    // button, and any other code to none.
    if (points >= 0 && points <= 4)
        state_.pointsButton = points;
    else if (points == 5)
        state_.pointsButton = allowBonusPoints_ ? kBonusButton : kFourButton;
    else if (points == Vocabulary::PointsNotConsidered || points == Vocabulary::PointsRuleViolation)
        state_.pointsButton = kNotConsideredButton;
    else
        state_.pointsButton = -1;
    // Only the first points choice for a stone stops the timer; later changes leave it alone.
    if (fromUser && timer_->GameTimerStopOnPoints && points >= 0 && noPointsBefore)
        timer_->pointsChosen();
}

QString ShotEntryController::guidelineText(int task) const
{
    const CGuideline& g = doc_.guidelines()[task];
    // With no normal text the task shows no guideline at all, whatever its special texts hold.
    if (g.NormalText.isEmpty())
        return {};
    const CGame& gm = game();
    const int slot = gm.CurrentTeamSlot();
    // The delivering team's total minus the other's: 7 against 3 gives +4.
    const int lead =
        gm.Teams[std::size_t(slot)].TeamTotal - gm.Teams[std::size_t(1 - slot)].TeamTotal;
    QString heading = QStringLiteral(":\n");
    QString text = g.NormalText;
    const auto scoreHeading = [&] {
        return QString::asprintf(" (%s %+i):\n", qUtf8Printable(scoreWord_), lead);
    };
    // The last stone of an end wins over the score; with a lead of +4 on any other stone the
    // heading reads " (<score word> +4):" and the ahead text is used.
    if (gm.isLastStoneOfEnd()) {
        heading = lastStoneHeading_;
        text = g.LastStoneText;
    } else if (lead >= kLeadForSpecialGuideline) {
        heading = scoreHeading();
        text = g.AheadText;
    } else if (lead <= -kLeadForSpecialGuideline) {
        heading = scoreHeading();
        text = g.BehindText;
    }
    // An empty special text falls back to the normal text but keeps the special heading.
    if (text.isEmpty())
        text = g.NormalText;
    return titleWord_ + g.Caption + heading + text;
}

void ShotEntryController::taskButton(int index)
{
    // A button's position is its task code.
    if (index >= 0 && index < int(EntryId::TaskButtons.size()))
        SelectTask(index);
}

void ShotEntryController::handleButton(int index)
{
    if (index < 0 || index >= int(EntryId::HandleButtons.size()))
        return;
    // In review mode with AlertOnBack on, the user must confirm before a stored handle changes; on
    // cancel, notify makes the view show the unchanged selection again.
    if (game().ReviewMode != 0 && doc_.AlertOnBack != 0 &&
        !prompts_.askOkCancel(Texts::get(kHandleConfirmationId), Prompts::Icon::Question, true)) {
        notify();
        return;
    }
    SelectHandle(index);
}

void ShotEntryController::pointsButton(int index)
{
    // Positions outside the table are ignored.
    if (index >= 0 && index < int(std::size(kPointsOfButton)))
        SelectPoints(kPointsOfButton[index]);
}

void ShotEntryController::taskListChosen(int index)
{
    // A finished game answers a list choice by reselecting the stored value, so the list snaps
    // back; an index of -1 changes nothing but still refreshes the view.
    if (game().GameState == kFinishedState) {
        selectTask(game().currentStone().Task, false);
    } else if (index >= 0) {
        // In a wheelchair game a disabled shot chosen from the list becomes a permitted one, so
        // code 9 becomes 6.
        selectTask(wheelchairGame() ? wheelchairTask(index) : index, true);
    }
    notify();
}

void ShotEntryController::handleListChosen(int index)
{
    if (game().GameState == kFinishedState) {
        selectHandle(game().currentStone().Handle, false);
    } else if (index >= 0) {
        selectHandle(advancedHandles_ ? index : index % 2, true);
    }
    notify();
}

void ShotEntryController::pointsListChosen(int index)
{
    if (game().GameState == kFinishedState) {
        selectPoints(game().currentStone().Points, false);
    } else if (index >= 0) {
        selectPoints(index, true);
    }
    notify();
}

void ShotEntryController::setRemark(const QString& text)
{
    // Typing stores the text without a refresh, since the view already shows it.
    state_.remark = text;
}

void ShotEntryController::setComment(const QString& text)
{
    state_.comment = text;
}

void ShotEntryController::setTextFocus(int fieldId)
{
    // Any field other than the remark or the comment resets the focus to 0.
    textFocus_ = fieldId == EntryId::Remark || fieldId == EntryId::Comment ? fieldId : 0;
}

void ShotEntryController::expandRemark()
{
    QString text = state_.remark;
    // The editor works on a copy; the remark changes only when the editor is accepted.
    if (dialogs_.editText(Texts::get(kRemarkEditorTitleId), text))
        state_.remark = text;
    notify();
}

void ShotEntryController::expandComment()
{
    QString text = state_.comment;
    if (dialogs_.editText(Texts::get(kCommentEditorTitleId), text))
        state_.comment = text;
    notify();
}

void ShotEntryController::fillLabels()
{
    const CGame& g = game();
    state_.endNumber = QString::number(g.ShownEndNumber());
    // In 64 bits: a file may hold any position.
    state_.playerNumber = QString::number(g.isMixedDoubles() ? g.MixedDoublesStoneNumber()
                                                             : qint64(g.CurrentPlayer) + 1);
    // Shown numbers are one-based, so stored player 0 and stone 0 appear as 1; mixed doubles shows
    // its own stone number in place of the player.
    state_.stoneNumber = QString::number(qint64(g.CurrentStone) + 1);
    for (int slot = 0; slot < CGame::TeamCount; ++slot) {
        state_.teamLabels[std::size_t(slot)] = g.Teams[std::size_t(slot)].ShortName;
        state_.teamTotals[std::size_t(slot)] =
            QString::number(g.Teams[std::size_t(slot)].TeamTotal);
    }
    state_.deliveringTeam = g.GetTeamName(g.CurrentTeamSlot());
    state_.deliveringPlayer = g.CurrentPlayerRecord().Text;
    state_.mixedDoubles = g.isMixedDoubles();
    state_.previousVisible = !g.isFirstStoneOfGame();
    // Next and Return appear only in review mode, Previous from the game's second stone on.
    state_.nextVisible = state_.returnVisible = g.ReviewMode != 0;
    state_.tooltipsActive = doc_.ShowGuidelines != 0;
}

void ShotEntryController::StoreEntry()
{
    // The labels are refreshed first so that they describe the stone being stored.
    fillLabels();
    CGame& g = game();
    CStone& stone = g.currentStone();
    stone.Task = state_.task;
    stone.Handle = state_.handle;
    stone.Points = state_.points;
    // A selection of -1 stores an empty name.
    stone.TaskName = state_.task >= 0 ? Vocabulary::taskLabel(state_.task) : QString();
    stone.HandleName = state_.handle >= 0 ? Vocabulary::handleName(state_.handle) : QString();
    stone.PointsName = state_.points >= 0 ? Vocabulary::pointsName(state_.points) : QString();
    const int slot = g.CurrentTeamSlot();
    stone.TeamId = g.Teams[std::size_t(slot)].Id;
    // The player id is looked up only for an index within the team; otherwise the stone keeps the
    // id it already had.
    if (stone.PlayerIndex >= 0 && stone.PlayerIndex < CTeam::PlayerCount)
        stone.PlayerId = g.GetPlayer(slot, stone.PlayerIndex).Id;
    stone.Remark = timeOuts_.storedRemark(state_.remark);
    stone.Comment = state_.comment;
    // Listeners are told only after the stone holds all its values.
    Q_EMIT doc_.positionsToStore();
}

void ShotEntryController::ShowEntry()
{
    // Any call made while a refresh is already running returns at once.
    if (refreshing_)
        return;
    refreshing_ = true;
    fillLabels();
    const CStone& stone = game().currentStone();
    // With fromUser false there is no refusal, no clock action and no bonus conversion, and the
    // guideline is cleared.
    selectTask(stone.Task, false);
    selectHandle(stone.Handle, false);
    selectPoints(stone.Points, false);
    state_.remark = timeOuts_.shownRemark(stone.Remark);
    state_.comment = stone.Comment;
    doc_.StatusText = Texts::get(kEndLabelId).arg(game().ShownEndNumber());
    if (showTagging_ && tagging_)
        tagging_->enableForReview(state_.nextVisible);
    Q_EMIT doc_.viewsToRefresh();
    notify();
    if (quickShown_ && view_)
        view_->quickViewChanged();
    refreshing_ = false;
}

void ShotEntryController::setSwitchLastStone(bool on)
{
    switchLastStone_ = on;
}

void ShotEntryController::setAllowBonusPoints(bool on)
{
    allowBonusPoints_ = on;
}

void ShotEntryController::AdjustWheelchair()
{
    const bool wheelchair = wheelchairGame();
    // In a wheelchair game the four unsupported task codes are disabled; otherwise all four are
    // enabled again.
    for (const int task : kWheelchairTasks)
        state_.taskEnabled[std::size_t(task)] = !wheelchair;
    adjustWheelchairRemarks();
    timer_->gameOptionsConfirmed(); // budgets of a game not yet in progress
    notify();
}

void ShotEntryController::adjustWheelchairRemarks()
{
    const bool wheelchair = wheelchairGame();
    for (const char* name : kWheelchairRemarks) {
        const QString remark = QString::fromLatin1(name);
        // Each name is added once and never twice; outside a wheelchair game every copy is
        // removed.
        if (wheelchair && !remarkItems_.contains(remark))
            remarkItems_.append(remark);
        else if (!wheelchair)
            remarkItems_.removeAll(remark);
    }
}

void ShotEntryController::languageChanged()
{
    // The new guideline words come first so that guidelineText below uses them.
    guidelinesApplied();
    fillLists();
    // fillLists replaces the remark list, so the wheelchair remarks must be added again after it.
    adjustWheelchairRemarks();
    fillLabels();
    // A guideline on show is shown again in the new words; none stays none.
    if (!state_.guideline.isEmpty()) {
        const int task = state_.task;
        if (game().GameState == kFinishedState)
            state_.guideline =
                doc_.ShowGuidelines != 0 ? Texts::get(kFinishedGameGuidelineId) : QString();
        else if (task >= 0 && task <= kLastGuidelineTask && doc_.ShowGuidelines != 0)
            state_.guideline = guidelineText(task);
    }
    doc_.StatusText = Texts::get(kEndLabelId).arg(game().ShownEndNumber());
    // The game state number also serves as the text id of its name; an empty text keeps the
    // previous caption.
    const QString stateName = Texts::get(game().GameState);
    if (!stateName.isEmpty())
        doc_.StateCaption = stateName;
    Q_EMIT doc_.stateNameChanged(doc_.StateCaption); // the status bar shows both texts anew
    // The focus stays where the user left it.
    if (view_) {
        // Calls formChanged directly instead of notify, which would also move the focus to OK.
        view_->formChanged();
        if (quickShown_)
            view_->quickViewChanged();
    }
}
