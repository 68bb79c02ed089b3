/*
 * Tests the preferences pages (general, save, time) through a PreferencesSession, which is built
 * over the pages and a target holding the document and, when one exists, the entry form. show(i)
 * loads a page, and a second show keeps what the user changed. commit(prompts) checks the shown
 * pages, writes them to the settings store and applies them to the document and form. The fixture
 * gives each test English texts, a temporary folder and a fresh document. The form is built only
 * on demand, so target() carries a null form until form() has been called.
 */
#include "core/prefs/GeneralPage.h"
#include "core/prefs/SavePage.h"
#include "core/prefs/TimePage.h"

#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"
#include "core/entry/ShotEntry.h"
#include "core/files/Document.h"

#include "support/ScriptedEntryDialogs.h"
#include "support/ScriptedPrompts.h"
#include "support/TestSettings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

// Every test starts from the store that SettingsTest prepares, with a new document and no form.
class PreferencesPagesTest : public SettingsTest
{
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        loadLanguage(QStringLiteral("ENG"));
        // The folder cases build their paths inside this directory, so a failed creation would
        // make their results meaningless.
        ASSERT_TRUE(files_.isValid());
        doc_ = std::make_unique<CTALVStatsDoc>();
    }
    void TearDown() override
    {
        // The form is constructed over *doc_, so it is destroyed first.
        form_.reset();
        doc_.reset();
        SettingsTest::TearDown();
    }
    // Builds the form on first use. A test that wants the session to reach the form must call this
    // before target().
    ShotEntryController& form()
    {
        if (!form_)
            form_ = std::make_unique<ShotEntryController>(*doc_, prompts_, dialogs_);
        return *form_;
    }
    // form_.get() is null until form() has run, and a page applied with that target has no form to
    // update.
    PreferencesTarget target() { return {doc_.get(), form_.get()}; }
    QString folder(const QString& name) const
    {
        // Gives the native path with a trailing separator, which is the form in which SavePage
        // stores a folder.
        return QDir::toNativeSeparators(files_.filePath(name)) + QDir::separator();
    }

    QTemporaryDir files_;
    ScriptedPrompts prompts_;
    ScriptedEntryDialogs dialogs_;
    std::unique_ptr<CTALVStatsDoc> doc_;
    std::unique_ptr<ShotEntryController> form_;
};

TEST_F(PreferencesPagesTest, OnlyShownPagesWriteAndApply)
{
    // A value for a page that is never shown, used to prove that the session leaves it alone.
    Settings::write(Key::Preferences::AutoSaveIntervall, 16);
    GeneralPage general;
    SavePage save;
    PreferencesSession session({&general, &save}, target());
    QSignalSpy refreshed(doc_.get(), &CTALVStatsDoc::viewsToRefresh);

    session.show(0);
    general.setChecked(GeneralPage::DisplayStats, false);
    // Changing a box does nothing to the store or the document until commit.
    EXPECT_FALSE(session.applied());
    ASSERT_TRUE(session.commit(prompts_));
    EXPECT_TRUE(session.applied());

    EXPECT_EQ(Settings::read(Key::Preferences::DisplayStats), 0);
    // The general page writes all of its keys, unchanged ones included, not only the box that was
    // edited.
    EXPECT_EQ(Settings::read(Key::Options::StartWizard), 1); // written as shown
    // The Save page was never shown: its keys stay as they were, absent ones absent.
    EXPECT_EQ(Settings::read(Key::Preferences::AutoSaveIntervall), 16);
    EXPECT_FALSE(Settings::contains(QStringLiteral("Setup"), QStringLiteral("Path")));
    EXPECT_FALSE(Settings::contains(QStringLiteral("Setup"), QStringLiteral("BackupPath")));
    // The store holds 16, but the document keeps 1 because the Save page was never loaded or
    // applied.
    EXPECT_EQ(doc_->AutoSaveIntervall, 1); // the document's value, not the store's
    EXPECT_GE(refreshed.count(), 1);

    // A page loads once: a second show keeps what the user changed.
    general.setChecked(GeneralPage::ShowWarning, false);
    // The page is already loaded, so this show does not reload the box from the store.
    session.show(0);
    EXPECT_FALSE(general.isChecked(GeneralPage::ShowWarning));
}

