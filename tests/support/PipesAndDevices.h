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
#include <fstream>
#include <future>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define TALV_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define TALV_SANITIZED 1
#endif
#endif

namespace PipesAndDevices {

// While it lives, the process may take only this much more address space, so
// that a reader that reads without end fails on its allocation instead of
// taking the machine's memory. (Not under a sanitizer, which reserves far more.)
class MemoryCap
{
public:
    explicit MemoryCap(long long extraBytes)
    {
#ifndef TALV_SANITIZED
        long long pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        if (pages <= 0 || ::getrlimit(RLIMIT_AS, &previous_) != 0)
            return;
        rlimit cap = previous_;
        cap.rlim_cur = rlim_t(pages * ::sysconf(_SC_PAGESIZE) + extraBytes);
        if (previous_.rlim_cur != RLIM_INFINITY && previous_.rlim_cur < cap.rlim_cur)
            return;
        active_ = ::setrlimit(RLIMIT_AS, &cap) == 0;
#else
        (void)extraBytes;
#endif
    }
    ~MemoryCap()
    {
        if (active_)
            ::setrlimit(RLIMIT_AS, &previous_);
    }
    MemoryCap(const MemoryCap&) = delete;
    MemoryCap& operator=(const MemoryCap&) = delete;

    // For a child process about to start a program: a fixed ceiling.
    static void limitChild(long long bytes)
    {
#ifndef TALV_SANITIZED
        const rlimit cap{rlim_t(bytes), rlim_t(bytes)};
        ::setrlimit(RLIMIT_AS, &cap);
#else
        (void)bytes;
#endif
    }

private:
    rlimit previous_{};
    bool active_ = false;
};

inline const QString DevZero = QStringLiteral("/dev/zero");

// A new FIFO at the path; false when it cannot be made.
inline bool makeFifo(const QString& path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// Runs read on a thread and tells whether it returned within the limit. A
// reader stuck opening the FIFO at fifo (empty: none) is released by writers
// that open and close it at once, so that the test goes on and fails. A
// reader that neither returns nor can be released (reading /dev/zero without
// end) ends the test program: letting it run would exhaust the memory.
template <class Read>
bool returnsInTime(Read&& read, const QString& fifo = {},
                   std::chrono::seconds limit = std::chrono::seconds(10))
{
    auto task = std::async(std::launch::async, std::forward<Read>(read));
    if (task.wait_for(limit) == std::future_status::ready)
        return true;
    // Released as often as it opens the FIFO again, for as long again.
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!fifo.isEmpty() && std::chrono::steady_clock::now() < end &&
           task.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
        const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    }
    if (task.wait_until(end) != std::future_status::ready) {
        std::fprintf(stderr, "A reader neither returned nor could be released: stopping.\n");
        std::fflush(stderr);
        std::_Exit(3);
    }
    return false;
}

} // namespace PipesAndDevices
