// Saves that cannot be completed: a disk that fills up while the game file or
// its tag list is written, and a game too large to be read again.
#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"
#include "core/files/Document.h"
#include "core/files/GameFile.h"

#include "support/FileSizeLimit.h"
#include "support/ScriptedPrompts.h"
#include "support/TestSettings.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace {

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

class SaveFailureTest : public SettingsTest
{
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        loadLanguage(QStringLiteral("ENG"));
        Settings::write(Key::Setup::Path, folder_.path());
    }

    QTemporaryDir folder_;
    ScriptedPrompts prompts_;
};

// The game file, then its tag list, meets a full disk: the save fails with a
// message, the document stays modified, and both previous files stay whole.
TEST_F(SaveFailureTest, AFullDiskKeepsThePreviousGameFileAndTagList)
{
    CTALVStatsDoc document;
    document.OnNewDocument();
    CGame& game = document.game();
    game.SetGameState(6);
    game.currentStone().Points = 4;
    game.NextStone();
    const QString path = folder_.filePath(QStringLiteral("game.cus"));
    ASSERT_TRUE(document.SaveAs(path, prompts_));
    const QString tagPath = document.TagFilePath;
    const QByteArray previousGame = contentsOf(path);
    const QByteArray previousTags = contentsOf(tagPath);

    // Tags without names: a short record in the game file, a long row in the
    // tag list, so that a limit can lie between the two new files.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (int i = 0; i < 300; ++i)
        game.AddTag(now + 3600 + i, 1, {}, {});
    game.currentStone().Points = 3;
    game.NextStone();
    document.SetModifiedFlag(true);
    ASSERT_TRUE(document.SaveAs(folder_.filePath(QStringLiteral("probe.cus")), prompts_));
    const qint64 gameSize = QFileInfo(document.path()).size();
    const qint64 tagSize = QFileInfo(document.TagFilePath).size();
    ASSERT_GT(tagSize, gameSize + 100);
    ASSERT_TRUE(prompts_.messages.isEmpty());

    struct Case
    {
        qint64 limit;
        const char* failing;
    };
    for (const Case& c : {Case{gameSize / 2, "game file"}, Case{tagSize - 50, "tag list"}}) {
        prompts_.messages.clear();
        document.SetModifiedFlag(true);
        bool saved = true;
        {
            const FileSizeLimit full(rlim_t(c.limit));
            saved = document.SaveAs(path, prompts_);
        }
        EXPECT_FALSE(saved) << c.failing;
        EXPECT_TRUE(document.IsModified()) << c.failing;
        ASSERT_EQ(prompts_.messages.size(), 1) << c.failing;
        EXPECT_TRUE(prompts_.messages[0].startsWith(QStringLiteral("Failed to save document.")));
        EXPECT_EQ(prompts_.messages[0].contains(tagPath), QLatin1String(c.failing) == "tag list");
        EXPECT_EQ(prompts_.messageIcons.value(0), Prompts::Icon::Error);
        EXPECT_EQ(contentsOf(tagPath), previousTags) << c.failing;
        if (QLatin1String(c.failing) == "game file") {
            EXPECT_EQ(contentsOf(path), previousGame);
        }
    }
    // With room again the same save succeeds.
    EXPECT_TRUE(document.SaveAs(path, prompts_));
    EXPECT_EQ(QFileInfo(tagPath).size(), tagSize);
}

// A file is only written when the reader takes it back: a game whose texts
// would make the file larger than the read cap is refused with the reason.
TEST_F(SaveFailureTest, AGameBeyondTheReadCapIsNotSaved)
{
    CTALVStatsDoc document;
    document.OnNewDocument();
    const QString path = folder_.filePath(QStringLiteral("big.cus"));
    ASSERT_TRUE(document.SaveAs(path, prompts_));
    const QByteArray previous = contentsOf(path);

    // UTF-16 in the file: half the cap in characters is just beyond it in bytes.
    document.game().currentStone().Comment =
        QString(qsizetype(MaxGameFileBytes / 2), QLatin1Char('c'));
    document.SetModifiedFlag(true);
    EXPECT_FALSE(document.SaveAs(path, prompts_));
    ASSERT_EQ(prompts_.messages.size(), 1);
    EXPECT_TRUE(prompts_.messages[0].startsWith(QStringLiteral("Failed to save document.")));
    EXPECT_TRUE(prompts_.messages[0].contains(QStringLiteral("more than the 256 MiB")))
        << prompts_.messages[0].toStdString();
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(contentsOf(path), previous);
}
