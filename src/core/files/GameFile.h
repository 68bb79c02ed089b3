#pragma once

#include "DocumentFields.h"

#include "core/record/Game.h"

#include <QByteArray>
#include <QString>

#include <memory>

// The binary game file (".cus"): the document block followed by the game
// record, every optional field decided by the version string at the start.
// Writing always produces the newest layout; reading accepts every layout from
// "4.0" on.

struct GameFileReadResult
{
    bool ok = false;
    QString error; // "Unexpected file format." or "Failed to open document."
};

struct GameFileWriteResult
{
    bool ok = false;
    QString error; // "Failed to save document."
};

namespace GameFileText {
inline constexpr const char* UnexpectedFormat = "Unexpected file format.";
inline constexpr const char* FailedToOpen = "Failed to open document.";
inline constexpr const char* FailedToSave = "Failed to save document.";
} // namespace GameFileText

// The bytes of a game or CIS file; false for a file that cannot be read, is
// not a regular file (a FIFO or device is never opened) or is far larger than
// any game (a wrong file picked by mistake is not loaded whole). The message
// for the user goes to error: "Failed to open document.", for a file that is
// there but refused followed by the reason.
inline constexpr qint64 MaxGameFileBytes = 256LL * 1024 * 1024;
bool readGameFileBytes(const QString& path, QByteArray& bytes, QString* error = nullptr);

// Reads a whole file into doc and game, or leaves both untouched on failure.
// What the file's version does not carry keeps the value doc and game held, so
// pass the defaults of a new document; ends after RecordEnd are not touched
// either. The read also sets the current position (the recording position),
// SheetDirection, the competition Id -1, ShowRotate 0, RotateRight from the
// settings, and the state caption.
GameFileReadResult readGameFile(const QByteArray& bytes, DocumentFields& doc, CGame& game);
GameFileReadResult readGameFile(const QString& path, DocumentFields& doc, CGame& game);

// Reads game files one after another for their statistics alone, into one
// game kept from read to read: many times quicker than readGameFile over many
// files. A read accepts and refuses exactly the files readGameFile does, with
// the same message. After a successful read game() holds what readGameFile
// would give a new game (made when the reader was) in everything the
// statistics take: the teams with their players, the game's stored fields and
// positions, the team totals, and in every end the first thrower, the scores,
// the start time and each stone's player, task, handle, points and delivery
// time. Remarks, comments, the MIS label, the summary texts, the stones'
// positions and tags are checked and passed over; there the game holds
// anything. After a failed read the game is not to be used until the next
// successful one.
class GameStatisticsReader
{
public:
    GameStatisticsReader();
    ~GameStatisticsReader();

    GameFileReadResult read(const QByteArray& bytes);
    const CGame& game() const { return *game_; }

private:
    std::unique_ptr<const CGame> blank_;
    std::unique_ptr<CGame> game_;
    // Ends 0 .. changedEnds_ - 1 of the game may differ from the blank game's.
    int changedEnds_ = 0;
};

// Applies the game's MIS default (the change stays in the game), then writes
// version "6.1.0" whatever doc.FileVersion holds.
QByteArray writeGameFile(const DocumentFields& doc, CGame& game);
// The same into a file, replaced only when the whole file was written. A game
// whose file would exceed MaxGameFileBytes is refused with the reason in the
// error, so that every file written can be read again.
GameFileWriteResult writeGameFile(const QString& path, const DocumentFields& doc, CGame& game);
