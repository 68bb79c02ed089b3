#pragma once

// Files that are not regular files, for the tests of every reader: a FIFO
// nobody writes to (opening it for reading blocks), /dev/zero (never ends), and
// a guard so that a reader that blocks fails its test instead of hanging it.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace SpecialFiles {

inline const QString DevZero = QStringLiteral("/dev/zero");

// A new FIFO at the path; false when it cannot be made.
inline bool makeFifo(const QString& path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// Runs read on a thread and tells whether it returned within the limit. A
// reader stuck opening the FIFO at fifo (empty: none) is released by a writer
// that opens and closes it at once, so that the test goes on and fails. A
// reader that neither returns nor can be released (reading /dev/zero without
// end) ends the test program: letting it run would exhaust the memory.
template <class Read>
bool returnsInTime(Read&& read, const QString& fifo = {},
                   std::chrono::seconds limit = std::chrono::seconds(10))
{
    auto task = std::async(std::launch::async, std::forward<Read>(read));
    if (task.wait_for(limit) == std::future_status::ready)
        return true;
    if (!fifo.isEmpty()) {
        const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    }
    if (task.wait_for(limit) != std::future_status::ready) {
        std::fprintf(stderr, "A reader neither returned nor could be released: stopping.\n");
        std::fflush(stderr);
        std::_Exit(3);
    }
    return false;
}

} // namespace SpecialFiles
