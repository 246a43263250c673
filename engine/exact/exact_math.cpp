// The fast paths of exact_math.h. exp: x = (128 M + j) ln 2 / 128 + r, |r| <= ln 2 / 256, and
// exp x = 2^M 2^(j/128) exp r, the table in double-double, exp r - 1 - r a polynomial in plain
// double; its bound, 2^-66 of the result, is proved below. log: x = 2^e m, m near the
// reciprocal of a tabled value c, and log x = e ln 2 - log c + log1p(m c - 1), m c - 1 exact in
// double-double, log1p past its square a polynomial in plain double; its bound, (|e| + |log c|)
// 2^-98 + |r| 2^-66 + |log x| 2^-85, holds the measured errors (at most 0.14 of it) with room.
// pow: exp(e log b), the logarithm's bound carried into the exponential's. logf: a path of its
// own in plain double. Where every value within the bound rounds the same way, that rounding is
// the result; elsewhere (and for subnormal results, and where the C standard names the result)
// the last resort or the standard's value.
#include "engine/exact/exact_math.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "engine/exact/double_double.h"
#include "engine/exact/exact_math_last_resort.h"
#include "engine/exact/exact_math_tables.h"

namespace velmora::exact {

namespace {

// Where exp's fast path works: from where results begin to be subnormal (which it leaves to
// the last resort, as it does every result below 2^-1022) to where they overflow.
constexpr double kExpFastMin = -708.4;
constexpr double kExpFastMax = 709.8;

// A value with the bound of its error: the exact one lies within err of hi + lo (lo not
// necessarily below half an ulp of hi). err carries a factor of two or more over the proved
// bound, and is at least an ulp of lo.
struct Bounded {
    double hi, lo, err;
};

// The double that every value within err of hi + lo rounds to, if there is one: rounding is
// monotonic, and the roundings of lo +- err keep the two ends outside the proved interval.
inline bool Rounded_once(const Bounded& v, double& out) {
    out = v.hi + (v.lo + v.err);
    return out == v.hi + (v.lo - v.err);
}

// The same for the two ends hi + up and hi + down of the interval, computed apart.
struct Ends {
    double hi, up, down;
};

inline bool Rounded_once(const Ends& v, double& out) {
    out = v.hi + v.up;
    return out == v.hi + v.down;
}

inline double Power_of_two(int m) {  // -1022 <= m <= 1023
    const std::uint64_t bits = static_cast<std::uint64_t>(m + 1023) << 52;
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

// The exact product a b as a double-double: by Dekker's splitting everywhere, by one fused
// multiply-add where the processor has it. The two give the same pair, so every bound below
// holds for both, and the results, correctly rounded, are the same bits.
struct Split_product {
    static constexpr bool kFused = false;
    static DD Of(double a, double b) { return Two_prod(a, b); }
    static double Mad(double a, double b, double c) { return a * b + c; }
};
struct Fused_product {
    static constexpr bool kFused = true;
    static DD Of(double a, double b) {
        const double p = a * b;
        return {p, __builtin_fma(a, b, -p)};
    }
    // a b + c rounded once: never less accurate than the two roundings the bounds count.
    static double Mad(double a, double b, double c) { return __builtin_fma(a, b, c); }
};

#define VELMORA_INLINE inline __attribute__((always_inline))

// exp(xh + xl) / 2^M with its error, for xh in [kExpFastMin, kExpFastMax]; x_err, the error of
// the argument, enters the bound.
//
// The bound: r = x - k ln 2 / 128 is known to 2^-77 (three parts of ln 2 / 128, the first
// product exact, the second's rounding error kept), |r| <= 2^-8.47. The polynomial's
// truncation is below 2^-71.6; its three roundings that count (r^2, the inner sum about 1/2,
// the last product) are each 2^-53 of q <= 2^-17.9, 2^-69.3 together, at most 2^-68.3 after
// the table's factor t (below 2); t q and the last addition round by 2^-70 each, the other
// parts of the low part are below 2^-51. So the error is below 2^-67.4 of a result y at least
// 0.997 t: the bound 2^-66 t is more than twice that.
template <class P>
VELMORA_INLINE Ends Exp_scaled(double xh, double xl, double x_err, int& m) {
    // k, the nearest integer to x 128 / ln 2, by the rounding of the addition.
    constexpr double kShift = 0x1.8p52;
    const double kd = P::Mad(xh, table::k128ByLn2, kShift) - kShift;
    const int k = static_cast<int>(kd);
    m = k >> 7;  // (k - j) / 128 exactly
    const double* t = table::kExp2[k & 127];
    // r = x - k ln 2 / 128: the first step exact (Sterbenz), the second's rounding error found
    // (by an exact product, or by a fused multiply-add of t1 - rh, itself within 2^-78).
    const double t1 = P::Mad(-kd, table::kLn2By128[0], xh);
    DD r;
    if constexpr (P::kFused) {
        const double rh = P::Mad(-kd, table::kLn2By128[1], t1);
        const double rl = P::Mad(-kd, table::kLn2By128[1], t1 - rh);
        r = xl == 0.0 ? DD{rh, P::Mad(-kd, table::kLn2By128[2], rl)}
                      : Two_sum(rh, P::Mad(-kd, table::kLn2By128[2], rl) + xl);
    } else {
        const DD p = P::Of(kd, table::kLn2By128[1]);
        const DD d = Two_sum(t1, -p.hi);
        r = Two_sum(d.hi, d.lo - p.lo - kd * table::kLn2By128[2] + xl);
    }
    // exp r - 1 - r to r^6 / 6!, the next term below 2^-71.6; r's low part enters through
    // r^2 / 2.
    const double rh = r.hi;
    const double r2 = rh * rh;
    const double q = r2 * P::Mad(r2,
                                 P::Mad(r2, 0x1.6c16c16c16c17p-10,
                                        P::Mad(rh, 0x1.1111111111111p-7, 0x1.5555555555555p-5)),
                                 P::Mad(rh, 0x1.5555555555555p-3, 0.5));
    // t (1 + rh + rl + rh rl + q), t = t0 + t1 to 2^-106: t0 + t0 rh exactly, the rest while q
    // is being computed, t0 q last.
    const DD a = P::Of(t[0], rh);
    const DD h = Quick_two_sum(t[0], a.hi);
    const double rest = ((h.lo + a.lo) + P::Mad(t[1], rh, t[1])) + t[0] * P::Mad(rh, r.lo, r.lo);
    // The ends of the interval: the bound joins the rest before t0 q, the last step.
    const double err = t[0] * (0x1p-66 + x_err * 1.02);
    return {h.hi, P::Mad(t[0], q, rest + err), P::Mad(t[0], q, rest - err)};
}

// The exponent e and the mantissa m of a positive finite double x = 2^e m, m in
// [1/2 sqrt 2, sqrt 2) (in [1, 2) and halved from the table's interval 106 on), and j, the
// table's interval: m's leading 8 bits after the point.
struct Parts {
    int e, j;
    double m;
};

VELMORA_INLINE Parts Parts_of(double x) {
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    int e = static_cast<int>(bits >> 52) - 1023;
    if (e == -1023) {  // subnormal: scaled by 2^64, exactly
        const double y = x * 0x1p64;
        std::memcpy(&bits, &y, sizeof bits);
        e = static_cast<int>(bits >> 52) - 1023 - 64;
    }
    const int j = static_cast<int>((bits >> 44) & 255);
    std::uint64_t mbits = (bits & 0x000fffffffffffffULL) | 0x3ff0000000000000ULL;
    if (j >= 106) {
        mbits -= 0x0010000000000000ULL;
        ++e;
    }
    double m;
    std::memcpy(&m, &mbits, sizeof m);
    return {e, j, m};
}

// log x with its error, for positive finite x.
template <class P>
VELMORA_INLINE Bounded Log_fast(double x) {
    const Parts x_parts = Parts_of(x);
    const int j = x_parts.j;
    // r = m c - 1, exactly: p.hi - 1 is exact (Sterbenz) and p.lo below its last bit.
    const DD p = P::Of(x_parts.m, table::kLogInv[j]);
    const DD r = Quick_two_sum(p.hi - 1.0, p.lo);
    // log1p r = r - r^2 / 2 + r^3 (1/3 - r/4 + ... - r^7 / 10); |r| < 2^-8, the next term below
    // 2^-83 of r. The last factor in Estrin's order, whose roundings are those of Horner's.
    const double rh = r.hi;
    const DD sq = P::Of(rh, rh);
    const double r4 = sq.hi * sq.hi;
    const double c = rh * sq.hi *
                     ((P::Mad(rh, -0x1p-2, 0x1.5555555555555p-2) +
                       sq.hi * P::Mad(rh, -0x1.5555555555555p-3, 0x1.999999999999ap-3)) +
                      r4 * (P::Mad(rh, -0x1p-3, 0x1.2492492492492p-3) +
                            sq.hi * P::Mad(rh, -0x1.999999999999ap-4, 0x1.c71c71c71c71cp-4)));
    const DD l1 = Quick_two_sum(rh, -0.5 * sq.hi);
    const double l1_lo = l1.lo + (r.lo + (c - P::Mad(rh, r.lo, 0.5 * sq.lo)));
    // e ln 2 + (-log c) + log1p r: e ln2_hi and its sum with log c's first part exact, the
    // second parts (below 2^-43) added to the low part.
    const double ed = static_cast<double>(x_parts.e);
    const double* lc = table::kLogOfInv[j];
    const double s1 = P::Mad(ed, table::kLn2Short[0], lc[0]);
    const DD s2 = Two_sum(s1, l1.hi);
    const double lo = s2.lo + P::Mad(ed, table::kLn2Short[1], lc[1] + l1_lo);
    const double err = (std::fabs(ed) + std::fabs(lc[0])) * 0x1p-98 + std::fabs(rh) * 0x1p-66 +
                       std::fabs(s2.hi) * 0x1p-85;
    return {s2.hi, lo, err};
}

// logf of a positive finite float in plain double arithmetic: m c is exact for a 24-bit m and
// a 28-bit c, r = m c - 1 too; log1p r to r^7 / 7 (the next term below 2^-64 of r). Every
// rounding is 2^-53 of a value below e ln 2, -log c or r, nine of them in all, and the tabled
// ln 2 and log c are within 2^-53 of theirs: the error is below 2^-51 of |e ln 2| + |log c| +
// |r|, which is at most 3.5 |log x| (c lies within 2^-9 of m, and |e ln 2| beside |log c| <=
// 0.35 only for e != 0, where |log x| >= 0.34): at most 2^-49.1 |y|, 15 of y's ulps. The float
// is decided when y's 29 bits below the float's last place lie more than 256 ulps from the
// midpoint pattern: then every value within the error rounds as y does.
template <class P>
VELMORA_INLINE bool Logf_fast(float x, float& out) {
    std::uint32_t ux;
    std::memcpy(&ux, &x, sizeof ux);
    int e = -127;
    if (ux < 0x00800000U) {  // subnormal: scaled by 2^24, exactly
        const float y = x * 0x1p24f;
        std::memcpy(&ux, &y, sizeof ux);
        e -= 24;
    }
    const int j = static_cast<int>((ux >> 15) & 255);
    const int half = j >= 106 ? 1 : 0;
    e += static_cast<int>(ux >> 23) + half;
    // The mantissa as a double in [1, 2), halved above the root of 2.
    const std::uint64_t mbits =
        ((static_cast<std::uint64_t>(ux & 0x007fffffU) << 29) | 0x3ff0000000000000ULL) -
        (static_cast<std::uint64_t>(half) << 52);
    double m;
    std::memcpy(&m, &mbits, sizeof m);
    const double r = P::Mad(m, table::kLogfInv[j], -1.0);
    const double r2 = r * r;
    const double poly =
        P::Mad(r2,
               P::Mad(r, 0x1.5555555555555p-2, -0.5) +
                   r2 * (P::Mad(r, 0x1.999999999999ap-3, -0x1p-2) +
                         r2 * P::Mad(r, 0x1.2492492492492p-3, -0x1.5555555555555p-3)),
               r);
    const double y = P::Mad(static_cast<double>(e), table::kLn2[0], table::kLogfLogInv[j]) + poly;
    std::uint64_t ybits;
    std::memcpy(&ybits, &y, sizeof ybits);
    if ((ybits & 0x1fffffffULL) - (0x10000000ULL - 256) <= 512) return false;
    out = static_cast<float>(y);
    return true;
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// y 2^m for y in [1/2, 4) and m in [-1021, 1024], where y 2^m is normal or overflows: one
// multiplication, exact or an overflow (the factor made from m while y is being computed),
// and beyond 2^1023 y 2^(m - 1), exact, doubled.
VELMORA_INLINE double Scaled(double y, int m) {
    return m < 1023 ? y * Power_of_two(m) : y * Power_of_two(m - 1) * 2.0;
}

// Whether an integral e is odd (beyond 2^53 every double is even).
inline bool Odd(double e) { return std::fabs(e) < 0x1p53 && std::trunc(e * 0.5) != e * 0.5; }

template <class P>
VELMORA_INLINE double Exp_with(double x) {
    if (x >= kExpFastMin && x <= kExpFastMax) {
        int m = 0;
        double y;
        if (Rounded_once(Exp_scaled<P>(x, 0.0, 0.0, m), y) && m > -1022) return Scaled(y, m);
        return last_resort::Exp(x);
    }
    if (x != x) return x + x;
    // e^x rounds to infinity above 709.79 and to zero below -745.14.
    if (x > 709.8) return kInf;
    if (x < -745.2) return 0.0;
    return last_resort::Exp(x);
}

template <class P>
VELMORA_INLINE double Log_with(double x) {
    if (x > 0.0 && x <= std::numeric_limits<double>::max()) {
        double y;  // log(1) = 0 comes out exact
        if (Rounded_once(Log_fast<P>(x), y)) return y;
        return last_resort::Log(x);
    }
    if (x != x) return x + x;
    if (x == 0.0) return -kInf;
    if (x > 0.0) return x;
    return kNaN;
}

// pow for the arguments the C standard names: a zero, infinite or NaN base or exponent, a base
// of 1 or -1 with an infinite exponent.
double Pow_special(double b, double e) {
    if (e == 0.0 || b == 1.0) return 1.0;  // even for a NaN
    if (b != b || e != e) return b + e;
    const bool odd = std::isfinite(e) && std::trunc(e) == e && Odd(e);
    if (b == 0.0) {
        if (e > 0.0) return odd ? b : 0.0;
        return odd ? 1.0 / b : kInf;
    }
    if (b == kInf) return e > 0.0 ? kInf : 0.0;
    if (b == -kInf) {
        const double magnitude = e > 0.0 ? kInf : 0.0;
        return odd ? -magnitude : magnitude;
    }
    // e infinite, b finite and not 0 or 1.
    const double a = std::fabs(b);
    if (a == 1.0) return 1.0;
    return (a < 1.0) == (e < 0.0) ? kInf : 0.0;
}

template <class P>
VELMORA_INLINE double Pow_with(double b, double e) {
    if (!std::isfinite(b) || !std::isfinite(e) || b == 0.0 || e == 0.0 || b == 1.0) {
        return Pow_special(b, e);
    }
    double sign = 1.0;
    double a = b;
    if (b < 0.0) {
        if (std::trunc(e) != e) return kNaN;
        if (Odd(e)) sign = -1.0;
        a = -b;
    }
    // b^e = exp(e log b), the logarithm's error carried into the exponential's bound. Beyond
    // |e| = 2^900 the result is 0, 1 or infinity, or rounds near them: the last resort's.
    if (std::fabs(e) < 0x1p900) {
        const Bounded l = Log_fast<P>(a);
        const DD p = P::Of(e, l.hi);
        const DD y = Two_sum(p.hi, p.lo + e * l.lo);
        if (y.hi >= kExpFastMin && y.hi <= kExpFastMax) {
            const double y_err = std::fabs(e) * l.err + std::fabs(y.hi) * 0x1p-100;
            int m = 0;
            double v;
            if (Rounded_once(Exp_scaled<P>(y.hi, y.lo, y_err, m), v) && m > -1022) {
                return sign * Scaled(v, m);
            }
        }
    }
    return last_resort::Pow(b, e);
}

// Positive, finite and not 0: the one comparison of the bits.
inline bool Ordinary(float x) {
    std::uint32_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return bits - 1U < 0x7f7fffffU;
}

template <class P>
VELMORA_INLINE float Logf_with(float x) {
    if (Ordinary(x)) {
        float f;  // logf(1) = 0 comes out exact
        if (Logf_fast<P>(x, f)) return f;
        return last_resort::Logf(x);
    }
    if (x != x) return x + x;
    if (x == 0.0f) return -std::numeric_limits<float>::infinity();
    if (x > 0.0f) return x;
    return std::numeric_limits<float>::quiet_NaN();
}

#if defined(__x86_64__)
// Each function twice: for any x86-64 processor, and for one with fused multiply-add, chosen
// once at start-up. Both give the same (correctly rounded) bits.
#define VELMORA_FUSED __attribute__((target("fma")))
VELMORA_FUSED double Exp_fused(double x) { return Exp_with<Fused_product>(x); }
VELMORA_FUSED double Log_fused(double x) { return Log_with<Fused_product>(x); }
VELMORA_FUSED double Pow_fused(double b, double e) { return Pow_with<Fused_product>(b, e); }
VELMORA_FUSED float Logf_fused(float x) { return Logf_with<Fused_product>(x); }

const bool kFused = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("fma") != 0;
}();
#else
constexpr bool kFused = false;
double Exp_fused(double x) { return Exp_with<Split_product>(x); }
double Log_fused(double x) { return Log_with<Split_product>(x); }
double Pow_fused(double b, double e) { return Pow_with<Split_product>(b, e); }
float Logf_fused(float x) { return Logf_with<Split_product>(x); }
#endif

}  // namespace

namespace without_fma {

double Exp(double x) { return Exp_with<Split_product>(x); }
double Log(double x) { return Log_with<Split_product>(x); }
double Pow(double b, double e) { return Pow_with<Split_product>(b, e); }
float Logf(float x) { return Logf_with<Split_product>(x); }

}  // namespace without_fma

double Exp(double x) { return kFused ? Exp_fused(x) : without_fma::Exp(x); }
double Log(double x) { return kFused ? Log_fused(x) : without_fma::Log(x); }
double Pow(double b, double e) { return kFused ? Pow_fused(b, e) : without_fma::Pow(b, e); }
float Logf(float x) { return kFused ? Logf_fused(x) : without_fma::Logf(x); }

}  // namespace velmora::exact
