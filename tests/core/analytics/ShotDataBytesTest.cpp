// The exact bytes of the four tables of a small game, in CSV and in JSON.
#include "core/analytics/CsvWriter.h"
#include "core/analytics/ShotData.h"
#include "core/files/DocumentFields.h"
#include "core/record/Game.h"

#include "support/TestSettings.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

namespace {

// Three stones of the first end: awkward texts, a player not named, a code
// the program does not know, stones left of and behind the button, one out of
// play.
void fillSmallGame(DocumentFields& fields, CGame& game)
{
    // With Session cleared, the CSV holds an empty field and the JSON holds "".
    fields.Competition.Text = QStringLiteral("Cup");
    fields.Event.Text = QStringLiteral("Men");
    fields.Session.Text.clear();
    fields.Sheet.Text = QStringLiteral("B");
    fields.City = QStringLiteral("Zürich");
    fields.GameDate.Value = 45000.5; // 2023-03-15, noon
    // The trailing blank alone makes the CSV quote this field, as "Bo " in the expected games row.
    fields.Scorer2 = QStringLiteral("Bo ");
    // The comma and the quotes make the CSV quote the field and double the inner quotes, while the
    // JSON escapes them with backslashes.
    game.Teams[0].Text = QStringLiteral("Curl, \"Vikings\"");
    game.Teams[0].ShortName = QStringLiteral("CV");
    game.Teams[1].Text = QStringLiteral("Łódź");
    // The semicolon is enough to make the CSV quote the player's name.
    game.Teams[1].Players[0].Text = QStringLiteral("Zoë; lead");
    // The games row is expected to carry state 6 with state_name in_progress.
    game.GameState = 6;
    // Team 2 delivers first in end 1, so the expected ends row gives hammer_team 1 and the first
    // shot belongs to team 2.
    game.Ends[0].FirstThrowerFlag = 1;
    // The end start is expected both as UTC text and as the raw Unix seconds.
    game.Ends[0].EndStartTime = 1700000000;
    for (int shot = 0; shot < 3; ++shot) {
        CStone& stone = game.currentStone();
        // Task 99 is unknown, so the second stone keeps task 99 but gets an empty task_name;
        // handle -1 empties both handle columns.
        stone.Task = shot == 1 ? 99 : shot;
        stone.Handle = shot == 1 ? -1 : 1;
        // Points 4, 3 and 2 are expected as points_name "4 (100%)", "3 (75%)" and "2 (50%)", a
        // quarter per point.
        stone.Points = 4 - shot;
        // The third stone's time of 0 is expected as empty delivery-time columns in CSV and null
        // in JSON.
        stone.DeliveryTime = shot == 2 ? 0 : 1700000045 + shot;
        if (shot == 0) {
            // CSV keeps the quote, CR LF, tab, backslash and slash raw inside a quoted field; JSON
            // escapes all but the slash.
            stone.Remark = QStringLiteral("said \"in\"\r\nthen\ttab \\ /");
            stone.Comment = QStringLiteral("Ålesund – 北京");
            // The tags column holds a count, so this one tag gives 1 and the untagged stones give
            // 0.
            stone.Tags = {{1700000045, 3, QStringLiteral("Draw"), QStringLiteral("Good")}};
            // Slot 0 shows up as team 1's stone 2 because team 2 throws the odd stones in this
            // end; slot 8 is team 2's stone 1 and slot 1 is team 1's stone 4.
            stone.Positions[0] = {617, 923};
        }
        if (shot == 1) {
            // An out-of-play place gives in_play 0 and empty coordinates and distances; the
            // expected tables list it again after the third shot.
            stone.Positions[0] = {SheetPoint::OutOfPlay, 0};
            stone.Positions[8] = {1351, 201};
        }
        if (shot == 2) {
            // With no player, player_index and player are empty or null, while stone_of_player is
            // still 2.
            stone.PlayerIndex = -1;
            stone.Positions[8] = {1351, 201};
            stone.Positions[1] = {750, 801};
        }
        game.NextStone();
    }
}

// The four tables written for one game, each file's bytes.
QList<QByteArray> writtenTables(const QString& file, const DocumentFields& fields,
                                const CGame& game, ShotData::Format format)
{
    // The temporary folder is deleted on return, so every table is read into memory before then.
    QTemporaryDir dir;
    ShotData::Writer writer(dir.path(), format);
    // Open, add and commit run in that order. EXPECT rather than ASSERT lets the helper still
    // return whatever tables were written.
    EXPECT_TRUE(writer.open());
    EXPECT_TRUE(writer.add(file, fields, game));
    EXPECT_TRUE(writer.commit());
    QList<QByteArray> tables;
    // tablesOf labels table t as ShotData::Table(t), so it relies on paths() listing the tables in
    // enum order.
    for (const QString& path : writer.paths()) {
        QFile written(path);
        EXPECT_TRUE(written.open(QIODevice::ReadOnly)) << path.toStdString();
        tables.append(written.readAll());
    }
    return tables;
}

// The rows of the shots table of a game (the last one empty, after the last line end).
QList<QByteArray> shotRows(const CGame& game, ShotData::Format format)
{
    const QList<QByteArray> tables =
        writtenTables(QStringLiteral("g.cus"), DocumentFields{}, game, format);
    // Index 2 is the shots table. Splitting on '\n' leaves a CR at the end of each CSV row and an
    // empty last element, which callers trim or count.
    return tables.size() > 2 ? tables[2].split('\n') : QList<QByteArray>{};
}

QByteArray tablesOf(ShotData::Format format)
{
    DocumentFields fields;
    CGame game{NewGameOptions{}};
    fillSmallGame(fields, game);
    // The comma and space in the file name test quoting of the file column.
    const QList<QByteArray> tables =
        writtenTables(QStringLiteral("a, b.cus"), fields, game, format);
    QByteArray all;
    for (qsizetype t = 0; t < tables.size(); ++t)
        all += "== " + ShotData::fileName(ShotData::Table(t), format).toUtf8() + "\n" + tables[t];
    return all;
}

} // namespace

