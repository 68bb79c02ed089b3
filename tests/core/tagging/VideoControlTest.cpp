/*
 * Tests how VideoControl's single start/stop request drives a scripted video application, asks the
 * user through recording prompts, and writes tags and the video start time into the document.
 * SetUp pins Clock to the settable now_, so each expected tag time is exact. The scripted
 * application logs every command and can run a callback in the middle of send, which lets a test
 * re-enter the control, delete the document or destroy the control at that moment. The control
 * reaches the document only through a getter lambda, so replacing or resetting document_ between
 * or during calls changes what it sees.
 */
#include "core/tagging/VideoControl.h"

#include "core/base/Clock.h"
#include "core/base/Texts.h"
#include "core/files/Document.h"

#include "support/ScriptedPrompts.h"
#include "support/TestSettings.h"

#include <QSignalSpy>

#include <functional>

namespace {

// Fixed clock value; expected tag times are offsets from it, such as kNow + 25.
constexpr qint64 kNow = 1'700'000'000;

// The application as a script: found or not, and what happens while it waits
// between the keys.
class ScriptedApplication : public VideoApplication
{
public:
    // When false, send returns no time, which the control treats as the window not being found.
    bool found = true;
    // Reported as-is by isBusy, so a test can act as if another sender were using the application.
    bool busy = false;
    // Every command in call order, including those whose send then fails.
    QList<Command> commands;
    // Runs after the command is recorded and before send returns, while the control is still
    // inside its call.
    std::function<void()> whileSending;

    // With the clock pinned, the returned time equals the fixture's now_.
    std::optional<qint64> send(Command command) override
    {
        commands.append(command);
        if (whileSending)
            whileSending();
        if (!found)
            return std::nullopt;
        return Clock::now();
    }
    bool isBusy() const override { return busy; }
};

// Keeps the icon and the preselected button of every question and message.
class RecordingPrompts : public ScriptedPrompts
{
public:
    struct Asked
    {
        QString text;
        Icon icon;
        // Holds noIsDefault or cancelIsDefault, whichever kind of question was asked; true means
        // the second button was preselected.
        bool secondIsDefault;
    };
    QList<Asked> asked;

    // Records first, then lets the base class supply the scripted answer.
    bool askYesNo(const QString& text, Icon icon, bool noIsDefault) override
    {
        asked.append({text, icon, noIsDefault});
        return ScriptedPrompts::askYesNo(text, icon, noIsDefault);
    }
    bool askOkCancel(const QString& text, Icon icon, bool cancelIsDefault) override
    {
        asked.append({text, icon, cancelIsDefault});
        return ScriptedPrompts::askOkCancel(text, icon, cancelIsDefault);
    }
};

using Command = VideoApplication::Command;

} // namespace

class VideoControlTest : public SettingsTest
{
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        loadLanguage(QStringLiteral("ENG"));
        // The lambda returns the fixture's now_, so a test moves time by assigning now_; TearDown
        // clears the source so later tests get the real clock again.
        Clock::setSource([this] { return now_; });
        application_ = std::make_shared<ScriptedApplication>();
        document_ = std::make_unique<CTALVStatsDoc>();
        // The control fetches the document through this getter on each use, so it can get null
        // once document_ is reset.
        control_ = std::make_unique<VideoControl>(application_, prompts_,
                                                  [this] { return document_.get(); });
    }
    void TearDown() override
    {
        Clock::setSource({});
        SettingsTest::TearDown();
    }

    // Precondition: document_ is non-null.
    const QList<CTagEvent>& tags() const { return document_->game().currentStone().Tags; }

    qint64 now_ = kNow;
    RecordingPrompts prompts_;
    std::shared_ptr<ScriptedApplication> application_;
    std::unique_ptr<CTALVStatsDoc> document_;
    // Members are destroyed in reverse order, so control_ goes before the document, application
    // and prompts it was built with.
    std::unique_ptr<VideoControl> control_;
};

