// The system's texts, which the engine keeps in UTF-8 (messages, captions, labels), as the
// windows' Qt strings.
#pragma once

#include <QString>

namespace velmora {

inline QString U(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace velmora
