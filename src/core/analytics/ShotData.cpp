/*
 * Exports recorded games as four tables (games, ends, shots and stones), each written as CSV or
 * JSON. exportGames reads each source, whether an open document, an imported CIS file or a game
 * file read over new-game defaults, and passes it to Writer::add. add takes the played stones from
 * PlayedStones and writes one game row, the game's end rows, one shot row per stone, and one stone
 * row per placed stone after each shot. Each table has a TableSink that formats rows into its own
 * buffer; Writer hands large buffers to QSaveFiles, and commit puts all four files in place. The
 * calls must come in the order open, add for each game, then commit.
 */
#include "ShotData.h"

#include "ByteBuffer.h"
#include "CsvWriter.h"
#include "PlayedStones.h"

#include "core/files/Document.h"
#include "core/files/DocumentFields.h"
#include "core/files/GameFile.h"
#include "core/house/HouseGeometry.h"
#include "core/record/Game.h"
#include "core/record/Vocabulary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace ShotData {

namespace {

using Type = ColumnType;

// The column order here is the order of the writes in gameRow. Each row must write exactly these
// columns, which TableSink::endRow asserts.
constexpr Column kGames[] = {
    {"game", Type::Integer},
    {"file", Type::Text},
    {"competition", Type::Text},
    {"event", Type::Text},
    {"session", Type::Text},
    {"sheet", Type::Text},
    {"city", Type::Text},
    {"date", Type::Text},
    {"team1", Type::Text},
    {"team1_short", Type::Text},
    {"team2", Type::Text},
    {"team2_short", Type::Text},
    {"score1", Type::Integer},
    {"score2", Type::Integer},
    {"ends_completed", Type::Integer},
    {"shots_recorded", Type::Integer},
    {"mixed_doubles", Type::Integer},
    {"state", Type::Integer},
    {"state_name", Type::Text},
    {"statistician1", Type::Text},
    {"statistician2", Type::Text},
};

// Matches the writes in endRows. Each time takes two columns: its text, then its seconds.
constexpr Column kEnds[] = {
    {"game", Type::Integer},    {"end", Type::Integer},         {"hammer_team", Type::Integer},
    {"score1", Type::Integer},  {"score2", Type::Integer},      {"complete", Type::Integer},
    {"counted", Type::Integer}, {"start_time_utc", Type::Text}, {"start_time_unix", Type::Integer},
};

// Matches shotRow. Each code (task, handle, points) takes two columns: its number, then its name.
constexpr Column kShots[] = {
    {"game", Type::Integer},
    {"end", Type::Integer},
    {"stone", Type::Integer},
    {"team", Type::Integer},
    {"player_index", Type::Integer},
    {"player", Type::Text},
    {"position", Type::Integer},
    {"stone_of_player", Type::Integer},
    {"task", Type::Integer},
    {"task_name", Type::Text},
    {"handle", Type::Integer},
    {"handle_name", Type::Text},
    {"points", Type::Integer},
    {"points_name", Type::Text},
    {"remark", Type::Text},
    {"comment", Type::Text},
    {"delivery_time_utc", Type::Text},
    {"delivery_time_unix", Type::Integer},
    {"tags", Type::Integer},
};

// Matches stoneRows. The third field of a Decimal column is its number of decimals, so dx_ft holds
// hundredths of a foot written as feet with two decimals.
constexpr Column kStones[] = {
    {"game", Type::Integer},
    {"end", Type::Integer},
    {"shot", Type::Integer},
    {"team", Type::Integer},
    {"stone", Type::Integer},
    {"in_play", Type::Integer},
    {"x", Type::Integer},
    {"y", Type::Integer},
    {"dx_ft", Type::Decimal, 2},
    {"dy_ft", Type::Decimal, 2},
    {"distance_ft", Type::Decimal, 2},
    {"distance_r12", Type::Decimal, 4},
};

// One MiB. Writer::add hands a table's buffer to its file once the buffer holds at least this many
// bytes.
constexpr qsizetype kFlushBytes = 1 << 20;

// "2023-11-14T22:13:20Z", the date kept for the next times of the same day.
class UtcTimes
{
public:
    // The text is exactly these 20 characters; no terminating zero is written.
    static constexpr std::size_t Size = 20;

