// The profile reader and writer over a file on disk: whole-file reads and atomic replacement.
#include "settings/profile_file.h"

#include <optional>

#include <QFileInfo>

#include "platform/file_replace.h"
#include "platform/read_whole.h"
#include "settings/profile_text.h"

namespace velmora {

namespace {

bool Holds_line_break(const QString& text) {
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

}  // namespace

QByteArray Read_profile_file(const QString& path) {
    return Read_whole(path).value_or(QByteArray());
}

QString Read_profile_value(const QString& path, const QString& section, const QString& key) {
    return Text_values_as_read(Read_profile_file(path), section, {key}).front();
}

bool Write_profile_value(const QString& path, const QString& section, const QString& key,
                         const QString& value) {
    return Write_profile_values(path, section, {{key, value}});
}

bool Write_profile_values(const QString& path, const QString& section,
                          const QList<QPair<QString, QString>>& keys) {
    // A line break would make a second line out of one value.
    if (Holds_line_break(section)) return false;
    for (const auto& [key, value] : keys) {
        if (Holds_line_break(key) || Holds_line_break(value) || key.contains(QLatin1Char('='))) {
            return false;
        }
    }
    const std::optional<QByteArray> old = Read_whole(path);
    if (!old) return false;
    std::vector<std::pair<QByteArray, QByteArray>> bytes;
    for (const auto& [key, value] : keys) bytes.emplace_back(key.toUtf8(), value.toUtf8());
    const QByteArray updated = Text_with_values(*old, section.toUtf8(), bytes);
    if (updated == *old && QFileInfo::exists(path)) return true;  // nothing to change
    return !Replace_file(path, updated).has_value();
}

}  // namespace velmora
