// CP932 through Qt's ICU converter.
#include <QStringDecoder>

#include "platform/cp932.h"

namespace velmora {

std::optional<QString> Decode_cp932(QByteArrayView bytes) {
    // Stateless, so that a lead byte cut off by the end of the file counts as an error instead
    // of waiting in the decoder for a trail byte that never comes.
    QStringDecoder cp932("CP932", QStringDecoder::Flag::Stateless);
    if (!cp932.isValid()) return std::nullopt;
    const QString text = cp932.decode(bytes);
    if (cp932.hasError()) return std::nullopt;
    return text;
}

}  // namespace velmora
