/*
 * Checks the database options dialog, which edits a document's event, session and sheet
 * identifiers and its database link. The fixture gives the document fixed identifiers, game state
 * 5 and three sheet names. Each test builds a dialog over these with scripted prompts, edits
 * fields, accepts or cancels, and then reads back both the document and the stored preferences.
 */
#include "ui/db/DatabaseOptionsDialog.h"

#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"
#include "core/files/Document.h"

#include "support/ScriptedPrompts.h"
#include "support/TestSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

class DatabaseOptionsDialogTest : public SettingsTest
{
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        // Sheet id 1 opens on the second name, Sheet B, so the box index matches the id.
        doc_.fields().Event.Id = 7;
        doc_.fields().Session.Id = 3;
        doc_.fields().Sheet.Id = 1;
        doc_.game().GameState = 5;
    }
    const QStringList sheets_{"Sheet A", "Sheet B", "Sheet C"};
    CTALVStatsDoc doc_;
    ScriptedPrompts prompts_;
};

TEST_F(DatabaseOptionsDialogTest, ShowsTheOpeningValuesAndOkStoresTheEditedOnes)
{
    // A stored session id replaces the document's 3 in the opening value, while the event box
    // shows the document's 7.
    Settings::write(Key::Preferences::SessionID, 40);
    DatabaseOptionsDialog dialog(doc_, sheets_, prompts_);
    EXPECT_EQ(dialog.eventBox()->text(), QStringLiteral("7"));
    EXPECT_EQ(dialog.sessionBox()->text(), QStringLiteral("40"));
    EXPECT_EQ(dialog.sheetBox()->currentText(), QStringLiteral("Sheet B"));
    EXPECT_FALSE(dialog.linkBox()->isChecked());

    dialog.eventBox()->setText(QStringLiteral("12"));
    dialog.sheetBox()->setCurrentIndex(2);
    dialog.linkBox()->setChecked(true);
    // Ok copies the edits to the document and the preferences. Index 2 becomes Sheet.Id 2, and the
    // checked link becomes DatabaseLink 1.
    dialog.buttons()->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(doc_.fields().Event.Id, 12);
    EXPECT_EQ(doc_.fields().Session.Id, 40);
    EXPECT_EQ(doc_.fields().Sheet.Id, 2);
    EXPECT_EQ(doc_.DatabaseLink, 1);
    EXPECT_EQ(Settings::read(Key::Preferences::EventID), 12);
    EXPECT_TRUE(prompts_.messages.isEmpty());
}

TEST_F(DatabaseOptionsDialogTest, AnIdentifierThatIsNoNumberIsRefusedInTheField)
{
    DatabaseOptionsDialog dialog(doc_, sheets_, prompts_);
    QPushButton* ok = dialog.buttons()->button(QDialogButtonBox::Ok);
    // Letters, an empty field and 70000 are each refused: Ok turns off and the hint names the
    // session field.
    for (const char* bad : {"abc", "", "70000"}) {
        dialog.sessionBox()->setText(QString::fromLatin1(bad));
        EXPECT_FALSE(ok->isEnabled()) << bad;
        EXPECT_FALSE(dialog.hintLabel()->isHidden()) << bad;
        EXPECT_TRUE(dialog.hintLabel()->text().contains(QStringLiteral("session"))) << bad;
    }
    // Calling accept() directly still refuses while the field is bad, so neither the document nor
    // the settings change.
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(doc_.fields().Session.Id, 3);
    EXPECT_FALSE(Settings::contains(QStringLiteral("Preferences"), QStringLiteral("SessionID")));

    dialog.sessionBox()->setText(QStringLiteral("8"));
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_TRUE(dialog.hintLabel()->isHidden());
}

TEST_F(DatabaseOptionsDialogTest, CancelChangesNothingAndASheetOutsideTheListIsKept)
{
    doc_.fields().Sheet.Id = 9;
    {
        DatabaseOptionsDialog dialog(doc_, sheets_, prompts_);
        dialog.eventBox()->setText(QStringLiteral("99"));
        // The dialog is scoped so that it is destroyed before the checks; Cancel must leave
        // everything alone.
        dialog.buttons()->button(QDialogButtonBox::Cancel)->click();
    }
    EXPECT_EQ(doc_.fields().Event.Id, 7);
    EXPECT_FALSE(Settings::contains(QStringLiteral("Preferences"), QStringLiteral("EventID")));

    DatabaseOptionsDialog dialog(doc_, sheets_, prompts_);
    // An id with no matching name selects no row, yet accepting keeps 9 and stores it too.
    EXPECT_EQ(dialog.sheetBox()->currentIndex(), -1);
    dialog.accept();
    EXPECT_EQ(doc_.fields().Sheet.Id, 9);
    EXPECT_EQ(Settings::read(Key::Preferences::SheetID), 9);
}

} // namespace

TEST_F(DatabaseOptionsDialogTest, AGameThatHasBegunShowsItsIdentifiersWithoutOfferingThem)
{
    // With GameState 6 the identifier fields are disabled and a note appears, but the link stays
    // editable.
    doc_.game().GameState = 6;
    Settings::write(Key::Preferences::EventID, 99);
    DatabaseOptionsDialog dialog(doc_, sheets_, prompts_);
    EXPECT_FALSE(dialog.eventBox()->isEnabled());
    EXPECT_FALSE(dialog.sessionBox()->isEnabled());
    EXPECT_FALSE(dialog.sheetBox()->isEnabled());
    EXPECT_TRUE(dialog.linkBox()->isEnabled());
    ASSERT_TRUE(dialog.startedNote());

    // Ok leaves the document's identifiers as they were and stores them in the preferences.
    dialog.buttons()->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(doc_.fields().Event.Id, 7);
    EXPECT_EQ(Settings::read(Key::Preferences::EventID), 7); // the game's, for the next game
}
