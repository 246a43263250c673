// A name or an argument shown inside a one-line message or a line of a list: its control
// characters written as escapes, so that a newline in a gas name or an argument can neither
// split the line nor forge another.
#pragma once

#include <string>
#include <string_view>

namespace velmora::cli {

// "\n", "\r", "\t" and "\xHH" for the other bytes below 0x20, for 0x7F and for each byte that
// is not part of well-formed UTF-8; every other character as it is.
std::string Escaped(std::string_view text);

// Whether `text` is well-formed UTF-8.
bool Is_utf8(std::string_view text);

}  // namespace velmora::cli
