/*
 * Reads local files within a byte cap and refuses anything that is not a regular file. Also
 * converts between native file names and QString so that names which are not valid UTF-8 survive
 * the round trip: each bad byte becomes one lone low surrogate, and encodeName turns it back into
 * that byte. SaveFile writes a whole file beside its target and replaces the target only in
 * commit(). It uses QSaveFile when Qt encodes the name to the same bytes, and otherwise a mkstemp
 * file renamed on commit. The call order is open(), writes, then commit(); cancelWriting() or any
 * failed write makes commit() discard the file.
 */
#include "LocalFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>

namespace LocalFiles {

namespace {

// Each byte 0x80–0xFF that is not part of valid UTF-8 maps to kFirstEscape plus (byte − 0x80).
// Bytes below 0x80 are always valid on their own, so they never need an escape.
constexpr char16_t kFirstEscape = 0xDC80; // byte 0x80
constexpr char16_t kLastEscape = 0xDCFF;  // byte 0xFF
constexpr qint64 kChunk = 64 * 1024;

bool isEscape(char16_t c)
{
    return c >= kFirstEscape && c <= kLastEscape;
}

bool inRange(uchar c, uchar low, uchar high)
{
    return c >= low && c <= high;
}

// Length of the well-formed UTF-8 sequence at the start of bytes, 0 when there is none.
qsizetype sequenceLength(QByteArrayView bytes)
{
    const auto at = [&](qsizetype i) { return uchar(bytes[i]); };
    const uchar lead = at(0);
    if (lead < 0x80)
        return 1;
    qsizetype length = 0;
    // The lead byte narrows the range of the second byte. E0 80 80 is refused as overlong, ED A0
    // 80 as a surrogate, and F4 90 80 80 as above U+10FFFF. C0, C1 and F5–FF can never lead.
    uchar low = 0x80, high = 0xBF; // range of the second byte
    if (inRange(lead, 0xC2, 0xDF)) {
        length = 2;
    } else if (inRange(lead, 0xE0, 0xEF)) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0; // no overlong forms
        else if (lead == 0xED)
            high = 0x9F; // no surrogates
    } else if (inRange(lead, 0xF0, 0xF4)) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F; // nothing above U+10FFFF
    } else {
        return 0;
    }
    // A sequence cut off by the end of the bytes counts as invalid, and the short-circuit keeps
    // at(1) from reading past the end.
    if (bytes.size() < length || !inRange(at(1), low, high))
        return 0;
    for (qsizetype i = 2; i < length; ++i) {
        if (!inRange(at(i), 0x80, 0xBF))
            return 0;
    }
    return length;
}

// A cap of 8388608 reads "8 MiB", while 1000 or 1500000 is shown in bytes.
QString sizeText(qint64 bytes)
{
    constexpr qint64 kMiB = 1024 * 1024;
    if (bytes >= kMiB && bytes % kMiB == 0)
        return QStringLiteral("%1 MiB").arg(bytes / kMiB);
    return QStringLiteral("%1 bytes").arg(bytes);
}

Contents refused(Contents::Status status, const QString& reason)
{
    Contents contents;
    contents.status = status;
    contents.reason = reason;
    return contents;
}

Contents tooLarge(qint64 maxBytes)
{
    return refused(Contents::Status::TooLarge,
                   QStringLiteral("larger than %1").arg(sizeText(maxBytes)));
}

Contents notRegular()
{
    return refused(Contents::Status::NotRegular,
                   QStringLiteral("not a regular file (a folder, device or pipe)"));
}

