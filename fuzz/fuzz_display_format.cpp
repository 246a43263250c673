// The display format on arbitrary floats and the molar-mass text on arbitrary doubles: the
// texts keep their patterns and read back within half a unit of their last digit.
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/failure.h"
#include "engine/text/display_format.h"
#include "fuzz/fuzz_file.h"

using namespace velmora;
using fuzz::Require;

namespace {

bool Digit(char c) { return c >= '0' && c <= '9'; }

// ^-?[0-9]\.[0-9]{4}E[+-][0-9]{2}$
bool Result_pattern(const std::string& s) {
    size_t i = s.size() == 11 && s[0] == '-' ? 1 : 0;
    if (s.size() != i + 10) return false;
    if (!Digit(s[i]) || s[i + 1] != '.') return false;
    for (size_t k = i + 2; k < i + 6; ++k) {
        if (!Digit(s[k])) return false;
    }
    return s[i + 6] == 'E' && (s[i + 7] == '+' || s[i + 7] == '-') && Digit(s[i + 8]) &&
           Digit(s[i + 9]);
}

// The decimal order of the first significant digit of a finite non-zero value.
int Order(long double v) {
    v = std::fabs(v);
    int e = static_cast<int>(std::floor(std::log10(v)));
    if (std::pow(10.0L, e) > v) --e;
    if (std::pow(10.0L, e + 1) <= v) ++e;
    return e;
}

// |text - value| within half a unit of digit `digits`, with room for reading the text back
// into a long double (an exact halfway case rounds to exactly half a unit).
bool Within_half_unit(const std::string& text, long double value, int digits) {
    const long double back = std::strtold(text.c_str(), nullptr);
    if (value == 0) return back == 0;
    const long double half = 0.5L * std::pow(10.0L, Order(value) - (digits - 1));
    return std::fabs(back - value) <= half + std::fabs(value) * 4 * LDBL_EPSILON;
}

void Check_result(float f) {
    if (!std::isfinite(f)) {
        // Guarded arithmetic never hands over an infinity or a NaN. Should one come, a text or
        // the overflow failure will do, but nothing may read past the digits.
        try {
            (void)Format_result(f);
        } catch (const ArithmeticError&) {
        }
        return;
    }
    const std::string s = Format_result(f);
    Require(Result_pattern(s), "Format_result left the pattern 0.0000E+00");
    Require(Within_half_unit(s, f, 5), "Format_result is off by more than half a unit");
    Require((s[0] == '-') == (f < 0), "Format_result lost the sign");
}

// " 12.5", "-.5", " 1E-05", " 1.5E+15": a sign place, the digits, no 0 before the point, no
// trailing zeros after it.
bool Mass_pattern(const std::string& s) {
    if (s.size() < 2 || (s[0] != ' ' && s[0] != '-')) return false;
    const std::string body = s.substr(1);
    const size_t e = body.find('E');
    const std::string mant = body.substr(0, e);
    const size_t point = mant.find('.');
    if (point != std::string::npos) {
        if (point + 1 == mant.size() || mant.back() == '0') return false;
        if (point == 1 && mant[0] == '0') return false;
    }
    for (size_t k = 0; k < mant.size(); ++k) {
        if (k != point && !Digit(mant[k])) return false;
    }
    if (mant.empty() || mant == ".") return false;
    if (e == std::string::npos) return true;
    const std::string exp = body.substr(e + 1);
    if (point != std::string::npos && point != 1) return false;
    if (exp.size() < 3 || exp.size() > 4 || (exp[0] != '+' && exp[0] != '-')) return false;
    for (size_t k = 1; k < exp.size(); ++k) {
        if (!Digit(exp[k])) return false;
    }
    return true;
}

void Check_mass(double v) {
    if (!std::isfinite(v)) return;
    const std::string s = Molar_mass_text(v);
    Require(Mass_pattern(s), "Molar_mass_text left its pattern");
    Require((s[0] == '-') == (v < 0), "Molar_mass_text lost the sign");
    Require(Within_half_unit(s.substr(1), std::fabs(static_cast<long double>(v)), 15),
            "Molar_mass_text is off by more than half a unit of its 15th digit");
    const bool exponent_form = s.find('E') != std::string::npos;
    if (v != 0) {
        const int order = Order(std::strtold(s.c_str(), nullptr));
        Require(exponent_form == (order < -4 || order >= 15), "the wrong form for its size");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    float f = 0;
    std::memcpy(&f, data, size < sizeof f ? size : sizeof f);
    Check_result(f);
    double d = 0;
    const std::uint8_t* from = size >= sizeof f + sizeof d ? data + sizeof f : data;
    std::memcpy(&d, from, size - (from - data) < sizeof d ? size - (from - data) : sizeof d);
    Check_mass(d);
    // The float as the double the engine would hand over.
    Check_mass(static_cast<double>(f));
    return 0;
}
