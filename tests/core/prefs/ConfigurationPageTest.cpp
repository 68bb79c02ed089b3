/*
 * Tests ConfigurationPage, which chooses whether settings come from a separate configuration file
 * and edits the remark and comment type lists. load fills useFile, filePath and both lists from
 * the settings store. check validates the path and may ask a question or show a message through
 * the prompts. write stores the choice, the path split into folder and file name, and the lists.
 * The fixture clears applicationConfig().path for each test and restores it afterwards, because a
 * set path is what load shows in place of the stored one.
 */
#include "core/prefs/ConfigurationPage.h"

#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"
#include "core/config/ApplicationConfig.h"

#include "support/ScriptedPrompts.h"
#include "support/TestSettings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

namespace {

class ConfigurationPageTest : public SettingsTest
{
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        savedRegistryPath_ = applicationConfig().path;
        applicationConfig().path.clear();
    }
    void TearDown() override
    {
        applicationConfig().path = savedRegistryPath_;
        SettingsTest::TearDown();
    }

    // Defaults to "<missing>", which tells a key written empty apart from a key never written.
    QString remark(int n) const
    {
        return Settings::readText(QStringLiteral("Types"), QStringLiteral("Remark%1").arg(n),
                                  QStringLiteral("<missing>"));
    }

    QString savedRegistryPath_;
    QTemporaryDir files_;
    ScriptedPrompts prompts_;
    ConfigurationPage page_;
};

TEST_F(ConfigurationPageTest, LoadsTheChoiceTheRunningFileAndTheNonEmptyTypesInOrder)
{
    Settings::write(Key::Setup::Config, 0);
    applicationConfig().path = files_.filePath(QStringLiteral("running.config"));
    // Remark0, Remark3 and Remark19 hold text, and Remark20 lies past slots 0..19. So load gives
    // the three texts in key order, skips the gaps and ignores "Beyond".
    Settings::writeText(QStringLiteral("Types"), QStringLiteral("Remark0"), QStringLiteral("Wide"));
    Settings::writeText(QStringLiteral("Types"), QStringLiteral("Remark3"),
                        QStringLiteral("Heavy"));
    Settings::writeText(QStringLiteral("Types"), QStringLiteral("Remark19"),
                        QStringLiteral("Late"));
    Settings::writeText(QStringLiteral("Types"), QStringLiteral("Remark20"),
                        QStringLiteral("Beyond"));
    Settings::writeText(QStringLiteral("Types"), QStringLiteral("Comment1"), QStringLiteral("Ice"));
    page_.load({});
    EXPECT_FALSE(page_.useFile());
    EXPECT_EQ(page_.filePath(), QDir::toNativeSeparators(applicationConfig().path));
    EXPECT_EQ(page_.remarkTypes, (QStringList{"Wide", "Heavy", "Late"}));
    EXPECT_EQ(page_.commentTypes, QStringList{"Ice"});

    // Without a running registry the settings name the file.
    applicationConfig().path.clear();
    // When only the folder is stored, the path shown is the default file name inside that folder.
    Settings::write(Key::Setup::ConfigPath, files_.path());
    page_.load({});
    EXPECT_EQ(page_.filePath(),
              QDir::toNativeSeparators(files_.filePath(QStringLiteral("TALVStats.config"))));
}

