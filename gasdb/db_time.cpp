// Reading the database file's last-modified time without raising.
#include "gasdb/db_time.h"

#include <system_error>

namespace velmora {

std::optional<DbTime> Db_file_time(const std::string& path_utf8) {
    const std::filesystem::path path = std::filesystem::u8path(path_utf8);
    std::error_code ec;
    // A folder has a time of its own, but it is no database: only a regular file counts.
    if (!std::filesystem::is_regular_file(path, ec) || ec) return std::nullopt;
    const DbTime time = std::filesystem::last_write_time(path, ec);
    if (ec) return std::nullopt;
    return time;
}

}  // namespace velmora
