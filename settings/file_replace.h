// Replacing a whole file atomically: the old content stays until every byte of the new one
// is on disk.
#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

namespace velmora {

// Writes `bytes` as the new content of the file at `path` (created when missing). Nullopt on
// success; otherwise the failure's own description, with the file as it was and no
// temporary file left behind.
std::optional<QString> Replace_file(const QString& path, const QByteArray& bytes);

}  // namespace velmora
