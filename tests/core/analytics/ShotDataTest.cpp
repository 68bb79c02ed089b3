/*
 * ShotData::exportGames reads saved game files, or an open document's in-memory game, and writes
 * four tables (games, ends, shots, stones) as CSV or JSON into one folder. The ShotDataTest
 * fixture saves a game filled by fillShotDataGame into a temporary folder, then exports it through
 * ScriptedPrompts. The tests check the columns against docs/shot-data.md, field values, mixed
 * doubles and merging several games. They also check that a failed read, a failed write or a
 * cancel leaves earlier tables unchanged. CsvWriter's quoting and fixed decimals are tested
 * directly.
 */
#include "support/ShotDataGame.h"

#include "core/analytics/CsvWriter.h"
#include "core/analytics/ShotData.h"
#include "core/files/Document.h"
#include "core/files/GameFile.h"
#include "core/record/Vocabulary.h"

#include "support/ScriptedPrompts.h"
#include "support/TestSettings.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <limits>
#include <map>

namespace {

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    // "<missing>" never equals written table bytes, and the later test sets it as the expected
    // content of a removed table.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QJsonArray jsonTable(const QString& folder, ShotData::Table table)
{
    const QString path = QDir(folder).filePath(ShotData::fileName(table, ShotData::Format::Json));
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(contentsOf(path), &error);
    // A parse error fails the test, and document.array() then gives an empty array, which later
    // size checks report.
    EXPECT_EQ(error.error, QJsonParseError::NoError) << path.toStdString();
    return document.array();
}

// The column names of each table as docs/shot-data.md lists them.
std::map<QString, QStringList> documentedColumns()
{
    // TALV_SOURCE_DIR must be defined at build time so the test can read the documentation from
    // the source tree.
    QFile file(QStringLiteral(TALV_SOURCE_DIR "/docs/shot-data.md"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    std::map<QString, QStringList> tables;
    QString table;
    // Matches Markdown table rows whose first cell is a backticked lower-case name, capturing that
    // name.
    const QRegularExpression row(QStringLiteral("^\\| `([a-z0-9_]+)` \\|"));
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        // Each "## " heading starts a new table. Rows before any heading land under an empty key,
        // which makes the table count below differ.
        if (line.startsWith(QLatin1String("## ")))
            table = line.mid(3).trimmed();
        const QRegularExpressionMatch match = row.match(line);
        if (match.hasMatch())
            tables[table].append(match.captured(1));
    }
    return tables;
}

QStringList names(ShotData::Table table)
{
    QStringList list;
    // Lists the names in the writer's own column order, which the CSV header and JSON keys must
    // follow.
    for (const ShotData::Column& column : ShotData::columns(table))
        list.append(QLatin1String(column.name));
    return list;
}

} // namespace

class ShotDataTest : public SettingsTest
{
protected:
    // team1 replaces the first team's name after the shared filler, so separate files can hold
    // different games.
    QString savedGame(const QString& name, const QString& team1 = kAwkwardTeam1)
    {
        DocumentFields fields;
        CGame game{NewGameOptions{}};
        fillShotDataGame(fields, game);
        game.Teams[0].Text = team1;
        const QString path = files_.filePath(name);
        EXPECT_TRUE(writeGameFile(path, fields, game).ok);
        return path;
    }

    ShotData::Result exportTo(const QString& folder, const QStringList& paths,
                              ShotData::Format format = ShotData::Format::Csv)
    {
        QList<ShotData::Source> sources;
        // A null document pointer means the game is read from its file.
        for (const QString& path : paths)
            sources.append({path, nullptr});
        // exportGames needs prompts_; it is called here without a progress callback.
        return ShotData::exportGames(sources, folder, format, prompts_);
    }

