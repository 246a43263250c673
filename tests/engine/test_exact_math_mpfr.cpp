// exact_math's functions against MPFR's correctly rounded values (mpfr_reference.h), over the
// random families of exact_math_families.h, a few thousand arguments each, on every platform.
// bench/exact_math_check runs the same families by the hundred million.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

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

// The last resort narrows MPFR's exponent range for each call and restores it: that state is
// each thread's own, so that threads computing subnormal results at once (all of them the last
// resort's) still round each one once.
TEST(ExactMathMpfr, TheLastResortIsRightInManyThreadsAtOnce) {
    std::vector<double> args, want;
    std::mt19937_64 rng(5);
    for (int i = 0; i < 3000; ++i) {
        args.push_back(std::uniform_real_distribution<double>(-745.1, -708.5)(rng));
        want.push_back(mpfr_reference::Exp(args.back()));
    }
    std::vector<int> wrong(4, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < 3; ++round) {
                for (std::size_t i = 0; i < args.size(); ++i) {
                    if (!Same(exact::Exp(args[i]), want[i])) ++wrong[t];
                }
            }
            // MPFR keeps the constants it computed (log 2 for exp) in caches of each thread's
            // own, which a thread must give back before it ends.
            mpfr_free_cache2(MPFR_FREE_LOCAL_CACHE);
        });
    }
    for (std::thread& th : threads) th.join();
    for (int t = 0; t < 4; ++t) EXPECT_EQ(wrong[t], 0) << "thread " << t;
}

}  // namespace
}  // namespace velmora
