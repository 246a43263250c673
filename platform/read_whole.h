// Reading a file into memory, within a limit: regular files only, telling a missing file from
// one that cannot be read.
#pragma once

#include <cstddef>
#include <optional>

#include <QByteArray>
#include <QString>
#include <string>

#include "platform/file_start.h"

namespace velmora {

// The settings file is read whole up to this size; a larger one cannot be read.
inline constexpr qsizetype kSettingsFileLimit = 1 << 20;

// The file's bytes; the empty bytes when there is no such file; nullopt when it exists but
// cannot be read: no regular file (a folder, a pipe, a device), larger than
// kSettingsFileLimit, or refused (a caller that rewrites the file must then leave it alone).
std::optional<QByteArray> Read_whole(const QString& path);

}  // namespace velmora
