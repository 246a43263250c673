// The check every launcher makes before it hands a document over.
#include "platform/launcher.h"

#include <QDir>
#include <QFileInfo>

namespace velmora {

std::optional<int> Missing_code(const QString& path) {
    const QFileInfo info(path);
    if (!info.absoluteDir().exists()) return kShellPathNotFound;
    if (!info.exists()) return kShellFileNotFound;
    return std::nullopt;
}

}  // namespace velmora
