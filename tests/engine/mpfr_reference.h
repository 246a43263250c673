// The correctly rounded exp, log, pow and logf from MPFR, for the checks of exact_math: each
// value computed in MPFR's default (wide) exponent range at the target's 53 or 24 bits, and a
// result below the smallest normal number computed again at the fewer bits its subnormal has,
// so that it too is rounded once. Non-finite arguments and results come from MPFR as they are.
#pragma once

#include <mpfr.h>

#include <cmath>

namespace mpfr_reference {

// f(r, a, b) (an MPFR function, returning its ternary value) evaluated into a binary format of
// `bits` bits whose smallest normal number is 2^(emin - 1) (as MPFR counts exponents,
// 0.1b x 2^E), rounded to nearest once.
template <typename F>
double Rounded(F f, double a, double b, int bits, long emin) {
    mpfr_t x, y, r;
    mpfr_inits2(64, x, y, static_cast<mpfr_ptr>(nullptr));
    mpfr_set_d(x, a, MPFR_RNDN);  // exact: 64 bits hold any double
    mpfr_set_d(y, b, MPFR_RNDN);
    mpfr_init2(r, bits);
    f(r, x, y);
    if (mpfr_regular_p(r) && mpfr_get_exp(r) < emin) {
        // Subnormal in the target: as many bits as lie above its last place, 2^(emin - bits).
        const long have = bits - (emin - mpfr_get_exp(r));
        if (have >= 1) {
            mpfr_set_prec(r, have);
            f(r, x, y);
        } else {
            // Below the smallest subnormal: that subnormal or 0, which side of half of it (an
            // exact half rounds to 0, the even one) from 256 bits and the sign of their error.
            mpfr_set_prec(r, 256);
            const int error = f(r, x, y);
            mpfr_t half;
            mpfr_init2(half, 2);
            mpfr_set_ui_2exp(half, 1, emin - bits - 1, MPFR_RNDN);
            int side = mpfr_cmpabs(r, half);
            if (side == 0)
                side = mpfr_signbit(r) ? error : -error;  // error > 0: r above the exact value
            const double tiny = std::ldexp(1.0, static_cast<int>(emin - bits));
            const double sign = mpfr_signbit(r) ? -1.0 : 1.0;
            mpfr_clear(half);
            mpfr_clears(x, y, r, static_cast<mpfr_ptr>(nullptr));
            return sign * (side > 0 ? tiny : 0.0);
        }
    }
    const double d = mpfr_get_d(r, MPFR_RNDN);  // exact, or an overflow to infinity
    mpfr_clears(x, y, r, static_cast<mpfr_ptr>(nullptr));
    return d;
}

inline double Exp(double x) {
    return Rounded([](mpfr_ptr r, mpfr_srcptr a, mpfr_srcptr) { return mpfr_exp(r, a, MPFR_RNDN); },
                   x, 0.0, 53, -1021);
}

inline double Log(double x) {
    return Rounded([](mpfr_ptr r, mpfr_srcptr a, mpfr_srcptr) { return mpfr_log(r, a, MPFR_RNDN); },
                   x, 0.0, 53, -1021);
}

inline double Pow(double b, double e) {
    return Rounded(
        [](mpfr_ptr r, mpfr_srcptr x, mpfr_srcptr y) { return mpfr_pow(r, x, y, MPFR_RNDN); }, b, e,
        53, -1021);
}

inline float Logf(float x) {
    return static_cast<float>(
        Rounded([](mpfr_ptr r, mpfr_srcptr a, mpfr_srcptr) { return mpfr_log(r, a, MPFR_RNDN); }, x,
                0.0, 24, -125));
}

}  // namespace mpfr_reference