TEST_F(ConfigurationPageTest, WritesTheFileSplitAndTheTypesWithAnEmptyTail)
{
    const QString path = files_.filePath(QStringLiteral("club.config"));
    // The file now exists, so check accepts it without asking.
    QFile(path).open(QIODevice::WriteOnly);
    Settings::writeText(QStringLiteral("Types"), QStringLiteral("Remark5"), QStringLiteral("Old"));
    page_.load({});
    page_.setUseFile(true);
    page_.setFilePath(path);
    // The empty middle entry is dropped, so "B" moves up to Remark1. Slots 2..19, including the
    // old Remark5, are written empty and Remark20 is never written. Clearing commentTypes likewise
    // leaves Comment0 written empty.
    page_.remarkTypes = {QStringLiteral("A"), QString(), QStringLiteral("B")};
    page_.commentTypes.clear();
    ASSERT_TRUE(page_.check(prompts_));
    page_.write();
    EXPECT_TRUE(prompts_.questions.isEmpty());
    EXPECT_EQ(Settings::read(Key::Setup::Config), 1);
    // The folder is stored in native form with a trailing separator, and the file name on its own.
    EXPECT_EQ(Settings::read(Key::Setup::ConfigPath),
              QDir::toNativeSeparators(files_.path()) + QDir::separator());
    EXPECT_EQ(Settings::read(Key::Setup::ConfigFilename), QStringLiteral("club.config"));
    EXPECT_EQ(remark(0), QStringLiteral("A"));
    EXPECT_EQ(remark(1), QStringLiteral("B"));
    for (int n : {2, 5, 19})
        EXPECT_EQ(remark(n), QString()) << n;
    EXPECT_EQ(remark(20), QStringLiteral("<missing>"));
    EXPECT_EQ(Settings::readText(QStringLiteral("Types"), QStringLiteral("Comment0"),
                                 QStringLiteral("<missing>")),
              QString());

    // Not using the file keeps the stored path; more than twenty items keep the first twenty.
    page_.setUseFile(false);
    page_.setFilePath(files_.filePath(QStringLiteral("other.config")));
    page_.remarkTypes.clear();
    for (int i = 0; i < 25; ++i)
        page_.remarkTypes << QStringLiteral("R%1").arg(i);
    page_.write();
    // Config drops to 0, but the file name is still club.config: the path is written only while
    // the file is used.
    EXPECT_EQ(Settings::read(Key::Setup::Config), 0);
    EXPECT_EQ(Settings::read(Key::Setup::ConfigFilename), QStringLiteral("club.config"));
    // Of the 25 items, R0..R19 are stored and R20..R24 are dropped.
    EXPECT_EQ(remark(19), QStringLiteral("R19"));
    EXPECT_EQ(remark(20), QStringLiteral("<missing>"));
}

TEST_F(ConfigurationPageTest, AMissingFileNeedsAYesAndABadPathIsRefused)
{
    page_.load({});
    page_.setUseFile(true);
    const QString missing = files_.filePath(QStringLiteral("new.config"));
    page_.setFilePath(missing);
    // Answering no refuses the missing file. The question names the path in native form.
    prompts_.answers = {false};
    EXPECT_FALSE(page_.check(prompts_));
    ASSERT_EQ(prompts_.questions.size(), 1);
    EXPECT_TRUE(prompts_.questions[0].contains(QDir::toNativeSeparators(missing)));
    prompts_.answers = {true};
    EXPECT_TRUE(page_.check(prompts_));
    // Once a missing path has been accepted, checking it again does not ask a second time.
    EXPECT_TRUE(page_.check(prompts_)); // the same path is not asked again
    EXPECT_EQ(prompts_.questions.size(), 2);

    // An empty path, a path of spaces only and a folder path are each refused with exactly one
    // message.
    for (const QString& bad : {QString(), QStringLiteral("   "), files_.path()}) {
        page_.setFilePath(bad);
        prompts_.messages.clear();
        EXPECT_FALSE(page_.check(prompts_)) << bad.toStdString();
        EXPECT_EQ(prompts_.messages.size(), 1) << bad.toStdString();
    }

    // Without the file, the path is not looked at.
    page_.setUseFile(false);
    EXPECT_TRUE(page_.check(prompts_));
}

TEST_F(ConfigurationPageTest, SettingsLocationIsTheStoreFile)
{
    Settings::write(Key::Setup::Config, 1);
    // sync makes QSettings write its file, so the location exists on disk.
    QSettings().sync();
    EXPECT_TRUE(QFileInfo::exists(ConfigurationPage::settingsLocation()));
    EXPECT_EQ(ConfigurationPage::settingsLocation(),
              QDir::toNativeSeparators(QSettings().fileName()));
}

} // namespace
