/*
 * Decides whether bytes are well-formed UTF-8, one sequence at a time: the whole-text test steps
 * by the length the sequence test returns and stops at the first 0.
 */
#include "engine/text/utf8.h"

namespace velmora {

std::size_t Utf8_sequence(std::string_view s, std::size_t i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) return 1;
    // C0 and C1 could only begin overlong two-byte forms, and F5 upwards only code points past
    // U+10FFFF, so neither gets a length.
    const std::size_t len = b0 >= 0xF5 ? 0 : b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC2 ? 2 : 0;
    if (len == 0 || i + len > s.size()) return 0;
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for two, three or four bytes.
    unsigned long cp = b0 & (0x3F >> (len - 1));
    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    static constexpr unsigned long kLeast[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[len] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return 0;
    return len;
}

bool Valid_utf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        if (static_cast<unsigned char>(s[i]) < 0x80) {
            ++i;
            continue;
        }
        const std::size_t len = Utf8_sequence(s, i);
        if (len == 0) return false;
        i += len;
    }
    return true;
}

}  // namespace velmora
