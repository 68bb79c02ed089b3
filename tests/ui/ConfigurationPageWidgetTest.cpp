/*
 * Drives the configuration preferences page through its widget. The fixture loads a
 * ConfigurationPage from the test settings and shows it in a ConfigurationPageWidget bound to that
 * page. Each test then works the controls and checks both the widget state and the page's fields.
 * The tests cover the file radio buttons and the browse hook, the ordered remark type editor and
 * its item cap, and the question the preferences dialog asks before it takes a configuration file
 * that does not exist yet.
 */
#include "ui/prefs/ConfigurationPageWidget.h"
#include "ui/prefs/PreferencesDialog.h"

#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"
#include "core/prefs/ConfigurationPage.h"

#include "support/ScriptedPrompts.h"
#include "support/TestSettings.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

class ConfigurationPageWidgetTest : public SettingsTest
{
protected:
    // showValues reads from page_, so page_ must be loaded first or the widget shows the page's
    // unloaded values.
    void showLoaded()
    {
        page_.load({});
        widget_.showValues();
    }
    // Collects each row's text in list order, so a test can compare what the editor shows with the
    // page's list.
    QStringList shown(const TypeListEditor& editor) const
    {
        QStringList texts;
        for (int row = 0; row < editor.list()->count(); ++row)
            texts << editor.list()->item(row)->text();
        return texts;
    }

    ConfigurationPage page_;
    // Declared after page_ because members are built in declaration order and the widget keeps a
    // reference to page_.
    ConfigurationPageWidget widget_{page_};
};

TEST_F(ConfigurationPageWidgetTest, ThePathAndBrowseAreOfferedOnlyWhenTheFileIsUsed)
{
    // Config 0 selects the no-file choice. The read-only location box then shows the native path
    // of the default QSettings store.
    Settings::write(Key::Setup::Config, 0);
    showLoaded();
    EXPECT_TRUE(widget_.noFileButton()->isChecked());
    EXPECT_FALSE(widget_.pathBox()->isEnabled());
    EXPECT_FALSE(widget_.browseButton()->isEnabled());
    EXPECT_TRUE(widget_.locationBox()->isReadOnly());
    EXPECT_EQ(widget_.locationBox()->text(), QDir::toNativeSeparators(QSettings().fileName()));

    // Checking the radio button changes the page at once, before any apply, and enables the path
    // controls.
    widget_.useFileButton()->setChecked(true);
    EXPECT_TRUE(page_.useFile());
    EXPECT_TRUE(widget_.pathBox()->isEnabled());
    EXPECT_TRUE(widget_.browseButton()->isEnabled());

    QString started;
    // The chooser hook is replaced so no real dialog opens. It records the start path it is given
    // and returns a fixed choice.
    widget_.chooseFile = [&started](const QString& start) {
        started = start;
        return QStringLiteral("/data/club.config");
    };
    const QString before = widget_.pathBox()->text();
    widget_.browseButton()->click();
    EXPECT_EQ(started, before);
    // The chosen path is stored with native separators.
    EXPECT_EQ(page_.filePath(), QDir::toNativeSeparators(QStringLiteral("/data/club.config")));

    widget_.chooseFile = [](const QString&) { return QString(); }; // cancelled
    widget_.browseButton()->click();
    // An empty result from the chooser keeps the previous path.
    EXPECT_EQ(page_.filePath(), QDir::toNativeSeparators(QStringLiteral("/data/club.config")));
}

