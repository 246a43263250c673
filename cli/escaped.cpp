/*
 * Walks a byte string one UTF-8 sequence at a time, copying printable sequences and spelling out
 * the rest.
 */
#include "cli/escaped.h"

#include "engine/text/utf8.h"

namespace velmora::cli {

namespace {

void Hex(std::string& out, unsigned char c) {
    static const char kHex[] = "0123456789abcdef";
    out += "\\x";
    // High nibble first: 0x1B becomes \x1b.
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
        const size_t len = Utf8_sequence(text, i);
        // A malformed byte advances by one only, so a valid character right after it is still
        // recognised.
        if (len == 0) {
            Hex(out, c);
            ++i;
            continue;
        }
        // The range test applies to single bytes only; a longer sequence is copied whole.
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

bool Is_utf8(std::string_view s) { return Valid_utf8(s); }

}  // namespace velmora::cli