using ShotDataBytesTest = SettingsTest;

TEST_F(ShotDataBytesTest, CsvTablesOfASmallGame)
{
    const QByteArray expected =
        "== games.csv\n"
        "game,file,competition,event,session,sheet,city,date,team1,team1_short,team2,team2_short,"
        "score1,score2,ends_completed,shots_recorded,mixed_doubles,state,state_name,statistician1,"
        "statistician2\r\n"
        "1,\"a, b.cus\",Cup,Men,,B,Zürich,2023-03-15T12:00:00,\"Curl, "
        "\"\"Vikings\"\"\",CV,Łódź,,0,0,0,3,0,6,in_progress,,\"Bo \"\r\n"
        "== ends.csv\n"
        "game,end,hammer_team,score1,score2,complete,counted,start_time_utc,start_time_unix\r\n"
        "1,1,1,,,0,,2023-11-14T22:13:20Z,1700000000\r\n"
        "== shots.csv\n"
        "game,end,stone,team,player_index,player,position,stone_of_player,task,task_name,handle,"
        "handle_name,points,points_name,remark,comment,delivery_time_utc,delivery_time_unix,"
        "tags\r\n"
        "1,1,1,2,0,\"Zoë; lead\",1,1,0,Draw,1,counter clockwise (Out-turn),4,4 (100%),\"said "
        "\"\"in\"\"\r\n"
        "then\ttab \\ /\",Ålesund – 北京,2023-11-14T22:14:05Z,1700000045,1\r\n"
        "1,1,2,1,0,\" \",1,1,99,,,,3,3 (75%),,,2023-11-14T22:14:06Z,1700000046,0\r\n"
        "1,1,3,2,,,1,2,2,Guard,1,counter clockwise (Out-turn),2,2 (50%),,,,,0\r\n"
        "== stones.csv\n"
        "game,end,shot,team,stone,in_play,x,y,dx_ft,dy_ft,distance_ft,distance_r12\r\n"
        "1,1,1,1,2,1,617,923,-1.33,-1.23,1.81,0.3019\r\n"
        "1,1,2,1,2,0,,,,,,\r\n"
        "1,1,2,2,1,1,1351,201,6.01,5.99,8.49,1.4142\r\n"
        "1,1,3,1,2,0,,,,,,\r\n"
        "1,1,3,1,4,1,750,801,0.00,-0.01,0.01,0.0017\r\n"
        "1,1,3,2,1,1,1351,201,6.01,5.99,8.49,1.4142\r\n";
    // The whole output is compared byte for byte, so any change to column order, quoting, number
    // format or line endings fails here.
    EXPECT_EQ(tablesOf(ShotData::Format::Csv), expected);
}

