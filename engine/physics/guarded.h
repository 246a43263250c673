// Guarded double-precision arithmetic and the one rounding point to 32 bits.
// Every operation that would give an infinity or a not-a-number raises ArithmeticError
// instead, so a nonsensical gas row ends a calculation with a message, never with inf.
#pragma once

#include <cmath>

#include "engine/exact/exact_math.h"

namespace velmora {

// The raising half of the guards, out of line and cold: a calculation passes its guards
// with one test each and never pays for building an exception it does not raise.
namespace guard {
[[noreturn, gnu::cold, gnu::noinline]] void Fail_not_finite(double v);  // not a number, or overflow
[[noreturn, gnu::cold, gnu::noinline]] void Fail_overflow();
[[noreturn, gnu::cold, gnu::noinline]] void Fail_division_by_zero();
[[noreturn, gnu::cold, gnu::noinline]] void Fail_root_of_negative();
[[noreturn, gnu::cold, gnu::noinline]] void Fail_power_of_negative();

inline double Checked(double v) {
    if (!std::isfinite(v)) Fail_not_finite(v);
    return v;
}
}  // namespace guard

// A double that checks every step. Formulas read as written: Round32(mu * Sqrt(x) / P).
class Num {
  public:
    constexpr Num(double v) : v_(v) {}  // NOLINT: implicit so that constants mix in
    constexpr double value() const { return v_; }

    friend Num operator+(Num a, Num b) { return guard::Checked(a.v_ + b.v_); }
    friend Num operator-(Num a, Num b) { return guard::Checked(a.v_ - b.v_); }
    friend Num operator*(Num a, Num b) { return guard::Checked(a.v_ * b.v_); }
    friend Num operator/(Num a, Num b) {
        if (b.v_ == 0.0) guard::Fail_division_by_zero();
        return guard::Checked(a.v_ / b.v_);
    }
    Num operator-() const { return Num(-v_); }

  private:
    double v_;
};

inline Num Sqrt(Num x) {
    if (std::isless(x.value(), 0.0)) guard::Fail_root_of_negative();
    return guard::Checked(std::sqrt(x.value()));
}

// exp and pow are the engine's own (exact_math.h), so that every platform gives the same bits;
// the square root is correctly rounded by every C library.
inline Num Exp(Num x) { return guard::Checked(exact::Exp(x.value())); }

inline Num Pow(Num base, Num exponent) {
    const double b = base.value();
    const double e = exponent.value();
    if (b < 0.0 && std::trunc(e) != e) guard::Fail_power_of_negative();
    if (b == 0.0 && e < 0.0) guard::Fail_division_by_zero();
    return guard::Checked(exact::Pow(b, e));
}

// The nearest 32-bit float; beyond the float range it is the overflow failure.
inline float Round32(Num x) {
    const float f = static_cast<float>(x.value());  // round to nearest, ties to even
    if (std::isinf(f)) guard::Fail_overflow();
    return f;
}

// The 32-bit float nearest a decimal constant, as a double operand.
constexpr double F32(float f) { return static_cast<double>(f); }

}  // namespace velmora
