/*
 * Tests for ShotEntryController, run on a RecordingTest base that supplies the document, scripted
 * prompts and dialogs, a temporary folder, a settable clock and helpers such as newGame,
 * startEntry, shot, entry and game. Each test writes the settings it needs, opens a fresh game and
 * queues the answers that dialogs and questions will consume. It then drives the controller
 * through its select, record, review and command calls. Afterwards it checks the stored stones,
 * the team totals, the form state from entry().state(), and what the view, the dialogs and the
 * tagging hook were told.
 */
#include "core/entry/ShotEntry.h"

#include "core/base/Clock.h"
#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"
#include "core/base/Texts.h"
#include "core/files/Document.h"
#include "core/house/HousePainter.h"
#include "core/record/Vocabulary.h"

#include "support/RecordingTest.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <limits>
#include <memory>
#include <vector>

namespace {

// A stub view that counts each notification the controller sends. Tests can then check how often
// the form changed, a beep sounded or the quick view or bars changed, without any real widget.
// focusOk is accepted and ignored.
class CountingView : public EntryView
{
public:
    // Counters only ever grow; a test that measures one step resets the counter itself first, as
    // the incomplete-entry test does with beeps.
    int changes = 0, beeps = 0, quickViews = 0, bars = 0;
    // Window requests are kept in call order, so a test can compare the whole sequence of command
    // ids rather than a count.
    std::vector<int> windows;
    void formChanged() override { ++changes; }
    void focusOk() override {}
    void beep() override { ++beeps; }
    void quickViewChanged() override { ++quickViews; }
    void barsChanged() override { ++bars; }
    void openWindow(int commandId) override { windows.push_back(commandId); }
};

} // namespace

// Fixture that adds a fresh-game helper, an end-playing helper, direct access to stored stones,
// and the counting view that the controller is started on.
class ShotEntryTest : public RecordingTest
{
protected:
    // A set-up game under the settings in force, saved into the temporary folder.
    void open()
    {
        // newGame reads the settings in force, so tests write options such as TotalEnds or
        // MixedDoubles before calling open; calling open again inside a loop starts over with a
        // new game.
        newGame();
        // Known team names let the result dialog's labels be checked against "Reds" and "Blues".
        doc_->game().Teams[0].Text = QStringLiteral("Reds");
        doc_->game().Teams[1].Text = QStringLiteral("Blues");
        startEntry(&view_);
    }

    // Records every stone of the current end; the result dialog answers s1 : s2.
    void playEnd(int s1, int s2)
    {
        // The score is queued before any stone is shot, so the result dialog that closes this end
        // finds it waiting.
        dialogs_.results.append({s1, s2});
        const int end = game().CurrentEnd;
        // At most 16 shots are made, so a controller that never leaves the end cannot hang the
        // test. The loop also stops as soon as the game reaches state 8, which the tests treat as
        // finished.
        for (int guard = 0; guard < 16 && game().CurrentEnd == end && game().GameState < 8; ++guard)
            shot();
        // The end number must have moved on even when the game finished, which the ten-end test
        // relies on when it later sees end 11 offered.
        ASSERT_NE(game().CurrentEnd, end);
    }
    // Returns a reference, so a test can both read a stored stone and plant a value in it, such as
    // an incomplete Points of -1; end and slot are not range-checked here.
    CStone& recorded(int end, int slot)
    {
        return game().Ends[std::size_t(end)].Stones[std::size_t(slot)];
    }

    CountingView view_;
};

TEST_F(ShotEntryTest, RegularGameIsRecordedScoredFinishedAndSaved)
{
    open();
    // Ends sum to 8 : 7, so no tie arises and the game finishes after the tenth end; after the
    // third end, for example, the running totals are 4 : 2.
    const int scores[10][2] = {{1, 0}, {0, 2}, {3, 0}, {0, 0}, {0, 1},
                               {2, 0}, {0, 1}, {1, 0}, {0, 3}, {1, 0}};
    // Queued for the second save dialog, the one for the finished game, whose caption is checked
    // below.
    prompts_.savePaths.append(files_.filePath(QStringLiteral("final.cus")));
    int total1 = 0, total2 = 0;
    for (int end = 0; end < 10; ++end) {
        playEnd(scores[end][0], scores[end][1]);
        total1 += scores[end][0];
        total2 += scores[end][1];
        EXPECT_EQ(game().Teams[0].TeamTotal, total1) << end;
        EXPECT_EQ(game().Teams[1].TeamTotal, total2) << end;
        // The form shows the running total as text, so the second team's total after end 2 is the
        // string "2".
        EXPECT_EQ(entry().state().teamTotals[1], QString::number(total2));
    }
    // One result dialog per end is expected, and the first one is labelled with both team names in
    // slot order.
    EXPECT_EQ(dialogs_.resultEnds.size(), 10);
    EXPECT_EQ(dialogs_.resultLabels.front(), QList<QString>({"Reds", "Blues"}));
    EXPECT_EQ(game().GameState, 8);
    EXPECT_FALSE(entry().state().enabled);
    // Finishing asks question 5031 and never question 32046.
    EXPECT_TRUE(prompts_.questions.contains(Texts::get(5031)));
    EXPECT_FALSE(prompts_.questions.contains(Texts::get(32046)));
    EXPECT_TRUE(QFileInfo::exists(files_.filePath(QStringLiteral("game.cus"))));
    EXPECT_TRUE(QFileInfo::exists(files_.filePath(QStringLiteral("final.cus"))));
    // The save dialogs said why they appeared: the game's first save, then the
    // finished game's save into the backup folder.
    EXPECT_EQ(prompts_.saveCaptions, (QStringList{Texts::get(5480), Texts::get(5481)}));
    EXPECT_FALSE(Texts::get(5480).isEmpty());
    EXPECT_FALSE(Texts::get(5481).isEmpty());
    // Both saves have run, so the document ends up unmodified.
    EXPECT_FALSE(doc_->IsModified());
    EXPECT_EQ(recorded(0, 0).TaskName, Vocabulary::taskLabel(0));
    EXPECT_EQ(recorded(0, 0).TeamId, game().Teams[0].Id);
    // Finished after the tenth end: the tenth is named, not the one after it.
    EXPECT_EQ(doc_->StatusText, Texts::get(5025).arg(10));
    EXPECT_EQ(entry().state().endNumber, QStringLiteral("10"));

    // A finished game keeps its entries and says why; re-opening makes it editable.
    const int task = entry().state().task;
    entry().SelectTask(3);
    EXPECT_EQ(entry().state().task, task);
    EXPECT_EQ(entry().state().guideline, Texts::get(5116));
    // Calling FinishGame on a finished game asks question 32041 and puts the game back into state
    // 6, with its totals untouched.
    entry().FinishGame();
    EXPECT_EQ(prompts_.questions.last(), Texts::get(32041));
    EXPECT_EQ(game().GameState, 6);
    EXPECT_TRUE(entry().state().enabled);
    EXPECT_EQ(game().Teams[0].TeamTotal, total1);
    EXPECT_EQ(entry().state().endNumber, QStringLiteral("11")); // recording goes on there
}

