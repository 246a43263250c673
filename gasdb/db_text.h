// The database file's bytes as UTF-8 text: decoded as UTF-8 or as CP932.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// UTF-8 when every byte forms valid UTF-8 (a leading byte-order mark dropped), otherwise
// CP932 as a Japanese Windows writes it, converted to UTF-8. Nothing when the bytes are valid
// in neither.
std::optional<std::string> Decode_db_text(std::string bytes);

}  // namespace velmora
