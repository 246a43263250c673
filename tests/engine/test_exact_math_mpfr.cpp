// exact_math's functions against MPFR's correctly rounded values (mpfr_reference.h), over the
// random families of exact_math_families.h, a few thousand arguments each, on every platform.
// bench/exact_math_check runs the same families by the hundred million.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>

#include "engine/exact/exact_math.h"
#include "tests/engine/exact_math_families.h"
#include "tests/engine/exact_math_paths.h"
#include "tests/engine/mpfr_reference.h"

namespace velmora {
namespace {

using exact_families::Function;

bool Same(double got, double want) {
    return std::isnan(want) ? std::isnan(got) : std::memcmp(&got, &want, sizeof got) == 0;
}

TEST(ExactMathMpfr, EveryFamilyIsCorrectlyRounded) {
    constexpr int kDraws = 4000;
    for (const exact_paths::Functions& path : exact_paths::kPaths) {
        for (const exact_families::Family& f : exact_families::Families()) {
            std::mt19937_64 rng(std::hash<std::string>()(f.name));
            int wrong = 0;
            for (int i = 0; i < kDraws; ++i) {
                const exact_families::Args x = f.draw(rng);
                double got = 0.0, want = 0.0;
                switch (f.function) {
                    case Function::Exp:
                        got = path.exp(x.a), want = mpfr_reference::Exp(x.a);
                        break;
                    case Function::Log:
                        got = path.log(x.a), want = mpfr_reference::Log(x.a);
                        break;
                    case Function::Pow:
                        got = path.pow(x.a, x.b), want = mpfr_reference::Pow(x.a, x.b);
                        break;
                    case Function::Logf:
                        got = path.logf(static_cast<float>(x.a));
                        want = mpfr_reference::Logf(static_cast<float>(x.a));
                        break;
                }
                if (!Same(got, want) && ++wrong <= 5) {
                    ADD_FAILURE() << path.name << ", " << f.name << std::hexfloat << ": " << x.a
                                  << ", " << x.b << " gives " << got << ", not " << want;
                }
            }
            EXPECT_EQ(wrong, 0) << path.name << ", " << f.name;
        }
    }
}

}  // namespace
}  // namespace velmora
