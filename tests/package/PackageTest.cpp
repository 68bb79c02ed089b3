/*
 * Builds the Debian package with cpack once per suite and unpacks it with dpkg-deb into a folder
 * that stands for /. The package file name is put together from the project version and dpkg's
 * architecture, and it has to match what cpack writes. An assertion in SetUpTestSuite stops only
 * the setup, so each test's SetUp fails on its own when the unpacked folder is missing. The tests
 * read control fields, run the unpacked command-line program on a saved game, render the manual
 * pages, drive bash completion and run lintian.
 */
#include "cli/CliRunner.h"

#include "core/app/StartCommands.h"
#include "core/files/Document.h"

#include "support/ScriptedPrompts.h"
#include "support/TestSettings.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

namespace {

struct ToolRun
{
    bool finished = false;
    int exitCode = -1;
    QString out, err;
};

// Default limit is 120 seconds; a process that crashed or was killed reports exit code -1.
ToolRun runProgram(const QString& program, const QStringList& arguments, int timeoutMs = 120000)
{
    QProcess process;
    process.start(program, arguments);
    ToolRun run;
    run.finished = process.waitForFinished(timeoutMs);
    if (!run.finished) {
        process.kill();
        process.waitForFinished();
    }
    // QProcess's exit code only counts after a normal exit, so a crash is mapped to -1 here.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

} // namespace

// The Debian package made by cpack from this build tree, once for every test,
// and unpacked with dpkg-deb as dpkg would place it under /.
class PackageTest : public SettingsTest
{
protected:
    static void SetUpTestSuite()
    {
        folder_ = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(folder_->isValid());
        // The trimmed output becomes part of the package file name.
        const ToolRun arch =
            runProgram(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")});
        ASSERT_EQ(arch.exitCode, 0) << arch.err.toStdString();
        package_ =
            folder_->filePath(QStringLiteral("talvstats_%1_%2.deb")
                                  .arg(QStringLiteral(TALV_PROJECT_VERSION), arch.out.trimmed()));
        const ToolRun cpack = runProgram(
            QStringLiteral("cpack"),
            {QStringLiteral("--config"), QStringLiteral(TALV_BUILD_DIR "/CPackConfig.cmake"),
             QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), folder_->path()});
        ASSERT_EQ(cpack.exitCode, 0) << cpack.out.toStdString() << cpack.err.toStdString();
        // A name mismatch between cpack's output and the expected name stops here.
        ASSERT_TRUE(QFileInfo::exists(package_)) << cpack.out.toStdString();
        root_ = folder_->filePath(QStringLiteral("root"));
        const ToolRun unpack =
            runProgram(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), package_, root_});
        ASSERT_EQ(unpack.exitCode, 0) << unpack.err.toStdString();
    }

    static void TearDownTestSuite() { folder_.reset(); }

    void SetUp() override
    {
        SettingsTest::SetUp();
        // GTEST_FAIL fails this test when SetUpTestSuite stopped before unpacking.
        if (!QFileInfo::exists(root_))
            GTEST_FAIL() << "the package was not made";
    }

    // Reads one control field; it uses EXPECT, not ASSERT, so a failed read returns dpkg-deb's
    // trimmed output and the caller's comparison fails too.
    static QString field(const QString& name)
    {
        const ToolRun run =
            runProgram(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), package_, name});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        return run.out.trimmed();
    }

    // The package installs under usr, so every path given here is relative to usr.
    static QString unpacked(const QString& path) { return root_ + QStringLiteral("/usr/") + path; }

    static std::unique_ptr<QTemporaryDir> folder_;
    static QString package_, root_;
};

std::unique_ptr<QTemporaryDir> PackageTest::folder_;
QString PackageTest::package_;
QString PackageTest::root_;