TEST_F(ShotEntryTest, AFinishedGameNamesTheEndItWasFinishedIn)
{
    // Each case gives how many stones are shot in the tenth end before finishing, and which end
    // the form and status should then name.
    struct Case
    {
        const char* what;
        int stonesOfTenthEnd;
        int shownEnd;
    };
    // With no stone in the tenth end the game counts as finished after the ninth; once a stone is
    // in, the tenth is named.
    const Case cases[] = {{"finished after the ninth end", 0, 9},
                          {"finished in the tenth end", 3, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open();
        // Scores alternate 0:1 and 1:0, so after nine ends the totals are 4 : 5.
        for (int end = 0; end < 9; ++end)
            playEnd(end % 2, 1 - end % 2);
        for (int i = 0; i < c.stonesOfTenthEnd; ++i)
            shot();
        // Queued so that a result dialog during FinishGame has an answer.
        dialogs_.results.append({1, 0});
        entry().FinishGame();
        ASSERT_EQ(game().GameState, 8);
        EXPECT_EQ(entry().state().endNumber, QString::number(c.shownEnd));
        EXPECT_EQ(doc_->StatusText, Texts::get(5025).arg(c.shownEnd));

        // Reviewing the first end names it; back where recording stands, the last one again.
        entry().GotoPosition(0, 0, 0);
        EXPECT_EQ(entry().state().endNumber, QStringLiteral("1"));
        entry().Return();
        EXPECT_EQ(entry().state().endNumber, QString::number(c.shownEnd));
    }
}

TEST_F(ShotEntryTest, IncompleteEntryMarksWhatIsMissingAndStays)
{
    open();
    struct Case
    {
        // A negative task, handle or points means "leave this field unchosen".
        int task, handle, points;
        bool taskMissing, handleMissing, pointsMissing, warned;
    };
    // A task alone leaves handle and points missing, and handle and points alone leave the task
    // missing; both cases warn. TaskThrough completes the entry by itself, and an empty form marks
    // nothing and stays silent.
    const Case cases[] = {
        {0, -1, -1, false, true, true, true},
        {-1, 1, 3, true, false, false, true},
        {Vocabulary::TaskThrough, -1, -1, false, false, false, false}, // 11 sets points 7: complete
        {-1, -1, -1, false, false, false, false},                      // nothing chosen: nothing
    };
    for (const Case& c : cases) {
        open();
        if (c.task >= 0)
            entry().SelectTask(c.task);
        if (c.handle >= 0)
            entry().SelectHandle(c.handle);
        if (c.points >= 0)
            entry().SelectPoints(c.points);
        // The position before RecordShot shows whether the stone was stored and the form moved on.
        const GamePosition before = game().currentPosition();
        // Warnings and beeps are cleared so each case counts only its own.
        dialogs_.warnings.clear();
        view_.beeps = 0;
        entry().RecordShot();
        EXPECT_EQ(entry().state().taskMissing, c.taskMissing) << c.task;
        EXPECT_EQ(entry().state().handleMissing, c.handleMissing) << c.task;
        EXPECT_EQ(entry().state().pointsMissing, c.pointsMissing) << c.task;
        if (c.task == Vocabulary::TaskThrough) {
            EXPECT_NE(game().currentPosition(), before);
            // TaskThrough stores no handle (-1) and the points-not-considered value, whatever the
            // form held before.
            EXPECT_EQ(recorded(0, 0).Handle, -1);
            EXPECT_EQ(recorded(0, 0).Points, Vocabulary::PointsNotConsidered);
            continue;
        }
        EXPECT_EQ(game().currentPosition(), before);
        // An incomplete entry shows warning 5110 exactly once and beeps once; an empty form does
        // neither.
        EXPECT_EQ(dialogs_.warnings, c.warned ? QList<int>{5110} : QList<int>{});
        EXPECT_EQ(view_.beeps, c.warned ? 1 : 0);
        // Filling all three fields clears every missing-field marker without recording anything.
        entry().SelectTask(0);
        entry().SelectHandle(0);
        entry().SelectPoints(2);
        EXPECT_FALSE(entry().state().taskMissing || entry().state().handleMissing ||
                     entry().state().pointsMissing);
    }
}

TEST_F(ShotEntryTest, ShowWarningOffOnlyBeeps)
{
    // With warnings switched off, an incomplete entry (a task only) gives a beep but no warning
    // dialog.
    Settings::write(Key::Options::ShowWarning, 0);
    open();
    entry().SelectTask(2);
    entry().RecordShot();
    EXPECT_TRUE(dialogs_.warnings.isEmpty());
    EXPECT_EQ(view_.beeps, 1);
}

TEST_F(ShotEntryTest, CancelledResultKeepsTheLastStoneAndAsksAgain)
{
    open();
    // Fifteen stones are shot, so the next shot is the end's last stone.
    for (int i = 0; i < 15; ++i)
        shot();
    // The first result dialog is cancelled, so the last stone stays current with its task and the
    // end does not advance.
    dialogs_.resultOk = {false};
    dialogs_.results = {{2, 0}};
    shot(1, 1, 3);
    EXPECT_EQ(game().CurrentEnd, 0);
    EXPECT_TRUE(game().isLastStoneOfEnd());
    EXPECT_EQ(game().currentStone().Task, 1);
    // Confirming again opens the result dialog a second time for end 0, and this time its 2 : 0 is
    // applied.
    entry().RecordShot();
    EXPECT_EQ(game().CurrentEnd, 1);
    EXPECT_EQ(dialogs_.resultEnds, QList<int>({0, 0}));
    EXPECT_EQ(game().Teams[0].TeamTotal, 2);
}

TEST_F(ShotEntryTest, ReturnRestoresTheEndsAsReviewFoundThem)
{
    open();
    // Varied task, handle and points values make the stones differ, so a wrong restore would show
    // up in Equals.
    for (int i = 0; i < 5; ++i)
        shot(i % 3, i % 2, i);
    const GamePosition recording = game().recordingPosition();
    entry().Previous();
    const auto before = game().Ends; // the recording stone holds the form's entry now
    entry().Previous();
    EXPECT_TRUE(entry().state().returnVisible);
    entry().SelectPoints(1);
    entry().setRemark(QStringLiteral("changed"));
    // Stepping back is what writes the changed points and remark into the reviewed stone; the task
    // chosen afterwards is written by ReviewStepForward.
    entry().Previous(); // stores the change
    entry().SelectTask(8);
    entry().ReviewStepForward();
    // Return throws away every change made in review: each stone of the first two ends equals the
    // snapshot taken before review began.
    entry().Return();
    EXPECT_EQ(game().ReviewMode, 0);
    EXPECT_EQ(game().currentPosition(), recording);
    for (int e = 0; e < 2; ++e)
        for (int s = 0; s < CEnd::StoneCount; ++s)
            EXPECT_TRUE(game().Ends[std::size_t(e)].Stones[std::size_t(s)].Equals(
                before[std::size_t(e)].Stones[std::size_t(s)]))
                << e << ":" << s;
    EXPECT_FALSE(entry().state().returnVisible);
    EXPECT_FALSE(entry().state().nextVisible);
}

TEST_F(ShotEntryTest, OkInReviewWalksForwardAndKeepsTheChange)
{
    open();
    for (int i = 0; i < 5; ++i)
        shot();
    const GamePosition recording = game().recordingPosition();
    // Three steps back leave two stored stones between the reviewed stone and the recording
    // position.
    entry().Previous();
    entry().Previous();
    entry().Previous();
    const int slot = game().StoneSlot();
    entry().SelectPoints(0);
    // In review, RecordShot stores the change and walks forward over complete stones to the
    // recording position, leaving review.
    entry().RecordShot();
    EXPECT_EQ(game().ReviewMode, 0);
    EXPECT_EQ(game().currentPosition(), recording);
    EXPECT_EQ(recorded(0, slot).Points, 0);
    EXPECT_EQ(entry().state().task, -1); // the recording stone is still to be entered
}

TEST_F(ShotEntryTest, OkInReviewStopsAtAStoredStoneThatIsIncomplete)
{
    open();
    for (int i = 0; i < 5; ++i)
        shot();
    entry().Previous();
    entry().Previous();
    // The second stone back is remembered; the third Previous goes one further, so the forward
    // walk has to cross it.
    const int blocked = game().StoneSlot();
    entry().Previous();
    recorded(0, blocked).Points = -1; // an incomplete stone, as an old file may hold
    // The walk forward stops at the planted incomplete stone, stays in review there, marks its
    // points missing and keeps Return offered.
    entry().RecordShot();
    EXPECT_EQ(game().ReviewMode, 1);
    EXPECT_EQ(game().StoneSlot(), blocked);
    EXPECT_TRUE(entry().state().pointsMissing);
    EXPECT_TRUE(entry().state().returnVisible);
}

TEST_F(ShotEntryTest, ReviewChangeWithDatabaseLinkAsksToKeepIt)
{
    open();
    for (int i = 0; i < 3; ++i)
        shot();
    // With a database link set, a change made in review triggers question 5092 when the user steps
    // on.
    doc_->DatabaseLink = 1;
    entry().Previous();
    entry().Previous();
    const int slot = game().StoneSlot();
    entry().SelectPoints(1);
    // Answering yes keeps the change; unlike the plain review test, Return does not undo it here.
    prompts_.answers = {true};
    entry().ReviewStepForward();
    EXPECT_EQ(prompts_.questions.last(), Texts::get(5092));
    entry().Return();
    EXPECT_EQ(recorded(0, slot).Points, 1); // kept in the review copy
}

TEST_F(ShotEntryTest, GoingToAnEndBeyondTheRecordedOneLandsOnIt)
{
    open();
    playEnd(1, 0);
    playEnd(0, 1);
    shot();
    shot();
    // After two ends and two shots, recording stands in end index 2.
    const GamePosition recording = game().recordingPosition();

    // The third GotoPosition argument is the stone within the end, formed as player * 2 + stone.
    entry().GotoPosition(recording.End, recording.Order, recording.Player * 2 + recording.Stone);
    EXPECT_EQ(game().ReviewMode, 0); // the current position: nothing happens

    // An end index past the recorded one is clamped to the recorded end's first stone, which
    // enters review.
    entry().GotoPosition(15, 0, 0);
    EXPECT_EQ(game().CurrentEnd, 2);
    EXPECT_TRUE(game().isFirstStoneOfEnd());
    EXPECT_EQ(game().ReviewMode, 1);

    // The end dialog is offered 3 as its maximum; the answer 1 lands on end index 0, so ends are
    // numbered from 1 in the dialog.
    dialogs_.ends = {1};
    EXPECT_TRUE(entry().Command(EntryCommand::GotoEnd));
    EXPECT_EQ(dialogs_.endMaxima, QList<int>({3}));
    EXPECT_EQ(game().CurrentEnd, 0);
    EXPECT_FALSE(entry().state().previousVisible); // the first stone of the game

    // Past the recording position the jump ends review there.
    entry().GotoPosition(2, 1, 7);
    EXPECT_EQ(game().ReviewMode, 0);
    EXPECT_EQ(game().currentPosition(), recording);
}

TEST_F(ShotEntryTest, AGameSavedWhileReviewingReopensWithItsTotals)
{
    open();
    prompts_.savePaths.append(files_.filePath(QStringLiteral("final.cus")));
    // Ends sum to 5 : 6, so no tie arises; after the first two ends the totals are 2 : 2.
    const int scores[10][2] = {{2, 0}, {0, 2}, {0, 1}, {2, 0}, {0, 1},
                               {1, 0}, {0, 0}, {0, 1}, {0, 0}, {0, 1}};
    for (const auto& score : scores)
        playEnd(score[0], score[1]);
    ASSERT_EQ(game().GameState, 8);
    EXPECT_EQ(entry().state().teamTotals, (std::array<QString, 2>{"5", "6"}));
    const QString path = doc_->path();

    // End 3 in review shows the score before it; saving keeps the game's.
    entry().GotoPosition(2, 0, 0);
    ASSERT_EQ(game().ReviewMode, 1);
    // In review the form shows the totals before the reviewed end, which are the totals of ends 0
    // and 1.
    EXPECT_EQ(entry().state().teamTotals, (std::array<QString, 2>{"2", "2"}));
    // Saving while in review must write the game's real totals; the byte comparison below proves
    // that both saves are the same.
    ASSERT_EQ(doc_->Save(prompts_), CTALVStatsDoc::SaveResult::Saved);
    ASSERT_EQ(doc_->path(), path);
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray savedInReview = saved.readAll();
    saved.close();

    // The same bytes as a save where recording stands.
    entry().Return();
    ASSERT_EQ(game().ReviewMode, 0);
    ASSERT_EQ(doc_->Save(prompts_), CTALVStatsDoc::SaveResult::Saved);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), savedInReview);
    saved.close();

    // Closed and opened again: the totals of the finished game.
    entry_.reset();
    doc_ = std::make_unique<CTALVStatsDoc>();
    ASSERT_TRUE(doc_->OpenDocument(path, prompts_));
    entry_ = std::make_unique<ShotEntryController>(*doc_, prompts_, dialogs_);
    EXPECT_EQ(game().ReviewMode, 0);
    EXPECT_EQ(entry().state().teamTotals, (std::array<QString, 2>{"5", "6"}));
}

