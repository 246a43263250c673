// Whole-file reading of the settings file, the same on every platform over the bounded reader.
#include <QFile>

#include "platform/read_whole.h"

namespace velmora {

std::optional<QByteArray> Read_whole(const QString& path) {
#ifdef _WIN32
    const std::string native = path.toStdString();
#else
    const std::string native = QFile::encodeName(path).toStdString();
#endif
    bool missing = false;
    const std::optional<FileStart> read =
        Read_file_start(native, static_cast<std::size_t>(kSettingsFileLimit), &missing);
    if (!read) return missing ? std::optional<QByteArray>(QByteArray()) : std::nullopt;
    if (!read->whole) return std::nullopt;
    return QByteArray::fromStdString(read->bytes);
}

}  // namespace velmora