TEST_F(PreferencesPagesTest, BoxesShowTheStoredSwitchesAndVariantsExcludeEachOther)
{
    // A stored 2 is not 1, so the box is unticked, and writing it back gives 0.
    Settings::write(Key::Options::StartWizard, 2);
    Settings::write(Key::Options::Wheelchair, 1);
    // Any non-zero value counts as on for this switch.
    Settings::write(Key::Options::AllowBonusPoints, 3);
    GeneralPage page;
    page.load(target());
    EXPECT_FALSE(page.isChecked(GeneralPage::StartWizard));     // only 1 shows ticked
    EXPECT_TRUE(page.isChecked(GeneralPage::AllowBonusPoints)); // on for its reader
    EXPECT_TRUE(page.isChecked(GeneralPage::Wheelchair));
    // A fresh document's game is not started, so the variant boxes can change.
    ASSERT_TRUE(page.variantEnabled());

    // Mixed doubles and wheelchair exclude each other: ticking one unticks the other.
    page.setChecked(GeneralPage::MixedDoubles, true);
    EXPECT_FALSE(page.isChecked(GeneralPage::Wheelchair));
    page.setChecked(GeneralPage::Wheelchair, true);
    EXPECT_FALSE(page.isChecked(GeneralPage::MixedDoubles));
    page.write();
    EXPECT_EQ(Settings::read(Key::Options::StartWizard), 0);
    EXPECT_EQ(Settings::read(Key::Options::Wheelchair), 1);
    EXPECT_EQ(Settings::read(Key::Options::MixedDoubles), 0);
}

TEST_F(PreferencesPagesTest, StartedGameKeepsItsVariant)
{
    // Each of these states is above 4, so the variant boxes are locked and apply leaves the game's
    // variant alone.
    for (const int state : {5, 6, 8}) {
        SCOPED_TRACE(state);
        doc_->game().GameState = state;
        GeneralPage page;
        page.load(target());
        EXPECT_EQ(page.variantEnabled(), state <= 4);
        // The tick is ignored while the variant is locked.
        page.setChecked(GeneralPage::MixedDoubles, true);
        EXPECT_FALSE(page.isChecked(GeneralPage::MixedDoubles));

        // Changed in the store behind the page's back: the game stays as it is.
        Settings::write(Key::Options::MixedDoubles, 1);
        page.apply(target());
        EXPECT_EQ(doc_->game().MixedDoubles, 0);
        EXPECT_EQ(doc_->game().GameState, state);
        // Resets the store so that the next state starts from a standard variant.
        Settings::write(Key::Options::MixedDoubles, 0);
    }
}

// State 2 is at or below 4, so committing the mixed-doubles switch rebuilds the game in that
// variant.
TEST_F(PreferencesPagesTest, GameNotSetUpTakesTheNewVariantAndTheFormItsSwitches)
{
    doc_->game().GameState = 2;
    // Creates the form before target() is taken, so the session applies to the form as well.
    form();
    GeneralPage page;
    PreferencesSession session({&page}, target());
    session.show(0);
    page.setChecked(GeneralPage::MixedDoubles, true);
    page.setChecked(GeneralPage::AllowBonusPoints, true);
    page.setChecked(GeneralPage::SwitchLastStone, true);
    page.setChecked(GeneralPage::ShowGuidelines, false);
    ASSERT_TRUE(session.commit(prompts_));

    const CGame& game = doc_->game();
    EXPECT_EQ(game.MixedDoubles, 1);
    EXPECT_EQ(game.GameState, 2);
    EXPECT_EQ(game.CurrentPlayer, 1); // a mixed-doubles game starts at its positioned stones
    EXPECT_EQ(game.Teams[0].Players[0].Text, QStringLiteral("-"));
    EXPECT_TRUE(doc_->IsModified());
    EXPECT_EQ(doc_->ShowGuidelines, 0);
    EXPECT_TRUE(form().switchLastStone());
    form().SelectPoints(5);
    // With bonus points allowed, a 5 is kept as it is.
    EXPECT_EQ(form().state().points, 5); // a bonus point is no longer turned into a 4

    // Back to a regular wheelchair game: the form drops the shots it lacks.
    page.setChecked(GeneralPage::Wheelchair, true);
    ASSERT_TRUE(session.commit(prompts_));
    EXPECT_EQ(doc_->game().MixedDoubles, 0);
    EXPECT_NE(doc_->game().Teams[0].Players[0].Text, QStringLiteral("-"));
    EXPECT_FALSE(form().state().taskEnabled[5]);
}

