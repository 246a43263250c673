// Reading the database file's last-write time on Windows: one GetFileAttributesExW call on the
// wide path gives both the file's kind and its time, as the change watch asks on every key.
#include <windows.h>

#include <QString>
#include <chrono>

#include "platform/file_time.h"

namespace velmora {

namespace {

// FILETIME counts 100 ns ticks from 1601-01-01, this many before the Unix epoch.
constexpr long long kTicksTo1970 = 116444736000000000LL;

}  // namespace

std::optional<DbTime> Db_file_time(const std::string& path_utf8) {
    const std::wstring path = QString::fromStdString(path_utf8).toStdWString();
    WIN32_FILE_ATTRIBUTE_DATA info{};
    if (!::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &info)) return std::nullopt;
    // A folder has a time of its own, but it is no database.
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return std::nullopt;
    const long long ticks = (static_cast<long long>(info.ftLastWriteTime.dwHighDateTime) << 32) |
                            info.ftLastWriteTime.dwLowDateTime;
    const std::chrono::nanoseconds since_unix_epoch((ticks - kTicksTo1970) * 100);
    return Db_time_since_unix_epoch(since_unix_epoch);
}

}  // namespace velmora
