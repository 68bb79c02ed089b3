#include "WholeFile.h"

#include "LocalFiles.h"

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace WholeFile {

namespace {

Result failed(Result::Status status, const QString& reason)
{
    return {status, reason.isEmpty() ? QStringLiteral("the file cannot be written") : reason};
}

#ifdef Q_OS_UNIX

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Whether something other than a regular file or a folder is at the path (a
// symbolic link counts as what it points to).
bool isDeviceOrPipe(const QByteArray& native)
{
    struct stat info = {};
    if (native.isEmpty() || ::stat(native.constData(), &info) != 0)
        return false;
    return !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode);
}

// A device or pipe cannot be replaced: the bytes go into it, each write checked.
Result writeInto(const QByteArray& native, const std::function<QByteArray()>& make)
{
    // Non-blocking to open: a pipe nobody reads fails at once instead of
    // waiting for a reader; then blocking again, so that every byte goes in.
    const int fd = ::open(native.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return failed(Result::Status::CannotCreate,
                      errno == ENXIO ? QStringLiteral("no program reads the pipe")
                                     : systemError(errno));
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags == -1 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1) {
        const int error = errno;
        ::close(fd);
        return failed(Result::Status::CannotCreate, systemError(error));
    }
    const QByteArray bytes = make();
    const char* data = bytes.constData();
    qint64 left = bytes.size();
    int error = 0;
    while (left > 0) {
        const ssize_t done = ::write(fd, data, std::size_t(left));
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0) {
            error = done < 0 ? errno : EIO;
            break;
        }
        data += done;
        left -= done;
    }
    if (::close(fd) != 0 && error == 0 && errno != EINTR)
        error = errno;
    if (error != 0)
        return failed(Result::Status::WriteFailed, systemError(error));
    return {Result::Status::Written, {}};
}

#endif

} // namespace

Result save(const QString& path, const QByteArray& bytes)
{
    return save(path, [&bytes] { return bytes; });
}

Result save(const QString& path, const std::function<QByteArray()>& make)
{
#ifdef Q_OS_UNIX
    const QByteArray native = LocalFiles::encodeName(path);
    if (isDeviceOrPipe(native))
        return writeInto(native, make);
#endif
    LocalFiles::SaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed(Result::Status::CannotCreate, file.errorString());
    const QByteArray bytes = make();
    const bool written = file.write(bytes) == bytes.size();
    if (!written)
        file.cancelWriting();
    if (!file.commit() || !written)
        return failed(Result::Status::WriteFailed,
                      QStringLiteral("not every byte could be written (is the disk full?)"));
    return {Result::Status::Written, {}};
}

} // namespace WholeFile
