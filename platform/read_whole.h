// Reading a file into memory, within a limit: regular files only, telling a missing file from
// one that cannot be read.
#pragma once

#include <cstddef>
#include <optional>

#include <QByteArray>
#include <QString>
#include <string>

namespace velmora {

// The settings file is read whole up to this size; a larger one cannot be read.
inline constexpr qsizetype kSettingsFileLimit = 1 << 20;

// The file's bytes; the empty bytes when there is no such file; nullopt when it exists but
// cannot be read: no regular file (a folder, a pipe, a device), larger than
// kSettingsFileLimit, or refused (a caller that rewrites the file must then leave it alone).
std::optional<QByteArray> Read_whole(const QString& path);

// The first bytes of a file, at most the limit asked for, and whether that was all of it.
struct FileStart {
    std::string bytes;
    bool whole = true;  // false: the file goes on past the limit, unread
};

// Reads a regular file in large blocks up to `limit` bytes, never more, even while it grows.
// Nothing when it cannot be opened, is no regular file, or a read fails; `missing` then tells
// whether there was no such file. The path is the system's own spelling on POSIX (bytes) and
// UTF-8 on Windows.
std::optional<FileStart> Read_file_start(const std::string& path, std::size_t limit,
                                         bool* missing = nullptr);

}  // namespace velmora
