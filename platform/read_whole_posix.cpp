// Whole-file reading of the database on POSIX systems: plain reads in large blocks, as the
// file may be large.
#include "platform/read_whole.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace velmora {

// Plain reads into the string: a file stream would set up the C++ locale's facets on the first
// start of the program for the one file it reads.
std::optional<std::string> Read_whole_file(const std::string& path_utf8) {
    const int fd = ::open(path_utf8.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string bytes;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && info.st_size > 0) {
        bytes.reserve(static_cast<std::size_t>(info.st_size));
    }
    char block[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, block, sizeof block);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;  // a folder in the file's place ends here too
        }
        bytes.append(block, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return bytes;
}

}  // namespace velmora