TEST_F(PackageTest, ControlFieldsNameTheProgramItsVersionAndTheLibrariesItNeeds)
{
    // The package's version is the project's, and that is the version the
    // program itself reports.
    EXPECT_EQ(QStringLiteral(TALV_PROJECT_VERSION),
              QString::fromLatin1(StartCommands::ProgramVersion));
    EXPECT_EQ(field(QStringLiteral("Package")), QStringLiteral("talvstats"));
    EXPECT_EQ(field(QStringLiteral("Version")), QStringLiteral(TALV_PROJECT_VERSION));
    EXPECT_EQ(field(QStringLiteral("Section")), QStringLiteral("science"));
    EXPECT_EQ(field(QStringLiteral("Priority")), QStringLiteral("optional"));
    // Maintainer must end in an e-mail address in angle brackets.
    EXPECT_TRUE(field(QStringLiteral("Maintainer"))
                    .contains(QRegularExpression(QStringLiteral("<[^@ ]+@[^> ]+>$"))));
    // Computed from the shared libraries of both programs.
    const QString depends = field(QStringLiteral("Depends"));
    for (const char* library : {"libqt6core6", "libqt6gui6", "libqt6widgets6", "libc6", "libcsv3"})
        EXPECT_TRUE(depends.contains(QLatin1String(library))) << depends.toStdString();
    const QString description = field(QStringLiteral("Description"));
    // More than three newlines: a summary line plus a multi-line long description.
    EXPECT_GT(description.count(QLatin1Char('\n')), 3) << "a long description";
}

TEST_F(PackageTest, UnpackedCommandLineProgramFindsItsFilesAndReadsAGame)
{
    for (const char* path : {"bin/talvstats", "bin/talvstats-cli", "share/doc/talvstats/copyright",
                             "share/doc/talvstats/changelog.gz"})
        EXPECT_TRUE(QFileInfo::exists(unpacked(QLatin1String(path)))) << path;

    // Not a file of the build tree: only the unpacked share/talvstats holds
    // the language module the program has to load.
    loadLanguage(QStringLiteral("ENG"));
    CTALVStatsDoc document;
    document.OnNewDocument();
    // A non-ASCII name checks that the text survives saving, reading by the unpacked program and
    // its JSON output.
    document.game().Teams[0].Text = QString::fromUtf8("Zürich");
    QTemporaryDir files;
    const QString game = files.filePath(QStringLiteral("game.cus"));
    ScriptedPrompts prompts;
    ASSERT_TRUE(document.SaveAs(game, prompts));

    CliOptions options;
    // Runs the unpacked program in place of the build tree's.
    options.program = unpacked(QStringLiteral("bin/talvstats-cli"));
    const CliRun run = runCli({QStringLiteral("show"), game}, settingsHome_.path(), options);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject shown =
        QJsonDocument::fromJson(run.out).object()[QStringLiteral("Game")].toObject();
    EXPECT_EQ(
        shown[QStringLiteral("Teams")].toArray()[0].toObject()[QStringLiteral("Text")].toString(),
        QString::fromUtf8("Zürich"))
        << run.out.toStdString();
}

