#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <memory>

// Files named by the user, read and written safely and by their exact names.
//
// Names: on Unix a file name is a string of bytes that need not be valid UTF-8
// (a name holding byte 0xE9 from a Latin-1 system). Qt turns such bytes into
// U+FFFD, so the file can be neither opened nor written under its name. Here a
// byte that is not part of valid UTF-8 becomes the lone surrogate U+DC80 +
// (byte - 0x80) in the QString and turns back into that byte, so every name
// survives the trip through a QString; valid UTF-8 reads as it always did.
// Every file operation on such a name goes through this module.
//
// Reading: only a regular file is ever opened (a FIFO would block the open, a
// device such as /dev/zero never ends), and never more than a cap is read.
namespace LocalFiles {

// Bytes of a file name as the system holds them, and back.
QString decodeName(QByteArrayView native);
QByteArray encodeName(const QString& name);

// The program's command line with every name intact (on Unix decoded from the
// bytes of argv, elsewhere the application's arguments). Call after the
// application object is made, with the argc and argv it may have shortened.
QStringList arguments(int argc, char* argv[]);

// Whether a file (of any kind) exists under the name.
bool exists(const QString& path);

struct Contents
{
    enum class Status
    {
        Read,
        Missing,
        NotRegular, // a folder, FIFO, socket or device: refused before opening
        TooLarge,
        Failed
    };
    Status status = Status::Failed;
    QByteArray bytes;
    QString reason; // what went wrong, a short English phrase; empty when read
    bool ok() const { return status == Status::Read; }
};

// The whole of a regular file of at most maxBytes bytes.
Contents readRegularFile(const QString& path, qint64 maxBytes);

// A file written whole or not at all, like QSaveFile (whose behaviour it has
// for every name Qt can represent): the target is replaced only by commit(),
// after every byte was written; until then, and after a failure, the previous
// file stays as it was. Write-only; it cannot seek.
class SaveFile : public QIODevice
{
public:
    explicit SaveFile(const QString& path);
    ~SaveFile() override; // discards what was not committed

    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    bool open(OpenMode mode) override;
    bool isSequential() const override { return true; }
    // Writes the rest to disk and puts the file in place; false when anything
    // failed since open (the target is then untouched).
    bool commit();
    // The next commit fails and leaves the target untouched.
    void cancelWriting();
    QString fileName() const { return path_; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    class Native;
    QString path_;
    std::unique_ptr<QIODevice> qtFile_; // a QSaveFile
    std::unique_ptr<Native> native_;    // names Qt cannot represent
    bool failed_ = false;
};

} // namespace LocalFiles
