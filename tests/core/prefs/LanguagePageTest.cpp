/*
 * Tests LanguagePage, which offers four choices for the interface language and four for the
 * guidelines language. A choice is available only when its file is in the program folder: a .qm
 * module for the interface, or a Guidelines-XXX.txt file for the guidelines. load maps the stored
 * codes to choices, and select ignores unavailable choices. Committing a PreferencesSession writes
 * only what was chosen. It then loads the interface module, or reloads the document's guidelines
 * and the entry form's tooltips. The cases show the choices in the order ENG, GER, FRA, ITA.
 */
#include "core/prefs/LanguagePage.h"

#include "core/base/ProgramFolder.h"
#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"
#include "core/base/Texts.h"
#include "core/entry/ShotEntry.h"
#include "core/files/Document.h"

#include "support/ScriptedEntryDialogs.h"
#include "support/ScriptedPrompts.h"
#include "support/TestSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

class LanguagePageTest : public SettingsTest
{
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        loadLanguage(QStringLiteral("ENG"));
        ASSERT_TRUE(folder_.isValid());
    }
    // Makes the program folder a temporary one holding exactly these files.
    void useProgramFolder(const QStringList& files, const QByteArray& content = {})
    {
        // The temporary folder starts empty, so afterwards it holds only these files, each with
        // the same content.
        for (const QString& name : files) {
            QFile file(folder_.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write(content), content.size());
        }
        ProgramFolder::setOverride(folder_.path());
    }

    QTemporaryDir folder_;
    ScriptedPrompts prompts_;
    ScriptedEntryDialogs dialogs_;
};

TEST_F(LanguagePageTest, ChoicesFollowTheFilesOfTheProgramFolder)
{
    // The near misses show that matching is exact. The interface needs the .qm suffix; the
    // guidelines need the capitalised prefix and a lower-case .txt.
    useProgramFolder({QStringLiteral("TALVStats_GER.qm"), QStringLiteral("TALVStats_ITA.qm"),
                      QStringLiteral("Guidelines-ENG.txt"), QStringLiteral("Guidelines-FRA.txt"),
                      // near misses that must not count
                      QStringLiteral("TALVStats_ENG.txt"), QStringLiteral("guidelines-GER.TXT")});
    LanguagePage page;
    page.load({});
    // Only GER and ITA have modules, and only ENG and FRA have guideline files. ENG gets no
    // interface choice without its own .qm file.
    const std::array<bool, 4> interfaceExpected{false, true, false, true};
    const std::array<bool, 4> guidelinesExpected{true, false, true, false};
    for (int choice = 0; choice < LanguagePage::ChoiceCount; ++choice) {
        SCOPED_TRACE(LanguagePage::code(choice).toStdString());
        EXPECT_EQ(page.isAvailable(LanguagePage::Interface, choice),
                  interfaceExpected[std::size_t(choice)]);
        EXPECT_EQ(page.isAvailable(LanguagePage::Guidelines, choice),
                  guidelinesExpected[std::size_t(choice)]);
    }

    // An unavailable choice cannot be made.
    page.select(LanguagePage::Interface, 2);
    page.select(LanguagePage::Guidelines, 1);
    page.select(LanguagePage::Guidelines, 7);
    EXPECT_EQ(page.selected(LanguagePage::Interface), -1); // nothing stored yet
    EXPECT_EQ(page.selected(LanguagePage::Guidelines), 0); // default ENG
}

TEST_F(LanguagePageTest, StoredCodesAreShownAsTheModuleAndTheGuidelinesReadThem)
{
    struct Case
    {
        const char* language;
        const char* guidelines;
        int interfaceChoice;
        int guidelinesChoice;
    };
    // The interface maps a code through its first three letters upper-cased, but the guidelines
    // match the stored code exactly. That is why "ger" finds nothing.
    const Case cases[] = {
        {"german", "FRA", 1, 2}, // the module takes the first three letters, upper-cased
        {"FRE", "ITA", 2, 3},    // FRE loads the French module
        {"XYZ", "ger", -1, -1},  // the guideline file name takes the code as stored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Settings::write(Key::Preferences::Language, QString::fromLatin1(c.language));
        Settings::write(Key::Preferences::LanguageGuidelines, QString::fromLatin1(c.guidelines));
        LanguagePage page;
        page.load({});
        EXPECT_EQ(page.selected(LanguagePage::Interface), c.interfaceChoice);
        EXPECT_EQ(page.selected(LanguagePage::Guidelines), c.guidelinesChoice);

        // Written without a choice made: the stored values stay as they were.
        page.write();
        // Writing without a choice keeps even codes that match no choice, such as XYZ and ger.
        EXPECT_EQ(Settings::read(Key::Preferences::Language), QString::fromLatin1(c.language));
        EXPECT_EQ(Settings::read(Key::Preferences::LanguageGuidelines),
                  QString::fromLatin1(c.guidelines));
    }
}