TEST_F(ShotEntryTest, TieAfterTheLastRegularEndPlaysAnExtraEnd)
{
    struct Case
    {
        bool mixedDoubles;
        int extraSeconds;
    };
    // Each case pairs the game type with the seconds both teams get for the extra end: 600 for a
    // regular game and 480 for mixed doubles.
    for (const Case c : {Case{false, 600}, Case{true, 480}}) {
        // One regular end plus a tie after two ends makes the game go on into end index 2, still
        // in state 6.
        Settings::write(Key::MRU::TotalEnds, 1);
        Settings::write(Key::Options::MixedDoubles, c.mixedDoubles ? 1 : 0);
        open();
        playEnd(1, 0);
        playEnd(0, 1);
        EXPECT_EQ(game().GameState, 6) << c.mixedDoubles;
        EXPECT_EQ(game().CurrentEnd, 2);
        EXPECT_EQ(game().TeamTimer, (std::array<qint32, 2>{c.extraSeconds, c.extraSeconds}));
        // For the extra end the clock counts the remaining time.
        EXPECT_EQ(entry().gameTimer().GameTimerMode, GameTimer::RemainingTime);
        // Each case saves into a file of its own when its game finishes.
        prompts_.savePaths = {files_.filePath(QStringLiteral("tie%1.cus").arg(c.mixedDoubles))};
        // The extra end's 0 : 2 decides the game: the second team ends on 3 and the game finishes.
        playEnd(0, 2);
        EXPECT_EQ(game().GameState, 8) << c.mixedDoubles;
        EXPECT_EQ(game().Teams[1].TeamTotal, 3);
    }
}

