// exact_math's functions, both paths, against MPFR's correctly rounded values over many
// arguments: every family of tests/engine/exact_math_families.h (the engine's ranges, each
// function's whole domain, the special families), MILLIONS each, and with "floats" every
// positive float for logf. Prints each family's count and its wrong results; exits 1 on any.
// Not run by the suite.
// Usage: velmora_exact_math_check [MILLIONS_PER_FAMILY] [THREADS] [FILTER|floats]
//   FILTER: only the families whose name begins with it (exp, log, pow, logf).
#include <atomic>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/exact/exact_math.h"
#include "tests/engine/exact_math_families.h"
#include "tests/engine/exact_math_paths.h"
#include "tests/engine/mpfr_reference.h"

namespace {

using exact_families::Function;
namespace exact = velmora::exact;

std::atomic<long long> wrong{0};

bool Same(double got, double want) {
    return std::isnan(want) ? std::isnan(got) : std::memcmp(&got, &want, sizeof got) == 0;
}

// Each argument through both paths (exact_math_paths.h) against one MPFR value.
void Check(const exact_families::Family& f, const exact_families::Args& x) {
    double want = 0.0;
    switch (f.function) {
        case Function::Exp:
            want = mpfr_reference::Exp(x.a);
            break;
        case Function::Log:
            want = mpfr_reference::Log(x.a);
            break;
        case Function::Pow:
            want = mpfr_reference::Pow(x.a, x.b);
            break;
        case Function::Logf:
            want = mpfr_reference::Logf(static_cast<float>(x.a));
            break;
    }
    for (const exact_paths::Functions& path : exact_paths::kPaths) {
        double got = 0.0;
        switch (f.function) {
            case Function::Exp:
                got = path.exp(x.a);
                break;
            case Function::Log:
                got = path.log(x.a);
                break;
            case Function::Pow:
                got = path.pow(x.a, x.b);
                break;
            case Function::Logf:
                got = path.logf(static_cast<float>(x.a));
                break;
        }
        if (!Same(got, want) && wrong.fetch_add(1) < 50) {
            std::printf("WRONG %s, %s: %a %a gives %a, MPFR %a\n", path.name, f.name, x.a, x.b, got,
                        want);
        }
    }
}

void Run(const exact_families::Family& f, long long count, int threads) {
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) {
        pool.emplace_back([&, t] {
            std::mt19937_64 rng(0x9e3779b97f4a7c15ULL * static_cast<std::uint64_t>(t + 1) +
                                std::hash<std::string>()(f.name));
            for (long long i = t; i < count; i += threads) Check(f, f.draw(rng));
        });
    }
    for (std::thread& th : pool) th.join();
    std::printf("%-66s %12lld  wrong so far %lld\n", f.name, count, wrong.load());
    std::fflush(stdout);
}

void Every_float(int threads) {
    std::vector<std::thread> pool;
    const std::uint32_t end = 0x7f800000U;  // the positive floats below infinity
    for (int t = 0; t < threads; ++t) {
        pool.emplace_back([=] {
            for (std::uint32_t b = static_cast<std::uint32_t>(t) + 1; b < end;
                 b += static_cast<std::uint32_t>(threads)) {
                float x;
                std::memcpy(&x, &b, sizeof x);
                const float want = mpfr_reference::Logf(x);
                for (const exact_paths::Functions& path : exact_paths::kPaths) {
                    const float got = path.logf(x);
                    if (std::memcmp(&got, &want, sizeof got) != 0 && wrong.fetch_add(1) < 50) {
                        std::printf("WRONG %s, logf(%a) gives %a, MPFR %a\n", path.name, x, got,
                                    want);
                    }
                }
            }
        });
    }
    for (std::thread& th : pool) th.join();
    std::printf("%-66s %12u  wrong so far %lld\n", "logf: every positive finite float", end - 1,
                wrong.load());
}

}  // namespace

int main(int argc, char** argv) {
    const long long n = static_cast<long long>((argc > 1 ? std::atof(argv[1]) : 1.0) * 1e6);
    const int threads = argc > 2 ? std::atoi(argv[2]) : 4;
    const std::string filter = argc > 3 ? argv[3] : "";
    if (filter == "floats") {
        Every_float(threads);
    } else {
        for (const exact_families::Family& f : exact_families::Families()) {
            const std::string name = f.name;
            if (filter.empty() || name.rfind(filter + ":", 0) == 0) Run(f, n, threads);
        }
    }
    std::printf("wrong %lld\n", wrong.load());
    return wrong.load() == 0 ? 0 : 1;
}
