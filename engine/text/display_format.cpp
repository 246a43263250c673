#include "engine/text/display_format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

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

// The significant digits of |value| (finite, non-zero) to `precision` digits after the first,
// correctly rounded from the exact binary value, into `digits`; returns the decimal exponent.
int Scientific_digits(double value, int precision, char* digits) {
    char buf[160];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value),
                                 std::chars_format::scientific, precision);
    digits[0] = buf[0];
    std::memcpy(digits + 1, buf + 2, static_cast<size_t>(precision));  // past the point
    const char* p = buf + 2 + precision + 1;                           // past the 'e'
    const bool negative = *p++ == '-';
    int e = 0;
    for (; p != r.ptr; ++p) e = e * 10 + (*p - '0');
    return negative ? -e : e;
}

// The shortest digits that read back as the float |value|, padded with zeros to nine (no float
// needs more); returns the decimal exponent.
int Shortest_digits(float value, char* digits) {
    char buf[32];
    const auto r =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    const char* p = buf;
    int n = 0;
    digits[n++] = *p++;
    if (*p == '.') {
        for (++p; *p != 'e'; ++p) digits[n++] = *p;
    }
    while (n < 9) digits[n++] = '0';
    const bool negative = *++p == '-';
    int e = 0;
    for (++p; p != r.ptr; ++p) e = e * 10 + (*p - '0');
    return negative ? -e : e;
}

// Digits six to nine as a number of units of the ninth digit.
int Tail(const char* d) {
    return (d[5] - '0') * 1000 + (d[6] - '0') * 100 + (d[7] - '0') * 10 + (d[8] - '0');
}

char* Copy(char* out, const char* text) {
    while (*text) *out++ = *text++;
    return out;
}

// The five digits and the exponent of a finite, non-zero float from double products, or false
// near a halfway point. |value| * 10^k for the k that puts it in [10^4, 10^5) takes at most
// three double operations on exact operands (10^0 to 10^22 are doubles exactly), each rounded
// once: a relative error under 2^-51, under 5e-11 of the scaled value. Rounding to an integer
// can go wrong only where the fraction is that close to one half; near an integer either side
// rounds to the same digits, and near 10^4 or 10^5 either exponent gives the same text.
bool Quick_digits(float value, int& digits, int& e) {
    static constexpr double kTen[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const double v = std::fabs(static_cast<double>(value));
    int binary = 0;
    std::frexp(v, &binary);  // v in [2^(binary-1), 2^binary)
    // floor(log10 v) or one below it.
    e = static_cast<int>(std::floor((binary - 1) * 0.30102999566398120));
    for (int tries = 0; tries < 2; ++tries) {
        const int k = 4 - e;
        double s = v;
        if (k > 0) {
            for (int left = k; left > 0; left -= 22) s *= kTen[left > 22 ? 22 : left];
        } else {
            for (int left = -k; left > 0; left -= 22) s /= kTen[left > 22 ? 22 : left];
        }
        if (s >= 1e5) {
            ++e;
            continue;
        }
        const double whole = std::floor(s);
        const double fraction = s - whole;
        if (std::fabs(fraction - 0.5) < 1e-9) return false;
        digits = static_cast<int>(whole) + (fraction > 0.5);
        if (digits == 100000) {
            digits = 10000;
            ++e;
        }
        return digits >= 10000;
    }
    return false;
}

}  // namespace

char* Format_result_to(char* out, float value) {
    if (value == 0.0f) return Copy(out, "0.0000E+00");
    // The engine never lets these out; a text of its own keeps them from looking like a number.
    if (std::isnan(value)) return Copy(out, "NaN");
    if (std::isinf(value)) return Copy(out, value > 0 ? "Infinity" : "-Infinity");
    int digits = 0, exponent = 0;
    if (Quick_digits(value, digits, exponent)) {
        if (value < 0) *out++ = '-';
        *out++ = static_cast<char>('0' + digits / 10000);
        *out++ = '.';
        *out++ = static_cast<char>('0' + digits / 1000 % 10);
        *out++ = static_cast<char>('0' + digits / 100 % 10);
        *out++ = static_cast<char>('0' + digits / 10 % 10);
        *out++ = static_cast<char>('0' + digits % 10);
        *out++ = 'E';
        *out++ = exponent < 0 ? '-' : '+';
        const int a = std::abs(exponent);
        if (a >= 100) *out++ = static_cast<char>('0' + a / 100);
        *out++ = static_cast<char>('0' + a / 10 % 10);
        *out++ = static_cast<char>('0' + a % 10);
        return out;
    }
    return Format_result_exact_to(out, value);
}

char* Format_result_exact_to(char* out, float value) {
    if (value == 0.0f) return Copy(out, "0.0000E+00");
    if (std::isnan(value)) return Copy(out, "NaN");
    if (std::isinf(value)) return Copy(out, value > 0 ? "Infinity" : "-Infinity");
    // Whether the exact value lies at or above half a unit of the fifth digit, from as few
    // digits as will tell. The shortest digits that read back as a normal float come from an
    // interval of one unit in its last place around the exact value, narrower than one unit of
    // the sixth digit. Had the halfway point d1..d5 5 of the exact value lain between it and
    // the shortest digits, the halfway point, six digits, would itself have been the shortest
    // text; so any tail but 5000 tells the side. A subnormal float has no such interval: nine
    // correctly rounded digits, within half a unit of the ninth, tell it but at 5000. At 5000
    // the exact expansion (121 digits hold that of every float) decides; exactly halfway goes
    // up.
    char d[121];
    const bool normal = std::fabs(value) >= std::numeric_limits<float>::min();
    int e = normal ? Shortest_digits(value, d) : Scientific_digits(value, 8, d);
    int tail = Tail(d);
    if (tail == 5000) {
        e = Scientific_digits(value, 120, d);
        tail = d[5] >= '5' ? 5001 : 4999;
    }
    const bool up = tail > 5000;
    if (up) {  // at or above half a unit of the fifth digit: away from zero
        int i = 4;
        while (i >= 0 && d[i] == '9') d[i--] = '0';
        if (i >= 0) {
            ++d[i];
        } else {
            d[0] = '1';
            ++e;
        }
    }
    if (value < 0) *out++ = '-';
    *out++ = d[0];
    *out++ = '.';
    std::memcpy(out, d + 1, 4);
    out += 4;
    *out++ = 'E';
    *out++ = e < 0 ? '-' : '+';
    const int a = std::abs(e);
    if (a >= 100) *out++ = static_cast<char>('0' + a / 100);
    *out++ = static_cast<char>('0' + a / 10 % 10);
    *out++ = static_cast<char>('0' + a % 10);
    return out;
}

std::string Format_result(float value) {
    char buf[kResultTextMax];
    return std::string(buf, Format_result_to(buf, value));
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
