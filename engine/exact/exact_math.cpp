// The fast paths of exact_math.h. exp: x = (128 M + j) ln 2 / 128 + r, |r| <= ln 2 / 256, and
// exp x = 2^M 2^(j/128) exp r, the table in double-double, exp r - 1 - r a polynomial in plain
// double. log: x = 2^e m, m near the reciprocal of a tabled value c, and log x = e ln 2 - log c
// + log1p(m c - 1), m c - 1 exact in double-double, log1p past its square a polynomial in plain
// double. Each path carries a bound on its error (about 2^-62 of the result for exp, far
// beyond the errors it has); when the rounding of every value within that bound is the same,
// that rounding is the result, else the slow path gives it. The bound also covers the slow
// path's own error, so both give the same bits everywhere.
#include "engine/exact/exact_math.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/exact/double_double.h"
#include "engine/exact/exact_math_slow.h"
#include "engine/exact/exact_math_tables.h"

namespace velmora::exact {

namespace {

// Where exp's fast path works: results normal and far from overflow, and where the slow path's
// double-double keeps its accuracy (its low part is not yet subnormal).
constexpr double kExpFastMin = -665.0;
constexpr double kExpFastMax = 708.0;

// A value with the bound of its error: the exact one lies within err of hi + lo.
struct Bounded {
    double hi, lo, err;
};

// Whether every value within err of hi + lo rounds to hi (hi + lo normalised).
bool Decided(const Bounded& v) {
    return v.hi + (v.lo + v.err) == v.hi && v.hi + (v.lo - v.err) == v.hi;
}

double Power_of_two(int m) {  // -1022 <= m <= 1023
    const std::uint64_t bits = static_cast<std::uint64_t>(m + 1023) << 52;
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

// exp(xh + xl) / 2^M with its error, for xh in [kExpFastMin, kExpFastMax]; x_err, the error of
// the argument, enters the bound.
Bounded Exp_scaled(double xh, double xl, double x_err, int& m) {
    // k, the nearest integer to x 128 / ln 2, by the rounding of the addition.
    constexpr double kShift = 0x1.8p52;
    const double kd = (xh * table::k128ByLn2 + kShift) - kShift;
    const int k = static_cast<int>(kd);
    m = (k - (k & 127)) / 128;
    const double* t = table::kExp2[k & 127];
    // r = x - k ln 2 / 128: the first step exact (Sterbenz), the second an exact product.
    const double t1 = xh - kd * table::kLn2By128[0];
    const DD p = Two_prod(kd, table::kLn2By128[1]);
    const DD d = Two_sum(t1, -p.hi);
    const DD r = Two_sum(d.hi, d.lo - p.lo - kd * table::kLn2By128[2] + xl);
    // exp r - 1 - r to r^7 / 7!, the next term below 2^-83; r's low part enters through r^2 / 2.
    const double rh = r.hi;
    const double r2 = rh * rh;
    const double q = r2 * ((0.5 + rh * 0x1.5555555555555p-3) +
                           r2 * ((0x1.5555555555555p-5 + rh * 0x1.1111111111111p-7) +
                                 r2 * (0x1.6c16c16c16c17p-10 + rh * 0x1.a01a01a01a01ap-13)));
    const double s_lo = r.lo + (q + rh * r.lo);
    // 2^(j/128) (1 + rh + s_lo).
    const DD a = Two_prod(t[0], rh);
    const DD h = Quick_two_sum(t[0], a.hi);
    const double lo = h.lo + (a.lo + (t[0] * s_lo + (t[1] + t[1] * (rh + s_lo))));
    const DD y = Quick_two_sum(h.hi, lo);
    return {y.hi, y.lo, y.hi * (0x1p-62 + x_err * 1.01)};
}

// log x with its error, for positive finite x.
Bounded Log_fast(double x) {
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    int e = static_cast<int>(bits >> 52) - 1023;
    if (e == -1023) {  // subnormal: scaled by 2^64, exactly
        const double y = x * 0x1p64;
        std::memcpy(&bits, &y, sizeof bits);
        e = static_cast<int>(bits >> 52) - 1023 - 64;
    }
    const int j = static_cast<int>((bits >> 44) & 255);
    // The mantissa in [1, 2), halved above the root of 2.
    std::uint64_t mbits = (bits & 0x000fffffffffffffULL) | 0x3ff0000000000000ULL;
    if (j >= 106) {
        mbits -= 0x0010000000000000ULL;
        ++e;
    }
    double m;
    std::memcpy(&m, &mbits, sizeof m);
    // r = m c - 1, exactly: p.hi - 1 is exact (Sterbenz) and p.lo below its last bit.
    const DD p = Two_prod(m, table::kLogInv[j]);
    const DD r = Quick_two_sum(p.hi - 1.0, p.lo);
    // log1p r = r - r^2 / 2 + r^3 (1/3 - r/4 + ... - r^7 / 10); |r| < 2^-8, the next term below
    // 2^-83 of r.
    const double rh = r.hi;
    const DD sq = Two_prod(rh, rh);
    const double c =
        rh * sq.hi *
        (0x1.5555555555555p-2 +
         rh * (-0x1p-2 + rh * (0x1.999999999999ap-3 +
                               rh * (-0x1.5555555555555p-3 +
                                     rh * (0x1.2492492492492p-3 +
                                           rh * (-0x1p-3 + rh * (0x1.c71c71c71c71cp-4 +
                                                                 rh * -0x1.999999999999ap-4)))))));
    const DD l1 = Quick_two_sum(rh, -0.5 * sq.hi);
    const double l1_lo = l1.lo + (r.lo + (c - (0.5 * sq.lo + rh * r.lo)));
    // e ln 2 + (-log c) + log1p r.
    const double ed = static_cast<double>(e);
    const DD el = Two_prod(ed, table::kLn2[0]);
    const double* lc = table::kLogOfInv[j];
    const DD s1 = Two_sum(el.hi, lc[0]);
    const DD s2 = Two_sum(s1.hi, l1.hi);
    const double lo = s1.lo + (s2.lo + (el.lo + ed * table::kLn2[1] + lc[1] + l1_lo));
    const DD y = Quick_two_sum(s2.hi, lo);
    const double err = (std::fabs(el.hi) + std::fabs(lc[0])) * 0x1p-99 + std::fabs(rh) * 0x1p-66 +
                       std::fabs(y.hi) * 0x1p-85;
    return {y.hi, y.lo, err};
}

// The float nearest every value within v.err of v.hi + v.lo, if there is one such float.
bool Decided_float(const Bounded& v, float& out) {
    const float f = static_cast<float>(v.hi);
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    if ((bits & 0x7fffffffU) == 0 || (bits & 0x7f800000U) == 0x7f800000U) return false;
    float up, down;  // the neighbours away from zero and towards it
    const std::uint32_t b_up = bits + 1, b_down = bits - 1;
    std::memcpy(&up, &b_up, sizeof up);
    std::memcpy(&down, &b_down, sizeof down);
    // The midpoints, exact in double; v.hi - midpoint is exact too (Sterbenz).
    const double mid_up = (static_cast<double>(f) + static_cast<double>(up)) * 0.5;
    const double mid_down = (static_cast<double>(f) + static_cast<double>(down)) * 0.5;
    const double to_up = std::fabs((mid_up - v.hi) - v.lo);
    const double to_down = std::fabs((v.hi - mid_down) + v.lo);
    const bool inside = ((mid_up - v.hi) - v.lo) * (f > 0.0f ? 1.0 : -1.0) > 0.0 &&
                        ((v.hi - mid_down) + v.lo) * (f > 0.0f ? 1.0 : -1.0) > 0.0;
    if (!inside || to_up <= v.err * 1.01 || to_down <= v.err * 1.01) return false;
    out = f;
    return true;
}

}  // namespace

double Exp(double x) {
    if (x >= kExpFastMin && x <= kExpFastMax) {
        int m = 0;
        const Bounded y = Exp_scaled(x, 0.0, 0.0, m);
        if (Decided(y)) return y.hi * Power_of_two(m);
    }
    return slow::Exp(x);
}

double Log(double x) {
    if (x > 0.0 && std::isfinite(x) && x != 1.0) {
        const Bounded y = Log_fast(x);
        if (Decided(y)) return y.hi;
    }
    return slow::Log(x);
}

float Logf(float x) {
    if (x > 0.0f && std::isfinite(x) && x != 1.0f) {
        float f;
        if (Decided_float(Log_fast(static_cast<double>(x)), f)) return f;
    }
    return slow::Logf(x);
}

double Pow(double b, double e) {
    // Beyond the ordinary cases (special arguments, negative bases, results far from the normal
    // doubles) the slow path decides, as it did alone.
    if (b > 0.0 && std::isfinite(b) && b != 1.0 && std::fabs(e) < 0x1p900 && e != 0.0) {
        const Bounded l = Log_fast(b);
        const DD p = Two_prod(e, l.hi);
        const DD y = Quick_two_sum(p.hi, p.lo + e * l.lo);
        if (y.hi >= kExpFastMin && y.hi <= kExpFastMax) {
            const double y_err = std::fabs(e) * l.err + std::fabs(y.hi) * 0x1p-100;
            int m = 0;
            const Bounded v = Exp_scaled(y.hi, y.lo, y_err, m);
            if (Decided(v)) return v.hi * Power_of_two(m);
        }
    }
    return slow::Pow(b, e);
}

}  // namespace velmora::exact
