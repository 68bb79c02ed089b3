/*
 * Installs the build once per suite into a temporary prefix with cmake --install and checks the
 * result. SetUpTestSuite only records the run; each test's SetUp asserts it succeeded, so a failed
 * install fails every test with cmake's error output. The tests check the expected file list, run
 * the installed programs in an environment of their own, and validate the desktop, metadata and
 * file-type files with the system's tools.
 */
#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"
#include "core/files/Document.h"

#include "support/ScriptedPrompts.h"
#include "support/TestSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace {

struct ProgramRun
{
    bool finished = false;
    int exitCode = -1;
    QByteArray out, err;
};

// Waits up to 60 seconds, then kills the process so the suite cannot hang; finished then stays
// false.
ProgramRun runProgram(const QString& program, const QStringList& arguments,
                      const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    ProgramRun run;
    run.finished = process.waitForFinished(60000);
    if (!run.finished) {
        process.kill();
        process.waitForFinished();
    }
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// One installation for every test: `cmake --install` into a temporary prefix.
QTemporaryDir* prefix = nullptr;
// Shared by all tests, filled once by SetUpTestSuite.
ProgramRun installRun;

} // namespace

class InstallTest : public SettingsTest
{
protected:
    // Runs once before the first test; the prefix lives until TearDownTestSuite.
    static void SetUpTestSuite()
    {
        prefix = new QTemporaryDir;
        installRun = runProgram(QStringLiteral(TALV_CMAKE),
                                {QStringLiteral("--install"), QStringLiteral(TALV_BUILD_DIR),
                                 QStringLiteral("--prefix"), prefix->path()});
    }

    static void TearDownTestSuite()
    {
        delete prefix;
        prefix = nullptr;
    }

    void SetUp() override
    {
        SettingsTest::SetUp();
        ASSERT_TRUE(installRun.finished && installRun.exitCode == 0)
            << installRun.err.toStdString();
    }

    // Maps a path relative to the prefix to its installed location.
    static QString installed(const QString& path) { return QDir(prefix->path()).filePath(path); }

    // The programs run as a user would: their own settings store, away from the build.
    QProcessEnvironment userEnvironment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Both variables point to the test's settings folder, so the installed programs neither
        // read nor write the user's real settings.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), settingsHome_.path());
        env.insert(QStringLiteral("HOME"), settingsHome_.path());
        // Offscreen, so the window program needs no display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return env;
    }

    // Holds the game file the tests save for the installed programs.
    QTemporaryDir files_;
};

TEST_F(InstallTest, EveryFileOfTheProgramIsInstalled)
{
    const QStringList expected = {
        QStringLiteral("bin/talvstats"),
        QStringLiteral("bin/talvstats-cli"),
        QStringLiteral("share/talvstats/user-guide.html"),
        QStringLiteral("share/talvstats/shot-data.md"),
        QStringLiteral("share/applications/com.havrik.talvstats.desktop"),
        QStringLiteral("share/mime/packages/talvstats.xml"),
        QStringLiteral("share/metainfo/com.havrik.talvstats.metainfo.xml"),
    };
    QStringList missing;
    for (const QString& path : expected)
        if (!QFileInfo::exists(installed(path)))
            missing << path;
    for (const char* code : {"ENG", "GER", "FRA", "ITA"}) {
        for (const QString& name :
             {QStringLiteral("TALVStats_%1.qm"), QStringLiteral("Guidelines-%1.txt")}) {
            const QString path = QStringLiteral("share/talvstats/") + name.arg(QLatin1String(code));
            if (!QFileInfo::exists(installed(path)))
                missing << path;
        }
        // English needs no UI translation file; the other three languages each need one.
        if (QLatin1String(code) != QLatin1String("ENG")) {
            const QString path =
                QStringLiteral("share/talvstats/TALVStatsUI_%1.qm").arg(QLatin1String(code));
            if (!QFileInfo::exists(installed(path)))
                missing << path;
        }
    }
    for (const QString& size :
         {QStringLiteral("16x16"), QStringLiteral("24x24"), QStringLiteral("32x32"),
          QStringLiteral("48x48"), QStringLiteral("64x64"), QStringLiteral("128x128"),
          QStringLiteral("256x256"), QStringLiteral("scalable")}) {
        const QString ext =
            size == QLatin1String("scalable") ? QStringLiteral(".svg") : QStringLiteral(".png");
        for (const QString& icon : {QStringLiteral("apps/talvstats"),
                                    QStringLiteral("mimetypes/application-x-talvstats-game"),
                                    QStringLiteral("mimetypes/application-x-talvstats-cis")}) {
            const QString path = QStringLiteral("share/icons/hicolor/%1/%2%3").arg(size, icon, ext);
            // size() is 0 both for a missing file and for an empty one, so both count as missing.
            if (!QFileInfo(installed(path)).size())
                missing << path;
        }
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char('\n')).toStdString();
    // The user guide's pictures travel with it.
    EXPECT_FALSE(
        QDir(installed(QStringLiteral("share/talvstats/images"))).entryList(QDir::Files).isEmpty());
}

