/*
 * Tests CPreferencesDialog on its own. The fixture builds it over a bare document and two tabs;
 * the tests then click its widgets and buttons and read back the settings and the document. OK and
 * Apply carry the tabs' values into settings and the document. A tab that was never shown writes
 * nothing, Cancel writes nothing, and a folder that cannot be made keeps the dialog open.
 */
#include "ui/prefs/GeneralPageWidget.h"
#include "ui/prefs/PreferencesDialog.h"
#include "ui/prefs/SavePageWidget.h"

#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"
#include "core/base/Texts.h"
#include "core/files/Document.h"

#include "support/ScriptedPrompts.h"
#include "support/TestSettings.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>

#include <memory>

class PreferencesDialogTest : public SettingsTest
{
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        // English texts are loaded because the tests compare tab titles and captions with English
        // strings.
        loadLanguage(QStringLiteral("ENG"));
        ASSERT_TRUE(files_.isValid());
        doc_ = std::make_unique<CTALVStatsDoc>();
    }
    void TearDown() override
    {
        // The dialog goes first because it was built on a pointer to doc_.
        dialog_.reset();
        doc_.reset();
        SettingsTest::TearDown();
    }
    // The dialog over the two tabs, given out of their order.
    CPreferencesDialog& open()
    {
        std::vector<PreferencesTab> tabs;
        tabs.push_back(SavePageWidget::makeTab());
        tabs.push_back(GeneralPageWidget::makeTab());
        dialog_ = std::make_unique<CPreferencesDialog>(PreferencesTarget{doc_.get(), nullptr},
                                                       std::move(tabs), &prompts_);
        return *dialog_;
    }
    GeneralPageWidget& general() const
    {
        // Widget 0 is General even though its tab was passed second, so the dialog orders its tabs
        // itself; open() must have been called first, since dialog_ is dereferenced here.
        return *qobject_cast<GeneralPageWidget*>(dialog_->tabWidget()->widget(0));
    }
    SavePageWidget& save() const
    {
        return *qobject_cast<SavePageWidget*>(dialog_->tabWidget()->widget(1));
    }

    QTemporaryDir files_;
    ScriptedPrompts prompts_;
    std::unique_ptr<CTALVStatsDoc> doc_;
    std::unique_ptr<CPreferencesDialog> dialog_;
};

TEST_F(PreferencesDialogTest, OkWritesOnlyTheTabsShown)
{
    // An interval of 4 is stored before opening; finding it unchanged after OK shows the Save tab,
    // never shown, wrote nothing.
    Settings::write(Key::Preferences::AutoSaveIntervall, 4);
    CPreferencesDialog& dialog = open();
    EXPECT_EQ(dialog.windowTitle(), Texts::get(5084));
    ASSERT_EQ(dialog.tabWidget()->count(), 2);
    EXPECT_EQ(dialog.tabWidget()->tabText(0), QStringLiteral("General"));
    EXPECT_EQ(dialog.tabWidget()->tabText(1), QStringLiteral("Save"));
    EXPECT_TRUE(general().box(GeneralPage::ShowGuidelines)->isChecked()); // loaded at once
    EXPECT_FALSE(dialog.session().isShown(1));

    // The spy counts viewsToRefresh emissions, showing that OK asks the document's views to
    // redraw.
    QSignalSpy refreshed(doc_.get(), &CTALVStatsDoc::viewsToRefresh);
    // ShowGuidelines starts checked, so one click turns it off, and OK must store 0 in both the
    // setting and the document.
    general().box(GeneralPage::ShowGuidelines)->click();
    dialog.okButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Settings::read(Key::Options::ShowGuidelines), 0);
    EXPECT_EQ(doc_->ShowGuidelines, 0);
    EXPECT_GE(refreshed.count(), 1);
    EXPECT_EQ(Settings::read(Key::Preferences::AutoSaveIntervall), 4);
    EXPECT_FALSE(Settings::contains(QStringLiteral("Setup"), QStringLiteral("Path")));
}

TEST_F(PreferencesDialogTest, CancelWritesNothing)
{
    CPreferencesDialog& dialog = open();
    QSignalSpy refreshed(doc_.get(), &CTALVStatsDoc::viewsToRefresh);
    general().box(GeneralPage::DisplayStats)->click();
    dialog.cancelButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // The key must be absent rather than 0, showing Cancel writes no key at all.
    EXPECT_FALSE(Settings::contains(QStringLiteral("Preferences"), QStringLiteral("DisplayStats")));
    EXPECT_EQ(refreshed.count(), 0);
}

TEST_F(PreferencesDialogTest, VariantBoxesExcludeEachOtherAndAreDisabledForAStartedGame)
{
    open();
    QCheckBox* wheelchair = general().box(GeneralPage::Wheelchair);
    QCheckBox* mixed = general().box(GeneralPage::MixedDoubles);
    EXPECT_TRUE(wheelchair->isEnabled());
    wheelchair->click();
    mixed->click();
    EXPECT_TRUE(mixed->isChecked());
    EXPECT_FALSE(wheelchair->isChecked());

    // open() builds a new dialog, replacing and destroying the first one, so the new dialog reads
    // the changed game state when it is built.
    doc_->game().GameState = 6;
    open();
    EXPECT_FALSE(general().box(GeneralPage::Wheelchair)->isEnabled());
    EXPECT_FALSE(general().box(GeneralPage::MixedDoubles)->isEnabled());
    EXPECT_TRUE(general().box(GeneralPage::AllowBonusPoints)->isEnabled());
}

TEST_F(PreferencesDialogTest, AutosaveReachesTheDocumentAndAnUnusableFolderIsRefused)
{
    // The path is stored in native form with a trailing separator, and the games edit is expected
    // to show it unchanged.
    const QString old = QDir::toNativeSeparators(files_.path()) + QDir::separator();
    Settings::write(Key::Setup::Path, old);
    CPreferencesDialog& dialog = open();
    dialog.tabWidget()->setCurrentIndex(1);
    EXPECT_EQ(save().gamesEdit()->text(), old);
    EXPECT_TRUE(save().autoSaveButton(0)->isChecked());

    // Autosave button 2 is expected to give an interval of 16, which Apply writes to the document
    // and the settings while the dialog stays open.
    save().autoSaveButton(2)->click();
    dialog.applyButton()->click();
    EXPECT_EQ(doc_->AutoSaveIntervall, 16);
    EXPECT_EQ(Settings::read(Key::Preferences::AutoSaveIntervall), 16);

    // A folder below a plain file cannot be made: told, the dialog stays open.
    QFile plain(files_.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    // chooseFolder stands in for the folder picker, so Browse takes a path below the plain file
    // without any dialog.
    save().chooseFolder = [this](const QString&) {
        return files_.filePath(QStringLiteral("plain/games"));
    };
    save().gamesBrowse()->click();
    save().autoSaveButton(3)->click();
    // A true answer is queued in case OK asks a question; the checks require exactly one message
    // and both values left as they were.
    prompts_.answers = {true};
    dialog.okButton()->click();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(prompts_.messages.size(), 1);
    EXPECT_EQ(Settings::read(Key::Setup::Path), old);
    // Still 16, so the refused OK also kept button 3's interval out of the document.
    EXPECT_EQ(doc_->AutoSaveIntervall, 16);
}