TEST_F(ShotEntryTest, WithoutExtraEndsATieFinishesAfterTheLastEnd)
{
    Settings::write(Key::MRU::TotalEnds, 1);
    // With extra ends set to 0, the 1 : 1 tie after the last end finishes the game straight away.
    Settings::write(Key::MRU::ExtraEnds, 0);
    open();
    playEnd(1, 0);
    playEnd(0, 1);
    EXPECT_EQ(game().GameState, 8);
}

TEST_F(ShotEntryTest, SkippingTheRestOfAnEndRecordsItAsNotConsidered)
{
    open();
    shot();
    shot();
    shot();
    // Answering yes to question 5098 and giving 0 : 1 closes the end early.
    dialogs_.results = {{0, 1}};
    prompts_.answers = {true};
    EXPECT_TRUE(entry().Command(EntryCommand::EndNotPlayedOut));
    EXPECT_EQ(prompts_.questions.first(), Texts::get(5098));
    EXPECT_EQ(game().CurrentEnd, 1);
    EXPECT_EQ(dialogs_.resultEnds, QList<int>({0}));
    // Only the 13 stones left after the three shot are marked TaskNoStatistics, each with no
    // handle and the points-not-considered value.
    int skipped = 0;
    for (const CStone& stone : game().Ends[0].Stones) {
        if (stone.Task == Vocabulary::TaskNoStatistics) {
            ++skipped;
            EXPECT_EQ(stone.Points, Vocabulary::PointsNotConsidered);
            EXPECT_EQ(stone.Handle, -1);
        }
    }
    EXPECT_EQ(skipped, 13);
    EXPECT_EQ(game().Teams[1].TeamTotal, 1);
}

TEST_F(ShotEntryTest, LateTeamGivesTheOtherTeamAPointAndTheLastStone)
{
    // Both teams are tried as the late one; each run starts a fresh game.
    for (const int late : {0, 1}) {
        open();
        prompts_.answers = {true};
        // The queued team index says which team is late; the yes answer confirms the command.
        dialogs_.lateTeams = {late};
        EXPECT_TRUE(entry().Command(EntryCommand::LateTeam));
        EXPECT_EQ(game().CurrentEnd, 1) << late;
        for (const CStone& stone : game().Ends[0].Stones)
            EXPECT_EQ(stone.Task, Vocabulary::TaskNotPlayed);
        // The team on time scores one point and the late team none, and every stone of the first
        // end is marked TaskNotPlayed.
        EXPECT_EQ(game().Teams[std::size_t(1 - late)].TeamTotal, 1);
        EXPECT_EQ(game().Teams[std::size_t(late)].TeamTotal, 0);
        // The late team delivers first, so the team on time has the last stone.
        EXPECT_EQ(game().Ends[1].FirstThrowerFlag, late);
        EXPECT_TRUE(dialogs_.resultEnds.isEmpty()); // the result comes from the database rule
        EXPECT_TRUE(entry().lateTeamRecorded());
        EXPECT_TRUE(entry().UpdateCommand(EntryCommand::ChooseFirstThrower).enabled);
        // Recording a late team clears the database link, and choosing the first thrower stays
        // available afterwards.
        EXPECT_EQ(doc_->DatabaseLink, 0);
    }
    // Cancelled: nothing is recorded.
    open();
    // dialogs_.lateTeams is left empty here while the confirmation still says yes.
    prompts_.answers = {true};
    entry().Command(EntryCommand::LateTeam);
    EXPECT_EQ(game().currentPosition(), game().recordingPosition());
    EXPECT_EQ(game().CurrentEnd, 0);
    EXPECT_EQ(game().Ends[0].Stones[0].Task, -1);
}

TEST_F(ShotEntryTest, MixedDoublesChoosesFirstThrowerPowerPlayAndThrowers)
{
    Settings::write(Key::Options::MixedDoubles, 1);
    open();
    ASSERT_TRUE(game().isMixedDoubles());
    // Queued answers cover the thrower assignment and the first-thrower choice with its power-play
    // side.
    dialogs_.throwerChoices = {0, 1};
    dialogs_.firstThrowers = {{0, MixedDoublesDialogModel::Side3054}};
    shot(); // the second team's first stone follows: its throwers are asked
    ASSERT_EQ(dialogs_.mixedDoublesModes.size(), 1);
    EXPECT_EQ(dialogs_.mixedDoublesModes[0], MixedDoublesDialogModel::Mode::Player);
    const int slot = game().CurrentTeamSlot();
    // The lineup's third and second players are the ones expected on the team's stones; each team
    // has eight records per end, starting at slot * 8.
    const int third = game().GetLineupPlayer(slot, 3), second = game().GetLineupPlayer(slot, 2);
    const CEnd& first = game().Ends[0];
    // Records 3 and 7 go to the third player and records 4 to 6 to the second; records 0 to 2 keep
    // player index and id 0.
    for (const int record : {3, 7})
        EXPECT_EQ(first.Stones[std::size_t(slot * 8 + record)].PlayerIndex, third);
    for (const int record : {4, 5, 6})
        EXPECT_EQ(first.Stones[std::size_t(slot * 8 + record)].PlayerIndex, second);
    for (const int record : {0, 1, 2}) {
        EXPECT_EQ(first.Stones[std::size_t(slot * 8 + record)].PlayerIndex, 0);
        EXPECT_EQ(first.Stones[std::size_t(slot * 8 + record)].PlayerId, 0);
    }

    // The 2 : 0 result for the first team is queued, and at most 12 further shots are made while
    // waiting for the end to close.
    dialogs_.results = {{2, 0}};
    for (int guard = 0; guard < 12 && game().CurrentEnd == 0; ++guard)
        shot();
    ASSERT_EQ(game().CurrentEnd, 1);
    // Team mode after the result, then the thrower assignment of the first team.
    ASSERT_EQ(dialogs_.mixedDoublesModes.size(), 3);
    EXPECT_EQ(dialogs_.mixedDoublesModes[1], MixedDoublesDialogModel::Mode::Team);
    EXPECT_EQ(dialogs_.mixedDoublesModes[2], MixedDoublesDialogModel::Mode::Player);
    EXPECT_EQ(game().Ends[1].FirstThrowerFlag, 0);
    // Power play to the 3054 side: the other team's positioned stone moves aside.
    EXPECT_EQ(game().currentStone().Positions[10], (SheetPoint{750 - 400, 850}));
    EXPECT_EQ(game().currentStone().Positions[2].y, 2150);
    // The first stone of the new end is numbered 1.
    EXPECT_EQ(entry().state().playerNumber, "1");
    EXPECT_TRUE(entry().state().mixedDoubles);
}

