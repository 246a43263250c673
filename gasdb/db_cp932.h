// CP932 database text as UTF-8. The reader itself needs no toolkit: the window links the
// converter of the platform layer (gasdb/db_cp932.cpp), velmora-calc its own, which loads that
// converter only when a database is not UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// The UTF-8 text of CP932 bytes; nothing when they are not CP932 (Decode_cp932's rule).
std::optional<std::string> Cp932_to_utf8(std::string_view bytes);

}  // namespace velmora
