// Well-formed UTF-8: the one test of it that the database reader and the command line share.
#pragma once

#include <cstddef>
#include <string_view>

namespace velmora {

// The length of the well-formed UTF-8 sequence at s[i] (1 to 4), or 0 where none starts: a
// stray continuation byte, a lead byte no code point starts with, a sequence cut short, an
// overlong form, a surrogate or a code point beyond U+10FFFF.
std::size_t Utf8_sequence(std::string_view s, std::size_t i);

bool Valid_utf8(std::string_view s);

}  // namespace velmora
