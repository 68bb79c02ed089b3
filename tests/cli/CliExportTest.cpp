/*
 * Tests the export command. Two games from the shared shot-data fixture are written through
 * writeGameFile and exported once as CSV and once as JSON; a Python script then reads both sets of
 * tables and reports fields back for comparison with the fixture's awkward texts. A second test
 * checks three failures: an unreadable input gives status 3; a file size limit that makes writes
 * fail gives status 4 and leaves the earlier four tables unchanged; wrong or misplaced options are
 * usage errors.
 */
#include "CliRunner.h"

#include "core/files/GameFile.h"

#include "support/FileSizeLimit.h"
#include "support/ShotDataGame.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

// export FILE... --out DIR [--format csv|json] writes the four shot-data
// tables of all the files, whole or not at all.
class CliExportTest : public CliFileTest
{
protected:
    QString savedGame(const QString& name)
    {
        DocumentFields fields;
        CGame game{NewGameOptions{}};
        fillShotDataGame(fields, game);
        const QString path = files_.filePath(name);
        // The file is written through writeGameFile directly, without a document or prompts.
        EXPECT_TRUE(writeGameFile(path, fields, game).ok);
        return path;
    }

    QString out(const QString& name) const { return files_.filePath(name); }

    static QStringList tables(const QString& folder)
    {
        // The names are sorted, so the expected lists below are alphabetical whatever order the
        // command wrote the files in.
        return QDir(folder).entryList(QDir::Files, QDir::Name);
    }
};

TEST_F(CliExportTest, CsvReadByPythonHoldsWhatTheJsonHolds)
{
    const QString a = savedGame(QStringLiteral("a.cus"));
    const QString b = savedGame(QStringLiteral("b.cus"));
    const CliRun csv = run({QStringLiteral("export"), a, b, QStringLiteral("--out"), out("csv")});
    ASSERT_EQ(csv.exitCode, 0) << csv.err.toStdString();
    EXPECT_EQ(tables(out("csv")),
              (QStringList{"ends.csv", "games.csv", "shots.csv", "stones.csv"}));
    const CliRun json = run({QStringLiteral("export"), QStringLiteral("--format"),
                             QStringLiteral("json"), a, b, QStringLiteral("--out"), out("json")});
    ASSERT_EQ(json.exitCode, 0) << json.err.toStdString();
    EXPECT_EQ(tables(out("json")),
              (QStringList{"ends.json", "games.json", "shots.json", "stones.json"}));

    QProcess python;
    python.start(
        QStringLiteral("python3"),
        {QStringLiteral(TALV_SOURCE_DIR "/tests/cli/shot_data_check.py"), out("csv"), out("json")});
    // waitForFinished also returns false when python3 cannot be started, hence the message that it
    // is needed.
    ASSERT_TRUE(python.waitForFinished(30000)) << "python3 is needed";
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    // The script's standard output is parsed as a JSON object, and its games, shots and stones
    // entries are checked against the fixture's texts.
    const QJsonObject first = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    EXPECT_EQ(first["games"]["team1"].toString(), kAwkwardTeam1);
    EXPECT_EQ(first["games"]["team2"].toString(), kAwkwardTeam2);
    EXPECT_EQ(first["games"]["city"].toString(), QStringLiteral("Zürich"));
    EXPECT_EQ(first["shots"]["remark"].toString(), kAwkwardRemark);
    EXPECT_EQ(first["shots"]["comment"].toString(), kAwkwardComment);
    EXPECT_EQ(first["stones"]["distance_r12"].toString(), QStringLiteral("0.0000"));

    // Both games in one set of tables.
    const QByteArray games = contentsOf(QDir(out("csv")).filePath(QStringLiteral("games.csv")));
    // Each game row follows a CRLF and begins with a running game number and the file's name, for
    // example 2 and b.cus for the second file.
    EXPECT_TRUE(games.contains("\r\n1,a.cus,") && games.contains("\r\n2,b.cus,")) << games.data();
}

TEST_F(CliExportTest, AFileThatCannotBeReadOrAFullDiskWritesNoTable)
{
    const QString game = savedGame(QStringLiteral("game.cus"));
    const QString folder = out("tables");
    ASSERT_EQ(run({QStringLiteral("export"), game, QStringLiteral("--out"), folder}).exitCode, 0);
    // This first export's shots.csv is kept as the reference that the failed export below must
    // leave untouched.
    const QByteArray shots = contentsOf(QDir(folder).filePath(QStringLiteral("shots.csv")));

    QFile broken(out("broken.cus"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a game");
    broken.close();
    const CliRun unreadable =
        run({QStringLiteral("export"), game, broken.fileName(), QStringLiteral("--out"), folder});
    EXPECT_EQ(unreadable.exitCode, 3);
    EXPECT_TRUE(unreadable.err.contains("broken.cus")) << unreadable.err.toStdString();

    CliOptions full;
    // The limit is set in the child before the program starts, so it constrains only the export's
    // writes and not the test's own.
    full.inChild = [] { limitFileSize(2000); };
    const CliRun failed =
        run({QStringLiteral("export"), game, QStringLiteral("--out"), folder}, full);
    EXPECT_EQ(failed.exitCode, 4);
    EXPECT_FALSE(failed.err.isEmpty());
    // A failed write leaves the earlier tables, four of them, exactly as they were.
    EXPECT_EQ(contentsOf(QDir(folder).filePath(QStringLiteral("shots.csv"))), shots);
    EXPECT_EQ(tables(folder).size(), 4);

    // A missing --out, no input files, an unknown format, and --out or --format given to another
    // command are all usage errors.
    const QStringList usage[] = {
        {QStringLiteral("export"), game},
        {QStringLiteral("export"), QStringLiteral("--out"), folder},
        {QStringLiteral("export"), game, QStringLiteral("--out"), folder,
         QStringLiteral("--format"), QStringLiteral("xlsx")},
        {QStringLiteral("show"), game, QStringLiteral("--out"), folder},
        {QStringLiteral("show"), game, QStringLiteral("--format"), QStringLiteral("csv")},
    };
    for (const QStringList& arguments : usage)
        EXPECT_EQ(run(arguments).exitCode, 2) << arguments.join(QLatin1Char(' ')).toStdString();
}