    // The text of a time at `at` (Size characters); false for a time outside
    // the years 1..9999.
    bool write(char* at, qint64 seconds)
    {
        constexpr qint64 kFirst = -62135596800LL; // 0001-01-01T00:00:00Z
        constexpr qint64 kLast = 253402300799LL;  // 9999-12-31T23:59:59Z
        constexpr qint64 kDay = 86400;
        if (seconds < kFirst || seconds > kLast)
            return false;
        // Floor division, so a negative time lands on the day before. seconds = -1 gives day -1,
        // and below, second 86399, which is 23:59:59.
        const qint64 day = seconds >= 0 ? seconds / kDay : -((kDay - 1 - seconds) / kDay);
        // date_ keeps the 11 characters up to and including the T. It is rebuilt only when the day
        // differs from the day of the last time written.
        if (day != day_) {
            using namespace std::chrono;
            const year_month_day date{sys_days{days{day}}};
            // The year is written as two two-digit halves, y / 100 and y % 100, each below 100
            // within the accepted years.
            const unsigned y = unsigned(int(date.year()));
            two(date_, y / 100);
            two(date_ + 2, y % 100);
            date_[4] = '-';
            two(date_ + 5, unsigned(date.month()));
            date_[7] = '-';
            two(date_ + 8, unsigned(date.day()));
            date_[10] = 'T';
            day_ = day;
        }
        // The second of the day, 0..86399, is split into hours, minutes and seconds.
        const auto second = unsigned(seconds - day * kDay);
        std::memcpy(at, date_, sizeof date_);
        two(at + 11, second / 3600);
        at[13] = ':';
        two(at + 14, second / 60 % 60);
        at[16] = ':';
        two(at + 17, second % 60);
        at[19] = 'Z';
        return true;
    }

private:
    // Writes exactly two digits, so value must be below 100.
    static void two(char* at, unsigned value)
    {
        at[0] = char('0' + value / 10);
        at[1] = char('0' + value % 10);
    }

