#include "engine/text/number_text.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace velmora {

namespace {

// Decodes one UTF-8 code point at s[i]; returns it and advances i. Malformed bytes give -1:
// a stray continuation byte, a lead byte that no code point starts with, a sequence cut short,
// a longer form than the code point needs (C0 B1 is not "1"), a surrogate, or a code point
// beyond U+10FFFF.
long Next_code_point(std::string_view s, size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    const int len = b0 >= 0xF8 ? 0 : b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC0 ? 2 : 0;
    if (len == 0 || i + len > s.size()) {
        ++i;
        return -1;
    }
    long cp = b0 & (0x3F >> (len - 1));
    for (int k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return -1;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // The smallest code point each length may carry.
    static constexpr long kLeast[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[len] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
        ++i;
        return -1;
    }
    i += len;
    return cp;
}

// The ASCII form of a typed text: full-width digits, signs, point, exponent letter and the
// ideographic space as a Japanese input method gives them. Any other character becomes '?',
// which no number contains.
std::string Ascii_form(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        const long cp = Next_code_point(utf8, i);
        if (cp >= 0 && cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp >= 0xFF10 && cp <= 0xFF19) {
            out.push_back(static_cast<char>('0' + (cp - 0xFF10)));
        } else if (cp == 0xFF0B) {
            out.push_back('+');
        } else if (cp == 0xFF0D) {
            out.push_back('-');
        } else if (cp == 0xFF0E) {
            out.push_back('.');
        } else if (cp == 0xFF25 || cp == 0xFF45) {
            out.push_back('E');
        } else if (cp == 0x3000) {
            out.push_back(' ');
        } else {
            out.push_back('?');
        }
    }
    return out;
}

bool Is_blank(char c) { return c == ' ' || c == '\t'; }
bool Is_digit(char c) { return c >= '0' && c <= '9'; }

// The span of a number at s[pos]: sign, digits with an optional point, an optional exponent.
// Returns its end, or pos when no digit is found. `exponent_incomplete` tells that an "E"
// followed the digits without exponent digits of its own.
size_t Scan_number(const std::string& s, size_t pos, bool& exponent_incomplete) {
    size_t i = pos;
    exponent_incomplete = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t digits = 0;
    while (i < s.size() && Is_digit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && Is_digit(s[i])) ++i, ++digits;
    }
    if (digits == 0) return pos;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        size_t exp_digits = 0;
        while (j < s.size() && Is_digit(s[j])) ++j, ++exp_digits;
        if (exp_digits > 0) {
            i = j;
        } else {
            exponent_incomplete = true;
        }
    }
    return i;
}

// Whether a number that the parser found out of range lies beyond the largest value (true) or
// below the smallest (false): the decimal order of its first significant digit decides.
bool Beyond_largest(std::string_view num) {
    size_t i = 0;
    if (i < num.size() && (num[i] == '+' || num[i] == '-')) ++i;
    long long order = 0;
    bool found = false;
    long long int_digits = 0;
    for (; i < num.size() && Is_digit(num[i]); ++i) {
        if (!found && num[i] != '0') found = true;
        if (found) ++int_digits;
    }
    if (found) order = int_digits - 1;
    if (i < num.size() && num[i] == '.') {
        ++i;
        long long q = 0;
        for (; i < num.size() && Is_digit(num[i]); ++i) {
            ++q;
            if (!found && num[i] != '0') {
                found = true;
                order = -q;
            }
        }
    }
    if (!found) return false;
    if (i < num.size() && (num[i] == 'e' || num[i] == 'E')) {
        ++i;
        bool neg = false;
        if (i < num.size() && (num[i] == '+' || num[i] == '-')) neg = num[i++] == '-';
        long long e = 0;
        for (; i < num.size() && Is_digit(num[i]); ++i) {
            if (e < LLONG_MAX / 20) e = e * 10 + (num[i] - '0');
        }
        order += neg ? -e : e;
    }
    return order > 0;
}

template <class T>
struct Converted {
    T value = 0;
    bool overflow = false;
};

// Straight from the decimal text to the nearest T, never through a wider type.
template <class T>
Converted<T> Convert(std::string_view num) {
    bool negative = false;
    if (!num.empty() && (num.front() == '+' || num.front() == '-')) {
        negative = num.front() == '-';
        num.remove_prefix(1);
    }
    Converted<T> out;
    const auto r =
        std::from_chars(num.data(), num.data() + num.size(), out.value, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        out.overflow = Beyond_largest(num);
        out.value = out.overflow ? std::numeric_limits<T>::infinity() : T(0);
    }
    if (negative) out.value = -out.value;
    return out;
}

// The whole-text recognition shared by the float and double entries: the number's span, or
// an empty view when the text is not numeric.
std::string_view Whole_number(const std::string& s) {
    size_t i = 0;
    while (i < s.size() && Is_blank(s[i])) ++i;
    bool incomplete = false;
    const size_t end = Scan_number(s, i, incomplete);
    if (end == i || incomplete) return {};
    size_t j = end;
    while (j < s.size() && Is_blank(s[j])) ++j;
    if (j != s.size()) return {};
    return std::string_view(s).substr(i, end - i);
}

// Both widths read alike; only the conversion's rounding differs.
template <class T>
NumberText<T> Parse_real(std::string_view utf8) {
    const std::string s = Ascii_form(utf8);
    const std::string_view num = Whole_number(s);
    NumberText<T> out;
    if (num.empty()) return out;
    const auto c = Convert<T>(num);
    out.status = c.overflow ? NumberStatus::Overflow : NumberStatus::Ok;
    out.value = c.overflow ? T(0) : c.value;
    return out;
}

}  // namespace

NumberText<float> Parse_float(std::string_view utf8) { return Parse_real<float>(utf8); }

NumberText<double> Parse_double(std::string_view utf8) { return Parse_real<double>(utf8); }

NumberText<long long> Parse_integer(std::string_view utf8) {
    const std::string s = Ascii_form(utf8);
    size_t i = 0, end = s.size();
    while (i < end && Is_blank(s[i])) ++i;
    while (end > i && Is_blank(s[end - 1])) --end;
    NumberText<long long> out;
    size_t digits = i;
    if (digits < end && (s[digits] == '+' || s[digits] == '-')) ++digits;
    if (digits == end) return out;
    for (size_t k = digits; k < end; ++k) {
        if (!Is_digit(s[k])) return out;
    }
    // from_chars takes a minus but no plus.
    const char* first = s.data() + (s[i] == '+' ? i + 1 : i);
    const auto r = std::from_chars(first, s.data() + end, out.value);
    if (r.ec == std::errc::result_out_of_range) {
        out.status = NumberStatus::Overflow;
        out.value = 0;
    } else {
        out.status = NumberStatus::Ok;
    }
    return out;
}

NumberText<double> Leading_number(std::string_view text) {
    const std::string s(text);
    size_t i = 0;
    while (i < s.size() && Is_blank(s[i])) ++i;
    bool incomplete = false;
    const size_t end = Scan_number(s, i, incomplete);
    NumberText<double> out;
    if (end == i) return out;  // no leading number: 0
    const auto c = Convert<double>(std::string_view(s).substr(i, end - i));
    out.status = c.overflow ? NumberStatus::Overflow : NumberStatus::Ok;
    out.value = c.overflow ? 0.0 : c.value;
    return out;
}

}  // namespace velmora
