#pragma once

#include <QSettings>
#include <QString>

// The per-user settings store: named values grouped in sections, read where they
// are used and written at once. Nothing is cached here, so a value written by a
// preferences page is seen by the very next reader.
//
// On Linux the store is "$XDG_CONFIG_HOME/HAVRIK/HAVRIK Coach Tool.conf"; a section
// is an INI group. The four operations never fail towards the caller: an unreadable
// store or a value that is not a number yields the reader's default, and a failed
// write is dropped.
namespace Settings {

int readInt(const QString& section, const QString& key, int defaultValue);
void writeInt(const QString& section, const QString& key, int value);
QString readText(const QString& section, const QString& key, const QString& defaultValue);
void writeText(const QString& section, const QString& key, const QString& value);

// A missing key and a stored one are told apart here (readers only see defaults).
bool contains(const QString& section, const QString& key);
void remove(const QString& section, const QString& key);

// Sets organisation and application name so that every QSettings of the process
// opens the store of "HAVRIK" / "HAVRIK Coach Tool". First step of start-up.
void setRoot();

// The most a settings file may hold. The store keeps a few hundred short values
// and the window layout, a few KiB in all; QSettings parses the whole file into
// memory, so a file a thousand times that size is taken for something else.
inline constexpr qint64 MaxStoreBytes = 16 * 1024 * 1024;

// Why the file at path cannot be a settings file: it is not a regular file (a
// FIFO would block the opening, a link to /dev/zero would never end) or it is
// larger than maxBytes. Empty when it can be read, and when there is no file.
// Asked of the file system without opening the file.
QString storeFileProblem(const QString& path, qint64 maxBytes = MaxStoreBytes);

// Second step of start-up, before the first setting is read: looks at every
// file the store of this program reads (the user's and the system's, the
// program's and the organisation's). When one of them cannot be read, the
// store of that scope moves to an empty private folder for the rest of the run,
// removed at the end: the bad file is neither read nor written, and nothing set
// in this run is kept. Returns what the user is to be told, empty when all is
// well. On platforms whose store is no file it does nothing.
QString guardStore();

// Several values read at one moment through one opening of the store (a new
// game reads a dozen); the values are as fresh as with the single reads.
class Reader
{
public:
    Reader() = default;
    int readInt(const QString& section, const QString& key, int defaultValue) const;
    QString readText(const QString& section, const QString& key, const QString& defaultValue) const;

private:
    QSettings store_;
};

} // namespace Settings
