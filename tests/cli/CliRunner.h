#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <functional>

// talvstats-cli run as a user would, with the settings store of a given
// config home.
struct CliRun
{
    int exitCode = -1;
    QByteArray out, err;
};

// How a run differs from the plain one: another copy of the program, standard
// output into a file, a limit set in the child before it starts.
struct CliOptions
{
    QString program = QStringLiteral(TALV_CLI_PATH);
    QString standardOutput;
    std::function<void()> inChild;
    int timeoutMs = 30000;
    std::vector<std::pair<QString, QString>> environment; // set for the run
};

inline CliRun runCli(const QStringList& arguments, const QString& configHome,
                     const CliOptions& options = {})
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    env.insert(QStringLiteral("HOME"), configHome);
    for (const auto& [name, value] : options.environment)
        env.insert(name, value);
    process.setProcessEnvironment(env);
    if (!options.standardOutput.isEmpty())
        process.setStandardOutputFile(options.standardOutput);
    if (options.inChild)
        process.setChildProcessModifier(options.inChild);
    process.start(options.program, arguments);
    // A run that does not end fails the test instead of hanging it.
    const bool finished = process.waitForFinished(options.timeoutMs);
    EXPECT_TRUE(finished) << arguments.join(QLatin1Char(' ')).toStdString();
    if (!finished) {
        process.kill();
        process.waitForFinished();
    }
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

#include "core/base/Settings.h"
#include "core/base/SettingsKeys.h"

#include "support/TestSettings.h"

// Tests that save games with the program's own document and then run the
// command line on them: English texts, games under files_.
class CliFileTest : public SettingsTest
{
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        loadLanguage(QStringLiteral("ENG"));
        Settings::write(Key::Setup::Path, files_.path());
    }

    CliRun run(const QStringList& arguments, const CliOptions& options = {})
    {
        return runCli(arguments, settingsHome_.path(), options);
    }

    // The bytes of a file the command wrote or kept; "<missing>" when there is none.
    static QByteArray contentsOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir files_;
};
