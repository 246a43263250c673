// Reading the database file's last-modified time on POSIX systems without raising: one stat
// call gives both the file's type and its time, as the change watch asks on every key.
#include "platform/file_time.h"

#include <sys/stat.h>

#include <chrono>

namespace velmora {

std::optional<DbTime> Db_file_time(const std::string& path_utf8) {
    struct stat info {};
    if (::stat(path_utf8.c_str(), &info) != 0) return std::nullopt;
    // A folder has a time of its own, but it is no database: only a regular file counts.
    if (!S_ISREG(info.st_mode)) return std::nullopt;
    const std::chrono::nanoseconds since_unix_epoch =
        std::chrono::seconds(info.st_mtim.tv_sec) + std::chrono::nanoseconds(info.st_mtim.tv_nsec);
    return Db_time_since_unix_epoch(since_unix_epoch);
}

}  // namespace velmora
