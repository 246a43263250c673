// exact_math's last resort over MPFR: the argument converted exactly, the function evaluated
// with MPFR's correct rounding in the exponent range of the target format, so that a result
// below the smallest normal number is rounded once, to its subnormal precision
// (mpfr_subnormalize), and one beyond the largest becomes infinity. MPFR decides exact cases
// itself: an exact power, a power exactly halfway between two doubles.
#include <mpfr.h>

#include "engine/exact/exact_math_last_resort.h"

namespace velmora::exact::last_resort {

namespace {

// MPFR's exponent range narrowed to a binary format's for one evaluation and restored after
// (the range is MPFR's per-thread state).
class Format_range {
  public:
    Format_range(mpfr_exp_t emin, mpfr_exp_t emax)
        : emin_(mpfr_get_emin()), emax_(mpfr_get_emax()) {
        mpfr_set_emin(emin);
        mpfr_set_emax(emax);
    }
    ~Format_range() {
        mpfr_set_emin(emin_);
        mpfr_set_emax(emax_);
    }
    Format_range(const Format_range&) = delete;
    Format_range& operator=(const Format_range&) = delete;

  private:
    mpfr_exp_t emin_, emax_;
};

// binary64: 53 bits, values 0.1b x 2^E for E in [-1073, 1024].
constexpr mpfr_prec_t kDoubleBits = 53;
constexpr mpfr_exp_t kDoubleEmin = -1073, kDoubleEmax = 1024;
// binary32: 24 bits, E in [-148, 128].
constexpr mpfr_prec_t kFloatBits = 24;
constexpr mpfr_exp_t kFloatEmin = -148, kFloatEmax = 128;

template <typename F>
double Double_result(F evaluate) {
    const Format_range range(kDoubleEmin, kDoubleEmax);
    mpfr_t r;
    mpfr_init2(r, kDoubleBits);
    int ternary = evaluate(r);
    ternary = mpfr_check_range(r, ternary, MPFR_RNDN);
    mpfr_subnormalize(r, ternary, MPFR_RNDN);
    const double d = mpfr_get_d(r, MPFR_RNDN);  // exact: r is a double now
    mpfr_clear(r);
    return d;
}

// A function of one double, `f` being MPFR's (mpfr_exp, mpfr_log).
double Double_of(int (*f)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t), double x) {
    return Double_result([f, x](mpfr_t r) {
        mpfr_t a;
        mpfr_init2(a, kDoubleBits);
        mpfr_set_d(a, x, MPFR_RNDN);
        const int t = f(r, a, MPFR_RNDN);
        mpfr_clear(a);
        return t;
    });
}

}  // namespace

double Exp(double x) { return Double_of(mpfr_exp, x); }

double Log(double x) { return Double_of(mpfr_log, x); }

double Pow(double b, double e) {
    return Double_result([b, e](mpfr_t r) {
        mpfr_t mb, me;
        mpfr_init2(mb, kDoubleBits);
        mpfr_init2(me, kDoubleBits);
        mpfr_set_d(mb, b, MPFR_RNDN);
        mpfr_set_d(me, e, MPFR_RNDN);
        const int t = mpfr_pow(r, mb, me, MPFR_RNDN);
        mpfr_clear(mb);
        mpfr_clear(me);
        return t;
    });
}

float Logf(float x) {
    const Format_range range(kFloatEmin, kFloatEmax);
    mpfr_t a, r;
    mpfr_init2(a, kFloatBits);
    mpfr_init2(r, kFloatBits);
    mpfr_set_flt(a, x, MPFR_RNDN);
    int ternary = mpfr_log(r, a, MPFR_RNDN);
    ternary = mpfr_check_range(r, ternary, MPFR_RNDN);
    mpfr_subnormalize(r, ternary, MPFR_RNDN);
    const float f = mpfr_get_flt(r, MPFR_RNDN);
    mpfr_clear(a);
    mpfr_clear(r);
    return f;
}

}  // namespace velmora::exact::last_resort