TEST_F(LanguagePageTest, OkWithoutShowingThePageLeavesBothLanguages)
{
    Settings::write(Key::Preferences::Language, QStringLiteral("GER"));
    Settings::write(Key::Preferences::LanguageGuidelines, QStringLiteral("ITA"));
    CTALVStatsDoc doc;
    LanguagePage page;
    // show() is never called, so commit must leave both stored languages as they were.
    PreferencesSession session({&page}, {&doc, nullptr});
    ASSERT_TRUE(session.commit(prompts_));
    EXPECT_EQ(Settings::read(Key::Preferences::Language), QStringLiteral("GER"));
    EXPECT_EQ(Settings::read(Key::Preferences::LanguageGuidelines), QStringLiteral("ITA"));
}

TEST_F(LanguagePageTest, ChangedInterfaceLanguageLoadsItsModule)
{
    // The build folder holds all four modules.
    Settings::write(Key::Preferences::Language, QStringLiteral("ENG"));
    // The real build folder is used here, so the German module is actually loaded. Text 5084
    // serves as a label that changes with the module.
    ASSERT_EQ(Texts::get(5084), QStringLiteral("Preferences"));
    LanguagePage page;
    PreferencesSession session({&page}, {});
    session.show(0);
    ASSERT_TRUE(page.isAvailable(LanguagePage::Interface, 1));
    page.select(LanguagePage::Interface, 1);
    ASSERT_TRUE(session.commit(prompts_));
    EXPECT_EQ(Settings::read(Key::Preferences::Language), QStringLiteral("GER"));
    EXPECT_EQ(Texts::get(5084), QStringLiteral("Einstellungen"));
    // Loading the module also makes German the default QLocale. The guidelines code stays ENG
    // because only the interface was chosen.
    EXPECT_EQ(QLocale().language(), QLocale::German);
    EXPECT_EQ(Settings::read(Key::Preferences::LanguageGuidelines), QStringLiteral("ENG"));
}

// In this content "\\n" is a backslash and an n, which the reader turns into the line break
// expected in the caption.
TEST_F(LanguagePageTest, ChangedGuidelinesLanguageReloadsTheGameGuidelines)
{
    // Six header lines, then one task: short code and five texts.
    useProgramFolder({QStringLiteral("Guidelines-GER.txt")},
                     "h\nh\nh\nh\nh\nh\nDR\nDraw\\nins Haus\nnormal\nletzter\nvorne\nhinten\n");
    Settings::write(Key::Preferences::LanguageGuidelines, QStringLiteral("ENG"));
    CTALVStatsDoc doc;
    // The form is built before the change, so its tooltips must be refreshed by the commit.
    ShotEntryController form(doc, prompts_, dialogs_);
    ASSERT_EQ(doc.guidelines()[0].TitleWord, QStringLiteral("Guidelines for"));

    LanguagePage page;
    // Passing both the document and the form lets the commit reach both the guidelines and the
    // button tooltips.
    PreferencesSession session({&page}, {&doc, &form});
    session.show(0);
    page.select(LanguagePage::Guidelines, 1);
    ASSERT_TRUE(session.commit(prompts_));

    EXPECT_EQ(Settings::read(Key::Preferences::LanguageGuidelines), QStringLiteral("GER"));
    EXPECT_EQ(doc.guidelines()[0].ShortCode, QStringLiteral("DR"));
    EXPECT_EQ(doc.guidelines()[0].Caption, QStringLiteral("Draw\nins Haus"));
    EXPECT_EQ(doc.guidelines()[0].TitleWord, QStringLiteral("Richtlinien für"));
    EXPECT_TRUE(
        form.buttonTooltip(EntryId::HandleButtons[0]).startsWith(QStringLiteral("Uhrzeigersinn")));
}
