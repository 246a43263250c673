// The forms layer's shown gas name: a name of any length cut to what a window title or a list
// shows, never inside a character.
#include "ui/forms.h"

#include <algorithm>

namespace velmora::forms {

QString Shown_name(const std::string& name) {
    // Only the start of a long name is decoded: at most four bytes per character.
    const std::size_t head = static_cast<std::size_t>(kShownNameLength + 1) * 4;
    QString text =
        QString::fromUtf8(name.data(), static_cast<qsizetype>(std::min(name.size(), head)));
    if (text.size() <= kShownNameLength && name.size() <= head) return text;
    qsizetype keep = kShownNameLength;
    if (text[keep - 1].isHighSurrogate()) --keep;
    text.truncate(keep);
    return text + QChar(0x2026);
}

}  // namespace velmora::forms