#ifdef Q_OS_UNIX

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Returns Missing only for ENOENT and ENOTDIR; every other stat or open error is Failed with the
// system's message.
Contents readNative(const QByteArray& native, qint64 maxBytes)
{
    // Asked before anything is opened: opening a FIFO waits for a writer, and
    // opening some devices does something by itself.
    struct stat info = {};
    if (::stat(native.constData(), &info) != 0) {
        const int error = errno;
        return refused(error == ENOENT || error == ENOTDIR ? Contents::Status::Missing
                                                           : Contents::Status::Failed,
                       systemError(error));
    }
    if (!S_ISREG(info.st_mode))
        return notRegular();
    if (info.st_size > maxBytes)
        return tooLarge(maxBytes);

    // Non-blocking, so that a FIFO put in the file's place since cannot block
    // either; the descriptor's own kind is checked again.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return refused(Contents::Status::Failed, systemError(errno));
    Contents contents;
    if (::fstat(fd, &info) != 0) {
        contents = refused(Contents::Status::Failed, systemError(errno));
    } else if (!S_ISREG(info.st_mode)) {
        contents = notRegular();
    } else if (info.st_size > maxBytes) {
        contents = tooLarge(maxBytes);
    } else {
        QByteArray bytes;
        // Room for the end-of-file read too: the bytes are never copied.
        bytes.reserve(qsizetype(info.st_size + kChunk));
        contents.status = Contents::Status::Read;
        // The file may grow while it is read: the cap holds for what is read.
        while (contents.ok()) {
            // Asking for at most maxBytes + 1 bytes in total lets growth past the cap show up.
            // With maxBytes 10, a file grown to 12 bytes is read up to 11 and refused. A file of
            // exactly 10 bytes ends with a zero-length read.
            const qint64 room = std::min<qint64>(kChunk, maxBytes + 1 - bytes.size());
            const qsizetype before = bytes.size();
            bytes.resize(before + qsizetype(room));
            const ssize_t got = ::read(fd, bytes.data() + before, std::size_t(room));
            // An interrupted read is retried from the same offset after the unused room is
            // dropped.
            if (got < 0 && errno == EINTR) {
                bytes.resize(before);
                continue;
            }
            if (got < 0)
                contents = refused(Contents::Status::Failed, systemError(errno));
            // The room added for the read is trimmed to what arrived, so a failed read (got < 0)
            // adds nothing before the loop breaks.
            bytes.resize(before + std::max<qsizetype>(got, 0));
            if (got <= 0)
                break;
            if (bytes.size() > maxBytes)
                contents = tooLarge(maxBytes);
        }
        if (contents.ok())
            contents.bytes = std::move(bytes);
    }
    ::close(fd);
    return contents;
}

#endif

} // namespace

// For example, the bytes 61 FF 62 become "a", U+DCFF and "b". Valid runs are decoded in one piece
// each.
QString decodeName(QByteArrayView native)
{
    if (native.isValidUtf8())
        return QString::fromUtf8(native);
    QString name;
    name.reserve(native.size());
    qsizetype start = 0; // of the valid run not yet decoded
    qsizetype i = 0;
    while (i < native.size()) {
        const qsizetype length = sequenceLength(native.sliced(i));
        if (length > 0) {
            i += length;
            continue;
        }
        name += QString::fromUtf8(native.sliced(start, i - start));
        // The unreadable byte b becomes the code point 0xDC80 + (b − 0x80).
        name += QChar(char16_t(kFirstEscape + (uchar(native[i]) - 0x80)));
        start = ++i;
    }
    name += QString::fromUtf8(native.sliced(start));
    return name;
}

// Reverses decodeName, so encodeName(decodeName(x)) gives back x.
QByteArray encodeName(const QString& name)
{
    const auto escaped = [](QChar c) { return isEscape(c.unicode()); };
    if (std::none_of(name.cbegin(), name.cend(), escaped))
        return name.toUtf8();
    QByteArray native;
    native.reserve(name.size());
    qsizetype start = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        // A low surrogate after a high one is half of a character, not a byte.
        if (!isEscape(c) || (i > 0 && name[i - 1].isHighSurrogate()))
            continue;
        native += QStringView(name).sliced(start, i - start).toUtf8();
        native += char(0x80 + (c - kFirstEscape));
        start = i + 1;
    }
    native += QStringView(name).sliced(start).toUtf8();
    return native;
}