TEST_F(ShotEntryTest, MixedDoublesHouseTitleNamesTheStoneAsTheFormDoes)
{
    Settings::write(Key::Options::MixedDoubles, 1);
    open();
    ASSERT_TRUE(game().isMixedDoubles());
    // Both teams' stones of an end, 1 to 5 each, in delivery order.
    const QStringList expected = {"1", "1", "2", "2", "3", "3", "4", "4", "5", "5"};
    for (int i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(entry().state().playerNumber, expected[i]);
        const QString title = houseTitle(game());
        // The house title must carry the same number the form shows, after text 5107 and set off
        // by a comma and blanks.
        EXPECT_TRUE(title.contains(QStringLiteral(", %1 %2 ").arg(Texts::get(5107), expected[i])))
            << title.toStdString();
        // No shot follows the tenth check, so the end is never closed and no result dialog is
        // needed.
        if (i + 1 < expected.size())
            shot();
    }
}

TEST_F(ShotEntryTest, MixedDoublesFirstThrowerChoiceSwapsTheBlocks)
{
    Settings::write(Key::Options::MixedDoubles, 1);
    open();
    dialogs_.results = {{0, 1}}; // team 2 scores: team 2 delivers first
    for (int guard = 0; guard < 12 && game().CurrentEnd == 0; ++guard)
        shot();
    // Choosing the first team with no side overrides the rule, so the first team delivers first.
    dialogs_.firstThrowers = {{0, MixedDoublesDialogModel::NoSide}};
    ASSERT_TRUE(entry().Command(EntryCommand::ChooseFirstThrower));
    EXPECT_EQ(game().Ends[1].FirstThrowerFlag, 0);
    EXPECT_EQ(game().CurrentTeamSlot(), 0);
    // With no power play the positioned stone stays at (750, 650).
    EXPECT_EQ(game().currentStone().Positions[10], (SheetPoint{750, 650}));
}

TEST_F(ShotEntryTest, WheelchairGameMapsTheShotsItLacks)
{
    Settings::write(Key::Options::Wheelchair, 1);
    open();
    // In wheelchair games a chosen task the game lacks is mapped to another: list entry 5 becomes
    // task 0, and 9 becomes 6. Entry 3 is kept.
    entry().taskListChosen(5); // Freeze
    EXPECT_EQ(entry().state().task, 0);
    entry().taskListChosen(9);
    EXPECT_EQ(entry().state().task, 6);
    entry().taskListChosen(3);
    EXPECT_EQ(entry().state().task, 3);
    // Tasks 5, 7, 9 and 10 are disabled while 6 stays enabled.
    for (const int task : {5, 7, 9, 10})
        EXPECT_FALSE(entry().state().taskEnabled[std::size_t(task)]) << task;
    EXPECT_TRUE(entry().state().taskEnabled[6]);
    const QStringList names{"Freeze", "Hit and Roll", "Promotion Takeout", "Double Takeout"};
    // The lacking shots become remark items, each listed once, and AdjustWheelchair run again must
    // not add a second copy.
    for (const QString& name : names)
        EXPECT_EQ(entry().remarkItems().count(name), 1) << name.toStdString();
    entry().AdjustWheelchair(); // applied twice: listed once
    EXPECT_EQ(entry().remarkItems().count("Freeze"), 1);
    // The wheelchair clock gives each team 8 * 510 = 4080 seconds.
    EXPECT_EQ(game().TeamTimer[0], 8 * 510);

    // Switching the option off and adjusting again removes the four remarks and enables task 5
    // once more, so choosing it keeps it as 5.
    Settings::write(Key::Options::Wheelchair, 0);
    entry().AdjustWheelchair();
    for (const QString& name : names)
        EXPECT_FALSE(entry().remarkItems().contains(name));
    EXPECT_TRUE(entry().state().taskEnabled[5]);
    entry().taskListChosen(5);
    EXPECT_EQ(entry().state().task, 5);
}

TEST_F(ShotEntryTest, TasksWithoutAShotClearTheHandleAndSetPointsSeven)
{
    open();
    // Tasks 11, 12 and 13 involve no delivered shot, so a previously chosen handle and points are
    // replaced by no handle and points 7.
    for (const int task : {11, 12, 13}) {
        entry().SelectHandle(1);
        entry().SelectPoints(2);
        entry().SelectTask(task);
        EXPECT_EQ(entry().state().handle, -1) << task;
        EXPECT_EQ(entry().state().points, 7);
        // Points 7 sits on points button 6. Only task 11 has a task button of its own; 12 and 13
        // light none.
        EXPECT_EQ(entry().state().pointsButton, 6);
        EXPECT_EQ(entry().state().taskButton, task <= 11 ? 11 : -1);
    }
}

TEST_F(ShotEntryTest, PointsFollowTheBonusSwitch)
{
    // Without bonus points the scorer's 5 or 6 (button or list) is a 4; a stored
    // 5 or 6 is shown as it is, on the button of 4 or on none.
    enum class From
    {
        Button,
        List,
        Stored
    };
    struct Case
    {
        int allowBonus;
        From from;
        int chosen, points, button;
    };
    // Each case gives the bonus switch, the path the value came in by, the value chosen, and the
    // points and button expected. For example, bonus off with 6 from the list gives points 4 on
    // button 4, while a stored 6 stays 6 with no button.
    const Case cases[] = {
        {0, From::Button, 5, 4, 4}, {0, From::List, 5, 4, 4},    {0, From::List, 6, 4, 4},
        {0, From::Stored, 5, 5, 4}, {0, From::Stored, 6, 6, -1}, {0, From::List, 8, 8, 6},
        {1, From::Button, 5, 5, 5}, {1, From::List, 6, 6, -1},   {1, From::Button, 3, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.allowBonus << " " << int(c.from) << " " << c.chosen);
        Settings::write(Key::Options::AllowBonusPoints, c.allowBonus);
        open();
        switch (c.from) {
        case From::Button:
            entry().pointsButton(c.chosen);
            break;
        case From::List:
            entry().pointsListChosen(c.chosen);
            break;
        case From::Stored:
            // The second argument false makes this the load of a stored value, which is shown
            // unchanged rather than folded to 4.
            entry().SelectPoints(c.chosen, false);
            break;
        }
        EXPECT_EQ(entry().state().points, c.points);
        EXPECT_EQ(entry().state().pointsButton, c.button);
    }

    // Recorded: the 5 typed without bonus points is stored as 4; a stone that
    // already holds a 5 keeps it when review walks over it.
    Settings::write(Key::Options::AllowBonusPoints, 0);
    open();
    const int first = game().StoneSlot();
    // With bonus points off, a typed 5 is folded to 4 when it is stored.
    shot(0, 0, 5);
    EXPECT_EQ(recorded(0, first).Points, 4);
    shot();
    // A 5 planted into the stored stone stands for one kept from an earlier setting or file.
    recorded(0, first).Points = 5;
    entry().Previous();
    entry().Previous();
    EXPECT_EQ(entry().state().points, 5);
    // Walking forward out of review keeps the stored 5; it is not folded to 4 on the way.
    entry().RecordShot();
    EXPECT_EQ(game().ReviewMode, 0);
    EXPECT_EQ(recorded(0, first).Points, 5);
}

