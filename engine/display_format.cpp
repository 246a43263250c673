#include "engine/display_format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace velmora {

namespace {

struct Decimal {
    std::string digits;  // significant digits, the first one non-zero
    int exponent = 0;    // of the first digit
};

// The decimal digits of |value| to `significant` digits. With enough digits the expansion of
// the binary value is exact; fewer digits round it to nearest. std::to_chars does not follow
// the C locale, which a windowing toolkit sets from the environment.
Decimal Digits_of(double value, int significant) {
    char buf[512];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value),
                                 std::chars_format::scientific, significant - 1);
    Decimal d;
    const char* p = buf;
    for (; p != r.ptr && *p != 'e'; ++p) {
        if (*p != '.') d.digits.push_back(*p);
    }
    if (p != r.ptr) std::from_chars(p + 1 + (p[1] == '+'), r.ptr, d.exponent);
    return d;
}

std::string Exponent_text(int e) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%c%02d", e < 0 ? '-' : '+', std::abs(e));
    return buf;
}

}  // namespace

std::string Format_result(float value) {
    if (value == 0.0f) return "0.0000E+00";
    // The engine never lets these out; a text of its own keeps them from looking like a number.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // 121 digits hold the exact expansion of every float, so the rounding below sees the
    // true value and a halfway case is recognised as exactly halfway.
    Decimal d = Digits_of(value, 121);
    std::string five = d.digits.substr(0, 5);
    if (d.digits[5] >= '5') {  // at or above half a unit of the fifth digit: away from zero
        int i = 4;
        while (i >= 0 && five[i] == '9') five[i--] = '0';
        if (i >= 0) {
            ++five[i];
        } else {
            five = "10000";
            ++d.exponent;
        }
    }
    std::string out = value < 0 ? "-" : "";
    out += five.substr(0, 1) + "." + five.substr(1) + "E" + Exponent_text(d.exponent);
    return out;
}

std::string Molar_mass_text(double value) {
    std::string out = value < 0 ? "-" : " ";
    if (value == 0.0) return out + "0";
    Decimal d = Digits_of(value, 15);
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    const int e = d.exponent;
    const std::string& g = d.digits;
    if (e < -4 || e >= 15) {
        out += g.substr(0, 1);
        if (g.size() > 1) out += "." + g.substr(1);
        return out + "E" + Exponent_text(e);
    }
    if (e < 0) return out + "." + std::string(-e - 1, '0') + g;
    const size_t int_len = static_cast<size_t>(e) + 1;
    if (g.size() <= int_len) return out + g + std::string(int_len - g.size(), '0');
    return out + g.substr(0, int_len) + "." + g.substr(int_len);
}

}  // namespace velmora
