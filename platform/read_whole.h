// Reading a whole file into memory, telling a missing file from one that cannot be read.
#pragma once

#include <optional>

#include <QByteArray>
#include <QString>
#include <string>

namespace velmora {

// The file's bytes; the empty bytes when there is no such file; nullopt when it exists but
// cannot be read (a caller that rewrites the file must then leave it alone).
std::optional<QByteArray> Read_whole(const QString& path);

// The whole content of a file, read in large blocks; nothing when it cannot be opened or read.
std::optional<std::string> Read_whole_file(const std::string& path_utf8);

}  // namespace velmora