TEST_F(PreferencesPagesTest, AutoSaveChoiceIsWrittenAndReachesTheDocument)
{
    struct Case
    {
        int stored;
        SavePage::AutoSave shown;
    };
    for (const Case c : {Case{1, SavePage::AutoSave::Interval1},
                         {4, SavePage::AutoSave::Interval4},
                         {16, SavePage::AutoSave::Interval16},
                         {0, SavePage::AutoSave::Off},
                         {-3, SavePage::AutoSave::Off},
                         {2, SavePage::AutoSave::Interval1}}) {
        SCOPED_TRACE(c.stored);
        // choiceOf maps a stored value to the nearest choice shown: 2 becomes Interval1, and zero
        // or a negative value becomes Off.
        EXPECT_EQ(SavePage::choiceOf(c.stored), c.shown);
    }

    Settings::write(Key::Preferences::AutoSaveIntervall, 1);
    SavePage page;
    PreferencesSession session({&page}, target());
    session.show(0);
    page.setAutoSave(SavePage::AutoSave::Interval16);
    ASSERT_TRUE(session.commit(prompts_));
    EXPECT_EQ(Settings::read(Key::Preferences::AutoSaveIntervall), 16);
    EXPECT_EQ(doc_->AutoSaveIntervall, 16);
    page.setAutoSave(SavePage::AutoSave::Off);
    ASSERT_TRUE(session.commit(prompts_));
    EXPECT_EQ(Settings::read(Key::Preferences::AutoSaveIntervall), 0);
    EXPECT_EQ(doc_->AutoSaveIntervall, 0);
    // A valid change raises no message at all.
    EXPECT_TRUE(prompts_.messages.isEmpty());
}

TEST_F(PreferencesPagesTest, FoldersShowDefaultsAndAreStoredWithASeparator)
{
    SavePage page;
    page.load(target());
    EXPECT_EQ(page.gamesFolder(), SavePage::defaultGamesFolder());
    EXPECT_EQ(page.backupFolder(),
              SavePage::defaultGamesFolder() + QStringLiteral("Backup") + QDir::separator());

    const QString games = QDir::toNativeSeparators(files_.filePath(QStringLiteral("games")));
    ASSERT_TRUE(QDir().mkpath(games));
    PreferencesSession session({&page}, target());
    session.show(0);
    page.setGamesFolder(games);
    // An empty backup folder falls back to games + "Backup" + separator.
    page.setBackupFolder(QString()); // empty: the default beside the new games folder
    // The single scripted answer is consumed by the question asking whether to create the missing
    // backup folder.
    prompts_.answers = {true};       // create the backup folder
    ASSERT_TRUE(session.commit(prompts_));
    EXPECT_EQ(Settings::read(Key::Setup::Path), folder(QStringLiteral("games")));
    EXPECT_EQ(Settings::read(Key::Setup::BackupPath),
              folder(QStringLiteral("games")) + QStringLiteral("Backup") + QDir::separator());
    EXPECT_TRUE(QFileInfo(files_.filePath(QStringLiteral("games/Backup"))).isDir());
    // The games folder already exists, so only the backup folder prompts a question.
    EXPECT_EQ(prompts_.questions.size(), 1);
}

