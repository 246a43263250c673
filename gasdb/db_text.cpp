// The UTF-8 / CP932 decision for the database text.
#include "gasdb/db_text.h"

#include "engine/text/utf8.h"
#include "gasdb/db_cp932.h"

namespace velmora {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

}  // namespace

std::optional<std::string> Decode_db_text(std::string bytes) {
    if (Valid_utf8(bytes)) {
        // The bytes are the text already: no second copy of a large file.
        if (bytes.compare(0, kUtf8Bom.size(), kUtf8Bom) == 0) bytes.erase(0, kUtf8Bom.size());
        return bytes;
    }
    return Cp932_to_utf8(bytes);
}

}  // namespace velmora
