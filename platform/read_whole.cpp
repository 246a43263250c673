// Whole-file reading of the settings file through QFile, the same on every platform.
#include "platform/read_whole.h"

#include <QFile>

namespace velmora {

std::optional<QByteArray> Read_whole(const QString& path) {
    QFile file(path);
    if (!file.exists()) return QByteArray();
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

}  // namespace velmora