    // Starts at a day no accepted time can have, so the first write always fills date_.
    qint64 day_ = std::numeric_limits<qint64>::min();
    char date_[11] = {};
};

// Only the state codes listed here have a name. Any other code gets an empty name, which gameRow
// writes as an empty state_name cell.
QString stateName(int state)
{
    switch (state) {
    case 1:
        return QStringLiteral("new");
    case 2:
        return QStringLiteral("setting_up");
    case 5:
        return QStringLiteral("set_up");
    case 6:
        return QStringLiteral("in_progress");
    case 8:
        return QStringLiteral("finished");
    default:
        return {};
    }
}

// A negative score, or one at or above CEnd::NotCountedScore, is not counted.
bool counted(qint32 score)
{
    return score >= 0 && score < CEnd::NotCountedScore;
}

// Qt's own JSON string of a text, its quotes included, at the end of out.
void appendJsonString(ByteBuffer& out, QStringView value)
{
    // Without a control character, a quote, a backslash or a surrogate, the
    // string is the text's UTF-8 between quotes, written here.
    const std::size_t size = std::size_t(value.size());
    // Each UTF-16 unit takes at most three UTF-8 bytes, so 3 * size plus two quotes is room for
    // the whole plain string. Example: "é" is one unit, written as two bytes.
    char* at = out.room(3 * size + 2);
    *at++ = '"';
    bool plain = true;
    for (std::size_t i = 0; i < size; ++i) {
        const char16_t c = value[qsizetype(i)].unicode();
        if (c < 0x80) {
            // Characters that JSON must escape end the fast path.
            if (c < 0x20 || c == '"' || c == '\\') {
                plain = false;
                break;
            }
            *at++ = char(c);
        } else if (c < 0x800) {
            *at++ = char(0xc0 | (c >> 6));
            *at++ = char(0x80 | (c & 0x3f));
        } else if (c < 0xd800 || c > 0xdfff) {
            *at++ = char(0xe0 | (c >> 12));
            *at++ = char(0x80 | ((c >> 6) & 0x3f));
            *at++ = char(0x80 | (c & 0x3f));
        } else {
            // A surrogate half ends the fast path too, which leaves the encoding of the pair to
            // Qt.
            plain = false;
            break;
        }
    }
    // Only the plain path commits its bytes with done(). Otherwise the whole string is made by
    // QJsonDocument below.
    if (plain) {
        *at++ = '"';
        out.done(at);
        return;
    }
    // Wrapping the text in a one-element array yields Qt's escaping. The compact form is ["..."],
    // so dropping the first and last bytes leaves the quoted string.
    const QByteArray quoted =
        QJsonDocument(QJsonArray{value.toString()}).toJson(QJsonDocument::Compact);
    // Without the array's brackets around it.
    out.put(quoted.constData() + 1, std::size_t(quoted.size() - 2));
}

// A text in a table's format, made once for a text written in many rows: a
// CSV field, or a JSON string with its quotes.
QByteArray encodedText(Format format, QStringView value)
{
    // A CSV field comes from CsvWriter. A JSON string is built in a temporary buffer and copied
    // out.
    if (format == Format::Csv)
        return CsvWriter::field(value);
    ByteBuffer bytes;
    appendJsonString(bytes, value);
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

// The rows of one table: CSV into a buffer, or JSON objects in column order,
// one a line, inside one array.
class TableSink
{
public:
    // csv_ writes into the same buffer_, so CSV and JSON rows both end up in buffer().
    TableSink(Table table, Format format)
        : columns_(columns(table)), json_(format == Format::Json),
          buffer_(std::size_t(kFlushBytes + kFlushBytes / 4)), csv_(buffer_)
    {
        // Each JSON key with what comes before it: the row's brace or a comma.
        for (std::size_t i = 0; i < columns_.size(); ++i)
            keys_.push_back((i == 0 ? QByteArray("{\"") : QByteArray(",\"")) + columns_[i].name +
                            "\":");
    }

    // Must be called before any row. JSON opens the array; CSV writes the header row from the
    // column names.
    void begin()
    {
        if (json_) {
            buffer_.put('[');
            return;
        }
        for (const Column& column : columns_)
            csv_.text(QByteArray(column.name));
        csv_.endRow();
    }
    // An empty JSON table closes as "[]". Otherwise the last row gets its line break before "]".
    // CSV needs no closing.
    void end()
    {
        if (json_)
            rows_ == 0 ? buffer_.put("]\n", 2) : buffer_.put("\n]\n", 3);
    }

    // 20 bytes hold any qint64 in decimal, sign included: 19 digits for the largest magnitude,
    // plus '-'.
    Q_ALWAYS_INLINE void integer(qint64 value)
    {
        next();
        if (!json_)
            return csv_.integer(value);
        char* at = buffer_.room(20);
        buffer_.done(std::to_chars(at, at + 20, value).ptr);
    }
    // value / 10^decimals of the column, with that many decimals.
    Q_ALWAYS_INLINE void fixed(qint64 scaled)
    {
        // Example: scaled 1234 in a two-decimal column is written as 12.34 in both formats.
        const int decimals = next().decimals;
        if (!json_)
            return csv_.fixed(scaled, decimals);
        // The same digits as in CSV: a JSON number.
        buffer_.done(
            CsvWriter::formatFixed(buffer_.room(24 + std::size_t(decimals)), scaled, decimals));
    }
    // Escapes the text for the format on every call. Texts repeated across many rows go through
    // encoded() instead.
    void text(QStringView value)
    {
        next();
        if (json_)
            appendJsonString(buffer_, value);
        else
            csv_.text(value);
    }
    // A text as encodedText() gave it for the table's format.
    void encoded(const QByteArray& value)
    {
        // The bytes were already made for this format by encodedText, so JSON puts them unchanged.
        next();
        if (json_)
            buffer_.put(value.constData(), std::size_t(value.size()));
        else
            csv_.encoded(value);
    }
    Q_ALWAYS_INLINE void empty()
    {
        next();
        if (json_)
            buffer_.put("null", 4);
        else
            csv_.empty();
    }
    // ASCII texts made here (times): as they are, empty as no value.
    void ascii(const QByteArray& value) { ascii(value.constData(), std::size_t(value.size())); }
    // JSON quotes the bytes without escaping, which holds only for ASCII text with no quote or
    // backslash, such as the times made here.
    void ascii(const char* value, std::size_t size)
    {
        if (size == 0)
            return empty();
        next();
        if (json_) {
            buffer_.put('"');
            buffer_.put(value, size);
            buffer_.put('"');
        } else {
            csv_.text(value, size);
        }
    }
    // Every column must have been written exactly once. rows_ tells key() and end() whether a
    // separator is needed.
    void endRow()
    {
        Q_ASSERT(column_ == columns_.size());
        if (json_)
            buffer_.put('}');
        else
            csv_.endRow();
        column_ = 0;
        ++rows_;
    }

    ByteBuffer& buffer() { return buffer_; }

private:
    // The next column; in JSON its key, after the row's brace or a comma.
    Q_ALWAYS_INLINE const Column& next()
    {
        // Writing more cells than the table has columns trips the assertion.
        Q_ASSERT(column_ < columns_.size());
        if (json_)
            key();
        return columns_[column_++];
    }
    Q_NEVER_INLINE void key()
    {
        // Before a row's first key, the first row gets a line break and later rows get a comma and
        // a line break, so the array holds one object per line.
        if (column_ == 0)
            rows_ == 0 ? buffer_.put('\n') : buffer_.put(",\n", 2);
        const QByteArray& key = keys_[column_];
        buffer_.put(key.constData(), std::size_t(key.size()));
    }

    // Views the constant column arrays, which outlive every sink.
    std::span<const Column> columns_;
    bool json_;
    std::vector<QByteArray> keys_;
    ByteBuffer buffer_;
    CsvWriter csv_;
    std::size_t column_ = 0;
    qint64 rows_ = 0;
};

} // namespace

// The span views the static arrays. A table value not listed gives an empty span.
std::span<const Column> columns(Table table)
{
    switch (table) {
    case Table::Games:
        return kGames;
    case Table::Ends:
        return kEnds;
    case Table::Shots:
        return kShots;
    case Table::Stones:
        return kStones;
    }
    return {};
}

QString tableName(Table table)
{
    switch (table) {
    case Table::Games:
        return QStringLiteral("games");
    case Table::Ends:
        return QStringLiteral("ends");
    case Table::Shots:
        return QStringLiteral("shots");
    case Table::Stones:
        return QStringLiteral("stones");
    }
    return {};
}

// Example: Table::Shots with Format::Json gives shots.json.
QString fileName(Table table, Format format)
{
    return tableName(table) +
           (format == Format::Csv ? QStringLiteral(".csv") : QStringLiteral(".json"));
}

namespace {

// The names shown for the codes, taken and encoded once for a whole export.
struct CodeNames
{
    // Each array holds one encoded name per code, indexed by the code. code() writes an empty name
    // for a code past the end of the array.
    std::array<QByteArray, Vocabulary::TaskCount> tasks;
    std::array<QByteArray, Vocabulary::HandleCount> handles;
    std::array<QByteArray, Vocabulary::PointsCount> points;

