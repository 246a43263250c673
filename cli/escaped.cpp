#include "cli/escaped.h"

namespace velmora::cli {

namespace {

// The length of the well-formed UTF-8 sequence at s[i], or 0.
size_t Sequence(std::string_view s, size_t i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) return 1;
    const size_t len = b0 >= 0xF5 ? 0 : b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC2 ? 2 : 0;
    if (len == 0 || i + len > s.size()) return 0;
    unsigned long cp = b0 & (0x3F >> (len - 1));
    for (size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    static constexpr unsigned long kLeast[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[len] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return 0;
    return len;
}

void Hex(std::string& out, unsigned char c) {
    static const char kHex[] = "0123456789abcdef";
    out += "\\x";
    out.push_back(kHex[c >> 4]);
    out.push_back(kHex[c & 15]);
}

}  // namespace

std::string Escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        const size_t len = Sequence(text, i);
        if (len == 0) {
            Hex(out, c);
            ++i;
            continue;
        }
        if (len > 1 || (c >= 0x20 && c != 0x7F)) {
            out.append(text.substr(i, len));
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else {
            Hex(out, c);
        }
        i += len;
    }
    return out;
}

bool Is_utf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const size_t len = Sequence(s, i);
        if (len == 0) return false;
        i += len;
    }
    return true;
}

}  // namespace velmora::cli