TEST_F(ShotEntryTest, HandlesFoldWithoutAdvancedOptions)
{
    Settings::write(Key::Options::AdvancedHandleOptions, 0);
    open();
    // Without advanced options the handle list has two items, and a stored handle 3 is shown
    // folded to 1.
    EXPECT_EQ(entry().handleItems().size(), 2);
    EXPECT_FALSE(entry().state().extraHandlesVisible);
    game().currentStone().Handle = 3;
    entry().ShowEntry();
    EXPECT_EQ(entry().state().handle, 1);
    EXPECT_EQ(entry().state().handleButton, 1);
    // A list choice of 4 folds to handle 0.
    entry().handleListChosen(4);
    EXPECT_EQ(entry().state().handle, 0);

    // The command turns advanced options on and writes the setting, giving six handles. Running it
    // again folds the chosen 3 back to 1.
    EXPECT_TRUE(entry().Command(EntryCommand::AdvancedHandleOptions));
    EXPECT_EQ(entry().handleItems().size(), 6);
    EXPECT_EQ(Settings::read(Key::Options::AdvancedHandleOptions), 1);
    entry().SelectHandle(3);
    EXPECT_EQ(entry().state().handle, 3);
    entry().Command(EntryCommand::AdvancedHandleOptions);
    EXPECT_EQ(entry().state().handle, 1);
}

TEST_F(ShotEntryTest, GuidelineHeadingFollowsTheLead)
{
    struct Case
    {
        int total1, total2;
        QString heading;
    };
    // A lead of 3 and a deficit of 4 are written into the heading. A lead of 2 gives a plain
    // colon.
    const Case cases[] = {
        {3, 0, " (score +3):\n"},
        {0, 4, " (score -4):\n"},
        {2, 0, ":\n"},
    };
    for (const Case& c : cases) {
        open();
        // The first guideline's texts are overwritten and applied, so the heading format and text
        // choice are tested on known words.
        CGuideline& draw = doc_->guidelines()[0];
        draw.Caption = QStringLiteral("Draw");
        draw.NormalText = QStringLiteral("normal");
        draw.AheadText = QStringLiteral("ahead");
        draw.BehindText.clear();
        draw.TitleWord = QStringLiteral("Guideline");
        entry().guidelinesApplied();
        game().Teams[0].TeamTotal = c.total1;
        game().Teams[1].TeamTotal = c.total2;
        // The expected signs are written from slot 0's side, so the test requires slot 0 to be
        // delivering.
        ASSERT_EQ(game().CurrentTeamSlot(), 0);
        entry().SelectTask(0);
        const QString text = c.total1 > c.total2 + 2 ? "ahead" : "normal"; // empty behind: normal
        EXPECT_EQ(entry().state().guideline, "Guideline Draw" + c.heading + text);
        // Task 11, which has no shot, shows no guideline at all.
        entry().SelectTask(11);
        EXPECT_TRUE(entry().state().guideline.isEmpty());
    }
}

// The shipped tables: one blank between the title word and the caption.
TEST_F(ShotEntryTest, GuidelineTitleAndCaptionAreOneBlankApart)
{
    // Each shipped language table is loaded in turn, and its first line must start with the title
    // word, one blank and the first three characters of guideline 2's caption.
    for (const char* code : {"ENG", "GER", "FRA", "ITA"}) {
        SCOPED_TRACE(code);
        Settings::write(Key::Preferences::LanguageGuidelines, QLatin1String(code));
        open();
        doc_->ShowGuidelines = 1;
        entry().SelectTask(2);
        const QString firstLine = entry().state().guideline.section(QLatin1Char('\n'), 0, 0);
        const QString title = doc_->guidelines()[0].TitleWord;
        ASSERT_FALSE(title.isEmpty());
        EXPECT_TRUE(firstLine.startsWith(title.trimmed() + QLatin1Char(' ') +
                                         doc_->guidelines()[2].Caption.left(3)))
            << firstLine.toStdString();
        EXPECT_FALSE(firstLine.contains(QStringLiteral("  "))) << firstLine.toStdString();
    }
    // The loop ends on the Italian tables, so the last guideline checked starts with the Italian
    // title.
    EXPECT_TRUE(entry().state().guideline.startsWith(QStringLiteral("Istruzioni per ")));
    Settings::write(Key::Preferences::LanguageGuidelines, QStringLiteral("ENG"));
    open();
    doc_->ShowGuidelines = 1;
    entry().SelectTask(2);
    // Task 2's English guideline starts with "Guidelines for Guard:".
    EXPECT_TRUE(entry().state().guideline.startsWith(QStringLiteral("Guidelines for Guard:")));
}

TEST_F(ShotEntryTest, TimeOutMarksTheRemarkAndTravelsWithTheStone)
{
    open();
    // The time-out is taken on the second stone, after one stone has been shot.
    shot();
    entry().setRemark(QStringLiteral("wide"));
    dialogs_.timeOutTexts = {QStringLiteral("coach")};
    // The time-out appends ", Time-out" to the remark typed so far and shows the command as
    // checked.
    EXPECT_TRUE(entry().Command(EntryCommand::TimeOut));
    EXPECT_EQ(entry().state().remark, "wide, Time-out");
    EXPECT_TRUE(entry().UpdateCommand(EntryCommand::TimeOut).checked);
    const int slot = game().StoneSlot();
    shot();
    // Once the stone is stored, its remark also carries the dialog's text on a new line.
    EXPECT_EQ(recorded(0, slot).Remark, "wide, Time-out\ncoach");
    entry().Previous();
    EXPECT_EQ(entry().state().remark, "wide, Time-out");
    // Back in review the form shows the remark without that text, while the time-out data still
    // hold it as pending, newline included.
    EXPECT_EQ(entry().timeOuts().PendingText, "\ncoach");
}

TEST_F(ShotEntryTest, ClockRunsFromTaskAndSwitchesOnPoints)
{
    open();
    // Choosing a task starts the clock for team 1 and stamps the end's start time if it was not
    // already set.
    entry().SelectTask(0);
    EXPECT_EQ(entry().gameTimer().runningTeam(), 1);
    EXPECT_EQ(game().Ends[0].EndStartTime, now_);
    // Twelve seconds pass before the points are entered, so the delivery time stamped then differs
    // from the end's start time.
    now_ += 12;
    entry().SelectHandle(0);
    entry().SelectPoints(3);
    // Entering the points passes the clock to team 2 and stamps the stone's delivery time.
    EXPECT_EQ(entry().gameTimer().runningTeam(), 2);
    EXPECT_EQ(game().currentStone().DeliveryTime, now_);
    entry().RecordShot();
    // Refreshing the form never moves the clock.
    entry().ShowEntry();
    EXPECT_EQ(entry().gameTimer().runningTeam(), 2);
}

