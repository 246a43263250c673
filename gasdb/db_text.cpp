// The UTF-8 / CP932 decision for the database text.
#include "gasdb/db_text.h"

#include <QByteArrayView>
#include <QStringDecoder>

namespace velmora {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

}  // namespace

std::optional<std::string> Decode_db_text(std::string bytes) {
    const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
    if (view.isValidUtf8()) {
        // The bytes are the text already: no second copy of a large file.
        if (bytes.compare(0, kUtf8Bom.size(), kUtf8Bom) == 0) bytes.erase(0, kUtf8Bom.size());
        return bytes;
    }
    // Stateless, so that a lead byte cut off by the end of the file counts as an error instead
    // of waiting in the decoder for a trail byte that never comes.
    QStringDecoder cp932("CP932", QStringDecoder::Flag::Stateless);
    if (!cp932.isValid()) return std::nullopt;
    const QString text = cp932.decode(view);
    if (cp932.hasError()) return std::nullopt;
    return text.toStdString();
}

}  // namespace velmora
