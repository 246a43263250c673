// exact_math's fast paths give the bits of the slow path they fall back on: random arguments
// over the ranges the engine meets and beyond, the ends of the fast paths, arguments whose
// exact results are midpoints between two doubles, and the special arguments.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "engine/exact/exact_math.h"
#include "engine/exact/exact_math_slow.h"

namespace velmora {
namespace {

template <typename T>
bool Same_bits(T a, T b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

constexpr int kDraws = 20000;

enum class Spread { Uniform, Logarithm, NearOne };

struct Range {
    const char* function;  // "exp", "log", "logf" or "pow" (then `exponent` is the second)
    Spread spread;
    double lo, hi;
    double exponent_lo = 0.0, exponent_hi = 0.0;
};

double Draw(std::mt19937_64& rng, Spread spread, double lo, double hi) {
    std::uniform_real_distribution<double> u(spread == Spread::Logarithm ? std::log(lo) : lo,
                                             spread == Spread::Logarithm ? std::log(hi) : hi);
    if (spread == Spread::Logarithm) return std::exp(u(rng));
    if (spread == Spread::NearOne) return 1.0 + u(rng) * std::ldexp(1.0, -int(rng() % 53));
    return u(rng);
}

TEST(ExactMath, FastPathsGiveTheSlowPathsBitsOverEveryRange) {
    const Range ranges[] = {
        {"exp", Spread::Uniform, -746.0, 710.0},
        {"exp", Spread::Uniform, -14.0, 14.0},
        {"exp", Spread::Uniform, -250.0, 0.0},
        {"exp", Spread::Uniform, -1e-9, 1e-9},
        {"exp", Spread::Uniform, -665.5, -664.5},
        {"exp", Spread::Uniform, 707.5, 708.5},
        {"log", Spread::Logarithm, 1e-300, 1e300},
        {"log", Spread::Logarithm, 1e-3, 1e3},
        {"log", Spread::Logarithm, 4e-324, 2e-308},
        {"log", Spread::NearOne, -1.0, 1.0},
        {"logf", Spread::Logarithm, 1e-45, 3e38},
        {"logf", Spread::NearOne, -1.0, 1.0},
        {"pow", Spread::Logarithm, 1e-3, 1e4, -0.14874, -0.14874},
        {"pow", Spread::Logarithm, 1e-3, 1e3, -3.0, 3.0},
        {"pow", Spread::Logarithm, 1e-300, 1e300, -2.0, 2.0},
        {"pow", Spread::NearOne, -1.0, 1.0, -1e6, 1e6},
    };
    std::mt19937_64 rng(24);
    for (const Range& r : ranges) {
        std::uniform_real_distribution<double> e(r.exponent_lo, r.exponent_hi);
        const std::string f = r.function;
        for (int i = 0; i < kDraws; ++i) {
            const double x = Draw(rng, r.spread, r.lo, r.hi);
            if (f == "exp") {
                ASSERT_TRUE(Same_bits(exact::Exp(x), exact::slow::Exp(x))) << std::hexfloat << x;
            } else if (f == "log") {
                ASSERT_TRUE(Same_bits(exact::Log(x), exact::slow::Log(x))) << std::hexfloat << x;
            } else if (f == "logf") {
                const float xf = static_cast<float>(x);
                ASSERT_TRUE(Same_bits(exact::Logf(xf), exact::slow::Logf(xf)))
                    << std::hexfloat << xf;
            } else {
                const double y = std::trunc(e(rng) * 1000.0) / 1000.0;
                ASSERT_TRUE(Same_bits(exact::Pow(x, y), exact::slow::Pow(x, y)))
                    << std::hexfloat << x << " " << y;
            }
        }
    }
}

// b^2 of a 27-bit b and b^3 of an 18-bit b are often exactly the midpoint between two
// doubles: no bound decides them, and the slow path's tie to even must come out.
TEST(ExactMath, ExactMidpointsOfPowComeFromTheSlowPath) {
    std::mt19937_64 rng(7);
    int midpoints = 0;
    for (int i = 0; i < kDraws; ++i) {
        const double b27 = std::ldexp(static_cast<double>((rng() >> 37) | (1ULL << 26)), -26);
        const double b18 = std::ldexp(static_cast<double>((rng() >> 46) | (1ULL << 17)), -17);
        ASSERT_TRUE(Same_bits(exact::Pow(b27, 2.0), exact::slow::Pow(b27, 2.0))) << b27;
        ASSERT_TRUE(Same_bits(exact::Pow(b18, 3.0), exact::slow::Pow(b18, 3.0))) << b18;
        // The square is a midpoint when rounding it lost exactly half an ulp.
        const double sq = b27 * b27;
        int ex = 0;
        std::frexp(sq, &ex);  // an ulp of sq is 2^(ex - 53)
        if (std::fabs(std::fma(b27, b27, -sq)) == std::ldexp(1.0, ex - 54)) ++midpoints;
    }
    EXPECT_GT(midpoints, 100);
}

TEST(ExactMath, SpecialArgumentsGiveTheSlowPathsBits) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double tiny = std::numeric_limits<double>::denorm_min();
    for (double x : {0.0, -0.0, 1.0, -1.0, inf, -inf, nan, tiny, -tiny, 709.78, 709.79, -745.13,
                     -745.14, -708.4, 1e-320}) {
        EXPECT_TRUE(Same_bits(exact::Exp(x), exact::slow::Exp(x))) << x;
        EXPECT_TRUE(Same_bits(exact::Log(x), exact::slow::Log(x))) << x;
        const float xf = static_cast<float>(x);
        EXPECT_TRUE(Same_bits(exact::Logf(xf), exact::slow::Logf(xf))) << x;
        for (double e : {0.0, -0.0, 0.5, -0.5, 2.0, -3.0, inf, -inf, nan, 1e300}) {
            EXPECT_TRUE(Same_bits(exact::Pow(x, e), exact::slow::Pow(x, e))) << x << " " << e;
        }
    }
    EXPECT_EQ(exact::Log(1.0), 0.0);
    EXPECT_EQ(exact::Pow(2.0, 10.0), 1024.0);
    EXPECT_EQ(exact::Exp(1.0), 0x1.5bf0a8b145769p+1);
}

}  // namespace
}  // namespace velmora
