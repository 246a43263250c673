/*
 * Bridges the database reader's standard strings to the platform layer's Qt decoder, passing its
 * refusal on as nullopt.
 */
#include "gasdb/db_cp932.h"

#include <QByteArrayView>

#include "platform/cp932.h"

namespace velmora {

std::optional<std::string> Cp932_to_utf8(std::string_view bytes) {
    const std::optional<QString> text =
        Decode_cp932(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (!text) return std::nullopt;
    return text->toStdString();
}

}  // namespace velmora
