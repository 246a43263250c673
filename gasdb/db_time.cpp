// Reading the database file's last-modified time without raising: one stat call gives both the
// file's type and its time, as the change watch asks on every key.
#include "gasdb/db_time.h"

#include <sys/stat.h>

#include <chrono>

namespace velmora {

namespace {

// The file clock counts from an epoch of its own, a whole number of seconds away from the
// system clock's (the Unix epoch, which stat's times count from); read once from the two
// clocks, the distance is exact however far apart the two readings fall within a second.
std::chrono::seconds File_clock_offset() {
    using namespace std::chrono;
    static const seconds offset = round<seconds>(DbTime::clock::now().time_since_epoch() -
                                                 system_clock::now().time_since_epoch());
    return offset;
}

}  // namespace

std::optional<DbTime> Db_file_time(const std::string& path_utf8) {
    struct stat info {};
    if (::stat(path_utf8.c_str(), &info) != 0) return std::nullopt;
    // A folder has a time of its own, but it is no database: only a regular file counts.
    if (!S_ISREG(info.st_mode)) return std::nullopt;
    const std::chrono::nanoseconds since_unix_epoch =
        std::chrono::seconds(info.st_mtim.tv_sec) + std::chrono::nanoseconds(info.st_mtim.tv_nsec);
    return DbTime(std::chrono::duration_cast<DbTime::duration>(since_unix_epoch) +
                  File_clock_offset());
}

}  // namespace velmora
