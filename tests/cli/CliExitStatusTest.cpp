/*
 * Runs the command-line program in three situations: without a usable language module beside it,
 * with standard output sent to a device that refuses writes, and with stored image settings
 * outside their range. savedGame writes a three-stone game for the commands that need a file.
 * runWithOutput chooses which executable runs and where its standard output is sent. The expected
 * statuses are 1 for the missing or damaged module, 4 for output that cannot be written and 0 for
 * the out-of-range settings.
 */
#include "CliRunner.h"

#include "core/config/Config.h"
#include "core/files/Document.h"
#include "core/stats/DiagramPainter.h"

#include "support/ScriptedPrompts.h"
#include "support/TestSettings.h"

#include <QFile>
#include <QImage>

// The command line never says 0 after a failure, and settings it can make
// sense of do not fail it.
class CliExitStatusTest : public CliFileTest
{
protected:
    QString savedGame()
    {
        CTALVStatsDoc document;
        document.OnNewDocument();
        CGame& game = document.game();
        for (int i = 0; i < 3; ++i) {
            game.currentStone().Points = 3;
            game.SetGameState(6);
            game.NextStone();
        }
        const QString path = files_.filePath(QStringLiteral("game.cus"));
        ScriptedPrompts prompts;
        EXPECT_TRUE(document.SaveAs(path, prompts));
        return path;
    }

    CliRun runWithOutput(const QString& program, const QStringList& arguments,
                         const QString& standardOutput = {})
    {
        CliOptions options;
        options.program = program;
        options.standardOutput = standardOutput;
        return run(arguments, options);
    }
};

TEST_F(CliExitStatusTest, NoLanguageModuleEndsWithStatusOne)
{
    // The program alone in a folder: its language modules are found beside it.
    QTemporaryDir programFolder;
    const QString program = programFolder.filePath(QStringLiteral("talvstats-cli"));
    // Copying the built executable into an empty folder means that only the modules placed beside
    // it here can be found.
    ASSERT_TRUE(QFile::copy(QStringLiteral(TALV_CLI_PATH), program));
    const QString module = programFolder.filePath(QStringLiteral("TALVStats_ENG.qm"));
    const QString built =
        QFileInfo(QStringLiteral(TALV_CLI_PATH)).path() + QStringLiteral("/TALVStats_ENG.qm");
    ASSERT_TRUE(QFile::copy(built, module));
    // With the English module beside it the copy runs, so the failures below come from the module
    // alone and not from the copying.
    EXPECT_EQ(runWithOutput(program, {QStringLiteral("new")}).exitCode, 0);

    const struct
    {
        const char* state;
        QByteArray contents; // empty: no module at all
    } cases[] = {{"missing", {}}, {"damaged", "this is no language module"}};
    for (const auto& c : cases) {
        // The module is removed at the start of each case, so the damaged case writes a fresh file
        // and the missing case leaves none.
        QFile::remove(module);
        if (!c.contents.isEmpty()) {
            QFile file(module);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.contents);
        }
        const CliRun result = runWithOutput(program, {QStringLiteral("new")});
        EXPECT_EQ(result.exitCode, 1) << c.state;
        EXPECT_TRUE(result.out.isEmpty()) << c.state;
        EXPECT_TRUE(result.err.contains("The program will be terminated.")) << c.state;
    }
}

TEST_F(CliExitStatusTest, StandardOutputThatCannotBeWrittenIsAFailure)
{
    const QString game = savedGame();
    // The configuration folder is pointed at the test files before Load, and config.path then
    // names the file passed to config show.
    Settings::write(Key::Setup::ConfigPath, files_.path());
    CConfig config;
    config.Load();
    const QStringList commands[] = {
        {QStringLiteral("new")},
        {QStringLiteral("show"), game},
        {QStringLiteral("report"), game},
        {QStringLiteral("comments"), game},
        {QStringLiteral("tournament"), QStringLiteral("--team"), QStringLiteral("Team 1"), game},
        {QStringLiteral("config"), QStringLiteral("show"), config.path},
        {QStringLiteral("--help")},
    };
    for (const QStringList& command : commands) {
        const std::string label = command.join(QLatin1Char(' ')).toStdString();
        // Each command first succeeds with normal output, so status 4 below can only come from
        // writes to /dev/full, which always fail on a full device.
        EXPECT_EQ(runWithOutput(QStringLiteral(TALV_CLI_PATH), command).exitCode, 0) << label;
        const CliRun full =
            runWithOutput(QStringLiteral(TALV_CLI_PATH), command, QStringLiteral("/dev/full"));
        EXPECT_EQ(full.exitCode, 4) << label;
        EXPECT_TRUE(full.err.contains("standard output cannot be written")) << label;
    }
}

TEST_F(CliExitStatusTest, ImageSettingsOutOfRangeGiveWayToTheDefaults)
{
    const QString game = savedGame();
    const struct
    {
        int resolution, colours;
    } settings[] = {{0, 7}, {-5, 32}, {300, 0}, {300, 64}};
    // Whatever resolution and colour count are stored, the house must come out at 300 by 600 and
    // the diagram at Diagram::imageSize(300).
    for (const auto& s : settings) {
        Settings::write(Key::Options::PNGResolution, s.resolution);
        Settings::write(Key::Options::PNGColors, s.colours);
        const std::string label = std::to_string(s.resolution) + "/" + std::to_string(s.colours);
        const QString house = files_.filePath(QStringLiteral("house.png"));
        const QString diagram = files_.filePath(QStringLiteral("diagram.png"));
        // Images from the previous pair are removed, so the size checks read only files written in
        // this iteration.
        QFile::remove(house);
        QFile::remove(diagram);
        const CliRun render = run({QStringLiteral("render"), game, house});
        EXPECT_EQ(render.exitCode, 0) << label << " " << render.err.constData();
        EXPECT_EQ(QImage(house).size(), QSize(300, 600)) << label;
        const CliRun drawn = run({QStringLiteral("diagram"), game, diagram});
        EXPECT_EQ(drawn.exitCode, 0) << label << " " << drawn.err.constData();
        EXPECT_EQ(QImage(diagram).size(), Diagram::imageSize(300)) << label;
    }
}
