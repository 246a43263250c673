// The settings file's reader and writer over whole-file reads and atomic replacement.
#include "settings/profile.h"

#include <optional>

#include <QFileInfo>

#include "platform/file_replace.h"
#include "platform/read_whole.h"
#include "settings/profile_text.h"

namespace velmora {

namespace {

// The reader hands back at most this many characters of a value, as from a buffer of 50.
constexpr qsizetype kMaxValue = 49;

bool Holds_line_break(const QString& text) {
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

}  // namespace

QString Profile_read(const QString& path, const QString& section, const QString& key) {
    return Profile_value_of(Profile_file(path), section, key);
}

QByteArray Profile_file(const QString& path) { return Read_whole(path).value_or(QByteArray()); }

QString Profile_value_of(const QByteArray& file, const QString& section, const QString& key) {
    return Profile_values_of(file, section, {key}).front();
}

std::vector<QString> Profile_values_of(const QByteArray& file, const QString& section,
                                       const QStringList& keys) {
    std::vector<QByteArray> names;
    for (const QString& key : keys) names.push_back(key.toUtf8());
    const std::vector<QByteArrayView> views(names.begin(), names.end());
    std::vector<QString> values;
    for (const QByteArray& bytes : Profile_values(file, section.toUtf8(), views)) {
        QString value = QString::fromUtf8(bytes);
        if (value.size() > kMaxValue) {
            qsizetype keep = kMaxValue;
            if (value[keep - 1].isHighSurrogate()) --keep;  // never half a character
            value.truncate(keep);
        }
        values.push_back(std::move(value));
    }
    return values;
}

bool Profile_write(const QString& path, const QString& section, const QString& key,
                   const QString& value) {
    return Profile_write_keys(path, section, {{key, value}});
}

bool Profile_write_keys(const QString& path, const QString& section,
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
    const QByteArray updated = Profile_with_all(*old, section.toUtf8(), bytes);
    if (updated == *old && QFileInfo::exists(path)) return true;  // nothing to change
    return !Replace_file(path, updated).has_value();
}

}  // namespace velmora
