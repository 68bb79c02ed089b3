#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Every file the program writes (game files, tag lists, images, the catalogue)
// is written through here, so that an output is either complete or not there:
// no failure leaves a cut file or an empty file in the place of a good one.
namespace WholeFile {

struct Result
{
    enum class Status
    {
        Written,
        // The file could not be opened at all: no folder, a folder in its place, no right.
        CannotCreate,
        // Opened, but not every byte could be written (a full disk).
        WriteFailed
    };
    Status status = Status::WriteFailed;
    QString reason; // what went wrong, a short English phrase; empty when written
    bool ok() const { return status == Status::Written; }
};

// Writes the bytes under the path as one whole. A new file or a regular file is
// written beside the target and put in its place only once every byte is on
// disk; after a failure the previous file stays exactly as it was. A device or
// pipe already at the path (standard output, /dev/null) is written into as it
// is, every byte checked, and never replaced by a regular file.
Result save(const QString& path, const QByteArray& bytes);
// The same with bytes made only once the file is open: nothing is made (and no
// side effect of making them happens) for a file that cannot be created.
Result save(const QString& path, const std::function<QByteArray()>& make);

} // namespace WholeFile
