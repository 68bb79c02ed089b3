/*
 * Starts the whole program through startProgram with scripted prompts and checks what comes up. In
 * each language setting it checks the main window's title, the state name in the status bar and
 * the house view, then the translated menus and Qt's own button texts. It also checks how the
 * start reacts to a missing language module, to a settings file that is a pipe, and to a damaged
 * catalogue. Each case writes the settings it needs before calling startProgram, then inspects the
 * collected prompt messages and the returned window and document.
 */
#include "ui/app/StartUp.h"
#include "ui/app/WindowTexts.h"

#include "core/files/Document.h"

#include "core/base/ProgramFolder.h"
#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"
#include "core/base/Texts.h"

#include "support/PipesAndDevices.h"
#include "support/ScriptedPrompts.h"
#include "support/TestSettings.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

class StartUpTest : public SettingsTest
{
protected:
    // Later tests expect the English window texts.
    void TearDown() override
    {
        WindowTexts::unload();
        SettingsTest::TearDown();
    }
};

TEST_F(StartUpTest, OpensTheMainWindowWithTheNewGamesStateInTheLanguageChosen)
{
    struct Case
    {
        const char* language;
        const char* expectedState;
    };
    // The lower-case "fra" entry still expects the French state text, so the test requires the
    // language setting to be matched regardless of case.
    const Case cases[] = {{"ENG", "new"}, {"GER", "neu"}, {"fra", "nouveau"}, {"ITA", "nuova"}};
    for (const Case& c : cases) {
        Settings::write(Key::Preferences::Language, QString::fromUtf8(c.language));
        ScriptedPrompts prompts;
        // A fresh program is started on each pass, so the language written just before is the one
        // the start reads.
        const StartedProgram program = startProgram(prompts);
        ASSERT_TRUE(program.window);
        EXPECT_TRUE(prompts.messages.isEmpty());
        program.window->show();
        // The window is shown and exposed before its texts are read, so the checks run on a window
        // as it appears on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(program.window.get()));
        EXPECT_EQ(program.window->windowTitle(), QStringLiteral("HAVRIK Coach Tool"));
        const auto* label =
            program.window->statusBar()->findChild<QLabel*>(QStringLiteral("stateName"));
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text(), QString::fromUtf8(c.expectedState)) << c.language;
        EXPECT_EQ(program.document->game().GameState, 1);
        EXPECT_TRUE(program.window->findChild<QWidget*>(QStringLiteral("houseView")));
    }
}

TEST_F(StartUpTest, TheWindowTextsAndQtsOwnButtonsFollowTheLanguage)
{
    struct Case
    {
        const char* language;
        const char* fileMenu;
        const char* editMenu;
        const char* cancelButton;
    };
    // The last English case shows that a language change takes the earlier
    // translations away again.
    const Case cases[] = {{"ENG", "&File", "&Edit", "Cancel"},
                          {"GER", "&Datei", "&Bearbeiten", "Abbrechen"},
                          {"FRA", "&Fichier", "É&dition", "Annuler"},
                          {"ITA", "&File", "&Modifica", "Annulla"},
                          {"ENG", "&File", "&Edit", "Cancel"}};
    for (const Case& c : cases) {
        Settings::write(Key::Preferences::Language, QString::fromUtf8(c.language));
        ScriptedPrompts prompts;
        const StartedProgram program = startProgram(prompts);
        ASSERT_TRUE(program.window);
        const QList<QAction*> menus = program.window->menuBar()->actions();
        ASSERT_GE(menus.size(), 2);
        EXPECT_EQ(menus[0]->text(), QString::fromUtf8(c.fileMenu)) << c.language;
        EXPECT_EQ(menus[1]->text(), QString::fromUtf8(c.editMenu)) << c.language;
        // A new Qt button box, made after the start, takes its Cancel text from whatever Qt
        // translation the start installed, so this checks that Qt's own texts follow the language
        // too.
        const QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(),
                  QString::fromUtf8(c.cancelButton))
            << c.language;
    }
}