TEST_F(ShotDataBytesTest, JsonTablesOfASmallGame)
{
    const QByteArray expected =
        "== games.json\n"
        "[\n"
        "{\"game\":1,\"file\":\"a, "
        "b.cus\",\"competition\":\"Cup\",\"event\":\"Men\",\"session\":\"\",\"sheet\":\"B\","
        "\"city\":\"Zürich\",\"date\":\"2023-03-15T12:00:00\",\"team1\":\"Curl, "
        "\\\"Vikings\\\"\",\"team1_short\":\"CV\",\"team2\":\"Łódź\",\"team2_short\":\"\","
        "\"score1\":0,\"score2\":0,\"ends_completed\":0,\"shots_recorded\":3,\"mixed_doubles\":0,"
        "\"state\":6,\"state_name\":\"in_progress\",\"statistician1\":\"\",\"statistician2\":\"Bo "
        "\"}\n"
        "]\n"
        "== ends.json\n"
        "[\n"
        "{\"game\":1,\"end\":1,\"hammer_team\":1,\"score1\":null,\"score2\":null,\"complete\":0,"
        "\"counted\":null,\"start_time_utc\":\"2023-11-14T22:13:20Z\",\"start_time_unix\":"
        "1700000000}\n"
        "]\n"
        "== shots.json\n"
        "[\n"
        "{\"game\":1,\"end\":1,\"stone\":1,\"team\":2,\"player_index\":0,\"player\":\"Zoë; "
        "lead\",\"position\":1,\"stone_of_player\":1,\"task\":0,\"task_name\":\"Draw\",\"handle\":"
        "1,\"handle_name\":\"counter clockwise (Out-turn)\",\"points\":4,\"points_name\":\"4 "
        "(100%)\",\"remark\":\"said \\\"in\\\"\\r\\nthen\\ttab \\\\ /\",\"comment\":\"Ålesund – "
        "北京\",\"delivery_time_utc\":\"2023-11-14T22:14:05Z\",\"delivery_time_unix\":1700000045,"
        "\"tags\":1},\n"
        "{\"game\":1,\"end\":1,\"stone\":2,\"team\":1,\"player_index\":0,\"player\":\" "
        "\",\"position\":1,\"stone_of_player\":1,\"task\":99,\"task_name\":null,\"handle\":null,"
        "\"handle_name\":null,\"points\":3,\"points_name\":\"3 "
        "(75%)\",\"remark\":\"\",\"comment\":\"\",\"delivery_time_utc\":\"2023-11-14T22:14:06Z\","
        "\"delivery_time_unix\":1700000046,\"tags\":0},\n"
        "{\"game\":1,\"end\":1,\"stone\":3,\"team\":2,\"player_index\":null,\"player\":null,"
        "\"position\":1,\"stone_of_player\":2,\"task\":2,\"task_name\":\"Guard\",\"handle\":1,"
        "\"handle_name\":\"counter clockwise (Out-turn)\",\"points\":2,\"points_name\":\"2 "
        "(50%)\",\"remark\":\"\",\"comment\":\"\",\"delivery_time_utc\":null,\"delivery_time_"
        "unix\":null,\"tags\":0}\n"
        "]\n"
        "== stones.json\n"
        "[\n"
        "{\"game\":1,\"end\":1,\"shot\":1,\"team\":1,\"stone\":2,\"in_play\":1,\"x\":617,\"y\":923,"
        "\"dx_ft\":-1.33,\"dy_ft\":-1.23,\"distance_ft\":1.81,\"distance_r12\":0.3019},\n"
        "{\"game\":1,\"end\":1,\"shot\":2,\"team\":1,\"stone\":2,\"in_play\":0,\"x\":null,\"y\":"
        "null,\"dx_ft\":null,\"dy_ft\":null,\"distance_ft\":null,\"distance_r12\":null},\n"
        "{\"game\":1,\"end\":1,\"shot\":2,\"team\":2,\"stone\":1,\"in_play\":1,\"x\":1351,\"y\":"
        "201,\"dx_ft\":6.01,\"dy_ft\":5.99,\"distance_ft\":8.49,\"distance_r12\":1.4142},\n"
        "{\"game\":1,\"end\":1,\"shot\":3,\"team\":1,\"stone\":2,\"in_play\":0,\"x\":null,\"y\":"
        "null,\"dx_ft\":null,\"dy_ft\":null,\"distance_ft\":null,\"distance_r12\":null},\n"
        "{\"game\":1,\"end\":1,\"shot\":3,\"team\":1,\"stone\":4,\"in_play\":1,\"x\":750,\"y\":801,"
        "\"dx_ft\":0.00,\"dy_ft\":-0.01,\"distance_ft\":0.01,\"distance_r12\":0.0017},\n"
        "{\"game\":1,\"end\":1,\"shot\":3,\"team\":2,\"stone\":1,\"in_play\":1,\"x\":1351,\"y\":"
        "201,\"dx_ft\":6.01,\"dy_ft\":5.99,\"distance_ft\":8.49,\"distance_r12\":1.4142}\n"
        "]\n";
    // The JSON version writes one object per line between "[" and "]" lines, and a null wherever
    // the CSV leaves a field empty.
    EXPECT_EQ(tablesOf(ShotData::Format::Json), expected);
}