TEST_F(PackageTest, ManualPageRendersAndBashCompletesTheCommands)
{
    const QString page = unpacked(QStringLiteral("share/man/man1/talvstats-cli.1.gz"));
    ASSERT_TRUE(QFileInfo::exists(page));
    const ToolRun man = runProgram(QStringLiteral("man"), {QStringLiteral("-l"), page});
    ASSERT_EQ(man.exitCode, 0) << man.err.toStdString();
    for (const char* text : {"talvstats-cli - command-line companion", "SYNOPSIS", "tournament",
                             "Exit status", "EXAMPLES"})
        EXPECT_TRUE(man.out.contains(QLatin1String(text))) << text;
    EXPECT_TRUE(man.err.isEmpty()) << man.err.toStdString();
    const ToolRun programMan = runProgram(
        QStringLiteral("man"),
        {QStringLiteral("-l"), unpacked(QStringLiteral("share/man/man1/talvstats.1.gz"))});
    ASSERT_EQ(programMan.exitCode, 0) << programMan.err.toStdString();
    EXPECT_TRUE(programMan.out.contains(QLatin1String("--nosplash")));

    // What bash offers after the words typed so far (the last one is being
    // completed); game files are offered by their extension.
    const QString script =
        unpacked(QStringLiteral("share/bash-completion/completions/talvstats-cli"));
    QTemporaryDir files;
    // d.txt must not be offered; b.CUB must be, so the extension match ignores case.
    for (const char* name : {"a.cus", "b.CUB", "c.cis", "d.txt"})
        QFile(files.filePath(QLatin1String(name))).open(QIODevice::WriteOnly);
    const struct
    {
        const char* line;
        const char* offered;
    } cases[] = {
        {"talvstats-cli ",
         "new show convert tags report tournament ends render diagram comments analysis print pdf "
         "export compare config"},
        {"talvstats-cli re", "report render"},
        {"talvstats-cli -", "-h --help"},
        {"talvstats-cli report a.cus --", "--view --visible"},
        {"talvstats-cli --view 1 report --v", "--view --visible"},
        {"talvstats-cli analysis a.cus out.png --side ", "0 1 2"},
        {"talvstats-cli analysis a.cus out.png --task 1", "1 10"},
        {"talvstats-cli tournament --team ZUR --", "--team --players --diagram"},
        {"talvstats-cli config ", "show"},
        {"talvstats-cli compare a.cus b.cus --", "--json"},
        {"talvstats-cli export a.cus --", "--out --format"},
        {"talvstats-cli export a.cus --format ", "csv json"},
        {"talvstats-cli pdf a.cus out.pdf --", "--paper"},
        {"talvstats-cli pdf --paper ", "a4 letter"},
        {"talvstats-cli new ", ""},
        {"talvstats-cli show ", "a.cus b.CUB c.cis"},
    };
    for (const auto& c : cases) {
        // The script gets the completion script as $1, the folder as $2 and the typed line as $3.
        // read splits the line into COMP_WORDS, and a trailing space adds an empty last word.
        // COMP_CWORD is the last index, so "re" after the program name gives index 1 and the words
        // "report render". The completion function's replies come out sorted on one line.
        const ToolRun run = runProgram(
            QStringLiteral("bash"),
            {QStringLiteral("-c"),
             QStringLiteral("cd \"$2\" && source \"$1\" && read -ra COMP_WORDS <<<\"$3\" && "
                            "{ [[ $3 != *' ' ]] || COMP_WORDS+=(''); } && "
                            "COMP_CWORD=$((${#COMP_WORDS[@]} - 1)) && COMP_LINE=$3 && "
                            "COMP_POINT=${#3} && _talvstats_cli && "
                            "printf '%s\\n' \"${COMPREPLY[@]}\" | sort | paste -sd ' '"),
             QStringLiteral("bash"), script, files.path(), QLatin1String(c.line)});
        ASSERT_EQ(run.exitCode, 0) << c.line << ": " << run.err.toStdString();
        QStringList offered =
            QString::fromLatin1(c.offered).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Sorted so it compares with the sort in the shell pipeline.
        offered.sort();
        EXPECT_EQ(run.out.trimmed(), offered.join(QLatin1Char(' '))) << c.line;
    }
}

// lintian is Debian's own check of a package; a warning is accepted, an error
// (a line "E: ...") fails.
TEST_F(PackageTest, LintianFindsNoError)
{
    const ToolRun lintian = runProgram(QStringLiteral("lintian"), {package_});
    ASSERT_TRUE(lintian.finished);
    // Only lines starting "E: " count as errors.
    const QStringList errors =
        lintian.out.split(QLatin1Char('\n')).filter(QRegularExpression(QStringLiteral("^E: ")));
    EXPECT_TRUE(errors.isEmpty()) << lintian.out.toStdString();
    // The exit code must still be 0.
    EXPECT_EQ(lintian.exitCode, 0) << lintian.out.toStdString() << lintian.err.toStdString();
}
