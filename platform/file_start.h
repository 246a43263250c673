// The first bytes of a file, within a limit: regular files only, telling a missing file from
// one that cannot be read. No toolkit: velmora-calc reads its database with it alone.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace velmora {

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
