// The UTF-8 / CP932 decision for the database text.
#include "gasdb/db_text.h"

#include <QByteArrayView>

#include "platform/cp932.h"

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
    const std::optional<QString> text = Decode_cp932(view);
    if (!text) return std::nullopt;
    return text->toStdString();
}

}  // namespace velmora
