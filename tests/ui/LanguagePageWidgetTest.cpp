/*
 * Tests the language preferences page widget against a temporary program folder and the settings.
 * The first test checks that each radio button is enabled only when its file exists, that the
 * stored codes decide which buttons are checked, and that clicks reach the page's selection. The
 * second test runs the preferences dialog and checks that OK writes the language settings, and
 * reloads the document's guidelines, only after the language tab has been shown.
 */
#include "ui/prefs/LanguagePageWidget.h"

#include "core/base/ProgramFolder.h"
#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"
#include "core/files/Document.h"
#include "ui/prefs/GeneralPageWidget.h"
#include "ui/prefs/PreferencesDialog.h"

#include "support/ScriptedPrompts.h"
#include "support/TestSettings.h"

#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

class LanguagePageWidgetTest : public SettingsTest
{};

} // namespace

TEST_F(LanguagePageWidgetTest, MissingFilesDisableTheirButtonsAndClicksChoose)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const char* name : {"TALVStats_ENG.qm", "TALVStats_FRA.qm", "Guidelines-ENG.txt",
                             "Guidelines-GER.txt", "Guidelines-ITA.txt"}) {
        // Only whether each file exists matters here, so they are left empty.
        QFile file(folder.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The page now looks in this folder: interface files for choices 0 and 2, guidelines files for
    // choices 0, 1 and 3.
    ProgramFolder::setOverride(folder.path());
    // "XYZ" matches no choice, so no interface button may be checked, while "GER" is guidelines
    // choice 1.
    Settings::write(Key::Preferences::Language, QStringLiteral("XYZ"));
    Settings::write(Key::Preferences::LanguageGuidelines, QStringLiteral("GER"));

    LanguagePage page;
    LanguagePageWidget widget(page);
    // The page reads the settings before the widget copies its state into the buttons.
    page.load({});
    widget.showValues();

    const std::array<bool, 4> interfaceEnabled{true, false, true, false};
    const std::array<bool, 4> guidelinesEnabled{true, true, false, true};
    for (int choice = 0; choice < LanguagePage::ChoiceCount; ++choice) {
        QRadioButton* program = widget.button(LanguagePage::Interface, choice);
        QRadioButton* guidelines = widget.button(LanguagePage::Guidelines, choice);
        SCOPED_TRACE(program->text().toStdString());
        EXPECT_EQ(program->isEnabled(), interfaceEnabled[std::size_t(choice)]);
        EXPECT_EQ(guidelines->isEnabled(), guidelinesEnabled[std::size_t(choice)]);
        EXPECT_FALSE(program->isChecked()); // XYZ is none of the four
        EXPECT_EQ(guidelines->isChecked(), choice == 1);
        EXPECT_FALSE(program->accessibleName().isEmpty());
    }
    EXPECT_FALSE(widget.group(LanguagePage::Interface)->accessibleName().isEmpty());

    widget.button(LanguagePage::Interface, 2)->click();
    widget.button(LanguagePage::Guidelines, 3)->click();
    EXPECT_EQ(page.selected(LanguagePage::Interface), 2);
    EXPECT_EQ(page.selected(LanguagePage::Guidelines), 3);
    // The guidelines buttons are exclusive, so clicking choice 3 clears the GER button that was
    // checked.
    EXPECT_FALSE(widget.button(LanguagePage::Guidelines, 1)->isChecked());
}

TEST_F(LanguagePageWidgetTest, OkWritesTheLanguagesOnlyWhenTheTabWasShown)
{
    Settings::write(Key::Preferences::Language, QStringLiteral("german"));
    Settings::write(Key::Preferences::LanguageGuidelines, QStringLiteral("ENG"));
    CTALVStatsDoc doc;
    ScriptedPrompts prompts;
    auto open = [&] {
        std::vector<PreferencesTab> tabs;
        tabs.push_back(GeneralPageWidget::makeTab());
        tabs.push_back(LanguagePageWidget::makeTab());
        return std::make_unique<CPreferencesDialog>(PreferencesTarget{&doc, nullptr},
                                                    std::move(tabs), &prompts);
    };

    // This dialog never shows the language tab, so OK must leave "german" as it was.
    auto dialog = open();
    dialog->okButton()->click();
    EXPECT_EQ(Settings::read(Key::Preferences::Language), QStringLiteral("german"));

    dialog = open();
    // Showing the tab loads its values, so "german" checks interface choice 1.
    dialog->tabWidget()->setCurrentIndex(1);
    auto* language = qobject_cast<LanguagePageWidget*>(dialog->tabWidget()->widget(1));
    ASSERT_TRUE(language);
    EXPECT_TRUE(language->button(LanguagePage::Interface, 1)->isChecked());
    language->button(LanguagePage::Guidelines, 3)->click(); // the build folder has all four
    dialog->okButton()->click();
    EXPECT_EQ(Settings::read(Key::Preferences::Language), QStringLiteral("german"));
    // Guidelines choice 3 is stored as "ITA", and the document's guidelines are reloaded in
    // Italian.
    EXPECT_EQ(Settings::read(Key::Preferences::LanguageGuidelines), QStringLiteral("ITA"));
    EXPECT_EQ(doc.guidelines()[0].TitleWord, QStringLiteral("Istruzioni per"));
}