// On Unix each argument is decoded by decodeName, so file names given on the command line keep
// their raw bytes.
QStringList arguments(int argc, char* argv[])
{
#ifdef Q_OS_UNIX
    QStringList list;
    for (int i = 0; i < argc; ++i)
        list.append(decodeName(argv[i]));
    return list;
#else
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    return QCoreApplication::arguments();
#endif
}

bool exists(const QString& path)
{
#ifdef Q_OS_UNIX
    struct stat info = {};
    const QByteArray native = encodeName(path);
    // stat follows symbolic links, so a link whose target is gone reports false.
    return !native.isEmpty() && ::stat(native.constData(), &info) == 0;
#else
    return QFileInfo::exists(path);
#endif
}

// An empty path is refused as Missing before any system call.
Contents readRegularFile(const QString& path, qint64 maxBytes)
{
    if (path.isEmpty())
        return refused(Contents::Status::Missing, QStringLiteral("no file name"));
#ifdef Q_OS_UNIX
    return readNative(encodeName(path), maxBytes);
#else
    const QFileInfo info(path);
    if (!info.exists())
        return refused(Contents::Status::Missing, QStringLiteral("no such file"));
    if (!info.isFile())
        return notRegular();
    if (info.size() > maxBytes)
        return tooLarge(maxBytes);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(Contents::Status::Failed, file.errorString());
    Contents contents;
    contents.status = Contents::Status::Read;
    contents.bytes.reserve(qsizetype(info.size()));
    while (!file.atEnd()) {
        const QByteArray chunk =
            file.read(std::min<qint64>(kChunk, maxBytes + 1 - contents.bytes.size()));
        if (chunk.isEmpty())
            break;
        contents.bytes += chunk;
        if (contents.bytes.size() > maxBytes)
            return tooLarge(maxBytes);
    }
    if (file.error() != QFileDevice::NoError)
        return refused(Contents::Status::Failed, file.errorString());
    return contents;
#endif
}

// ---- SaveFile --------------------------------------------------------------

#ifdef Q_OS_UNIX

// A name Qt cannot represent: a temporary file beside the target, renamed over
// it on commit, as QSaveFile does.
class SaveFile::Native
{
public:
    ~Native() { discard(); }

    // On failure no file was created and temporary_ still holds the template.
    bool open(const QByteArray& target)
    {
        target_ = target;
        temporary_ = target + ".XXXXXX";
        // mkstemp replaces the XXXXXX in place, so temporary_ then holds the created file's real
        // name.
        fd_ = ::mkstemp(temporary_.data());
        if (fd_ < 0)
            return false;
        // The permissions a replaced file had, else those of a new file.
        struct stat info = {};
        mode_t mode = 0;
        if (::stat(target_.constData(), &info) == 0) {
            mode = info.st_mode & 07777;
        } else {
            // umask can only be read by setting it, so it is set to 0 and restored at once.
            const mode_t mask = ::umask(0);
            ::umask(mask);
            mode = 0666 & ~mask;
        }
        ::fchmod(fd_, mode);
        return true;
    }

    // Keeps writing until every byte is out, because write may take only part of the data. A
    // return of 0 counts as failure so the loop cannot spin.
    bool write(const char* data, qint64 size)
    {
        while (size > 0) {
            const ssize_t done = ::write(fd_, data, std::size_t(size));
            if (done < 0 && errno == EINTR)
                continue;
            if (done <= 0)
                return false;
            data += done;
            size -= done;
        }
        return true;
    }

