// Compares exact_math's functions bit for bit with their slow path over millions of arguments:
// the ranges the engine meets, the whole double range, values near 1, exact midpoints of pow,
// and every positive float for logf. Prints each family's count and the differences; exits 1
// on any difference. Usage: velmora_exact_math_check [MILLIONS_PER_FAMILY] [THREADS] [no-floats]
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
#include "engine/exact/exact_math_slow.h"

namespace {

using velmora::exact::Exp;
using velmora::exact::Log;
using velmora::exact::Logf;
using velmora::exact::Pow;
namespace slow = velmora::exact::slow;

std::uint64_t Bits(double d) {
    std::uint64_t b;
    std::memcpy(&b, &d, sizeof b);
    return b;
}

double From_bits(std::uint64_t b) {
    double d;
    std::memcpy(&d, &b, sizeof d);
    return d;
}

std::atomic<long long> differing{0};

void Report(const char* f, double a, double b, double got, double want) {
    if (differing.fetch_add(1) < 20) {
        std::printf("DIFFERS %s(%a, %a): %a, slow %a\n", f, a, b, got, want);
    }
}

void Check_exp(double x) {
    const double got = Exp(x), want = slow::Exp(x);
    if (Bits(got) != Bits(want)) Report("exp", x, 0.0, got, want);
}

void Check_log(double x) {
    const double got = Log(x), want = slow::Log(x);
    if (Bits(got) != Bits(want)) Report("log", x, 0.0, got, want);
}

void Check_pow(double b, double e) {
    const double got = Pow(b, e), want = slow::Pow(b, e);
    if (Bits(got) != Bits(want)) Report("pow", b, e, got, want);
}

// A family of `count` cases, each drawn from its own seed, spread over the threads.
struct Family {
    const char* name;
    std::function<void(std::mt19937_64&)> one;
};

void Run(const Family& f, long long count, int threads) {
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) {
        pool.emplace_back([&, t] {
            std::mt19937_64 rng(0x9e3779b97f4a7c15ULL * static_cast<std::uint64_t>(t + 1) +
                                std::hash<std::string>()(f.name));
            for (long long i = t; i < count; i += threads) f.one(rng);
        });
    }
    for (std::thread& th : pool) th.join();
    std::printf("%-52s %12lld\n", f.name, count);
    std::fflush(stdout);
}

double Uniform(std::mt19937_64& r, double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(r);
}

// Spread evenly in the logarithm over [lo, hi], computed with the C library: only the
// arguments come from it.
double Log_uniform(std::mt19937_64& r, double lo, double hi) {
    return std::exp(Uniform(r, std::log(lo), std::log(hi)));
}

void Every_float(int threads) {
    std::vector<std::thread> pool;
    const std::uint32_t end = 0x7f800000U;  // the positive floats below infinity
    for (int t = 0; t < threads; ++t) {
        pool.emplace_back([=] {
            for (std::uint32_t b = static_cast<std::uint32_t>(t); b < end;
                 b += static_cast<std::uint32_t>(threads)) {
                float x;
                std::memcpy(&x, &b, sizeof x);
                const float got = Logf(x), want = slow::Logf(x);
                if (std::memcmp(&got, &want, sizeof got) != 0) Report("logf", x, 0.0, got, want);
            }
        });
    }
    for (std::thread& th : pool) th.join();
    std::printf("%-52s %12u\n", "logf: every positive finite float", end);
}

}  // namespace

int main(int argc, char** argv) {
    const long long n = (argc > 1 ? std::atoll(argv[1]) : 4) * 1000000LL;
    const int threads = argc > 2 ? std::atoi(argv[2]) : 4;
    const Family families[] = {
        {"exp: uniform in [-746, 710]", [](auto& r) { Check_exp(Uniform(r, -746, 710)); }},
        {"exp: uniform in [-14, 14] (the sweeps' pressures)",
         [](auto& r) { Check_exp(Uniform(r, -14, 14)); }},
        {"exp: uniform in [-250, 0] (the collision integral)",
         [](auto& r) { Check_exp(Uniform(r, -250, 0)); }},
        {"exp: |x| spread in the logarithm over [2^-60, 1]",
         [](auto& r) {
             const double x = Log_uniform(r, 0x1p-60, 1.0);
             Check_exp(r() & 1 ? x : -x);
         }},
        {"exp: near the ends of the fast path and the range",
         [](auto& r) {
             const double ends[] = {-745.2, -708.4, -665.0, 708.0, 709.78, 709.8};
             Check_exp(ends[r() % 6] + Uniform(r, -1, 1) * std::ldexp(1.0, -int(r() % 40)));
         }},
        {"log: every positive double's bits, uniform",
         [](auto& r) { Check_log(From_bits(r() % 0x7ff0000000000000ULL + 1)); }},
        {"log: spread in the logarithm over [1e-3, 1e3]",
         [](auto& r) { Check_log(Log_uniform(r, 1e-3, 1e3)); }},
        {"log: 1 + u 2^-k, |u| < 1, k in 0..52",
         [](auto& r) { Check_log(1.0 + Uniform(r, -1, 1) * std::ldexp(1.0, -int(r() % 53))); }},
        {"pow: base in [1e-3, 1e3] (log), exponent in [-3, 3]",
         [](auto& r) { Check_pow(Log_uniform(r, 1e-3, 1e3), Uniform(r, -3, 3)); }},
        {"pow: T* in [1e-3, 1e4] (log) to the power -0.14874",
         [](auto& r) { Check_pow(Log_uniform(r, 1e-3, 1e4), -static_cast<double>(0.14874f)); }},
        {"pow: base in [0.1, 10], integral exponent in [-40, 40]",
         [](auto& r) { Check_pow(Uniform(r, 0.1, 10), double(int(r() % 81) - 40)); }},
        {"pow: base 1 + u 2^-k, exponent up to 2^k 700",
         [](auto& r) {
             const int k = int(r() % 50);
             Check_pow(1.0 + Uniform(r, -1, 1) * std::ldexp(1.0, -k),
                       Uniform(r, -700, 700) * std::ldexp(1.0, k));
         }},
        {"pow: any positive double's bits, exponent in [-2, 2]",
         [](auto& r) { Check_pow(From_bits(r() % 0x7ff0000000000000ULL + 1), Uniform(r, -2, 2)); }},
        {"pow: negative base, integral exponent in [-30, 30]",
         [](auto& r) { Check_pow(-Uniform(r, 0.1, 10), double(int(r() % 61) - 30)); }},
        {"pow: b^2 and b^3 exactly midpoints (b of 27 and 18 bits)",
         [](auto& r) {
             const double b27 =
                 std::ldexp(double((r() >> 37) | (1ULL << 26)), -26 + int(r() % 40) - 20);
             Check_pow(b27, 2.0);
             const double b18 =
                 std::ldexp(double((r() >> 46) | (1ULL << 17)), -17 + int(r() % 20) - 10);
             Check_pow(b18, 3.0);
             Check_pow(b27 * b27, 0.5);
         }},
    };
    for (const Family& f : families) Run(f, n, threads);
    if (argc <= 3 || std::string(argv[3]) != "no-floats") Every_float(threads);
    std::printf("differing %lld\n", differing.load());
    return differing.load() == 0 ? 0 : 1;
}
