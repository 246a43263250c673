// Bounded reading of a file on POSIX systems: plain reads in large blocks, as the file may be
// large, and never past the limit, as the file may grow while it is read.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/file_start.h"

namespace velmora {

// Plain reads into the string: a file stream would set up the C++ locale's facets on the first
// start of the program for the one file it reads.
std::optional<FileStart> Read_file_start(const std::string& path, std::size_t limit,
                                         bool* missing) {
    if (missing) *missing = false;
    // Not blocking: a pipe put in the file's place would otherwise wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        if (missing) *missing = errno == ENOENT;
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;  // a folder, a pipe, a device such as /dev/urandom
    }
    FileStart read;
    if (info.st_size > 0) {
        read.bytes.reserve(std::min(static_cast<std::size_t>(info.st_size), limit));
    }
    char block[1 << 16];
    for (;;) {
        // One byte past the limit tells a file of exactly the limit from a longer one.
        const std::size_t room = limit - read.bytes.size();
        const std::size_t ask_for = room < sizeof block ? room + 1 : sizeof block;
        const ssize_t got = ::read(fd, block, ask_for);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        read.bytes.append(block, static_cast<std::size_t>(got));
        if (read.bytes.size() > limit) {
            read.bytes.resize(limit);
            read.whole = false;
            break;
        }
    }
    ::close(fd);
    return read;
}

}  // namespace velmora
