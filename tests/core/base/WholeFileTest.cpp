#include "core/base/WholeFile.h"

#include "support/FileSizeLimit.h"
#include "support/PipesAndDevices.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

// A disk that fills up part-way: below 16 KiB (what a buffered file keeps until
// it is closed) and above it, as a new file and over a good one.
TEST(WholeFileTest, AWriteTheDiskRefusesLeavesThePreviousFileAndReportsFailure)
{
    for (const qsizetype size : {qsizetype(6000), qsizetype(40000)}) {
        QTemporaryDir dir;
        const QString previous = dir.filePath(QStringLiteral("previous.csv"));
        const QString fresh = dir.filePath(QStringLiteral("fresh.csv"));
        ASSERT_TRUE(WholeFile::save(previous, "the good file").ok());
        const QByteArray bytes(size, 'x');
        {
            const FileSizeLimit full(4096);
            for (const QString& path : {previous, fresh}) {
                const WholeFile::Result result = WholeFile::save(path, bytes);
                EXPECT_EQ(result.status, WholeFile::Result::Status::WriteFailed) << size;
                EXPECT_FALSE(result.reason.isEmpty());
            }
        }
        EXPECT_EQ(contentsOf(previous), QByteArray("the good file")) << size;
        EXPECT_FALSE(QFile::exists(fresh)) << size;
        // Nothing half-written is left beside them.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"previous.csv"});

        ASSERT_TRUE(WholeFile::save(previous, bytes).ok());
        EXPECT_EQ(contentsOf(previous), bytes);
    }
}

TEST(WholeFileTest, AFileThatCannotBeMadeIsReportedAsSuch)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("plain"));
    ASSERT_TRUE(WholeFile::save(file, "x").ok());
    for (const QString& path : {file + QStringLiteral("/below.csv"), dir.path(),
                                dir.filePath(QStringLiteral("none/x.csv"))}) {
        const WholeFile::Result result = WholeFile::save(path, "bytes");
        EXPECT_EQ(result.status, WholeFile::Result::Status::CannotCreate) << path.toStdString();
        EXPECT_FALSE(result.reason.isEmpty());
    }
    EXPECT_EQ(contentsOf(file), QByteArray("x"));
}

// Output into a pipe (or a device such as /dev/null): the bytes go into it, and
// it is never replaced by a regular file of the same name.
TEST(WholeFileTest, APipeAtThePathIsWrittenIntoAndStaysAPipe)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("pipe"));
    ASSERT_TRUE(PipesAndDevices::makeFifo(fifo));
    const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_TRUE(WholeFile::save(fifo, "through the pipe").ok());
    char buffer[64] = {};
    const ssize_t got = ::read(reader, buffer, sizeof buffer);
    ::close(reader);
    EXPECT_EQ(QByteArray(buffer, int(std::max<ssize_t>(got, 0))), QByteArray("through the pipe"));
    struct stat info = {};
    ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));

    // Nobody reads it: the save fails at once instead of waiting for a reader.
    WholeFile::Result unread;
    ASSERT_TRUE(
        PipesAndDevices::returnsInTime([&] { unread = WholeFile::save(fifo, "lost"); }, fifo));
    EXPECT_EQ(unread.status, WholeFile::Result::Status::CannotCreate);
}