TEST_F(InstallTest, InstalledProgramsFindTheirFiles)
{
    CTALVStatsDoc document;
    document.OnNewDocument();
    const QString game = files_.filePath(QStringLiteral("game.cus"));
    ScriptedPrompts prompts;
    // Saves a fresh game for the installed programs to open.
    ASSERT_TRUE(document.SaveAs(game, prompts));

    // show prints the game as JSON on standard output.
    const ProgramRun shown = runProgram(installed(QStringLiteral("bin/talvstats-cli")),
                                        {QStringLiteral("show"), game}, userEnvironment());
    ASSERT_TRUE(shown.finished);
    EXPECT_EQ(shown.exitCode, 0) << shown.err.toStdString();
    EXPECT_EQ(QJsonDocument::fromJson(shown.out).object()[QStringLiteral("FileVersion")].toString(),
              QStringLiteral("6.1.0"));

    // The window opens the game given on its command line as the desktop entry starts it,
    // with the splash screen, paints and ends.
    QProcessEnvironment env = userEnvironment();
    // Asks the window to exit after its first paint; without it, the run would reach the 60-second
    // limit and be killed.
    env.insert(QStringLiteral("TALV_EXIT_AFTER_FIRST_PAINT"), QStringLiteral("1"));
    const ProgramRun window = runProgram(installed(QStringLiteral("bin/talvstats")), {game}, env);
    ASSERT_TRUE(window.finished) << "the window waits, perhaps for a notice: "
                                 << window.err.toStdString();
    EXPECT_EQ(window.exitCode, 0) << window.err.toStdString();
}

TEST_F(InstallTest, DesktopFilesAreValid)
{
    const ProgramRun desktop =
        runProgram(QStringLiteral(TALV_DESKTOP_FILE_VALIDATE),
                   {installed(QStringLiteral("share/applications/com.havrik.talvstats.desktop"))});
    // The validator prints its findings on standard output, so any output fails the test.
    EXPECT_TRUE(desktop.finished && desktop.exitCode == 0 && desktop.out.isEmpty())
        << desktop.out.toStdString() << desktop.err.toStdString();

    const ProgramRun metainfo =
        runProgram(QStringLiteral(TALV_APPSTREAMCLI),
                   {QStringLiteral("validate"), QStringLiteral("--no-net"),
                    installed(QStringLiteral("share/metainfo/com.havrik.talvstats.metainfo.xml"))});
    EXPECT_TRUE(metainfo.finished && metainfo.exitCode == 0)
        << metainfo.out.toStdString() << metainfo.err.toStdString();

    // The file types compile into a database that knows both extensions.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Points the data folders at the installed share so the database is built from the installed
    // types.
    env.insert(QStringLiteral("XDG_DATA_DIRS"), installed(QStringLiteral("share")));
    const ProgramRun mime = runProgram(QStringLiteral(TALV_UPDATE_MIME_DATABASE),
                                       {installed(QStringLiteral("share/mime"))}, env);
    // Any message on standard error fails the test, not only a nonzero exit.
    EXPECT_TRUE(mime.finished && mime.exitCode == 0 && mime.err.isEmpty())
        << mime.err.toStdString();
    // update-mime-database writes globs2 next to the packages it compiled.
    QFile globs(installed(QStringLiteral("share/mime/globs2")));
    ASSERT_TRUE(globs.open(QIODevice::ReadOnly));
    const QByteArray text = globs.readAll();
    for (const char* line :
         {"application/x-talvstats-game:*.cus", "application/x-talvstats-game:*.cub",
          "application/x-talvstats-cis:*.cis"})
        EXPECT_TRUE(text.contains(line)) << line;
}
