#include "CliRunner.h"

#include "core/config/Config.h"
#include "core/config/ConfigExchange.h"
#include "core/files/Document.h"
#include "core/files/GameFile.h"
#include "core/record/Guidelines.h"

#include "support/PipesAndDevices.h"
#include "support/ScriptedPrompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

// Every reader of a file the user names (or places) refuses what is not a
// regular file before opening it, and a file beyond its cap before reading it:
// a FIFO nobody writes to, /dev/zero and a file one byte over the cap, each
// reached through a link with the name the reader expects.
namespace {

constexpr long long kGiB = 1024LL * 1024 * 1024;
const char* const kNotRegular = "not a regular file";
const char* const kTooLarge = "larger than";

struct Reader
{
    const char* name;
    const char* fileName;
    qint64 cap;
    // The message the user is shown (or, for a reader that shows none, what
    // the reading left behind).
    std::function<QString(const QString& path)> read;
    bool tellsWhy; // false: the outcome must be that of a missing file
};

QString guidelineOutcome(const QString& path)
{
    GuidelineTable table;
    table.LoadGuidelines(QStringLiteral("ENG"), true, path);
    QString outcome;
    for (int i = 0; i < GuidelineTable::Size; ++i)
        outcome += table[i].ShortCode + QLatin1Char('|') + table[i].NormalText + QLatin1Char('\n');
    return outcome;
}

} // namespace

class PipesAndDevicesTest : public CliFileTest
{
protected:
    void SetUp() override { CliFileTest::SetUp(); }

    // A FIFO of its own for each case: a reader that replaced it with a file
    // would otherwise hide the next reader's fault.
    QString fifo()
    {
        const QString path = files_.filePath(QStringLiteral("pipe-%1").arg(++fifos_));
        EXPECT_TRUE(PipesAndDevices::makeFifo(path));
        return path;
    }

    // A folder of its own holding the link name -> target.
    QString linked(const QString& kind, const char* name, const QString& target)
    {
        const QString folder = files_.filePath(kind);
        QDir().mkpath(folder);
        const QString link = folder + QLatin1Char('/') + QLatin1String(name);
        EXPECT_TRUE(QFile::link(target, link)) << link.toStdString();
        return link;
    }

    // A sparse file of cap + 1 bytes: no disk space, no reading needed to refuse it.
    QString oversized(qint64 cap)
    {
        const QString path = files_.filePath(QStringLiteral("big-%1").arg(++bigFiles_));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_TRUE(file.resize(cap + 1));
        return path;
    }

    CliRun runGuarded(const QStringList& arguments)
    {
        CliOptions options;
        options.inChild = [] { PipesAndDevices::MemoryCap::limitChild(4 * kGiB); };
        options.timeoutMs = 10000;
        return run(arguments, options);
    }

    int fifos_ = 0;
    int bigFiles_ = 0;
};

TEST_F(PipesAndDevicesTest, EveryReaderRefusesPipesDevicesAndOversizedFiles)
{
    const std::vector<Reader> readers = {
        {"game file", "game.cus", MaxGameFileBytes,
         [](const QString& path) {
             DocumentFields doc;
             CGame game;
             return readGameFile(path, doc, game).error;
         },
         true},
        {"CIS file", "game.cis", MaxGameFileBytes,
         [](const QString& path) {
             CTALVStatsDoc document;
             ScriptedPrompts prompts;
             QString error;
             document.OpenDocument(path, prompts, &error);
             return error;
         },
         true},
        {"configuration file", CConfig::DefaultFileName, CConfig::MaxFileBytes,
         [](const QString& path) {
             Settings::write(Key::Setup::ConfigPath, QFileInfo(path).path());
             CConfig config;
             QString problem;
             config.Load({}, &problem);
             return problem;
         },
         true},
        {"exchange file", "export.config", CConfig::MaxFileBytes,
         [](const QString& path) {
             CConfig config;
             ScriptedPrompts prompts;
             EXPECT_TRUE(ConfigExchange::Import(config, path, prompts).isEmpty());
             return prompts.messages.join(QLatin1Char('\n'));
         },
         true},
        {"guideline file", "Guidelines-ENG.txt", 8 * 1024 * 1024, guidelineOutcome, false},
    };
    const QString missing = guidelineOutcome(files_.filePath(QStringLiteral("none")));
    for (const Reader& reader : readers) {
        const struct
        {
            const char* kind;
            QString target;
            const char* why;
        } cases[] = {
            {"fifo", fifo(), kNotRegular},
            {"zero", PipesAndDevices::DevZero, kNotRegular},
            {"big", oversized(reader.cap), kTooLarge},
        };
        for (const auto& c : cases) {
            const QString kind = QLatin1String(c.kind) + QLatin1Char('-') +
                                 QString::fromLatin1(reader.name).replace(QLatin1Char(' '), '-');
            const QString path = linked(kind, reader.fileName, c.target);
            const std::string label = std::string(reader.name) + " / " + c.kind;
            QString outcome;
            const PipesAndDevices::MemoryCap cap(2 * kGiB);
            if (!PipesAndDevices::returnsInTime([&] { outcome = reader.read(path); }, path)) {
                ADD_FAILURE() << label << ": the reader blocked";
                continue;
            }
            if (reader.tellsWhy)
                EXPECT_TRUE(outcome.contains(QLatin1String(c.why)))
                    << label << ": " << outcome.toStdString();
            else
                EXPECT_EQ(outcome, missing) << label;
            // Left as it is: not copied, nothing written in its place.
            if (c.why == kNotRegular) {
                EXPECT_EQ(QDir(QFileInfo(path).path())
                              .entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                         QDir::NoDotAndDotDot),
                          QStringList{QLatin1String(reader.fileName)})
                    << label;
                EXPECT_TRUE(QFileInfo(path).isSymLink()) << label;
            }
        }
    }
}

