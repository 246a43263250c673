// The last-modified time of the database file, as the loader and the change watch read it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace velmora {

using DbTime = std::filesystem::file_time_type;

// The file's last-modified time at full file-system precision; nothing when it cannot be read
// (no such file, a folder in its place, no permission to look).
std::optional<DbTime> Db_file_time(const std::string& path_utf8);

}  // namespace velmora
