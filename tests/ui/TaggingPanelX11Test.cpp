// The tagging panel's start/stop video button clicked as the statistician does,
// with the real driver reaching the stand-in video application under the X
// server that scripts/test starts (TALV_TEST_DISPLAY). The panel itself stays
// on the offscreen platform: the driver opens its own connection to the server.
#include "ui/tagging/Tagging.h"

#include "core/base/Clock.h"
#include "core/base/Texts.h"
#include "core/files/Document.h"
#include "core/tagging/TaggingPanel.h"
#include "core/tagging/X11VideoApplication.h"
#include "core/tagging/XdoSession.h"

#include "core/tagging/StandIn.h"
#include "support/ScriptedPrompts.h"
#include "support/TestSettings.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

using standin::ctrlKeyLines;
using standin::StandIn;

class TaggingPanelX11Test : public SettingsTest
{
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        display_ = qgetenv("TALV_TEST_DISPLAY");
        if (display_.isEmpty())
            GTEST_SKIP() << "needs an X server for the stand-in video application: "
                            "TALV_TEST_DISPLAY is not set (scripts/test starts Xvfb and sets it)";
        ASSERT_TRUE(XdoSession::open(display_.toStdString()))
            << "no X server answers on TALV_TEST_DISPLAY=" << display_.constData();
        loadLanguage(QStringLiteral("ENG"));
        ASSERT_TRUE(folder_.isValid());
        CTagging::setVideoApplication(std::make_shared<X11VideoApplication>(display_));
    }
    void TearDown() override
    {
        CTagging::setVideoApplication(nullptr);
        SettingsTest::TearDown();
    }

    QByteArray display_;
    QTemporaryDir folder_;
};

TEST_F(TaggingPanelX11Test, TheVideoButtonStartsAndStopsTheApplicationFoundByClassOrByTitle)
{
    for (const char* mode : {"class", "title"}) {
        SCOPED_TRACE(mode);
        StandIn video(QString::fromLatin1(mode), folder_.path(), display_);
        ASSERT_NE(video.waitReady(), 0u) << video.describe();

        CTALVStatsDoc document;
        ScriptedPrompts prompts;
        CTagging panel(prompts, [&] { return &document; });
        panel.resize(CTagging::WideFrom, panel.sizeHint().height());
        panel.show();
        QToolButton* button = panel.videoButton();
        EXPECT_EQ(button->toolTip(), Texts::get(TaggingPanel::StartVideoTipId));

        // A second click while the keys go out is ignored: no second command,
        // no question, no second tag.
        QTimer::singleShot(150, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
        const qint64 before = Clock::now();
        QTest::mouseClick(button, Qt::LeftButton);
        const qint64 after = Clock::now();

        EXPECT_EQ(video.keys(4), ctrlKeyLines(QStringLiteral("q")));
        const QList<CTagEvent> tags = document.game().currentStone().Tags;
        ASSERT_EQ(tags.size(), 1);
        EXPECT_EQ(tags[0].TagName, QStringLiteral("Start Video"));
        EXPECT_EQ(tags[0].TagOutcome, QString());
        EXPECT_GE(tags[0].TagTime, before);
        EXPECT_LE(tags[0].TagTime, after);
        EXPECT_EQ(document.VideoStartTime, tags[0].TagTime);
        EXPECT_TRUE(document.IsModified());
        EXPECT_TRUE(prompts.questions.isEmpty());
        EXPECT_EQ(button->toolTip(), Texts::get(TaggingPanel::StopVideoTipId));
        EXPECT_EQ(button->accessibleName(), button->toolTip());

        // Stopping asks first; Yes sends Ctrl+w and adds no tag.
        prompts.answers = {true};
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(prompts.questions, QStringList{Texts::get(5126)});
        EXPECT_TRUE(prompts.messages.isEmpty());
        EXPECT_EQ(video.keys(8),
                  ctrlKeyLines(QStringLiteral("q")) + ctrlKeyLines(QStringLiteral("w")));
        EXPECT_EQ(document.game().currentStone().Tags, tags);
        EXPECT_EQ(button->toolTip(), Texts::get(TaggingPanel::StartVideoTipId));
    }
}