    CodeNames() = default;
    // The default constructor leaves every name empty. Writer::open replaces it with this one once
    // the format is known.
    explicit CodeNames(Format format)
    {
        for (int i = 0; i < Vocabulary::TaskCount; ++i)
            tasks[std::size_t(i)] = encodedText(format, Vocabulary::taskName(i));
        for (int i = 0; i < Vocabulary::HandleCount; ++i)
            handles[std::size_t(i)] = encodedText(format, Vocabulary::handleName(i));
        for (int i = 0; i < Vocabulary::PointsCount; ++i)
            points[std::size_t(i)] = encodedText(format, Vocabulary::pointsName(i));
    }
};

// The names of a game's players, encoded once for all the game's shots.
using PlayerNames = std::array<std::array<QByteArray, CTeam::PlayerCount>, CGame::TeamCount>;

// Indexed [team slot][player index], matching shotRow's lookup with the shot's team slot and the
// stone's PlayerIndex.
PlayerNames playerNames(Format format, const CGame& game)
{
    PlayerNames names;
    for (std::size_t t = 0; t < names.size(); ++t) {
        for (std::size_t p = 0; p < names[t].size(); ++p)
            names[t][p] = encodedText(format, game.Teams[t].Players[p].Text);
    }
    return names;
}

// A code with its name: both empty when nothing was entered (a negative
// code); a code the program does not know has no name.
template <std::size_t N>
void code(TableSink& sink, qint32 value, const std::array<QByteArray, N>& names)
{
    // Two cells are always written, so the row keeps its column count whatever the code.
    if (value < 0) {
        sink.empty();
        sink.empty();
        return;
    }
    sink.integer(value);
    if (std::size_t(value) < N)
        sink.encoded(names[std::size_t(value)]);
    else
        sink.empty();
}

// A zero time counts as not entered, and both columns stay empty. A time outside the years
// UtcTimes accepts keeps its seconds but gets no text.
void time(TableSink& sink, UtcTimes& times, qint64 seconds)
{
    if (seconds == 0) {
        sink.empty();
        sink.empty();
        return;
    }
    char text[UtcTimes::Size];
    if (times.write(text, seconds))
        sink.ascii(text, sizeof text);
    else
        sink.empty();
    sink.integer(seconds);
}

void gameRow(TableSink& sink, int id, const QString& file, const DocumentFields& fields,
             const CGame& game, qsizetype shots)
{
    sink.integer(id);
    sink.text(file);
    sink.text(fields.Competition.Text);
    sink.text(fields.Event.Text);
    sink.text(fields.Session.Text);
    sink.text(fields.Sheet.Text);
    sink.text(fields.City);
    // The zero date (1899-12-30, midnight) is a date never entered.
    const bool dated = fields.GameDate.Status == OleDate::Valid && fields.GameDate.Value != 0.0;
    // Only a valid, non-zero date is converted. Its text carries no zone mark, unlike the UTC
    // times in the other tables.
    const QDateTime date = dated ? fields.GameDate.toDateTime() : QDateTime();
    if (date.isValid())
        sink.ascii(date.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toLatin1());
    else
        sink.empty();
    for (const CTeam& team : game.Teams) {
        sink.text(team.Text);
        sink.text(team.ShortName);
    }
    const std::array<qint32, CGame::TeamCount> totals = game.RecordedTeamTotals();
    sink.integer(totals[0]);
    sink.integer(totals[1]);
    sink.integer(PlayedStones::completedEnds(game));
    // shots is the size of PlayedStones::recorded, passed in by add so that the stones are read
    // only once.
    sink.integer(shots);
    sink.integer(game.isMixedDoubles() ? 1 : 0);
    sink.integer(game.GameState);
    const QString state = stateName(game.GameState);
    // A state with no name gets an empty cell (null in JSON) rather than an empty string.
    state.isEmpty() ? sink.empty() : sink.text(state);
    sink.text(fields.Scorer1);
    sink.text(fields.Scorer2);
    sink.endRow();
}

void endRows(TableSink& sink, UtcTimes& times, int id, const CGame& game,
             const std::vector<PlayedStone>& stones)
{
    // Example: 3 completed ends with the last recorded stone in end index 3 lists 4 ends. The
    // fourth has empty scores and complete 0.
    const int completed = PlayedStones::completedEnds(game);
    // The end being played is listed too once a stone of it is recorded.
    const int listed = stones.empty() ? completed : std::max(completed, stones.back().end + 1);
    for (int e = 0; e < listed; ++e) {
        const CEnd& end = game.Ends[std::size_t(e)];
        const bool complete = e < completed;
        sink.integer(id);
        sink.integer(e + 1);
        // hammer_team is 1-based, like the team columns of the other tables.
        sink.integer(PlayedStones::hammerSlot(end) + 1);
        if (complete) {
            sink.integer(end.EndScore[0]);
            sink.integer(end.EndScore[1]);
        } else {
            sink.empty();
            sink.empty();
        }
        sink.integer(complete ? 1 : 0);
        // An end is counted only when both of its scores are counted. An end still in progress
        // gets no value here.
        if (complete)
            sink.integer(counted(end.EndScore[0]) && counted(end.EndScore[1]) ? 1 : 0);
        else
            sink.empty();
        time(sink, times, end.EndStartTime);
        sink.endRow();
    }
}

void shotRow(TableSink& sink, UtcTimes& times, int id, const CGame& game, const PlayedStone& played,
             const CodeNames& names, const PlayerNames& players)
{
    const CStone& stone = *played.stone;
    sink.integer(id);
    sink.integer(played.end + 1);
    sink.integer(PlayedStones::stoneNumber(played, game.isMixedDoubles()));
    sink.integer(played.teamSlot + 1);
    // A player index outside the line-up leaves both player columns empty, so the names array is
    // never indexed out of range.
    if (stone.PlayerIndex >= 0 && stone.PlayerIndex < CTeam::PlayerCount) {
        sink.integer(stone.PlayerIndex);
        sink.encoded(players[std::size_t(played.teamSlot)][std::size_t(stone.PlayerIndex)]);
    } else {
        sink.empty();
        sink.empty();
    }
    sink.integer(played.position + 1);
    sink.integer(played.stoneOfPlayer + 1);
    // Each code writes two cells; code() handles empty and unknown codes.
    code(sink, stone.Task, names.tasks);
    code(sink, stone.Handle, names.handles);
    code(sink, stone.Points, names.points);
    sink.text(stone.Remark);
    sink.text(stone.Comment);
    time(sink, times, stone.DeliveryTime);
    // Only the number of tags is exported, not the tags themselves.
    sink.integer(stone.Tags.size());
    sink.endRow();
}

// Every stone on the sheet or out of play after the shot; a stone not yet
// delivered (x = 0) has no row.
void stoneRows(TableSink& sink, int id, const CGame& game, const PlayedStone& played)
{
    // Positions come from the shot's record, one per stone record of the end. Every row of one
    // shot therefore carries the same shot number.
    const CEnd& end = game.Ends[std::size_t(played.end)];
    const bool mixedDoubles = game.isMixedDoubles();
    const int shot = PlayedStones::stoneNumber(played, mixedDoubles);
    for (int i = 0; i < CEnd::StoneCount; ++i) {
        const SheetPoint& p = played.stone->Positions[std::size_t(i)];
        if (p.x == Sheet::NotPlaced)
            continue;
        const int teamSlot = i / CEnd::StonesPerTeam;
        const int teamStone = i % CEnd::StonesPerTeam;
        // A mixed-doubles team has six stones: records 0 and 1 are no stone
        // of the game (kept out of play), record 2 is the positioned one.
        if (mixedDoubles && teamStone < 2)
            continue;
        PlayedStone owner;
        // Reverses PlayedStones::at, recovering the delivery from the record's team stone and the
        // end's first thrower. Example: team slot 1, team stone 3 and FirstThrowerFlag 0 give
        // delivery 7, which is stone 8.
        owner.delivery = 2 * teamStone + ((teamSlot ^ end.FirstThrowerFlag) & 1);
        const int number = PlayedStones::stoneNumber(owner, mixedDoubles);
        sink.integer(id);
        sink.integer(played.end + 1);
        sink.integer(shot);
        sink.integer(teamSlot + 1);
        number >= 1 ? sink.integer(number) : sink.empty(); // a positioned stone has none
        const bool inPlay = p.x != Sheet::OutOfPlay;
        sink.integer(inPlay ? 1 : 0);
        if (!inPlay) {
            // Six empty cells stand for x, y, the two offsets and both distances.
            for (int k = 0; k < 6; ++k)
                sink.empty();
            sink.endRow();
            continue;
        }
        // Hundredths of a foot from the button: right and towards the back line.
        const qint64 dx = qint64(p.x) - Sheet::CentreLine;
        const qint64 dy = qint64(Sheet::TeeLine) - p.y;
        // The distance is rounded to whole hundredths of a foot before it is written with two
        // decimals.
        const double distance = std::sqrt(double(dx) * double(dx) + double(dy) * double(dy));
        sink.integer(p.x);
        sink.integer(p.y);
        sink.fixed(dx);
        sink.fixed(dy);
        sink.fixed(std::llround(distance));
        // Divides by Sheet::Ring6Feet and scales by 10000 for four decimals, so a stone at exactly
        // that distance gives 10000, written as 1.0000.
        sink.fixed(std::llround(distance / Sheet::Ring6Feet * 10000.0));
        sink.endRow();
    }
}

} // namespace

// One file and one sink per table, both in AllTables order. names and times are shared by every
// game of the export.
struct Writer::Impl
{
    QString folder;
    Format format;
    std::vector<std::unique_ptr<QSaveFile>> files;
    std::vector<std::unique_ptr<TableSink>> sinks;
    CodeNames names;
    UtcTimes times;
    QString error;
    int games = 0;
    bool opened = false;
    bool madeFolder = false;
    bool committed = false;