TEST_F(PreferencesPagesTest, FolderThatCannotBeUsedIsRefusedAndTheOldValueKept)
{
    const QString old = folder(QStringLiteral("old"));
    Settings::write(Key::Setup::Path, old);
    Settings::write(Key::Preferences::AutoSaveIntervall, 4);
    QFile plain(files_.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();

    struct Case
    {
        const char* name;
        QString folder;
        bool answer; // to "create it?"
        int questions, messages;
    };
    // Each case gives the expected numbers of questions and messages: an unusable path is
    // reported, while a declined creation is simply refused.
    const Case cases[] = {
        {"a file, not a folder", files_.filePath(QStringLiteral("plain")), true, 0, 1},
        {"cannot be created", files_.filePath(QStringLiteral("plain/sub")), true, 1, 1},
        {"creation declined", files_.filePath(QStringLiteral("new")), false, 1, 0},
        {"no files can be written", QStringLiteral("/proc/self"), true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh prompts for each case, so the counts belong to that case alone.
        ScriptedPrompts prompts;
        prompts.answers = {c.answer};
        SavePage page;
        PreferencesSession session({&page}, target());
        session.show(0);
        page.setGamesFolder(c.folder);
        // Off would write 0 if committed, which shows that a refused folder also blocks the rest
        // of the page.
        page.setAutoSave(SavePage::AutoSave::Off);
        EXPECT_FALSE(session.commit(prompts));
        EXPECT_EQ(prompts.questions.size(), c.questions);
        EXPECT_EQ(prompts.messages.size(), c.messages);
        // Nothing of the page is written or applied.
        EXPECT_EQ(Settings::read(Key::Setup::Path), old);
        EXPECT_EQ(Settings::read(Key::Preferences::AutoSaveIntervall), 4);
        EXPECT_EQ(doc_->AutoSaveIntervall, 1);
    }
    // A declined creation leaves no folder behind.
    EXPECT_FALSE(QFileInfo::exists(files_.filePath(QStringLiteral("new"))));
}

TEST_F(PreferencesPagesTest, AStoreThatCannotBeWrittenIsReported)
{
    // A folder where the settings file should be: nothing can be saved there.
    const QString store = QSettings().fileName();
    // Removing the file lets mkpath put a directory at the settings file's path, so the store
    // cannot be saved.
    QFile::remove(store);
    ASSERT_TRUE(QDir().mkpath(store));
    GeneralPage page;
    PreferencesSession session({&page}, target());
    session.show(0);
    page.setChecked(GeneralPage::ShowGuidelines, false);
    EXPECT_FALSE(session.commit(prompts_));
    ASSERT_EQ(prompts_.messages.size(), 1);
    // The message names the settings file that could not be written.
    EXPECT_TRUE(prompts_.messages[0].contains(store));
    EXPECT_EQ(doc_->ShowGuidelines, 0); // applied to the open game all the same
    // Removes the directory so the settings file's path is free again for later tests.
    QDir(store).removeRecursively();
}

TEST_F(PreferencesPagesTest, ThinkingTimeGoesToTheVariantItWasShownForWhenTheVariantChangesToo)
{
    // 438 seconds shows as 7:18 and 345 as 5:45; each variant has its own key.
    Settings::write(Key::Options::SecondsPerEnd, 438);
    Settings::write(Key::Options::SecondsPerEndMD, 345);
    GeneralPage general;
    TimePage time;
    PreferencesSession session({&general, &time}, target());
    // The time page is loaded while the variant is still standard, so it is bound to
    // SecondsPerEnd.
    session.show(1); // the standard game's 7:18
    session.show(0);
    general.setChecked(GeneralPage::MixedDoubles, true);
    time.values.minutes = 8;
    time.values.seconds = 0;
    ASSERT_TRUE(session.commit(prompts_));

    EXPECT_EQ(Settings::read(Key::Options::MixedDoubles), 1);
    // 8:00 gives 8 * 60 + 0 = 480 and goes to the standard key even though mixed doubles is
    // committed in the same session.
    EXPECT_EQ(Settings::read(Key::Options::SecondsPerEnd), 480);
    EXPECT_EQ(Settings::read(Key::Options::SecondsPerEndMD), 345);
}
