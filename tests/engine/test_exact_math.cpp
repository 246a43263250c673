// exact_math's functions give the correctly rounded result (to nearest, ties to even, IEEE
// subnormals) where that is hardest to find: the published worst cases, exact midpoints of pow
// and results near the subnormal and overflow thresholds (data/hard-cases.txt, results made with
// MPFR), and the C standard's values at its special cases. Runs on every platform.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/exact/exact_math.h"
#include "tests/engine/exact_math_paths.h"

namespace velmora {
namespace {

std::uint64_t Bits(double d) {
    std::uint64_t b;
    std::memcpy(&b, &d, sizeof b);
    return b;
}

// The same double, a NaN standing for every NaN.
bool Same(double got, double want) {
    return std::isnan(want) ? std::isnan(got) : Bits(got) == Bits(want);
}

double Hex(const std::string& text) {
    if (text == "nan") return std::numeric_limits<double>::quiet_NaN();
    char* end = nullptr;
    const double d = std::strtod(text.c_str(), &end);
    EXPECT_EQ(*end, '\0') << text;
    return d;
}

TEST(ExactMath, EveryHardCaseIsCorrectlyRounded) {
    std::ifstream in(std::string(VELMORA_ENGINE_TEST_DATA) + "/hard-cases.txt");
    ASSERT_TRUE(in) << "hard-cases.txt";
    struct Case {
        std::string line, f;
        double a, b, want;
    };
    std::vector<Case> all;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string f, a, b, c;
        fields >> f >> a >> b >> c;
        all.push_back(f == "pow" ? Case{line, f, Hex(a), Hex(b), Hex(c)}
                                 : Case{line, f, Hex(a), 0.0, Hex(b)});
    }
    for (const exact_paths::Functions& path : exact_paths::kPaths) {
        std::map<std::string, int> cases, wrong;
        for (const Case& c : all) {
            const double got = c.f == "pow"   ? path.pow(c.a, c.b)
                               : c.f == "exp" ? path.exp(c.a)
                               : c.f == "log" ? path.log(c.a)
                                              : path.logf(static_cast<float>(c.a));
            ++cases[c.f];
            if (!Same(got, c.want) && ++wrong[c.f] <= 10) {
                ADD_FAILURE() << path.name << ": " << c.line << ": got " << std::hexfloat << got;
            }
        }
        for (const char* f : {"exp", "log", "pow", "logf"}) {
            EXPECT_GT(cases[f], 3900) << f;
            EXPECT_EQ(wrong[f], 0) << path.name << ": " << f << " wrong of " << cases[f];
        }
    }
}

// Cases that are not hard for a bound but for the way a result is put together: the scaling
// of a subnormal result, the splitting of a huge exponent, and exact midpoints and exact values
// that any approximation of pow meets (results from MPFR).
TEST(ExactMath, SimpleArgumentsAtTheEdgesOfTheMethod) {
    struct Case {
        const char* f;
        double a, b, want;
    };
    const double max = std::numeric_limits<double>::max();
    const Case cases[] = {
        {"exp", -0x1.6257316ffe5dap+9, 0, 0x0.c08ef6d7412fdp-1022},
        {"exp", 0x1p-53, 0, 0x1.0000000000001p+0},
        {"exp", -0x1p-54, 0, 0x1p+0},
        {"exp", -0x1.74910d52d3051p+9, 0, 0x0.0000000000001p-1022},
        {"exp", -0x1.74910d52d3052p+9, 0, 0.0},
        {"exp", 0x1.62e42fefa39efp+9, 0, 0x1.fffffffffff2ap+1023},
        {"exp", 0x1.62e42fefa39f0p+9, 0, HUGE_VAL},
        {"pow", 2.0, -1019.5, 0x1.6a09e667f3bcdp-1020},
        {"pow", 2.0, -1050.5, 0x0.0000000b504f3p-1022},
        {"pow", 2.0, -1074.0, 0x0.0000000000001p-1022},
        {"pow", 2.0, -1075.0, 0.0},
        {"pow", 10.0, 23.0, 1e23},
        {"pow", 1.0 - 0x1p-53, 0.5, 0x1.fffffffffffffp-1},
        {"pow", 1.0 - 0x1p-53, -1.0, 0x1.0000000000001p+0},
        {"pow", max, 0.5, 0x1.fffffffffffffp+511},
        {"pow", 3.0, 33.0, 5559060566555523.0},
        {"pow", 0x1.8000004p+0, 2.0, 0x1.2000006p+1},        // midpoints: one tie down to even,
        {"pow", 0x1.800000cp+0, 2.0, 0x1.2000012000004p+1},  // one up
        {"pow", -3.0, 3.0, -27.0},
        {"pow", -0x1p-600, 3.0, -0.0},
        {"pow", 1.0 + 0x1p-52, 0x1.ffffffcp+996, HUGE_VAL},
        {"pow", 1.0 - 0x1p-53, 0x1.ffffffcp+996, 0.0},
        {"pow", 0.5, -0x1.8p+1000, HUGE_VAL},
        {"pow", -1.0, 0x1.ffffffcp+996, 1.0},
        {"pow", -1.0, 0x1p53 + 1.0 + 1.0, 1.0},
        {"pow", -1.0, 0x1p52 + 1.0, -1.0},
        {"pow", -2.0, 0x1p60, HUGE_VAL},
        {"pow", -0.5, 1e300, 0.0},
        {"log", 1.0, 0, 0.0},
        {"log", 0x0.0000000000001p-1022, 0, -0x1.74385446d71c3p+9},
        {"log", max, 0, 0x1.62e42fefa39efp+9},
    };
    for (const exact_paths::Functions& path : exact_paths::kPaths) {
        for (const Case& c : cases) {
            const std::string f = c.f;
            const double got = f == "exp"   ? path.exp(c.a)
                               : f == "log" ? path.log(c.a)
                                            : path.pow(c.a, c.b);
            EXPECT_TRUE(Same(got, c.want))
                << path.name << ": " << c.f << "(" << std::hexfloat << c.a << ", " << c.b
                << ") = " << got << ", not " << c.want;
        }
    }
}

// The C standard's results at its special cases (C17 F.10.3.1, F.10.3.7, F.10.4.4), the signs
// of zeros and infinities included.
TEST(ExactMath, SpecialCasesFollowTheCStandard) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double b, e, want;
    };
    const Case pows[] = {
        {0.0, 3.0, 0.0},    {-0.0, 3.0, -0.0},  {-0.0, 2.0, 0.0},  {-0.0, 0.5, 0.0},
        {0.0, -3.0, inf},   {-0.0, -3.0, -inf}, {-0.0, -2.0, inf}, {-0.0, -0.5, inf},
        {-0.0, -inf, inf},  {0.0, inf, 0.0},    {-1.0, inf, 1.0},  {-1.0, -inf, 1.0},
        {1.0, nan, 1.0},    {1.0, -inf, 1.0},   {nan, 0.0, 1.0},   {nan, -0.0, 1.0},
        {-7.0, 0.0, 1.0},   {-2.0, 0.5, nan},   {-2.0, -inf, 0.0}, {0.5, -inf, inf},
        {-0.5, -inf, inf},  {2.0, -inf, 0.0},   {0.5, inf, 0.0},   {-2.0, inf, inf},
        {-inf, -3.0, -0.0}, {-inf, -2.0, 0.0},  {-inf, -0.5, 0.0}, {-inf, 3.0, -inf},
        {-inf, 2.0, inf},   {-inf, 0.5, inf},   {inf, -1.0, 0.0},  {inf, 0.5, inf},
        {nan, 2.0, nan},    {2.0, nan, nan},    {-1.0, nan, nan},  {inf, nan, nan},
    };
    for (const exact_paths::Functions& path : exact_paths::kPaths) {
        for (const Case& c : pows) {
            EXPECT_TRUE(Same(path.pow(c.b, c.e), c.want))
                << path.name << ": " << c.b << " ^ " << c.e;
        }
    }
    const Case ones[] = {
        // {argument, exp, log}
        {0.0, 1.0, -inf},
        {-0.0, 1.0, -inf},
        {inf, inf, inf},
        {-inf, 0.0, nan},
        {nan, nan, nan},
        {-1.0, 0x1.78b56362cef38p-2, nan},
        {1.0, 0x1.5bf0a8b145769p+1, 0.0},
    };
    for (const exact_paths::Functions& path : exact_paths::kPaths) {
        for (const Case& c : ones) {
            EXPECT_TRUE(Same(path.exp(c.b), c.e)) << path.name << ": exp " << c.b;
            EXPECT_TRUE(Same(path.log(c.b), c.want)) << path.name << ": log " << c.b;
            const float want = static_cast<float>(c.want);
            const float got = path.logf(static_cast<float>(c.b));
            EXPECT_TRUE(std::isnan(want) ? std::isnan(got) : std::memcmp(&got, &want, 4) == 0)
                << path.name << ": logf " << c.b;
        }
    }
}

}  // namespace
}  // namespace velmora
