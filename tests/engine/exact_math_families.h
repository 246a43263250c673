// The argument families over which exact_math is compared with MPFR, shared by the suite's
// test (a few thousand of each) and bench/exact_math_check (hundreds of millions): the ranges
// the engine meets, the whole domain of each function, and the special families (near 1, huge
// exponents, negative bases, exact midpoints and exact values of pow, subnormal results).
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace exact_families {

// Builds a table of named random argument generators for checking exp, log, pow and logf. Each
// entry pairs a label and a function tag with a draw routine that takes the caller's 64-bit
// generator and returns one argument pair. The draws keep no state of their own, so the sequence
// follows from the generator passed in. Helpers supply uniform, logarithmic and raw-bit values,
// which the entries shape into cases that are hard to round or lie at a range's edge.
enum class Function { Exp, Log, Pow, Logf };

// One argument pair (b unused by one-argument functions).
struct Args {
    double a, b;
};

struct Family {
    const char* name;
    Function function;
    // A plain function pointer, so the lambdas in the table must stay without captures; whatever
    // varies has to come from the generator.
    Args (*draw)(std::mt19937_64&);
};

inline double Uniform(std::mt19937_64& r, double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(r);
}

// Spread evenly in the logarithm over [lo, hi]; the C library makes only the arguments.
inline double Log_uniform(std::mt19937_64& r, double lo, double hi) {
    // Needs lo > 0, since the logarithm of both ends is taken.
    return std::exp(Uniform(r, std::log(lo), std::log(hi)));
}

inline double From_bits(std::uint64_t b) {
    double d;
    std::memcpy(&d, &b, sizeof d);
    return d;
}

// Any positive finite double, its bits uniform (subnormals included).
inline double Any_positive(std::mt19937_64& r) {
    // The + 1 keeps the all-zero pattern, which is the value 0, out of the draw.
    return From_bits(r() % 0x7ff0000000000000ULL + 1);
}

// An odd integer of `bits` bits.
inline double Odd_of(std::mt19937_64& r, int bits) {
    // The shift leaves `bits` random bits; setting the top one fixes the length and the lowest
    // makes the value odd. With bits = 3 the result is 5 or 7.
    return static_cast<double>((r() >> (64 - bits)) | (1ULL << (bits - 1)) | 1ULL);
}

inline const std::vector<Family>& Families() {
    static const std::vector<Family> all = {
        {"exp: [-14, 14] (the sweep's pressures)", Function::Exp,
         [](std::mt19937_64& r) {
             return Args{Uniform(r, -14, 14), 0};
         }},
        {"exp: [-250, 0] (the collision integral)", Function::Exp,
         [](std::mt19937_64& r) {
             return Args{Uniform(r, -250, 0), 0};
         }},
        {"exp: the whole domain [-746, 710]", Function::Exp,
         [](std::mt19937_64& r) {
             // Runs past both ends on purpose of range: exp overflows above about 709.78 and
             // rounds to zero below about -745.13.
             return Args{Uniform(r, -746, 710), 0};
         }},
        {"exp: subnormal results [-745.2, -708.3]", Function::Exp,
         [](std::mt19937_64& r) {
             return Args{Uniform(r, -745.2, -708.3), 0};
         }},
        {"exp: results near the smallest normal, [-708.8, -706.8]", Function::Exp,
         [](std::mt19937_64& r) {
             return Args{Uniform(r, -708.8, -706.8), 0};
         }},
        {"exp: |x| in [2^-60, 1], spread in the logarithm", Function::Exp,
         [](std::mt19937_64& r) {
             const double x = Log_uniform(r, 0x1p-60, 1.0);
             return Args{r() & 1 ? x : -x, 0};
         }},
        {"log: [1e-3, 1e3] (the engine's)", Function::Log,
         [](std::mt19937_64& r) {
             return Args{Log_uniform(r, 1e-3, 1e3), 0};
         }},
        {"log: every positive double, bits uniform", Function::Log,
         [](std::mt19937_64& r) {
             return Args{Any_positive(r), 0};
         }},
        {"log: 1 + u 2^-k, |u| < 1, k in 0..52", Function::Log,
         [](std::mt19937_64& r) {
             return Args{1.0 + Uniform(r, -1, 1) * std::ldexp(1.0, -int(r() % 53)), 0};
         }},
        {"pow: T* in [0.3, 100] to -0.14874 (the collision integral)", Function::Pow,
         [](std::mt19937_64& r) {
             // The constant is rounded to float first and then widened, so the exponent differs
             // slightly from the double 0.14874.
             return Args{Log_uniform(r, 0.3, 100), -static_cast<double>(0.14874f)};
         }},
        {"pow: base in [1e-3, 1e3], exponent in [-3, 3]", Function::Pow,
         [](std::mt19937_64& r) {
             return Args{Log_uniform(r, 1e-3, 1e3), Uniform(r, -3, 3)};
         }},
        {"pow: any positive base, exponent in [-2, 2]", Function::Pow,
         [](std::mt19937_64& r) {
             return Args{Any_positive(r), Uniform(r, -2, 2)};
         }},
        {"pow: any positive base, exponent with result near the double range", Function::Pow,
         [](std::mt19937_64& r) {
             const double b = Any_positive(r);
             const double y = Uniform(r, -745.5, 710);  // the logarithm of the result
             // As b^e = exp(e ln b), dividing by ln b gives the result the logarithm y. For b =
             // 1024 and y = -745.5 the exponent is about -107.6, and the power rounds to zero.
             return Args{b, y / std::log(b)};
         }},
        {"pow: results near the smallest normal", Function::Pow,
         [](std::mt19937_64& r) {
             const double b = Log_uniform(r, 1e-3, 1e3);
             return Args{b, Uniform(r, -708.8, -706.8) / std::log(b)};
         }},
        {"pow: base 1 + u 2^-k, exponent up to 700 2^k", Function::Pow,
         [](std::mt19937_64& r) {
             const int k = int(r() % 53);
             // The two scales cancel, keeping the result's logarithm near u times the second draw.
             // With k = 10, u = 0.5 and 700, the base is about 1.000488, the exponent 716800 and
             // the logarithm about 350.
             return Args{1.0 + Uniform(r, -1, 1) * std::ldexp(1.0, -k),
                         Uniform(r, -700, 700) * std::ldexp(1.0, k)};
         }},
        {"pow: negative base, integral exponent in [-60, 60]", Function::Pow,
         [](std::mt19937_64& r) {
             // The cast to int precedes the subtraction, which would wrap in unsigned arithmetic.
             // A negative base needs an integral exponent, or pow gives NaN.
             return Args{-Uniform(r, 0.1, 10), double(int(r() % 121) - 60)};
         }},
        {"pow: huge exponents, |e| in [2^60, 2^1023]", Function::Pow,
         [](std::mt19937_64& r) {
             // Doubles this large are even integers, so a negative base is still valid and gives a
             // positive result.
             const double e = std::ldexp(Uniform(r, 1, 2), 60 + int(r() % 963));
             const double b = r() % 4 == 0 ? -1.0 : Log_uniform(r, 0.5, 2.0) * (r() & 1 ? 1 : -1);
             return Args{b, r() & 1 ? e : -e};
         }},
        {"pow: m^n exact or a midpoint (odd m, n in 2..35)", Function::Pow,
         [](std::mt19937_64& r) {
             const int n = 2 + int(r() % 34);
             // Sizes m so that m^n lands around the 53 bits of a double. For n = 33 or 34 this
             // gives 2 bits, so m = 3: 3^33 fits in 53 bits and is exact, while 3^34 takes 54 and,
             // being odd, is a midpoint.
             const int bits = 1 + int(54 / n);
             const double m = Odd_of(r, bits < 2 ? 2 : bits);
             return Args{std::ldexp(m, int(r() % 200) - 100 - bits), double(n)};
         }},
        {"pow: x^(k/2^j) of exact powers (square roots and beyond)", Function::Pow,
         [](std::mt19937_64& r) {
             // b = m^(2^j) exactly, for b^(k / 2^j) = m^k.
             const int j = 1 + int(r() % 3);
             const int q = 1 << j;
             const double m = Odd_of(r, 1 + int(53 / q));
             double b = 1.0;
             for (int i = 0; i < q; ++i) b *= m;
             const int k = 1 + int(r() % (2 * q * 4));
             // Shifting by a multiple of q moves the q-th root by a whole power of two: with q =
             // 4, a factor 2^12 in b becomes 2^3 in the root. k / q is exact because q is a power
             // of two.
             return Args{std::ldexp(b, q * (int(r() % 20) - 10)),
                         double(k) / q * (r() & 1 ? 1 : -1)};
         }},
        {"logf: (0, FLT_MAX], bits uniform", Function::Logf,
         [](std::mt19937_64& r) {
             const auto b = static_cast<std::uint32_t>(r() % 0x7f800000U + 1);
             float f;
             std::memcpy(&f, &b, sizeof f);
             // Widening float to double is exact, so converting back to float recovers the drawn
             // value.
             return Args{f, 0};
         }},
    };
    return all;
}

}  // namespace exact_families