TEST_F(StartUpTest, EndsAfterTheTerminationNoticeWhenNoModuleIsThere)
{
    QTemporaryDir emptyFolder;
    // Pointing the program folder at an empty temporary directory leaves no language module to
    // find.
    ProgramFolder::setOverride(emptyFolder.path());
    Settings::write(Key::Preferences::Language, QStringLiteral("GER"));
    ScriptedPrompts prompts;
    const StartedProgram program = startProgram(prompts);
    EXPECT_FALSE(program.window);
    EXPECT_FALSE(program.document);
    // Exactly one message is expected: the termination notice, already in the German of the
    // language written before the start.
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0], QStringLiteral("Sprach-DLL TALVStats_GER.dll nicht gefunden. "
                                                  "\n\nDas Programm wird beendet."));
}

// A pipe in place of the settings file would block the start on its first
// setting: the start goes on with a store of its own and says why, once.
TEST_F(StartUpTest, ASettingsFileThatIsAPipeIsReportedAndLeftAlone)
{
    QTemporaryDir configHome;
    ASSERT_TRUE(QDir().mkpath(configHome.filePath(QStringLiteral("HAVRIK"))));
    const QString store = configHome.filePath(QStringLiteral("HAVRIK/HAVRIK Coach Tool.conf"));
    ASSERT_TRUE(PipesAndDevices::makeFifo(store));
    // Both the value and whether the variable was set are remembered, so an unset variable is
    // unset again afterwards rather than left empty.
    const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    const bool hadPrevious = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
    // This value is written before the start; the read at the end shows that it does not reach the
    // store the run uses.
    Settings::write(Key::Options::SecondsPerEnd, 500);

    ScriptedPrompts prompts;
    const StartedProgram program = startProgram(prompts);
    // The environment is restored right after the start and before any ASSERT, because a failing
    // ASSERT returns from the test and would leave the variable pointing at the temporary folder.
    if (hadPrevious)
        qputenv("XDG_CONFIG_HOME", previous);
    else
        qunsetenv("XDG_CONFIG_HOME");
    ASSERT_TRUE(program.window);
    ASSERT_EQ(prompts.messages.size(), 1);
    // The one message must name the pipe's path, say why it was refused and say that settings will
    // not be kept.
    EXPECT_TRUE(prompts.messages[0].contains(store)) << prompts.messages[0].toStdString();
    EXPECT_TRUE(prompts.messages[0].contains(QStringLiteral("not a regular file")));
    EXPECT_TRUE(prompts.messages[0].contains(QStringLiteral("will not be kept")));
    // The run has a fresh store of its own, and the pipe is still a pipe.
    EXPECT_EQ(Settings::read(Key::Options::SecondsPerEnd), 438);
    const QFileInfo after(store);
    // The FIFO still exists and is neither a regular file nor a directory, so the start neither
    // replaced nor removed it.
    EXPECT_TRUE(after.exists() && !after.isFile() && !after.isDir());
}

TEST_F(StartUpTest, ADamagedCatalogueIsKeptAndTheUserIsTold)
{
    QTemporaryDir folder;
    // The catalogue location is pointed at the temporary folder, so the damaged file below is the
    // one the start opens.
    Settings::write(Key::Setup::ConfigPath, folder.path() + QLatin1Char('/'));
    const QString file = folder.filePath(QStringLiteral("TALVStats.config"));
    {
        QFile damaged(file);
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        // The length is passed explicitly because the second byte is a zero, and a plain C-string
        // write would stop there: 2 escaped bytes plus the 15 characters of the text give 17.
        damaged.write("\x05\x00not a catalogue", 17);
    }
    ScriptedPrompts prompts;
    const StartedProgram program = startProgram(prompts);
    ASSERT_TRUE(program.window);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].contains(QStringLiteral("could not be read")));
    // The damaged file must remain on disk under its name with ".unreadable" appended.
    EXPECT_TRUE(QFileInfo::exists(file + QStringLiteral(".unreadable")));
}