TEST_F(ShotEntryTest, PlayerOfThisStoneAssignsTheChosenPlayer)
{
    open();
    shot();
    // The player dialog offers the team's five names, and choice 4 sets the stone's player index,
    // the player's id and the delivering player shown on the form.
    dialogs_.players = {4};
    EXPECT_TRUE(entry().Command(EntryCommand::PlayerOfStone));
    EXPECT_EQ(dialogs_.playerNames.size(), 5);
    EXPECT_EQ(game().currentStone().PlayerIndex, 4);
    EXPECT_EQ(game().currentStone().PlayerId,
              game().GetTeam(game().CurrentTeamSlot()).Players[4].Id);
    EXPECT_EQ(entry().state().deliveringPlayer,
              game().GetTeam(game().CurrentTeamSlot()).Players[4].Text);
}

TEST_F(ShotEntryTest, CommandsAreOfferedByGameState)
{
    open();
    using namespace EntryCommand;
    struct Case
    {
        int id;
        bool enabledAtSetUp;
    };
    // The expected enabled state of each command in a newly set-up game; a command that is
    // disabled must also refuse to run.
    const Case cases[] = {{GotoEnd, false},
                          {FinishGame, false},
                          {LateTeam, true},
                          {QuickStatistics, true},
                          {CorrectPreviousEnd, true}, // at the first end: the last-stone page
                          {ThrowerAssignment, false},
                          {TimeOut, false},
                          {SetMis, false},
                          {LineupAsk, true},
                          {Lineup, false},
                          {SetUpGame, true},
                          {BackToSetup, true},
                          {Summary, false}};
    for (const Case& c : cases) {
        EXPECT_TRUE(entry().UpdateCommand(c.id).known) << c.id;
        EXPECT_EQ(entry().UpdateCommand(c.id).enabled, c.enabledAtSetUp) << c.id;
        if (!c.enabledAtSetUp) {
            EXPECT_FALSE(entry().Command(c.id)) << c.id;
        }
    }
    // An id the form does not know is reported as unknown rather than as disabled.
    EXPECT_FALSE(entry().UpdateCommand(32999).known); // no command of the form

    // While the remark field has text focus, navigation and nudge commands are left to the field;
    // clearing focus with 0 enables them again.
    entry().setTextFocus(EntryId::Remark);
    EXPECT_FALSE(entry().Command(FirstStone)); // the field moves its caret
    EXPECT_FALSE(entry().UpdateCommand(NudgeUp).enabled);
    entry().setTextFocus(0);
    EXPECT_TRUE(entry().UpdateCommand(NudgeUp).enabled);

    // Quick statistics toggles the quick view on, tells the view once, and is then shown checked.
    EXPECT_TRUE(entry().Command(QuickStatistics));
    EXPECT_TRUE(entry().quickViewShown());
    EXPECT_EQ(view_.quickViews, 1);
    EXPECT_TRUE(entry().UpdateCommand(QuickStatistics).checked);
}

// The statistics windows and printing open through the view once their game
// has come far enough; the tournament marks the game changed first.
TEST_F(ShotEntryTest, WindowCommandsOpenTheirWindowOnceOffered)
{
    open();
    using namespace EntryCommand;
    doc_->ShowGraphics = 1;
    const int windows[] = {Statistics, Diagram, Analysis, CommentListing, Print, PrintPreview};
    // Collects, in table order, the window commands enabled at this moment.
    const auto offeredNow = [this, &windows] {
        std::vector<int> ids;
        for (const int id : windows) {
            if (entry().UpdateCommand(id).enabled)
                ids.push_back(id);
        }
        return ids;
    };
    // Right after set-up only Statistics is offered, and Print is refused without opening any
    // window.
    EXPECT_EQ(offeredNow(), std::vector<int>{Statistics});
    EXPECT_FALSE(entry().Command(Print));
    EXPECT_TRUE(view_.windows.empty());

    playEnd(1, 0);
    playEnd(0, 2); // on the lead of end 3
    EXPECT_EQ(offeredNow(), (std::vector<int>{Statistics, Diagram, Analysis, CommentListing, Print,
                                              PrintPreview}));
    // With both display settings and graphics turned off, Diagram and Analysis are no longer
    // offered.
    Settings::write(Key::Preferences::DisplayStats, 0);
    Settings::write(Key::Preferences::DisplayDiagram, 0);
    doc_->ShowGraphics = 0;
    EXPECT_EQ(offeredNow(), (std::vector<int>{Statistics, CommentListing, Print, PrintPreview}));

    // The flag is cleared first so that the change made by the tournament command can be seen.
    doc_->SetModifiedFlag(false);
    EXPECT_TRUE(entry().Command(TournamentStatistics));
    EXPECT_TRUE(doc_->IsModified());
    EXPECT_TRUE(entry().Command(PrintPreview));
    // Both commands ask the view to open their window, in the order they ran.
    EXPECT_EQ(view_.windows, (std::vector<int>{TournamentStatistics, PrintPreview}));
}

// A position at the end of the 32-bit range, as a damaged file may hold it: the
// form names it without overflow and takes it for no end's last stone.
TEST_F(ShotEntryTest, APositionAtTheLimitsIsNamedAndIsNoLastStone)
{
    open();
    // Player and stone at the largest 32-bit value must not be read as an end's last stone.
    constexpr qint32 kMax = std::numeric_limits<qint32>::max();
    game().CurrentPlayer = kMax;
    game().CurrentStone = kMax;
    game().CurrentOrder = 7; // the sum wraps round to 5 in 32 bits
    EXPECT_FALSE(game().isLastStoneOfEnd());
    entry().ShowEntry();
    // The one-based numbers are formed without wrapping, so the form shows kMax + 1.
    EXPECT_EQ(entry().state().playerNumber, QStringLiteral("2147483648"));
    EXPECT_EQ(entry().state().stoneNumber, QStringLiteral("2147483648"));
}