    QTemporaryDir files_;
    ScriptedPrompts prompts_;
};

// Each text is written twice, so the test checks the separating comma and that quoting one field
// does not change the next.
TEST(CsvWriterTest, QuotesOnlyWhatNeedsItAndWritesFixedDecimals)
{
    const struct
    {
        QString text;
        QByteArray field;
    } texts[] = {
        {QStringLiteral("plain text"), "plain text"},
        {QString(), ""},
        {QStringLiteral("a,b"), "\"a,b\""},
        {QStringLiteral("a;b"), "\"a;b\""},
        {QStringLiteral("say \"in\""), "\"say \"\"in\"\"\""},
        {QStringLiteral("two\r\nlines"), "\"two\r\nlines\""},
        {QStringLiteral("one\nline"), "\"one\nline\""},
        {QStringLiteral("tab\there"), "\"tab\there\""},
        {QStringLiteral(" padded"), "\" padded\""},
        {QStringLiteral("Ålesund – Łódź – 北京"), QStringLiteral("Ålesund – Łódź – 北京").toUtf8()},
    };
    for (const auto& c : texts) {
        QByteArray out;
        CsvWriter writer(out);
        writer.text(QStringView(c.text));
        writer.text(QStringView(c.text));
        writer.endRow();
        // Only commas, semicolons, quotes, line breaks, tabs and edge blanks cause quoting;
        // non-ASCII text goes out as plain UTF-8.
        EXPECT_EQ(out, c.field + ',' + c.field + "\r\n") << c.text.toStdString();
    }

    const struct
    {
        qint64 scaled;
        int decimals;
        QByteArray text;
    } numbers[] = {
        {0, 2, "0.00"},     {5, 2, "0.05"},
        {-5, 2, "-0.05"},   {1234, 2, "12.34"},
        {-600, 2, "-6.00"}, {10000, 4, "1.0000"},
        {7, 0, "7"},        {std::numeric_limits<qint64>::min(), 2, "-92233720368547758.08"},
    };
    for (const auto& c : numbers) {
        QByteArray out;
        CsvWriter writer(out);
        // The scaled integer is printed with the given number of decimals: -5 at 2 gives "-0.05",
        // keeping the sign with a zero integer part. The qint64 minimum is expected to print in
        // full.
        writer.fixed(c.scaled, c.decimals);
        writer.endRow();
        EXPECT_EQ(out, c.text + "\r\n") << c.scaled;
    }
}

TEST_F(ShotDataTest, EveryTableHasTheDocumentedColumnsInCsvAndJson)
{
    const QString game = savedGame(QStringLiteral("game.cus"));
    const QString csv = files_.filePath(QStringLiteral("csv"));
    const QString json = files_.filePath(QStringLiteral("json"));
    ASSERT_EQ(exportTo(csv, {game}).status, ShotData::Result::Status::Written);
    ASSERT_EQ(exportTo(json, {game}, ShotData::Format::Json).status,
              ShotData::Result::Status::Written);

    const std::map<QString, QStringList> documented = documentedColumns();
    // Every table must have its own heading, and there must be no extra heading.
    EXPECT_EQ(documented.size(), ShotData::AllTables.size());
    for (const ShotData::Table table : ShotData::AllTables) {
        const QString name = ShotData::tableName(table);
        const QStringList columns = names(table);
        // A missing heading compares an empty list, so the mismatch is reported instead of at()
        // throwing.
        EXPECT_EQ(documented.count(name) ? documented.at(name) : QStringList(), columns)
            << name.toStdString();

        const QByteArray bytes =
            contentsOf(QDir(csv).filePath(ShotData::fileName(table, ShotData::Format::Csv)));
        // The CSV header is exactly the column names joined by commas, up to the first CR LF.
        EXPECT_EQ(bytes.left(bytes.indexOf("\r\n")), columns.join(QLatin1Char(',')).toUtf8());

        // ASSERT here, because the key check below reads the file's second line, the first object.
        ASSERT_FALSE(jsonTable(json, table).isEmpty()) << name.toStdString();
        // One object a line, its keys in column order.
        const QByteArray text =
            contentsOf(QDir(json).filePath(ShotData::fileName(table, ShotData::Format::Json)));
        const QString firstRow = QString::fromUtf8(text.split('\n').value(1));
        QStringList keys;
        QRegularExpressionMatchIterator it =
            QRegularExpression(QStringLiteral("[{,]\"([a-z0-9_]+)\":")).globalMatch(firstRow);
        while (it.hasNext())
            keys.append(it.next().captured(1));
        EXPECT_EQ(keys, columns) << firstRow.toStdString();
    }
}

TEST_F(ShotDataTest, RowsCarryTheGameAsRecorded)
{
    const QString folder = files_.filePath(QStringLiteral("out"));
    ASSERT_EQ(
        exportTo(folder, {savedGame(QStringLiteral("Winter Cup.cus"))}, ShotData::Format::Json)
            .status,
        ShotData::Result::Status::Written);
    const QJsonArray games = jsonTable(folder, ShotData::Table::Games);
    const QJsonArray ends = jsonTable(folder, ShotData::Table::Ends);
    const QJsonArray shots = jsonTable(folder, ShotData::Table::Shots);
    const QJsonArray stones = jsonTable(folder, ShotData::Table::Stones);
    ASSERT_EQ(games.size(), 1);
    // There are three ends: the two completed ones and the end still being played.
    ASSERT_EQ(ends.size(), 3);
    ASSERT_EQ(shots.size(), 35);

    const QJsonObject game = games[0].toObject();
    const QJsonObject expectedGame{{"game", 1},
                                   {"file", "Winter Cup.cus"},
                                   {"competition", "Winter Cup"},
                                   {"city", "Zürich"},
                                   {"date", QJsonValue::Null},
                                   {"team1", kAwkwardTeam1},
                                   {"team2", kAwkwardTeam2},
                                   {"score1", 0},
                                   {"score2", 2},
                                   {"ends_completed", 2},
                                   {"shots_recorded", 35},
                                   {"mixed_doubles", 0},
                                   {"state", 6},
                                   {"state_name", "in_progress"},
                                   {"statistician1", "Anna"}};
    // Only the listed keys are checked; the other columns of the row are not.
    for (auto it = expectedGame.begin(); it != expectedGame.end(); ++it)
        EXPECT_EQ(game.value(it.key()), it.value()) << it.key().toStdString();

    // The hammer, the scores, the end not counted and the end being played.
    const QJsonObject expectedEnds[] = {
        {{"end", 1},
         {"hammer_team", 2},
         {"score1", 0},
         {"score2", 2},
         {"complete", 1},
         {"counted", 1},
         {"start_time_utc", "2023-11-14T22:13:20Z"},
         {"start_time_unix", 1700000000}},
        {{"end", 2},
         {"hammer_team", 1},
         {"score1", 9},
         {"score2", 0},
         {"complete", 1},
         {"counted", 0},
         {"start_time_utc", QJsonValue::Null}},
        {{"end", 3},
         {"score1", QJsonValue::Null},
         {"score2", QJsonValue::Null},
         {"complete", 0},
         {"counted", QJsonValue::Null}},
    };
    // Keys left out of an expected end, such as the third end's hammer_team and start times, go
    // unchecked.
    for (int i = 0; i < 3; ++i) {
        for (auto it = expectedEnds[i].begin(); it != expectedEnds[i].end(); ++it)
            EXPECT_EQ(ends[i].toObject().value(it.key()), it.value())
                << "end " << i + 1 << " " << it.key().toStdString();
    }

    const QJsonObject first = shots[0].toObject();
    const QJsonObject expectedShot{
        {"end", 1},
        {"stone", 1},
        {"team", 1},
        {"position", 1},
        {"stone_of_player", 1},
        {"task", 0},
        {"task_name", Vocabulary::taskName(0)},
        {"handle", 0},
        {"points", 0},
        {"remark", kAwkwardRemark},
        {"comment", kAwkwardComment},
        {"delivery_time_utc", "2023-11-14T22:14:05Z"},
        {"delivery_time_unix", 1700000045},
        {"tags", 2},
    };
    for (auto it = expectedShot.begin(); it != expectedShot.end(); ++it)
        EXPECT_EQ(first.value(it.key()), it.value()) << it.key().toStdString();
    // The second stone of the end: team 2's lead, named in its team's list.
    EXPECT_EQ(shots[1].toObject().value("team"), 2);
    // In JSON the comma in the name needs no quoting, unlike in CSV.
    EXPECT_EQ(shots[1].toObject().value("player"), "Zoë, lead");
    // Index 16 is the first stone of end 2, because end 1 holds 16.
    EXPECT_EQ(shots[16].toObject().value("team"), 2); // end 2: team 2 delivers first

    // Collects the stones-table rows recorded after one shot of one end, in file order.
    const auto stonesAfter = [&](int end, int shot) {
        QList<QJsonObject> rows;
        for (const QJsonValue& row : stones) {
            if (row["end"] == end && row["shot"] == shot)
                rows.append(row.toObject());
        }
        return rows;
    };
    const auto expectStone = [](const QJsonObject& row, const QJsonObject& expected) {
        for (auto it = expected.begin(); it != expected.end(); ++it)
            EXPECT_EQ(row.value(it.key()), it.value()) << it.key().toStdString();
    };
    const QList<QJsonObject> afterFirst = stonesAfter(1, 1);
    // After the first shot only the delivered stone is listed, one row per stone in play or out.
    ASSERT_EQ(afterFirst.size(), 1);
    // Zero offsets and distance put (750, 800) at the point distances are measured from.
    expectStone(afterFirst[0], {{"team", 1},
                                {"stone", 1},
                                {"in_play", 1},
                                {"x", 750},
                                {"y", 800},
                                {"dx_ft", 0},
                                {"dy_ft", 0},
                                {"distance_ft", 0},
                                {"distance_r12", 0}});
    const QList<QJsonObject> afterSecond = stonesAfter(1, 2);
    ASSERT_EQ(afterSecond.size(), 2);
    // An out-of-play stone keeps its row with in_play 0 and null coordinates and distances.
    expectStone(afterSecond[0], {{"team", 1},
                                 {"stone", 1},
                                 {"in_play", 0},
                                 {"x", QJsonValue::Null},
                                 {"distance_r12", QJsonValue::Null}});
    // distance_r12 is distance_ft divided by 6: 6 ft gives 1, and the 3 ft stone below gives 0.5.
    expectStone(afterSecond[1], {{"team", 2},
                                 {"stone", 2},
                                 {"in_play", 1},
                                 {"dx_ft", 6},
                                 {"dy_ft", 0},
                                 {"distance_ft", 6},
                                 {"distance_r12", 1}});
    // In the second end team 2 delivers first: its first stone is stone 1.
    bool found = false;
    for (const QJsonObject& row : stonesAfter(2, 1)) {
        if (row["team"] == 2) {
            found = true;
            expectStone(row,
                        {{"stone", 1}, {"dy_ft", 3}, {"distance_ft", 3}, {"distance_r12", 0.5}});
        }
    }
    // found makes sure the loop matched a row at all, since a missing row would otherwise pass
    // silently.
    EXPECT_TRUE(found);
}

TEST_F(ShotDataTest, MixedDoublesStonesAreTheDeliveredAndThePositionedOnes)
{
    NewGameOptions options;
    options.MixedDoubles = true;
    DocumentFields fields;
    CGame game{options};
    game.GameState = 6;
    game.setCurrentPosition({0, 1, 1, 0});
    game.setRecordingPosition(game.currentPosition());
    // Positioned stones are placed from default settings before the first delivery, so they appear
    // in the stones table from shot 1.
    game.PlacePositionedStones(0, PositionedStoneSettings{});
    for (int i = 0; i < 3; ++i) {
        game.currentStone().Task = 0;
        game.NextStone();
    }
    const QString path = files_.filePath(QStringLiteral("doubles.cus"));
    ASSERT_TRUE(writeGameFile(path, fields, game).ok);
    const QString folder = files_.filePath(QStringLiteral("out"));
    ASSERT_EQ(exportTo(folder, {path}, ShotData::Format::Json).status,
              ShotData::Result::Status::Written);

    const QJsonArray shots = jsonTable(folder, ShotData::Table::Shots);
    // Positioned stones are not shots: only the three deliveries give shot rows, numbered from 1.
    ASSERT_EQ(shots.size(), 3);
    EXPECT_EQ(shots[0]["stone"], 1);
    EXPECT_EQ(shots[2]["stone"], 3);
    // After the first shot: the two positioned stones (no number of the end),
    // and none of the places a mixed-doubles team does not use.
    QList<QJsonObject> afterFirst;
    for (const QJsonValue& row : jsonTable(folder, ShotData::Table::Stones)) {
        if (row["shot"] == 1)
            afterFirst.append(row.toObject());
    }
    // Only the two positioned stones are listed at x 750 with no stone number; places a doubles
    // team does not use give no rows.
    ASSERT_EQ(afterFirst.size(), 2);
    for (const QJsonObject& row : afterFirst) {
        EXPECT_EQ(row["stone"], QJsonValue::Null);
        EXPECT_EQ(row["in_play"], 1);
        EXPECT_EQ(row["x"], 750);
    }
    // There is one positioned stone for each team.
    EXPECT_NE(afterFirst[0]["team"], afterFirst[1]["team"]);
}

TEST_F(ShotDataTest, ManyGamesGiveOneSetOfTablesAndAnOpenGameGoesAsItStands)
{
    const QString a = savedGame(QStringLiteral("a.cus"));
    const QString b = savedGame(QStringLiteral("b.cus"), QStringLiteral("Second game"));
    CTALVStatsDoc open;
    // b is opened into a document and then changed without saving, so the export must take the
    // game from memory.
    ASSERT_TRUE(open.OpenDocument(b, prompts_));
    open.game().Teams[0].Text = QStringLiteral("Changed, not saved");
    open.game().Ends[0].Stones[0].Remark = QStringLiteral("unsaved remark");
    open.fields().GameDate = OleDate::fromDateTime(QDateTime(QDate(2026, 1, 31), QTime(14, 5)));

    const QString folder = files_.filePath(QStringLiteral("out"));
    const ShotData::Result result =
        ShotData::exportGames({{a, nullptr}, {b, &open}}, folder, ShotData::Format::Json, prompts_);
    ASSERT_EQ(result.status, ShotData::Result::Status::Written);
    EXPECT_EQ(result.games, 2);
    // One path is written per table, shared by both games.
    EXPECT_EQ(result.written.size(), 4);

    const QJsonArray games = jsonTable(folder, ShotData::Table::Games);
    ASSERT_EQ(games.size(), 2);
    EXPECT_EQ(games[0]["file"], "a.cus");
    // Games are numbered from 1 in source order.
    EXPECT_EQ(games[1]["game"], 2);
    EXPECT_EQ(games[1]["file"], "b.cus");
    EXPECT_EQ(games[1]["team1"], "Changed, not saved");
    EXPECT_EQ(games[1]["date"], "2026-01-31T14:05:00");
    const QJsonArray shots = jsonTable(folder, ShotData::Table::Shots);
    // Each game has 35 shots, so the second game's shots start at index 35.
    ASSERT_EQ(shots.size(), 70);
    EXPECT_EQ(shots[35]["game"], 2);
    EXPECT_EQ(shots[35]["remark"], "unsaved remark");
    EXPECT_EQ(jsonTable(folder, ShotData::Table::Ends).size(), 6);
}

TEST_F(ShotDataTest, NothingIsReplacedWhenAGameCannotBeReadOrATableCannotBeWritten)
{
    const QString game = savedGame(QStringLiteral("game.cus"));
    const QString folder = files_.filePath(QStringLiteral("out"));
    ASSERT_EQ(exportTo(folder, {game}).status, ShotData::Result::Status::Written);
    // A Writer for the same folder and format yields the paths the export writes, in table order.
    const QStringList paths = ShotData::Writer(folder, ShotData::Format::Csv).paths();
    QList<QByteArray> before;
    for (const QString& path : paths)
        before.append(contentsOf(path));
    const auto unchanged = [&] {
        for (int i = 0; i < paths.size(); ++i)
            EXPECT_EQ(contentsOf(paths[i]), before[i]) << paths[i].toStdString();
        // Only the four tables are in the folder, so a failed export leaves no extra files behind.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 4);
    };

    const QString missing = files_.filePath(QStringLiteral("missing.cus"));
    // One unreadable file among readable ones fails the whole export, and result.file names that
    // file.
    ShotData::Result result = exportTo(folder, {game, missing, game});
    EXPECT_EQ(result.status, ShotData::Result::Status::CannotRead);
    EXPECT_EQ(result.file, missing);
    EXPECT_FALSE(result.reason.isEmpty());
    unchanged();

    // A later table that cannot be made keeps the earlier ones from being replaced.
    QFile::remove(paths[3]);
    before[3] = "<missing>";
    ASSERT_TRUE(QDir().mkdir(paths[3]));
    result = exportTo(folder, {game, game});
    EXPECT_EQ(result.status, ShotData::Result::Status::CannotWrite);
    EXPECT_TRUE(result.reason.contains(QLatin1String("stones.csv"))) << result.reason.toStdString();
    // The first three tables still hold the previous export.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(contentsOf(paths[i]), before[i]);
    // The folder is removed so the next part starts with no stones.csv at all.
    ASSERT_TRUE(QDir().rmdir(paths[3]));

    int asked = 0;
    result =
        ShotData::exportGames({{game, nullptr}, {game, nullptr}}, folder, ShotData::Format::Csv,
                              prompts_, [&](int done, int) { return ++asked, done < 1; });
    EXPECT_EQ(result.status, ShotData::Result::Status::Cancelled);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(contentsOf(paths[i]), before[i]);
    // A cancel writes no table, not even the one that was absent.
    EXPECT_FALSE(QFile::exists(paths[3]));

    // A folder made for the tables goes again when they are not written.
    const QString fresh = files_.filePath(QStringLiteral("fresh/tables"));
    EXPECT_EQ(exportTo(fresh, {missing}).status, ShotData::Result::Status::CannotRead);
    // After the read fails, the folder made for the tables is removed again.
    EXPECT_FALSE(QFileInfo::exists(fresh));
}
