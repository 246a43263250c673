// Decoding CP932, the code page of a Japanese Windows, by the platform's own converter: ICU
// through Qt on Linux, the system's code page 932 on Windows.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace velmora {

// The text of `bytes` read as CP932; nothing when a byte or a pair of bytes is not CP932, or
// a lead byte is left without its trail byte at the end.
std::optional<QString> Decode_cp932(QByteArrayView bytes);

}  // namespace velmora
