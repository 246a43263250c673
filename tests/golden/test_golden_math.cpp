// The engine's own exp, log, pow and logf against exact decimal arithmetic rounded once
// (math_cases.tsv, written by make_math_golden.py): the same bits on every platform, and the
// correctly rounded ones, also where a C library rounds the other way.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/exact/exact_math.h"

namespace velmora {
namespace {

double Hex(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

TEST(GoldenMath, EveryCaseIsTheCorrectlyRoundedValue) {
    std::ifstream in(std::string(VELMORA_GOLDEN_DIR) + "/math_cases.tsv");
    ASSERT_TRUE(in) << "math_cases.tsv";
    std::string line;
    std::getline(in, line);  // the header
    int cases = 0;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string function, argument, second, result;
        std::getline(fields, function, '\t');
        std::getline(fields, argument, '\t');
        std::getline(fields, second, '\t');
        std::getline(fields, result, '\t');
        const double x = Hex(argument), want = Hex(result);
        double got = 0.0;
        if (function == "exp") got = exact::Exp(x);
        if (function == "log") got = exact::Log(x);
        if (function == "pow") got = exact::Pow(x, Hex(second));
        if (function == "logf") got = exact::Logf(static_cast<float>(x));
        EXPECT_EQ(got, want) << line;
        ++cases;
    }
    EXPECT_GT(cases, 700);
}

TEST(GoldenMath, SpecialArgumentsFollowTheCStandard) {
    const double inf = HUGE_VAL;
    EXPECT_EQ(exact::Exp(0.0), 1.0);
    EXPECT_EQ(exact::Exp(1000.0), inf);
    EXPECT_EQ(exact::Exp(-1000.0), 0.0);
    EXPECT_EQ(exact::Log(1.0), 0.0);
    EXPECT_EQ(exact::Log(0.0), -inf);
    EXPECT_TRUE(std::isnan(exact::Log(-1.0)));
    EXPECT_EQ(exact::Pow(-3.0, 3.0), -27.0);
    EXPECT_EQ(exact::Pow(-3.0, 2.0), 9.0);
    EXPECT_TRUE(std::isnan(exact::Pow(-3.0, 0.5)));
    EXPECT_EQ(exact::Pow(0.0, 2.0), 0.0);
    EXPECT_EQ(exact::Pow(5.0, 0.0), 1.0);
    EXPECT_EQ(exact::Pow(10.0, 400.0), inf);
    EXPECT_EQ(exact::Logf(1.0f), 0.0f);
}

}  // namespace
}  // namespace velmora
