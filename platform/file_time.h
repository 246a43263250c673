// The last-modified time of the database file, as the loader and the change watch read it.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace velmora {

using DbTime = std::filesystem::file_time_type;

// The file's last-modified time at full file-system precision; nothing when it cannot be read
// (no such file, a folder in its place, no permission to look).
std::optional<DbTime> Db_file_time(const std::string& path_utf8);

// A file time the system gives as the distance from the Unix epoch, on the file clock.
DbTime Db_time_since_unix_epoch(std::chrono::nanoseconds since_unix_epoch);

}  // namespace velmora