TEST_F(ShotDataBytesTest, DeliveryTimesInUtcFromTheFirstToTheLastYear)
{
    // The cases cover seconds on both sides of 1970, a leap day, and both ends of years 0001 and
    // 9999; past those the UTC text is empty but the Unix column keeps the number.
    const struct
    {
        qint64 seconds;
        QByteArray utc; // empty: no text for the time
    } cases[] = {
        {1700000045, "2023-11-14T22:14:05Z"},
        {86399, "1970-01-01T23:59:59Z"}, // the day after the one before
        {86400, "1970-01-02T00:00:00Z"},
        {-1, "1969-12-31T23:59:59Z"},
        {-86400, "1969-12-31T00:00:00Z"},
        {-86401, "1969-12-30T23:59:59Z"},
        {951782400, "2000-02-29T00:00:00Z"},
        {-62135596800, "0001-01-01T00:00:00Z"},
        {-62135596801, ""},
        {253402300799, "9999-12-31T23:59:59Z"},
        {253402300800, ""},
        {1700000046, "2023-11-14T22:14:06Z"},
    };
    CGame game{NewGameOptions{}};
    for (const auto& c : cases) {
        // Each case gets its own stone, all twelve in the first end.
        game.currentStone().DeliveryTime = c.seconds;
        game.NextStone();
    }
    const QList<QByteArray> rows = shotRows(game, ShotData::Format::Csv);
    ASSERT_EQ(rows.size(), std::size(cases) + 2); // the header, and nothing after the last CR LF
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // trimmed drops the CR, and splitting on commas is enough because this game has no text
        // that needs quoting. Of the 19 shot columns, 16 is delivery_time_utc and 17 is
        // delivery_time_unix.
        const QList<QByteArray> columns = rows[qsizetype(i) + 1].trimmed().split(',');
        ASSERT_EQ(columns.size(), 19);
        EXPECT_EQ(columns[16], cases[i].utc) << cases[i].seconds;
        EXPECT_EQ(columns[17], QByteArray::number(cases[i].seconds));
    }
}

