// CP932 through the system's own code page 932, which refuses invalid bytes when asked to.
#include <windows.h>

#include <climits>

#include "platform/cp932.h"

namespace velmora {

std::optional<QString> Decode_cp932(QByteArrayView bytes) {
    if (bytes.isEmpty()) return QString();
    if (bytes.size() > INT_MAX) return std::nullopt;
    const int size = static_cast<int>(bytes.size());
    const int wide =
        ::MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
    if (wide <= 0) return std::nullopt;
    QString text(wide, Qt::Uninitialized);
    if (::MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, bytes.data(), size,
                              reinterpret_cast<wchar_t*>(text.data()), wide) != wide) {
        return std::nullopt;
    }
    return text;
}

}  // namespace velmora
