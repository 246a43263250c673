#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "engine/text/display_format.h"

using velmora::Format_result;
using velmora::Format_result_exact_to;
using velmora::Format_result_to;
using velmora::kResultTextMax;
using velmora::Molar_mass_text;

namespace {

float From_bits(std::uint32_t bits) {
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

}  // namespace

TEST(FormatResult, FiveSignificantDigitsFromTheExactBinaryValue) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {0.0f, "0.0000E+00"},
        {1.0f, "1.0000E+00"},
        {4.9794e-5f, "4.9794E-05"},
        {9.5651e6f, "9.5651E+06"},
        {-2.5f, "-2.5000E+00"},
        // Exactly halfway at the fifth digit: away from zero, not to even.
        {100005.0f, "1.0001E+05"},
        {100025.0f, "1.0003E+05"},
        {1.03125f, "1.0313E+00"},
        {-1.03125f, "-1.0313E+00"},
        {std::nextafter(100005.0f, 0.0f), "1.0000E+05"},
        // The carry reaches the exponent.
        {999995.0f, "1.0000E+06"},
        {9.99994e-3f, "9.9999E-03"},
        {FLT_MAX, "3.4028E+38"},
        {FLT_TRUE_MIN, "1.4013E-45"},
        {1e-10f, "1.0000E-10"},
        // The shortest digits that read back as the float are the halfway point "1.00005",
        // the exact value 1.0000499486923218 lies below it.
        {1.00005f, "1.0000E+00"},
        {-1.00015f, "-1.0001E+00"},
        // Subnormal: nine correctly rounded digits end in 5000, the exact value is below.
        {From_bits(0x00002b05), "1.5432E-41"},
        {-FLT_TRUE_MIN, "-1.4013E-45"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Format_result(c.value), c.text) << c.value;
        // Into a caller's buffer: the same text, nothing written past it.
        char buf[kResultTextMax + 1];
        std::memset(buf, '#', sizeof buf);
        char* end = Format_result_to(buf, c.value);
        EXPECT_EQ(std::string(buf, end), c.text) << c.value;
        EXPECT_EQ(end[0], '#') << c.value;
        EXPECT_EQ(buf[kResultTextMax], '#') << c.value;
    }
}

// The quick digits (double products) give the exact path's text wherever they are taken: every
// 4099th bit pattern, and the floats next to the halfway points of the fifth digit, where the
// quick path must hand over. The program bench/velmora_display_format_check walks all 2^32.
TEST(FormatResult, QuickDigitsAreTheExactPathsText) {
    const auto same = [](float v) {
        char quick[kResultTextMax], exact[kResultTextMax];
        const std::string q(quick, Format_result_to(quick, v));
        const std::string x(exact, Format_result_exact_to(exact, v));
        EXPECT_EQ(q, x) << v;
        return q == x;
    };
    int wrong = 0;
    for (std::uint64_t bits = 0; bits < (1ull << 32); bits += 4099)
        wrong += !same(From_bits(static_cast<std::uint32_t>(bits)));
    for (int e = -44; e <= 38 && wrong < 10; ++e) {
        for (int d = 10000; d < 100000; d += 7) {
            const float h = static_cast<float>((d + 0.5) * std::pow(10.0, e - 4));
            for (float v : {std::nextafter(h, 0.0f), h, std::nextafter(h, 1e38f), -h})
                wrong += !same(v);
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST(MolarMassText, LikeTheNumberTextOfTheLabel) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {44.1, " 44.1"},         {28.0, " 28"},
        {39.9, " 39.9"},         {0.5, " .5"},
        {-1.25, "-1.25"},        {0.0, " 0"},
        {0.0001, " .0001"},      {0.00001, " 1E-05"},
        {1.5e-7, " 1.5E-07"},    {999999999999999.0, " 999999999999999"},
        {1e15, " 1E+15"},        {1.2345678901234567, " 1.23456789012346"},
        {28.01348, " 28.01348"}, {1e300, " 1E+300"},
    };
    for (const auto& c : cases) EXPECT_EQ(Molar_mass_text(c.value), c.text) << c.value;
}
