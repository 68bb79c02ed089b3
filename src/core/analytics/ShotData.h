#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <span>

class CGame;
class CTALVStatsDoc;
class Prompts;
struct DocumentFields;

// The shot data of many games as four open tables (games, ends, shots and the
// stones in play after every shot), written as CSV or JSON files into one
// folder. docs/shot-data.md describes every column; the names here are that
// schema, and the CSV header rows and the JSON keys come from them alone.
namespace ShotData {

enum class Table
{
    Games,
    Ends,
    Shots,
    Stones
};
inline constexpr std::array<Table, 4> AllTables{Table::Games, Table::Ends, Table::Shots,
                                                Table::Stones};

enum class Format
{
    Csv,
    Json
};

enum class ColumnType
{
    Integer,
    Decimal, // a fixed number of decimals
    Text
};

struct Column
{
    const char* name;
    ColumnType type;
    int decimals = 0;
};

// The columns of a table in their order.
std::span<const Column> columns(Table table);
// "games", "ends", "shots", "stones".
QString tableName(Table table);
// The table's file: "games.csv" or "games.json".
QString fileName(Table table, Format format);

// Writes the tables of many games into a folder, every table file whole: the
// files are written beside their targets and put in place only by commit(),
// so that a failure or a writer dropped before commit() leaves the files that
// were there as they were.
class Writer
{
public:
    Writer(const QString& folder, Format format);
    ~Writer();
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // Makes the folder when missing and opens the four files; false with
    // error() when one cannot be created.
    bool open();
    // The rows of one game under its file name; false with error() when they
    // cannot be written.
    bool add(const QString& file, const DocumentFields& fields, const CGame& game);
    // Ends the tables and puts the four files in place.
    bool commit();

    QString error() const;
    // The four files' paths, games first.
    QStringList paths() const;
    int games() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

// A game to export: its file, or an open document that stands for it as the
// program holds it (unsaved changes included).
struct Source
{
    QString path;
    const CTALVStatsDoc* document = nullptr;
};

struct Result
{
    enum class Status
    {
        Written,
        CannotRead,  // file names the game file, reason the reader's message
        CannotWrite, // file names the output, reason what went wrong
        Cancelled
    };
    Status status = Status::CannotWrite;
    QString file;
    QString reason;
    QStringList written; // the files written, when Written
    int games = 0;
};

// Reads the games one after another and writes their tables into the folder:
// all four files or, when a game cannot be read, a write fails or progress
// answers false, none (the earlier files stay as they were). progress(done,
// total) is asked before each game.
Result exportGames(const QList<Source>& sources, const QString& folder, Format format,
                   Prompts& prompts, const std::function<bool(int, int)>& progress = {});

} // namespace ShotData