// The language changes while a shot is half entered, in review: the lists,
// labels, guideline and status texts take the new words, and what the user
// chose and typed stays, as does the review.
TEST_F(ShotEntryTest, ALanguageSwitchRenewsTheTextsAndKeepsTheHalfMadeEntry)
{
    // Wheelchair mode is on so its remark items are present to check that they survive the switch.
    Settings::write(Key::Options::Wheelchair, 1);
    Settings::write(Key::Preferences::LanguageGuidelines, QStringLiteral("ENG"));
    open();
    doc_->ShowGuidelines = 1;
    for (int i = 0; i < 3; ++i)
        shot();
    // The form is left half entered in review: a task, a handle, a remark and a comment, none of
    // them stored yet.
    entry().Previous();
    entry().SelectTask(2);
    entry().SelectHandle(1);
    entry().setRemark(QStringLiteral("half typed"));
    entry().setComment(QStringLiteral("a note"));
    const EntryFormState before = entry().state();
    const QStringList englishTasks = entry().taskItems();
    const QStringList englishHandles = entry().handleItems();
    const QStringList englishPoints = entry().pointsItems();
    const QString englishGuideline = before.guideline;
    ASSERT_FALSE(englishGuideline.isEmpty());
    ASSERT_TRUE(entry().remarkItems().contains(QStringLiteral("Freeze")));
    // The change count before the switch shows that the view was told of the new texts.
    const int changes = view_.changes;

    loadLanguage(QStringLiteral("GER"));
    entry().languageChanged();
    EXPECT_GT(view_.changes, changes);
    EXPECT_NE(entry().taskItems(), englishTasks);
    // Task 11's list text follows the newly loaded vocabulary.
    EXPECT_EQ(entry().taskItems().value(11), Vocabulary::taskName(11));
    EXPECT_EQ(entry().taskItems().value(11), QStringLiteral("durch"));
    EXPECT_NE(entry().handleItems(), englishHandles);
    EXPECT_NE(entry().pointsItems(), englishPoints);
    EXPECT_EQ(entry().taskLongCaptions()[0], Vocabulary::taskName(0));
    // The wheelchair remark items stay as they were and are not translated with the other lists.
    EXPECT_TRUE(entry().remarkItems().contains(QStringLiteral("Freeze"))); // the wheelchair remarks
    EXPECT_EQ(doc_->StatusText, Texts::get(5025).arg(game().ShownEndNumber()));
    EXPECT_EQ(doc_->StateCaption, Texts::get(game().GameState));
    // The guidelines are a language of their own: the same text until they are loaded again.
    EXPECT_EQ(entry().state().guideline, englishGuideline);

    // Only after the guideline language is set and the guidelines reloaded does the guideline text
    // change.
    Settings::write(Key::Preferences::LanguageGuidelines, QStringLiteral("GER"));
    doc_->guidelines().LoadGuidelines();
    entry().languageChanged();
    const CGuideline& guard = doc_->guidelines()[2];
    EXPECT_NE(entry().state().guideline, englishGuideline);
    // The reloaded German guideline starts with its title word, one blank and the caption of
    // guideline 2, the guideline of task 2.
    EXPECT_TRUE(entry().state().guideline.startsWith(doc_->guidelines()[0].TitleWord +
                                                     QLatin1Char(' ') + guard.Caption))
        << qPrintable(entry().state().guideline);

    const EntryFormState& after = entry().state();
    EXPECT_EQ(after.task, before.task);
    // Task 2 is still shown on its button, and the review with its Next and Return buttons stays
    // as it was.
    EXPECT_EQ(after.taskButton, 2);
    EXPECT_EQ(after.handle, before.handle);
    EXPECT_EQ(after.points, before.points);
    EXPECT_EQ(after.remark, QStringLiteral("half typed"));
    EXPECT_EQ(after.comment, QStringLiteral("a note"));
    EXPECT_NE(game().ReviewMode, 0);
    EXPECT_TRUE(after.nextVisible);
    EXPECT_TRUE(after.returnVisible);
}

namespace {

// What the tagging panel is told, with what the game held at that moment.
class RecordingTagging : public TaggingHook
{
public:
    // A tagging hook that records each call together with what the game held at that moment.
    // Reading the stone's task when the shot is announced tells whether the stone was already
    // stored. It keeps a reference to the game, so it must not outlive it.
    explicit RecordingTagging(const CGame& game) : game_(game) {}
    struct Shot
    {
        GamePosition position;
        int storedTask;
    };
    std::vector<Shot> shots;
    std::vector<bool> reviews;
    int removed = 0;
    void shotRecorded() override
    {
        // The current position and task are read during the call, before the controller moves on.
        shots.push_back({game_.currentPosition(), game_.currentStone().Task});
    }
    void enableForReview(bool reviewing) override { reviews.push_back(reviewing); }
    void tagRemoved() override { ++removed; }

private:
    const CGame& game_;
};

} // namespace

TEST_F(ShotEntryTest, TaggingPanelHearsOfShotsBeforeTheyAreStoredAndOfReview)
{
    open();
    RecordingTagging tagging(game());
    entry().setTagging(&tagging);
    ASSERT_TRUE(entry().showTagging()); // on by default
    const GamePosition first = game().currentPosition();
    // The hook is called before the shot is stored: it sees the first position and an empty task
    // (-1), while the stored stone holds task 2 afterwards.
    shot(2);
    ASSERT_EQ(tagging.shots.size(), 1u);
    EXPECT_EQ(tagging.shots[0].position, first);
    EXPECT_EQ(tagging.shots[0].storedTask, -1); // not stored yet
    // The stone is in slot 0 when the first order delivers, otherwise in slot 8.
    EXPECT_EQ(recorded(0, first.Order == 0 ? 0 : 8).Task, 2);
    ASSERT_FALSE(tagging.reviews.empty());
    // After a shot is recorded the hook is told that review is off.
    EXPECT_FALSE(tagging.reviews.back());

    // An incomplete entry is no shot.
    entry().SelectTask(1);
    // A task without handle and points is an incomplete entry, so the hook hears of no shot.
    entry().RecordShot();
    EXPECT_EQ(tagging.shots.size(), 1u);

    entry().Previous();
    EXPECT_TRUE(tagging.reviews.back());
    entry().Return();
    EXPECT_FALSE(tagging.reviews.back());

    // Remove last tag: the panel hears of it only when a tag went.
    game().AddTag(now_, 10, QStringLiteral("Draw"), QStringLiteral("Made"));
    ASSERT_TRUE(entry().UpdateCommand(EntryCommand::RemoveLastTag).enabled);
    // Removing the only tag notifies the hook once. A second remove finds none left and tells it
    // nothing.
    entry().Command(EntryCommand::RemoveLastTag);
    EXPECT_EQ(tagging.removed, 1);
    EXPECT_TRUE(game().currentStone().Tags.isEmpty());
    entry().Command(EntryCommand::RemoveLastTag); // none left
    EXPECT_EQ(tagging.removed, 1);

    // Switched off: written, and the panel is told nothing more.
    EXPECT_TRUE(entry().UpdateCommand(EntryCommand::ShowTagging).checked);
    // Switching tagging off writes 0 to the setting, and the hook then hears of neither shots nor
    // review changes.
    EXPECT_TRUE(entry().Command(EntryCommand::ShowTagging));
    EXPECT_FALSE(entry().showTagging());
    EXPECT_EQ(Settings::read(Key::Options::ShowTagging), 0);
    EXPECT_FALSE(entry().UpdateCommand(EntryCommand::ShowTagging).checked);
    const std::size_t reviews = tagging.reviews.size();
    shot();
    EXPECT_EQ(tagging.shots.size(), 1u);
    EXPECT_EQ(tagging.reviews.size(), reviews);
}
