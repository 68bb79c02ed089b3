#include "CliRunner.h"

#include "core/base/LocalFiles.h"
#include "core/files/Document.h"

#include "support/ScriptedPrompts.h"
#include "support/TestSettings.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// File names that are not UTF-8 (byte 0xE9, "é" on a Latin-1 system) are
// opened and written by their bytes, from the command line as from the program.
namespace {

QList<QByteArray> entries(const QByteArray& folder)
{
    QList<QByteArray> names;
    if (DIR* dir = ::opendir(folder.constData())) {
        while (const dirent* entry = ::readdir(dir)) {
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..")
                names.append(name);
        }
        ::closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

class CliFileNamesTest : public CliFileTest
{
protected:
    void TearDown() override
    {
        // Qt's own clean-up cannot see these names.
        for (const QByteArray& name : entries(folder_))
            ::unlink((folder_ + '/' + name).constData());
        CliFileTest::TearDown();
    }

    // The command line with arguments given as bytes, as a shell passes them.
    CliRun runBytes(const QList<QByteArray>& arguments)
    {
        QList<QByteArray> argv{QByteArray(TALV_CLI_PATH)};
        argv += arguments;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), settingsHome_.path());
        env.insert(QStringLiteral("HOME"), settingsHome_.path());
        QList<QByteArray> environment;
        for (const QString& entry : env.toStringList())
            environment.append(entry.toLocal8Bit());
        // Made before the fork: the child only starts the program.
        std::vector<char*> argvPointers, envPointers;
        for (QByteArray& a : argv)
            argvPointers.push_back(a.data());
        argvPointers.push_back(nullptr);
        for (QByteArray& e : environment)
            envPointers.push_back(e.data());
        envPointers.push_back(nullptr);

        QProcess process;
        process.setChildProcessModifier([&] {
            ::execve(argvPointers[0], argvPointers.data(), envPointers.data());
            ::_exit(127);
        });
        process.start(QStringLiteral(TALV_CLI_PATH), {});
        EXPECT_TRUE(process.waitForFinished(30000));
        return {process.exitCode(), process.readAllStandardOutput(),
                process.readAllStandardError()};
    }

    QString savedGame(const QString& path)
    {
        CTALVStatsDoc document;
        document.OnNewDocument();
        CGame& game = document.game();
        game.Teams[0].ShortName = QStringLiteral("SUI");
        for (int i = 0; i < 3; ++i) {
            game.currentStone().Points = 3;
            game.SetGameState(6);
            game.NextStone();
        }
        ScriptedPrompts prompts;
        EXPECT_TRUE(document.SaveAs(path, prompts)) << prompts.messages.join(' ').toStdString();
        return path;
    }

    const QByteArray folder_ = QFile::encodeName(files_.path());
};

TEST_F(CliFileNamesTest, AGameUnderANameThatIsNotUtf8IsOpenedAndWrittenByItsBytes)
{
    // Saved by the program under the name, and read back by it.
    const QByteArray latin = folder_ + "/Gen\xE8ve.cus";
    savedGame(LocalFiles::decodeName(latin));
    ASSERT_TRUE(entries(folder_).contains("Gen\xE8ve.cus"));
    CTALVStatsDoc reread;
    ScriptedPrompts prompts;
    EXPECT_TRUE(reread.OpenDocument(LocalFiles::decodeName(latin), prompts));

    const CliRun shown = runBytes({"show", latin});
    ASSERT_EQ(shown.exitCode, 0) << shown.err.constData();
    EXPECT_TRUE(shown.out.contains("\"SUI\""));

    // convert to such a name writes that name and its tag list, nothing else.
    const QString plain = savedGame(files_.filePath(QStringLiteral("plain.cus")));
    const QList<QByteArray> before = entries(folder_);
    const QByteArray out = folder_ + "/Z\xFCrich \xE9t\xE9.cus";
    const CliRun converted = runBytes({"convert", QFile::encodeName(plain), out});
    ASSERT_EQ(converted.exitCode, 0) << converted.err.constData();
    QList<QByteArray> expected = before;
    expected += {"Z\xFCrich \xE9t\xE9.cus", "Z\xFCrich \xE9t\xE9_tag.csv"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(entries(folder_), expected);
    EXPECT_EQ(runBytes({"show", out}).exitCode, 0);

    // A message names the file by the bytes it was given as.
    const QByteArray missing = folder_ + "/absent\xE9.cus";
    const QList<QByteArray> commands[] = {
        {"show", missing},
        {"report", missing},
        {"tournament", "--team", "SUI", missing},
        {"render", missing, folder_ + "/h.png"},
        {"diagram", missing, folder_ + "/d.png"},
        {"comments", missing},
        {"analysis", missing, folder_ + "/a.png"},
    };
    for (const QList<QByteArray>& command : commands) {
        const CliRun failed = runBytes(command);
        EXPECT_EQ(failed.exitCode, 3) << command[0].constData();
        EXPECT_TRUE(failed.err.contains(missing)) << failed.err.constData();
    }
}