    bool commit()
    {
        // The data is synced and the descriptor closed before the rename, so the target is
        // replaced only by a complete file. Any failure removes the temporary file and leaves the
        // target untouched.
        const bool synced = ::fsync(fd_) == 0;
        const bool closed = ::close(fd_) == 0;
        fd_ = -1;
        if (!synced || !closed || ::rename(temporary_.constData(), target_.constData()) != 0) {
            discard();
            return false;
        }
        // Clearing the name keeps discard() and the destructor from unlinking a name the target
        // now holds.
        temporary_.clear();
        return true;
    }

    // Closes and removes an uncommitted temporary file, and may be called more than once.
    void discard()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
        if (!temporary_.isEmpty())
            ::unlink(temporary_.constData());
        temporary_.clear();
    }

private:
    QByteArray target_, temporary_;
    int fd_ = -1;
};

#else

// Every name is Qt's own here.
class SaveFile::Native
{
public:
    bool write(const char*, qint64) { return false; }
    bool commit() { return false; }
};

#endif

SaveFile::SaveFile(const QString& path) : path_(path) {}

SaveFile::~SaveFile() = default;

// Refuses a second open, any mode without WriteOnly, ReadOnly or Append modes, and an empty path.
bool SaveFile::open(OpenMode mode)
{
    if (isOpen() || !(mode & WriteOnly) || (mode & (ReadOnly | Append)) || path_.isEmpty())
        return false;
    failed_ = false;
#ifdef Q_OS_UNIX
    const QByteArray native = encodeName(path_);
    // A name decoded with escape code points encodes to different bytes under Qt, so it goes
    // through Native instead of QSaveFile.
    const bool qtName = native == QFile::encodeName(path_);
#else
    const bool qtName = true;
#endif
    if (qtName) {
        auto file = std::make_unique<QSaveFile>(path_);
        // Unbuffered: a write the disk refuses fails at once. A buffered
        // QSaveFile flushes in commit() and still reports success when that
        // flush failed, putting a cut file in place of the previous one.
        if (!file->open(mode | Unbuffered)) {
            setErrorString(file->errorString());
            return false;
        }
        qtFile_ = std::move(file);
    } else {
#ifdef Q_OS_UNIX
        auto file = std::make_unique<Native>();
        if (!file->open(native)) {
            setErrorString(QStringLiteral("the file cannot be created"));
            return false;
        }
        native_ = std::move(file);
#endif
    }
    // The device itself is unbuffered too, so each write reaches writeData at once.
    return QIODevice::open(mode | Unbuffered);
}

qint64 SaveFile::readData(char*, qint64)
{
    return -1;
}

// After the first short or failed write, failed_ stays set and every later write returns −1.
qint64 SaveFile::writeData(const char* data, qint64 size)
{
    if (failed_)
        return -1;
    if (qtFile_) {
        const qint64 written = qtFile_->write(data, size);
        if (written != size)
            failed_ = true;
        return written;
    }
    if (native_ && native_->write(data, size))
        return size;
    failed_ = true;
    return -1;
}

// Returns false when the device is not open. Either path drops its file object, so a second
// commit() also returns false.
bool SaveFile::commit()
{
    if (!isOpen())
        return false;
    QIODevice::close();
    bool ok = false;
    if (qtFile_) {
        auto* file = static_cast<QSaveFile*>(qtFile_.get());
        // Cancelling makes QSaveFile's commit fail and remove its temporary file, so the old
        // target stays.
        if (failed_)
            file->cancelWriting();
        ok = file->commit() && !failed_;
        if (!ok)
            setErrorString(file->errorString());
        qtFile_.reset();
    } else if (native_) {
        // When a write failed, the native commit is skipped and the reset below removes the
        // temporary file.
        ok = !failed_ && native_->commit();
        if (!ok)
            setErrorString(QStringLiteral("the file cannot be written"));
        native_.reset();
    }
    return ok;
}

// Only marks the file as failed: later writes return −1, and commit() discards the temporary file
// and returns false.
void SaveFile::cancelWriting()
{
    failed_ = true;
}

} // namespace LocalFiles
