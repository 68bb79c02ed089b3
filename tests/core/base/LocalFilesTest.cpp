/*
 * Checks LocalFiles, which maps raw file-name bytes to QString and back, reads only regular files
 * within a size cap, and saves through SaveFile, whose commit is refused after cancelWriting. The
 * helpers use POSIX calls on the raw bytes, so they can create, list, read and remove names that
 * are not valid UTF-8 and that Qt's own listing skips. Each test works in a Folder, which unlinks
 * such names before its QTemporaryDir is destroyed.
 */
#include "core/base/LocalFiles.h"

#include "support/PipesAndDevices.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Status = LocalFiles::Contents::Status;

// The entries of a folder by their bytes (Qt's own listing skips names that
// are not UTF-8).
QList<QByteArray> entries(const QString& folder)
{
    // Returns an empty list when the folder cannot be opened. The names are sorted so the
    // comparison after the save test does not depend on the order in which readdir returns them.
    QList<QByteArray> names;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.append(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

// Gives the marker "<missing>" when the file cannot be opened, so a missing file never compares
// equal to an empty one.
QByteArray contentsOf(const QByteArray& native)
{
    QByteArray bytes;
    const int fd = ::open(native.constData(), O_RDONLY);
    if (fd < 0)
        return "<missing>";
    char buffer[256];
    ssize_t got = 0;
    // Reads until read returns 0 at end of file or -1 on error, appending each partial chunk as it
    // comes.
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, got);
    ::close(fd);
    return bytes;
}

// A temporary folder that also removes the names Qt cannot list.
class Folder
{
public:
    ~Folder()
    {
        // The destructor body runs before the member dir_ is destroyed, so these names are gone
        // before QTemporaryDir removes the folder. Only plain entries go; unlink fails on a
        // subfolder.
        for (const QByteArray& name : entries(dir_.path()))
            ::unlink((QFile::encodeName(dir_.path()) + '/' + name).constData());
    }
    bool isValid() const { return dir_.isValid(); }
    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};

bool writeNative(const QByteArray& native, const QByteArray& bytes)
{
    // O_TRUNC empties an existing file first; the 0644 mode applies only when the file is created,
    // and the umask reduces it.
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    // A short write counts as failure, and so does a failed close, even when every byte was
    // written.
    const bool ok = ::write(fd, bytes.constData(), std::size_t(bytes.size())) == bytes.size();
    return ::close(fd) == 0 && ok;
}

} // namespace

TEST(LocalFilesNames, EveryByteStringSurvivesAQString)
{
    // Covers valid UTF-8 and byte strings that are not: stray Latin-1 bytes, a cut-off sequence,
    // overlong forms, an encoded surrogate and bytes beyond U+10FFFF.
    const QByteArray cases[] = {
        "game.cus",
        "Z\xC3\xBCrich \xE2\x82\xAC \xF0\x9F\x98\x80.cus", // valid UTF-8, four-byte form too
        "Gen\xE8ve.cus",                                   // Latin-1 byte
        "\xE9",
        "a\xC3",                    // cut off sequence
        "\xC0\xAF\xE0\x80\xAF",     // overlong forms
        "\xED\xB3\xA9",             // an encoded surrogate
        "\xF4\x90\x80\x80\xFF\xFE", // above U+10FFFF, never bytes
        "\xE9\xC3\xA9\xE9",         // escapes around a character
    };
    for (const QByteArray& native : cases) {
        const QString name = LocalFiles::decodeName(native);
        // Every byte string must come back unchanged. Valid UTF-8 must decode exactly as fromUtf8
        // does, and anything else must decode without the replacement character, which could not
        // be turned back into the original bytes.
        EXPECT_EQ(LocalFiles::encodeName(name), native) << native.toHex().constData();
        if (QByteArrayView(native).isValidUtf8())
            EXPECT_EQ(name, QString::fromUtf8(native)) << native.toHex().constData();
        else
            EXPECT_FALSE(name.contains(QChar::ReplacementCharacter));
    }
    // A character made of a surrogate pair is text, not two bytes.
    const QString pair = QString::fromUtf8("\xF0\x9F\x98\x80");
    // The four-byte character is held in QString as two UTF-16 units, and it must encode as that
    // character's UTF-8, not as two separate units.
    EXPECT_EQ(LocalFiles::encodeName(pair), QByteArray("\xF0\x9F\x98\x80"));
}

