// The video-analysis application driver against real X windows: a stand-in
// program under the X server that scripts/test starts (TALV_TEST_DISPLAY).
#include "core/tagging/X11VideoApplication.h"

#include "core/base/Clock.h"
#include "core/base/Texts.h"
#include "core/files/Document.h"
#include "core/tagging/VideoControl.h"
#include "core/tagging/XdoSession.h"

#include "core/tagging/StandIn.h"
#include "support/ScriptedPrompts.h"
#include "support/TestSettings.h"

#include <QElapsedTimer>
#include <QTimer>

#include <memory>

using standin::ctrlKeyLines;
using standin::StandIn;

// Each test skips when TALV_TEST_DISPLAY is unset and fails when it is set but no X server answers
// there.
class X11VideoApplicationTest : public SettingsTest
{
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        display_ = qgetenv("TALV_TEST_DISPLAY");
        if (display_.isEmpty())
            GTEST_SKIP() << "needs an X server for its stand-in windows: TALV_TEST_DISPLAY "
                            "is not set (scripts/test starts Xvfb and sets it)";
        ASSERT_TRUE(XdoSession::open(display_.toStdString()))
            << "no X server answers on TALV_TEST_DISPLAY=" << display_.constData();
        loadLanguage(QStringLiteral("ENG"));
        // The temporary folder is handed to every StandIn the fixture starts.
        ASSERT_TRUE(folder_.isValid());
    }

    // Mode is "class", "title" or "plain", as the StandIn program takes it.
    std::unique_ptr<StandIn> start(const char* mode)
    {
        return std::make_unique<StandIn>(QString::fromLatin1(mode), folder_.path(), display_);
    }

    QByteArray display_;
    QTemporaryDir folder_;
    ScriptedPrompts prompts_;
};

TEST_F(X11VideoApplicationTest, StartAndStopReachTheWindowFoundByClassOrByTitle)
{
    // Runs the whole start/stop cycle once for each way of finding the window.
    for (const char* mode : {"class", "title"}) {
        SCOPED_TRACE(mode);
        const auto video = start(mode);
        const auto own = start("plain");
        // waitReady yields the window id, 0 when the window never became ready; describe adds
        // diagnostics.
        ASSERT_NE(video->waitReady(), 0u) << video->describe();
        const quint64 ownWindow = own->waitReady();
        ASSERT_NE(ownWindow, 0u) << own->describe();

        auto application = std::make_shared<X11VideoApplication>(display_);
        // Tells the application which window is the program's own; it must get no key and be in
        // front again afterwards.
        application->setOwnWindow(ownWindow);
        CTALVStatsDoc document;
        VideoControl control(application, prompts_, [&] { return &document; });

        // The windows keep running while the keys go out, and a second
        // request meanwhile is refused at once.
        int ticks = 0;
        bool refused = false;
        QTimer ticker;
        // The timer fires only while the event loop is serviced, so counting ticks during
        // startStop shows the loop keeps running while the keys go out. On the fifth tick it
        // checks that both report busy, that a nested request is Ignored and that a direct send
        // returns no time.
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            ++ticks;
            if (ticks == 5) {
                refused = application->isBusy() && control.isBusy() &&
                          control.startStop() == VideoControl::Result::Ignored &&
                          !application->send(VideoApplication::Command::Stop);
            }
        });
        // At 10 ms per tick, the later check for at least 20 ticks means startStop kept the loop
        // running for at least about 200 ms.
        ticker.start(10);

        const qint64 before = Clock::now();
        // before and after bracket the call, so the tag time must fall between them.
        EXPECT_EQ(control.startStop(), VideoControl::Result::Done);
        const qint64 after = Clock::now();
        EXPECT_TRUE(control.videoRunning());
        ASSERT_EQ(document.game().currentStone().Tags.size(), 1);
        const CTagEvent tag = document.game().currentStone().Tags[0];
        EXPECT_EQ(tag.TagName, QStringLiteral("Start Video"));
        EXPECT_GE(tag.TagTime, before);
        EXPECT_LE(tag.TagTime, after);
        EXPECT_EQ(document.VideoStartTime, tag.TagTime);
        EXPECT_GE(ticks, 20);
        EXPECT_TRUE(refused);
        ticker.stop();
        // The program's own window is back in front once the keys have gone out.
        EXPECT_TRUE(XdoSession::open(display_.toStdString())->isInFront(ownWindow));

        // Confirms the stop question.
        prompts_.answers = {true};
        control.startStop();
        EXPECT_FALSE(control.videoRunning());
        EXPECT_TRUE(prompts_.messages.isEmpty());

        // The video window got the start keys (q with Ctrl), then the stop keys (w with Ctrl).
        EXPECT_EQ(video->keys(8),
                  ctrlKeyLines(QStringLiteral("q")) + ctrlKeyLines(QStringLiteral("w")));
        EXPECT_TRUE(own->keys(0).isEmpty());
    }
}

// With a class match and a title match both open, the class match gets the keys.
TEST_F(X11VideoApplicationTest, TheWindowClassComesBeforeTheTitle)
{
    const auto byTitle = start("title");
    const auto byClass = start("class");
    ASSERT_NE(byTitle->waitReady(), 0u) << byTitle->describe();
    ASSERT_NE(byClass->waitReady(), 0u) << byClass->describe();
    X11VideoApplication application(display_);
    ASSERT_TRUE(application.send(VideoApplication::Command::Start));
    EXPECT_EQ(byClass->keys(4), ctrlKeyLines(QStringLiteral("q")));
    EXPECT_TRUE(byTitle->keys(0).isEmpty());
}

TEST_F(X11VideoApplicationTest, WithoutTheApplicationNoKeyIsSentAndTheUserIsAsked)
{
    // A window of another program, with the focus: it must get no key.
    const auto other = start("plain");
    const quint64 otherWindow = other->waitReady();
    ASSERT_NE(otherWindow, 0u) << other->describe();
    // The other window holds the focus, so any misdirected key would land on it.
    XdoSession::open(display_.toStdString())->bringToFront(otherWindow);

    auto application = std::make_shared<X11VideoApplication>(display_);
    CTALVStatsDoc document;
    VideoControl control(application, prompts_, [&] { return &document; });
    prompts_.answers = {false};
    QElapsedTimer took;
    took.start();
    control.startStop();
    // Under 500 ms: when the window is not found, the control asks at once instead of waiting.
    EXPECT_LT(took.elapsed(), 500);
    EXPECT_EQ(prompts_.questions, QStringList{Texts::get(5125)});
    EXPECT_FALSE(control.videoRunning());
    EXPECT_TRUE(document.game().currentStone().Tags.isEmpty());
    EXPECT_TRUE(other->keys(0).isEmpty());
}

// No X server to reach: the window is simply not found, at once.
TEST(X11VideoApplicationNoDisplayTest, FindsNothingWithoutAnXServer)
{
    // An empty display name and a display number with no server behind it.
    for (const char* display : {"", ":4242"}) {
        SCOPED_TRACE(display);
        X11VideoApplication application{QByteArray(display)};
        QElapsedTimer took;
        took.start();
        EXPECT_FALSE(application.send(VideoApplication::Command::Start));
        EXPECT_FALSE(application.isBusy());
        // Both cases fail within 2 seconds instead of waiting on a connection.
        EXPECT_LT(took.elapsed(), 2000);
    }
    // The tests run offscreen: whatever $DISPLAY says, no X display is used.
    EXPECT_TRUE(X11VideoApplication::forThisPlatform()->displayName().isEmpty());
}