TEST_F(VideoControlTest, FirstStartSetsTheVideoStartAndLaterStartsAreRestarts)
{
    QSignalSpy modified(document_.get(), &CTALVStatsDoc::modifiedChanged);
    EXPECT_EQ(control_->startStop(), VideoControl::Result::Done);
    EXPECT_TRUE(control_->videoRunning());
    EXPECT_EQ(document_->VideoStartTime, kNow);
    ASSERT_EQ(tags().size(), 1);
    EXPECT_EQ(tags()[0], (CTagEvent{kNow, 0, QStringLiteral("Start Video"), QString()}));
    EXPECT_TRUE(document_->IsModified());
    // Starting changes the modified state exactly once.
    EXPECT_EQ(modified.size(), 1);
    EXPECT_TRUE(prompts_.asked.isEmpty());

    // Stopping asks first, No preselected, and adds no tag.
    now_ = kNow + 100;
    // The second call is the stop; its question is answered Yes by default.
    EXPECT_EQ(control_->startStop(), VideoControl::Result::Done);
    EXPECT_FALSE(control_->videoRunning());
    ASSERT_EQ(prompts_.asked.size(), 1);
    EXPECT_EQ(prompts_.asked[0].text, Texts::get(5126));
    EXPECT_FALSE(prompts_.asked[0].text.isEmpty());
    EXPECT_EQ(prompts_.asked[0].icon, Prompts::Icon::Question);
    // True here means No was the preselected button.
    EXPECT_TRUE(prompts_.asked[0].secondIsDefault);
    EXPECT_EQ(tags().size(), 1);

    now_ = kNow + 200;
    control_->startStop();
    EXPECT_TRUE(control_->videoRunning());
    // A restart adds a tag but keeps the start time from the first start.
    EXPECT_EQ(document_->VideoStartTime, kNow);
    ASSERT_EQ(tags().size(), 2);
    EXPECT_EQ(tags()[1], (CTagEvent{kNow + 200, 0, QStringLiteral("Start Video"),
                                    QStringLiteral("Re-Start")}));
    // Stop goes out to the application even though it adds no tag.
    EXPECT_EQ(application_->commands,
              (QList<Command>{Command::Start, Command::Stop, Command::Start}));
    EXPECT_TRUE(prompts_.messages.isEmpty());
}

TEST_F(VideoControlTest, StopDeclinedKeepsTheVideoRunningAndSendsNothing)
{
    control_->startStop();
    // Answers are taken in order; false answers the stop question with No.
    prompts_.answers = {false};
    EXPECT_EQ(control_->startStop(), VideoControl::Result::Declined);
    EXPECT_TRUE(control_->videoRunning());
    // Only the first Start was sent: a declined stop never reaches the application.
    EXPECT_EQ(application_->commands, QList<Command>{Command::Start});
    EXPECT_FALSE(control_->isBusy());
}

TEST_F(VideoControlTest, StartWithoutTheApplicationMarksItFiveSecondsBackWhenConfirmed)
{
    application_->found = false;
    // First answer cancels the not-found question, the second confirms it.
    prompts_.answers = {false, true};

    control_->startStop(); // Cancel
    ASSERT_EQ(prompts_.asked.size(), 1);
    EXPECT_EQ(prompts_.asked[0].text, Texts::get(5125));
    EXPECT_FALSE(prompts_.asked[0].text.isEmpty());
    EXPECT_EQ(prompts_.asked[0].icon, Prompts::Icon::Information);
    EXPECT_TRUE(prompts_.asked[0].secondIsDefault);
    EXPECT_FALSE(control_->videoRunning());
    EXPECT_TRUE(tags().isEmpty());
    EXPECT_EQ(document_->VideoStartTime, 0);
    EXPECT_FALSE(document_->IsModified());

    now_ = kNow + 30;
    control_->startStop(); // OK
    EXPECT_TRUE(control_->videoRunning());
    ASSERT_EQ(tags().size(), 1);
    // Confirmed at kNow + 30 and marked five seconds back: 30 - 5 = 25 after kNow.
    EXPECT_EQ(tags()[0], (CTagEvent{kNow + 25, 0, QStringLiteral("Start Video"), QString()}));
    EXPECT_EQ(document_->VideoStartTime, kNow + 25);
    // Each attempt sends Start before asking, so two Starts appear, one per call.
    EXPECT_EQ(application_->commands, (QList<Command>{Command::Start, Command::Start}));
}

