// The slow and sure path of exact_math.h: double-double arithmetic without fused multiply-add
// (Dekker's splitting, Knuth's two-sum), exp by reduction to r = x - k ln 2, a Taylor series of
// r / 512 and nine squarings, log by the series of atanh((m - 1) / (m + 1)) on the mantissa,
// pow as exp(e log b).
#include "engine/exact/exact_math_slow.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "engine/exact/double_double.h"

namespace velmora::exact::slow {

namespace {

DD Add(DD a, DD b) {
    DD s = Two_sum(a.hi, b.hi);
    const DD t = Two_sum(a.lo, b.lo);
    s.lo += t.hi;
    s = Quick_two_sum(s.hi, s.lo);
    s.lo += t.lo;
    return Quick_two_sum(s.hi, s.lo);
}

DD Mul(DD a, DD b) {
    DD p = Two_prod(a.hi, b.hi);
    p.lo += a.hi * b.lo + a.lo * b.hi;
    return Quick_two_sum(p.hi, p.lo);
}

DD Neg(DD a) { return {-a.hi, -a.lo}; }

DD Div(DD a, DD b) {
    const double q1 = a.hi / b.hi;
    DD r = Add(a, Neg(Mul({q1, 0.0}, b)));
    const double q2 = r.hi / b.hi;
    r = Add(r, Neg(Mul({q2, 0.0}, b)));
    const double q3 = r.hi / b.hi;
    return Add(Quick_two_sum(q1, q2), {q3, 0.0});
}

DD Scale(DD a, int k) { return {std::ldexp(a.hi, k), std::ldexp(a.lo, k)}; }

// ln 2 to 107 bits.
constexpr DD kLn2 = {0x1.62e42fefa39efp-1, 0x1.abc9e3b39803fp-56};

// 1/n for the exp series (n = 1..11) and 1/(2k + 1) for the log series (k = 0..21), divided
// once: the series then multiply.
struct Reciprocals {
    DD of_n[12];
    DD of_odd[22];
    Reciprocals() {
        for (int n = 1; n < 12; ++n) of_n[n] = Div({1.0, 0.0}, {static_cast<double>(n), 0.0});
        for (int k = 0; k < 22; ++k) of_odd[k] = Div({1.0, 0.0}, {2.0 * k + 1.0, 0.0});
    }
};

const Reciprocals& The_reciprocals() {
    static const Reciprocals r;
    return r;
}

// exp of a double-double whose value lies within the double range of results.
DD Exp_dd(DD x) {
    const double k = std::floor(x.hi * 0x1.71547652b82fep0 + 0.5);  // x / ln 2, nearest
    const DD r = Scale(Add(x, Neg(Mul({k, 0.0}, kLn2))), -9);
    // 1 + r (1 + r/2 (1 + r/3 (... (1 + r/11)))): |r| < 2^-10, so the next term is below 2^-120.
    const Reciprocals& inv = The_reciprocals();
    DD p = {1.0, 0.0};
    for (int n = 11; n >= 1; --n) p = Add({1.0, 0.0}, Mul(Mul(r, p), inv.of_n[n]));
    for (int i = 0; i < 9; ++i) p = Mul(p, p);
    // 2^k in two steps, so that neither factor overflows on its own.
    const int ki = static_cast<int>(k);
    return Scale(Scale(p, ki / 2), ki - ki / 2);
}

// log of a positive finite double.
DD Log_dd(double x) {
    int e = 0;
    double m = std::frexp(x, &e);    // x = m 2^e, m in [1/2, 1)
    if (m < 0x1.6a09e667f3bcdp-1) {  // below sqrt(1/2): m in [sqrt(1/2), sqrt(2))
        m *= 2.0;
        --e;
    }
    const DD s = Div({m - 1.0, 0.0}, Two_sum(m, 1.0));  // m - 1 is exact for m in [1/2, 2]
    const DD s2 = Mul(s, s);                            // below 0.0295
    // atanh(s) / s = sum s^2k / (2k + 1); 22 terms reach below 2^-110.
    const Reciprocals& inv = The_reciprocals();
    DD t = inv.of_odd[21];
    for (int k = 20; k >= 0; --k) t = Add(inv.of_odd[k], Mul(s2, t));
    return Add(Scale(Mul(s, t), 1), Mul({static_cast<double>(e), 0.0}, kLn2));
}

// The nearest float to a double-double: the sum rounded to odd in double first, so that the
// second rounding, to float, cannot go wrong.
float Round_to_float(DD v) {
    const DD s = Two_sum(v.hi, v.lo);
    double d = s.hi;
    if (s.lo != 0.0) {
        std::uint64_t bits;
        std::memcpy(&bits, &d, sizeof bits);
        if ((bits & 1) == 0) {
            // The odd neighbour on the side of the exact value.
            const bool away = (s.lo > 0.0) == (d > 0.0);
            bits = away ? bits + 1 : bits - 1;
            std::memcpy(&d, &bits, sizeof d);
        }
    }
    return static_cast<float>(d);
}

constexpr double kInf = std::numeric_limits<double>::infinity();

}  // namespace

double Exp(double x) {
    if (std::isnan(x)) return x;
    if (x > 709.8) return kInf;
    if (x < -745.2) return 0.0;
    const DD v = Exp_dd({x, 0.0});
    return v.hi + v.lo;
}

double Log(double x) {
    if (std::isnan(x) || x < 0.0) return std::numeric_limits<double>::quiet_NaN();
    if (x == 0.0) return -kInf;
    if (std::isinf(x)) return x;
    const DD v = Log_dd(x);
    return v.hi + v.lo;
}

float Logf(float x) {
    if (std::isnan(x) || x < 0.0f) return std::numeric_limits<float>::quiet_NaN();
    if (x == 0.0f) return -std::numeric_limits<float>::infinity();
    if (std::isinf(x)) return x;
    return Round_to_float(Log_dd(static_cast<double>(x)));
}

double Pow(double b, double e) {
    // The standard's special cases are exact and the same in every C library.
    if (!std::isfinite(b) || !std::isfinite(e) || b == 0.0 || e == 0.0 || b == 1.0) {
        return std::pow(b, e);
    }
    double sign = 1.0;
    if (b < 0.0) {
        if (std::trunc(e) != e) return std::numeric_limits<double>::quiet_NaN();
        // An odd integral power keeps the sign; beyond 2^53 every double is even.
        if (std::fabs(e) < 0x1p53 && std::fmod(e, 2.0) != 0.0) sign = -1.0;
        b = -b;
    }
    const DD y = Mul({e, 0.0}, Log_dd(b));
    if (y.hi > 709.8) return sign * kInf;
    if (y.hi < -745.2) return sign * 0.0;
    const DD v = Exp_dd(y);
    return sign * (v.hi + v.lo);
}

}  // namespace velmora::exact::slow
