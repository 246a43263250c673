// Read_ini and Write_ini: the whole settings file, its nine keys of section "QTR" against the
// seven settings and the main window's position.
#include "settings/settings_file.h"

#include <cmath>
#include <exception>
#include <new>

#include "engine/messages.h"
#include "engine/text/number_text.h"
#include "platform/file_replace.h"
#include "settings/cut_null.h"
#include "settings/profile_file.h"
#include "settings/profile_text.h"

namespace velmora {

namespace {

constexpr float kFallbackEdge = 10.0f;  // twips, where the window goes when reading fails

const QString kSection = QString::fromLatin1(kIniSection);

QString Key(int i) { return QString::fromLatin1(kIniKeys[i]); }

// Reads key `i` into its setting or onto the window; false on a failure that stops reading.
bool Read_key(int i, const QString& value, Settings& settings, WindowPosition& window) {
    const QString text = Cut_null(value);
    const NumberText<double> number = Leading_number(text.toStdString());
    if (number.status == NumberStatus::Overflow) return false;
    if (i < kSettingKeys) {
        // Ties go to the even integer (1.5 and 2.5 both give 2) in the default rounding mode.
        const double whole = std::nearbyint(number.value);
        if (whole < -32768.0 || whole > 32767.0) return false;
        Setting_at(settings, i) = static_cast<std::int16_t>(whole);
        return true;
    }
    const float edge = static_cast<float>(number.value);
    if (!std::isfinite(edge)) return false;  // beyond the float range
    return i == kKeyWindowLeft ? window.Move_left_twips(edge) : window.Move_top_twips(edge);
}

// A 32-bit position as the file holds it: at most 7 significant digits, a whole number
// without a point ("1500", "-30000", "1234.5"). Nothing for a position beyond the float range.
std::optional<QString> Position_text(float twips) {
    if (!std::isfinite(twips)) return std::nullopt;
    if (twips == 0.0f) twips = 0.0f;  // no "-0"
    return QString::number(static_cast<double>(twips), 'G', 7);
}

Message Error_message(std::string text) { return Message{msg::kTitleError, std::move(text)}; }

}  // namespace

void Read_ini(Settings& settings, const QString& ini_path, WindowPosition& window) {
    // A rewrite of the file killed in the middle may have left its new file beside it.
    Remove_stale_replacements(ini_path);
    // One reading and one pass serve all nine keys: nothing else writes the file while the
    // program starts.
    QStringList keys;
    for (int i = 0; i < static_cast<int>(kIniKeys.size()); ++i) keys.append(Key(i));
    std::vector<QString> values;
    try {
        values = Text_values_as_read(Read_profile_file(ini_path), kSection, keys);
    } catch (const std::bad_alloc&) {
        // The file could not be held: read as one that cannot be read, every key missing.
        values = Text_values_as_read(QByteArray(), kSection, keys);
    }
    for (int i = 0; i < static_cast<int>(kIniKeys.size()); ++i) {
        if (!Read_key(i, values[static_cast<size_t>(i)], settings, window)) {
            window.Move_left_twips(kFallbackEdge);
            window.Move_top_twips(kFallbackEdge);
            return;
        }
    }
}

std::optional<Message> Write_ini(const Settings& settings, const QString& ini_path,
                                 const WindowPosition& window) {
    try {
        // Every text is made before the first key is written, so a failure here leaves the
        // file as it was.
        std::array<QString, kIniKeys.size()> texts;
        for (int i = 0; i < kSettingKeys; ++i) texts[i] = QString::number(Setting_at(settings, i));
        const std::optional<QString> left = Position_text(window.Left_twips());
        const std::optional<QString> top = Position_text(window.Top_twips());
        if (!left || !top) return Error_message(msg::kOverflow);
        texts[kKeyWindowLeft] = *left;
        texts[kKeyWindowTop] = *top;
        // The keys go in table order, as one replacement of the file: a crash in the middle
        // leaves the old file or the new one, never a mix of the two. A file or folder that
        // cannot be written is left alone without a word.
        QList<QPair<QString, QString>> keys;
        for (size_t i = 0; i < kIniKeys.size(); ++i)
            keys.append({Key(static_cast<int>(i)), texts[i]});
        Write_profile_values(ini_path, kSection, keys);
    } catch (const std::exception& e) {
        return Error_message(e.what());
    }
    return std::nullopt;
}

}  // namespace velmora