TEST_F(VideoControlTest, StopWithoutTheApplicationWarnsAndEndsTheVideo)
{
    control_->startStop();
    application_->found = false;
    // True confirms the stop question; the failing send afterwards produces only a warning
    // message.
    prompts_.answers = {true};
    EXPECT_EQ(control_->startStop(), VideoControl::Result::Done);
    EXPECT_FALSE(control_->videoRunning());
    EXPECT_EQ(prompts_.messages, QStringList{Texts::get(5127)});
    EXPECT_FALSE(prompts_.messages[0].isEmpty());
    EXPECT_EQ(prompts_.messageIcons, QList<Prompts::Icon>{Prompts::Icon::Warning});
    // The stop adds no tag, whether or not the application was found.
    EXPECT_EQ(tags().size(), 1);
    EXPECT_EQ(application_->commands, (QList<Command>{Command::Start, Command::Stop}));
}

TEST_F(VideoControlTest, WithoutAnActiveGameTheApplicationIsDrivenButNothingIsMarked)
{
    // No game at all; then the game's window closes while the keys go out.
    for (const bool closesMeanwhile : {false, true}) {
        SCOPED_TRACE(closesMeanwhile);
        // False: no document before the call. True: a document that the callback deletes while
        // Start goes out.
        document_ = closesMeanwhile ? std::make_unique<CTALVStatsDoc>() : nullptr;
        application_->commands.clear();
        application_->found = true;
        // Captured by reference, so the callback resets the fixture's document_ itself.
        application_->whileSending = [&] {
            if (closesMeanwhile)
                document_.reset();
        };
        control_->startStop();
        EXPECT_EQ(application_->commands, QList<Command>{Command::Start});
        // With no game left to mark, the video is not taken as running although Start was sent.
        EXPECT_FALSE(control_->videoRunning());

        document_ = closesMeanwhile ? std::make_unique<CTALVStatsDoc>() : nullptr;
        application_->found = false;
        // Confirms the not-found question so the control would try to mark a start.
        prompts_.answers = {true};
        control_->startStop();
        EXPECT_FALSE(control_->videoRunning());
        if (document_) {
            EXPECT_TRUE(tags().isEmpty());
        }
    }
}

TEST_F(VideoControlTest, ARequestWhileACommandIsUnderWayIsIgnored)
{
    // A second click on this panel's button while the keys go out.
    std::optional<VideoControl::Result> second;
    // Fires during the first send, so the nested startStop runs while the control is busy.
    application_->whileSending = [&] {
        EXPECT_TRUE(control_->isBusy());
        second = control_->startStop();
    };
    control_->startStop();
    EXPECT_EQ(second, VideoControl::Result::Ignored);
    // One command only: the nested call sent nothing.
    EXPECT_EQ(application_->commands.size(), 1);
    // The busy state ends when the outer call returns.
    EXPECT_FALSE(control_->isBusy());
    EXPECT_EQ(tags().size(), 1);

    // Another panel is sending to the same application.
    application_->whileSending = nullptr;
    // The control's isBusy also reflects the application's own busy state.
    application_->busy = true;
    EXPECT_TRUE(control_->isBusy());
    EXPECT_EQ(control_->startStop(), VideoControl::Result::Ignored);
    EXPECT_TRUE(control_->videoRunning());
    // Ignored before any question is asked.
    EXPECT_TRUE(prompts_.asked.isEmpty());
    EXPECT_EQ(application_->commands.size(), 1);
}

TEST_F(VideoControlTest, AControlClosedWhileTheKeysGoOutAsksNothingMore)
{
    application_->found = false;
    // Destroys the control from inside its own send, before the not-found question could be asked.
    application_->whileSending = [&] { control_.reset(); };
    // Taken before the call because control_ is emptied during it.
    auto* control = control_.get();
    EXPECT_EQ(control->startStop(), VideoControl::Result::Done);
    EXPECT_TRUE(prompts_.asked.isEmpty());
    EXPECT_TRUE(tags().isEmpty());
}
