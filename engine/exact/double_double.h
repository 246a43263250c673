// Error-free transformations of doubles without fused multiply-add (Knuth's two-sum, Dekker's
// splitting and product), for exact_math's two paths. Whoever includes this builds with
// -ffp-contract=off: a fused multiply and add would change the bits from one machine to another.
#pragma once

namespace velmora::exact {

// A value hi + lo, |lo| at most half an ulp of hi.
struct DD {
    double hi, lo;
};

// a + b exactly, when a's exponent is at least b's (or a is 0).
inline DD Quick_two_sum(double a, double b) {
    const double s = a + b;
    return {s, b - (s - a)};
}

// a + b exactly.
inline DD Two_sum(double a, double b) {
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

inline DD Split(double a) {
    const double c = 134217729.0 * a;  // 2^27 + 1
    const double hi = c - (c - a);
    return {hi, a - hi};
}

// a b exactly, for |a|, |b| below 2^996.
inline DD Two_prod(double a, double b) {
    const double p = a * b;
    const DD x = Split(a), y = Split(b);
    return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

}  // namespace velmora::exact