TEST_F(ShotDataBytesTest, JsonTextsAreQtsOwnJsonStrings)
{
    // The texts cover empty, non-ASCII, a line separator, C0 controls, a surrogate pair, and lone
    // high and low surrogates.
    const QString texts[] = {
        QStringLiteral("plain"),
        QString(),
        QStringLiteral("Zürich – Łódź 北京 \u2028 \u00a0 \u007f \ufeff"),
        QStringLiteral("quote \" backslash \\ slash /"),
        QStringLiteral("controls \x01 \b \f \n \r \t \x1f"),
        QStringLiteral("one control \x1f only"),
        QString::fromUtf16(u"pair \U0001F600 end"),
        QString::fromUtf16(u"lone \xD800 high") + QChar(0xDC00) + QStringLiteral(" low"),
    };
    CGame game{NewGameOptions{}};
    for (const QString& text : texts) {
        game.currentStone().Remark = text;
        game.NextStone();
    }
    const QList<QByteArray> rows = shotRows(game, ShotData::Format::Json);
    ASSERT_EQ(rows.size(), std::size(texts) + 3); // [, the rows, ] and nothing after it
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        const QByteArray& row = rows[qsizetype(i) + 1];
        // 9 is the length of "remark": with its quotes and colon, so from points at the value.
        const qsizetype from = row.indexOf("\"remark\":") + 9;
        const qsizetype to = row.indexOf(",\"comment\":");
        // Qt's compact encoding of a one-element array; cutting off "[" and "]" leaves Qt's own
        // JSON string with its quotes.
        QByteArray qt = QJsonDocument(QJsonArray{texts[i]}).toJson(QJsonDocument::Compact);
        qt = qt.mid(1, qt.size() - 2);
        // The writer's remark must match Qt byte for byte, including what Qt does with lone
        // surrogates.
        EXPECT_EQ(row.mid(from, to - from), qt) << i;
    }
}

TEST(CsvWriterTextTest, TextsOfAnyLanguageAreTheirUtf8QuotedWhenTheyMustBe)
{
    const QString pair = QString::fromUtf16(u"\U0001F600");
    const QString lone = QString(QChar(0xD800));
    const struct
    {
        QString text;
        bool quoted;
    } cases[] = {
        {QStringLiteral("Zoë"), false},
        {QStringLiteral("Zoë; lead"), true},
        {QStringLiteral("北京 \u2028 \uffff"), false},
        {QStringLiteral("北京 "), true},
        {QStringLiteral("a \u00a0"), false}, // a no-break space is no blank
        {pair + QStringLiteral(" smile"), false},
        {pair + QStringLiteral(", smile"), true},
        {lone + QStringLiteral(" alone"), false},
        {QStringLiteral("\"") + lone, true},
    };
    for (const auto& c : cases) {
        QByteArray out;
        CsvWriter writer(out);
        // The integer comes first, so the test also checks the comma that separates the text
        // field.
        writer.integer(1);
        writer.text(QStringView(c.text));
        writer.endRow();
        const QByteArray utf8 = c.text.toUtf8();
        const QByteArray field =
            c.quoted ? '"' + QByteArray(utf8).replace("\"", "\"\"") + '"' : utf8;
        EXPECT_EQ(out, "1," + field + "\r\n") << c.text.toStdString();
    }
}