    QString path(Table table) const { return QDir(folder).filePath(fileName(table, format)); }

    // Always returns false, so callers can return its result directly. error keeps only the latest
    // failure.
    bool fail(const QSaveFile& file, QString reason)
    {
        // A write refused for want of room often leaves the file without a
        // reason of its own: the text of a file that never failed.
        if (reason.isEmpty() || reason == QFile().errorString())
            reason = QStringLiteral("not every byte could be written (is the disk full?)");
        error = QDir::toNativeSeparators(file.fileName()) + QStringLiteral(": ") + reason;
        return false;
    }

    // Hands what the tables hold to their files; only what is over minBytes.
    bool flush(qsizetype minBytes)
    {
        // add passes kFlushBytes, so only buffers of at least 1 MiB are written; commit passes 0
        // to write every non-empty buffer. A short write fails at once.
        for (std::size_t t = 0; t < files.size(); ++t) {
            ByteBuffer& bytes = sinks[t]->buffer();
            if (qsizetype(bytes.size()) < minBytes || bytes.empty())
                continue;
            if (files[t]->write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
                return fail(*files[t], files[t]->errorString());
            bytes.clear(); // the room stays for the next rows
        }
        return true;
    }
};

Writer::Writer(const QString& folder, Format format) : d_(std::make_unique<Impl>())
{
    d_->folder = folder;
    d_->format = format;
}

// QDir::rmdir removes only an empty folder, so the folder goes only when nothing else was put in
// it.
Writer::~Writer()
{
    // Files not committed are dropped: the earlier ones stay, and a folder
    // made for them goes again.
    for (auto& file : d_->files)
        file->cancelWriting();
    d_->files.clear();
    if (d_->madeFolder && !d_->committed)
        QDir().rmdir(d_->folder);
}

// Refuses a path that is a file and records whether the folder is new, then opens one file per
// table. A failure partway leaves the files opened so far in files, for the destructor to cancel.
bool Writer::open()
{
    const QFileInfo info(d_->folder);
    if (info.exists() && !info.isDir()) {
        d_->error = QDir::toNativeSeparators(d_->folder) + QStringLiteral(": not a folder");
        return false;
    }
    d_->madeFolder = !info.exists();
    if (!QDir().mkpath(d_->folder)) {
        d_->error =
            QDir::toNativeSeparators(d_->folder) + QStringLiteral(": the folder cannot be made");
        return false;
    }
    for (const Table table : AllTables) {
        auto file = std::make_unique<QSaveFile>(d_->path(table));
        // Unbuffered: the tables hand over their rows in large pieces already.
        if (!file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return d_->fail(*file, file->errorString());
        d_->files.push_back(std::move(file));
        // Each sink starts its table at once: the JSON bracket, or the CSV header row.
        auto sink = std::make_unique<TableSink>(table, d_->format);
        sink->begin();
        d_->sinks.push_back(std::move(sink));
    }
    // Code names are encoded once per export, in the chosen format.
    d_->names = CodeNames(d_->format);
    // Only an opened writer accepts add and commit.
    d_->opened = true;
    return true;
}

bool Writer::add(const QString& file, const DocumentFields& fields, const CGame& game)
{
    if (!d_->opened)
        return false;
    // Game ids are 1-based and taken before any row is written, so all four tables of one game
    // share the same id.
    const int id = ++d_->games;
    const std::vector<PlayedStone> stones = PlayedStones::recorded(game);
    // Sinks are indexed as games, ends, shots and stones, which relies on AllTables listing the
    // tables in that order, as open creates them.
    gameRow(*d_->sinks[0], id, file, fields, game, qsizetype(stones.size()));
    endRows(*d_->sinks[1], d_->times, id, game, stones);
    const PlayerNames players = playerNames(d_->format, game);
    for (const PlayedStone& played : stones) {
        shotRow(*d_->sinks[2], d_->times, id, game, played, d_->names, players);
        stoneRows(*d_->sinks[3], id, game, played);
    }
    // Only tables that have reached kFlushBytes are written now; the rest stay in memory until a
    // later add or commit.
    return d_->flush(kFlushBytes);
}

// Closes every table, writes out every buffer, flushes each file, then commits the files one after
// another. On success, opened turns false so later add calls fail, and committed keeps the folder.
bool Writer::commit()
{
    if (!d_->opened)
        return false;
    for (auto& sink : d_->sinks)
        sink->end();
    if (!d_->flush(0))
        return false;
    // Every byte handed to the files first, then the four put in place.
    for (auto& file : d_->files) {
        if (!file->flush())
            return d_->fail(*file, file->errorString());
    }
    for (auto& file : d_->files) {
        if (!file->commit())
            return d_->fail(*file, file->errorString());
    }
    d_->opened = false;
    d_->committed = true;
    return true;
}

QString Writer::error() const
{
    return d_->error;
}

QStringList Writer::paths() const
{
    QStringList paths;
    for (const Table table : AllTables)
        paths.append(d_->path(table));
    return paths;
}

int Writer::games() const
{
    return d_->games;
}

Result exportGames(const QList<Source>& sources, const QString& folder, Format format,
                   Prompts& prompts, const std::function<bool(int, int)>& progress)
{
    // The first source that cannot be read, or a write that fails, stops the export. The writer's
    // destructor then cancels its files.
    Result result;
    Writer writer(folder, format);
    if (!writer.open()) {
        result.status = Result::Status::CannotWrite;
        result.reason = writer.error();
        return result;
    }
    CTALVStatsDoc scratch; // a CIS file imported into it, as the program opens one
    // A game file read as the program opens it, over a new game's defaults
    // taken once for the whole export.
    const CGame blank;
    DocumentFields readFields;
    // readGame is reset to blank before each file, so values a file does not hold take new-game
    // defaults rather than the previous file's values.
    CGame readGame = blank;
    QByteArray bytes;
    const int total = int(sources.size());
    for (int i = 0; i < total; ++i) {
        // progress gets the number done and the total before each source. A false return cancels,
        // and the writer then drops everything written so far.
        if (progress && !progress(i, total)) {
            result.status = Result::Status::Cancelled;
            return result;
        }
        const Source& source = sources[i];
        const DocumentFields* fields = nullptr;
        const CGame* game = nullptr;
        QString error;
        // An open document is exported from memory, a CIS path is imported into scratch, and any
        // other path is read as a game file.
        if (source.document) {
            fields = &source.document->fields();
            game = &source.document->game();
        } else if (CTALVStatsDoc::isCisPath(source.path)) {
            if (scratch.OpenDocument(source.path, prompts, &error)) {
                fields = &scratch.fields();
                game = &scratch.game();
            }
        } else if (readGameFileBytes(source.path, bytes, &error)) {
            readFields = DocumentFields();
            readGame = blank;
            const GameFileReadResult read = readGameFile(bytes, readFields, readGame);
            if (read.ok) {
                fields = &readFields;
                game = &readGame;
            } else {
                error = read.error;
            }
        }
        if (!game) {
            result.status = Result::Status::CannotRead;
            result.file = source.path;
            result.reason = error;
            return result;
        }
        // Only the file name, without its folder, goes into the file column.
        const QString name = QFileInfo(source.path).fileName();
        if (!writer.add(name, *fields, *game)) {
            result.status = Result::Status::CannotWrite;
            result.reason = writer.error();
            return result;
        }
    }
    // The final call reports completion; its result is not checked.
    if (progress)
        progress(total, total);
    if (!writer.commit()) {
        result.status = Result::Status::CannotWrite;
        result.reason = writer.error();
        return result;
    }
    // On success, result lists the four file paths and the number of games written.
    result.status = Result::Status::Written;
    result.written = writer.paths();
    result.games = writer.games();
    return result;
}

} // namespace ShotData