TEST(LocalFilesRead, RefusesWhatIsNotARegularFileAndCapsTheRest)
{
    Folder dir;
    ASSERT_TRUE(dir.isValid());
    const QString fifo = dir.filePath(QStringLiteral("pipe"));
    ASSERT_TRUE(PipesAndDevices::makeFifo(fifo));
    const QString regular = dir.filePath(QStringLiteral("game.cus"));
    ASSERT_TRUE(writeNative(QFile::encodeName(regular), "12345678"));
    // The name is made from bytes that are not UTF-8, and the file is written under
    // LocalFiles::encodeName of the decoded name, so reading it exercises the same round trip.
    const QString latin = LocalFiles::decodeName(QFile::encodeName(dir.path()) + "/Gen\xE8ve.cus");
    ASSERT_TRUE(writeNative(LocalFiles::encodeName(latin), "abc"));
    const QString link = dir.filePath(QStringLiteral("zero-link"));
    ASSERT_TRUE(QFile::link(PipesAndDevices::DevZero, link));

    struct Case
    {
        QString path;
        qint64 cap;
        Status status;
        QByteArray bytes;
    };
    // The cap is inclusive: eight bytes are read with a cap of 8 but not with 7. The folder, the
    // fifo, /dev/zero and a symbolic link to it are all NotRegular, and bytes come back only with
    // Read.
    const Case cases[] = {
        {regular, 8, Status::Read, "12345678"},
        {regular, 7, Status::TooLarge, {}},
        {latin, 100, Status::Read, "abc"},
        {dir.filePath(QStringLiteral("missing")), 100, Status::Missing, {}},
        {dir.path(), 100, Status::NotRegular, {}},
        {fifo, 100, Status::NotRegular, {}},
        {PipesAndDevices::DevZero, 100, Status::NotRegular, {}},
        {link, 100, Status::NotRegular, {}},
    };
    for (const Case& c : cases) {
        LocalFiles::Contents contents;
        // A call that blocked, as opening a fifo with no writer can, fails the test through
        // returnsInTime instead of hanging it.
        ASSERT_TRUE(PipesAndDevices::returnsInTime(
            [&] { contents = LocalFiles::readRegularFile(c.path, c.cap); }, fifo))
            << c.path.toStdString();
        EXPECT_EQ(contents.status, c.status) << c.path.toStdString();
        EXPECT_EQ(contents.bytes, c.bytes) << c.path.toStdString();
        // A reason is given for every status except Read.
        EXPECT_EQ(contents.reason.isEmpty(), c.status == Status::Read) << c.path.toStdString();
    }
}

TEST(LocalFilesSave, WritesUnderTheExactBytesAndKeepsThePreviousFileOnFailure)
{
    Folder dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray native = QFile::encodeName(dir.path()) + "/Gen\xE8ve.cus";
    const QString name = LocalFiles::decodeName(native);
    const QString plain = dir.filePath(QStringLiteral("plain.cus"));
    // The same steps run for a name that is not UTF-8 and for a plain one.
    for (const QString& path : {name, plain}) {
        LocalFiles::SaveFile first(path);
        ASSERT_TRUE(first.open(QIODevice::WriteOnly));
        EXPECT_EQ(first.write("first"), 5);
        EXPECT_TRUE(first.commit());
        EXPECT_TRUE(LocalFiles::exists(path));

        // Cancelled, and dropped without a commit: the first file stays.
        LocalFiles::SaveFile cancelled(path);
        ASSERT_TRUE(cancelled.open(QIODevice::WriteOnly));
        cancelled.write("second");
        cancelled.cancelWriting();
        // commit reports false once writing was cancelled; the SaveFile in the next block goes out
        // of scope without any commit.
        EXPECT_FALSE(cancelled.commit());
        {
            LocalFiles::SaveFile dropped(path);
            ASSERT_TRUE(dropped.open(QIODevice::WriteOnly));
            dropped.write("third");
        }
        EXPECT_EQ(contentsOf(LocalFiles::encodeName(path)), QByteArray("first"));
    }
    // Nothing else was written: no other name, no temporary file left behind.
    EXPECT_EQ(entries(dir.path()), (QList<QByteArray>{"Gen\xE8ve.cus", "plain.cus"}));
    struct stat info = {};
    ASSERT_EQ(::stat(native.constData(), &info), 0);
    // umask can be read only by setting it, so it is set to 0 and restored at once. The saved file
    // must carry 0666 less the umask, not the 0644 that writeNative uses.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);

    // The decoded path lies under the saved file, which is not a folder, so open must fail.
    LocalFiles::SaveFile missingFolder(LocalFiles::decodeName(native + "/x\xE9"));
    EXPECT_FALSE(missingFolder.open(QIODevice::WriteOnly));
}