TEST_F(PipesAndDevicesTest, TheCommandLineRefusesThemWithItsReadError)
{
    const struct
    {
        QStringList command;
        const char* name;
        qint64 cap;
    } commands[] = {
        {{QStringLiteral("show")}, "game.cus", MaxGameFileBytes},
        {{QStringLiteral("config"), QStringLiteral("show")},
         "TALVStats.config",
         CConfig::MaxFileBytes},
    };
    for (const auto& command : commands) {
        const struct
        {
            const char* kind;
            QString target;
            const char* why;
        } cases[] = {
            {"fifo", fifo(), kNotRegular},
            {"zero", PipesAndDevices::DevZero, kNotRegular},
            {"big", oversized(command.cap), kTooLarge},
        };
        for (const auto& c : cases) {
            const QString path = linked(
                QStringLiteral("cli-%1-%2").arg(QLatin1String(c.kind), command.command.join('-')),
                command.name, c.target);
            const CliRun result = runGuarded(command.command + QStringList{path});
            EXPECT_EQ(result.exitCode, 3) << c.kind << " " << result.err.constData();
            EXPECT_TRUE(result.err.contains(c.why)) << c.kind << " " << result.err.constData();
            EXPECT_TRUE(result.out.isEmpty());
        }
    }
}

// The settings file is read at every start: a pipe, a device or an oversized
// file in its place neither hangs the command nor fills the memory. The run
// goes on with default settings, says why on standard error, and leaves the
// file as it is.
TEST_F(PipesAndDevicesTest, SettingsFileThatCannotBeReadIsReportedAndLeftAlone)
{
    const QString folder = settingsHome_.filePath(QStringLiteral("HAVRIK"));
    const QString store = folder + QStringLiteral("/HAVRIK Coach Tool.conf");
    const QString organisation = settingsHome_.filePath(QStringLiteral("HAVRIK.conf"));
    const struct
    {
        const char* kind;
        QString path;   // where the bad file goes
        QString target; // what it links to
        const char* why;
    } cases[] = {
        {"fifo", store, fifo(), kNotRegular},
        {"zero", store, PipesAndDevices::DevZero, kNotRegular},
        {"big", store, oversized(Settings::MaxStoreBytes), kTooLarge},
        {"folder", store, files_.path(), kNotRegular},
        {"organisation fifo", organisation, fifo(), kNotRegular},
    };
    for (const auto& c : cases) {
        QFile::remove(store);
        QFile::remove(organisation);
        ASSERT_TRUE(QFile::link(c.target, c.path)) << c.kind;
        const QFileInfo before(c.target);

        const CliRun result = runGuarded({QStringLiteral("new")});
        EXPECT_EQ(result.exitCode, 0) << c.kind << " " << result.err.constData();
        EXPECT_TRUE(result.out.contains("\"Game\"")) << c.kind;
        EXPECT_TRUE(result.err.contains(c.why)) << c.kind << " " << result.err.constData();
        EXPECT_TRUE(result.err.contains(QFile::encodeName(c.path))) << c.kind;
        EXPECT_TRUE(result.err.contains("will not be kept")) << c.kind;

        const QFileInfo link(c.path);
        EXPECT_TRUE(link.isSymLink()) << c.kind;
        EXPECT_EQ(link.symLinkTarget(), QFileInfo(c.target).absoluteFilePath()) << c.kind;
        const QFileInfo after(c.target);
        EXPECT_EQ(after.isFile(), before.isFile()) << c.kind;
        EXPECT_EQ(after.isDir(), before.isDir()) << c.kind;
        if (before.isFile()) {
            EXPECT_EQ(after.size(), before.size()) << c.kind;
        }
    }
    QFile::remove(store);
    QFile::remove(organisation);
    // A regular settings file of reasonable size is read without a word.
    Settings::write(Key::Setup::Path, files_.path());
    const CliRun plain = runGuarded({QStringLiteral("new")});
    EXPECT_EQ(plain.exitCode, 0);
    EXPECT_FALSE(plain.err.contains("settings")) << plain.err.constData();
}