TEST_F(ConfigurationPageWidgetTest, TheTypeListsAreEditedInTheirOrderUpToTwentyItems)
{
    // Remarks are stored under Types as Remark0, Remark1 and onward, and they load in that index
    // order.
    Settings::writeText(QStringLiteral("Types"), QStringLiteral("Remark0"), QStringLiteral("Wide"));
    Settings::writeText(QStringLiteral("Types"), QStringLiteral("Remark1"),
                        QStringLiteral("Heavy"));
    Settings::writeText(QStringLiteral("Types"), QStringLiteral("Remark2"),
                        QStringLiteral("Light"));
    showLoaded();
    TypeListEditor& remarks = *widget_.remarks();
    EXPECT_EQ(shown(remarks), (QStringList{"Wide", "Heavy", "Light"}));
    EXPECT_FALSE(remarks.editButton()->isEnabled()); // nothing chosen

    // On the last row Down is disabled. Up swaps rows 2 and 1, and the page list follows
    // immediately.
    remarks.list()->setCurrentRow(2);
    EXPECT_FALSE(remarks.downButton()->isEnabled());
    remarks.upButton()->click();
    EXPECT_EQ(page_.remarkTypes, (QStringList{"Wide", "Light", "Heavy"}));
    remarks.list()->setCurrentRow(0);
    EXPECT_FALSE(remarks.upButton()->isEnabled());
    remarks.removeButton()->click();
    EXPECT_EQ(page_.remarkTypes, (QStringList{"Light", "Heavy"}));

    // Editing an item in place writes through to the page. The comment list stays empty, so the
    // two editors are separate.
    remarks.list()->item(0)->setText(QStringLiteral("Too light"));
    EXPECT_EQ(page_.remarkTypes, (QStringList{"Too light", "Heavy"}));
    remarks.addButton()->click();
    remarks.list()->item(2)->setText(QStringLiteral("Narrow"));
    EXPECT_EQ(page_.remarkTypes, (QStringList{"Too light", "Heavy", "Narrow"}));
    EXPECT_TRUE(page_.commentTypes.isEmpty());

    // Add disables itself once the list holds MaxTypes items, so this loop stops at the cap.
    while (remarks.addButton()->isEnabled())
        remarks.addButton()->click();
    EXPECT_EQ(remarks.list()->count(), ConfigurationPage::MaxTypes);
}

TEST_F(ConfigurationPageWidgetTest, InThePreferencesAMissingFileIsTakenOnlyAfterAYes)
{
    QTemporaryDir files;
    const QString missing = QDir::toNativeSeparators(files.filePath(QStringLiteral("new.config")));
    std::vector<PreferencesTab> tabs;
    tabs.push_back(ConfigurationPageWidget::makeTab());
    ScriptedPrompts prompts;
    // ScriptedPrompts answers each yes or no question from its answers list and records every
    // question it is asked.
    CPreferencesDialog dialog(PreferencesTarget{}, std::move(tabs), &prompts);
    auto* tab = qobject_cast<ConfigurationPageWidget*>(dialog.tabWidget()->widget(0));
    ASSERT_NE(tab, nullptr);
    dialog.tabWidget()->setCurrentIndex(0);
    EXPECT_TRUE(tab->useFileButton()->isChecked()); // the default: Config 1
    tab->pathBox()->setText(missing);
    tab->remarks()->addButton()->click();
    tab->remarks()->list()->item(0)->setText(QStringLiteral("Wide"));

    // A no makes the whole apply fail. Neither the file name nor the remark edit is written, not
    // just the path.
    prompts.answers = {false};
    EXPECT_FALSE(dialog.applyPages());
    EXPECT_FALSE(Settings::contains(QStringLiteral("Setup"), QStringLiteral("ConfigFilename")));
    EXPECT_FALSE(Settings::contains(QStringLiteral("Types"), QStringLiteral("Remark0")));

    prompts.answers = {true};
    // A yes writes both. Only the file name is stored, without the folder. One question is asked
    // per apply.
    EXPECT_TRUE(dialog.applyPages());
    EXPECT_EQ(Settings::read(Key::Setup::ConfigFilename), QStringLiteral("new.config"));
    EXPECT_EQ(Settings::readText(QStringLiteral("Types"), QStringLiteral("Remark0"), {}),
              QStringLiteral("Wide"));
    EXPECT_EQ(prompts.questions.size(), 2);
}

} // namespace
