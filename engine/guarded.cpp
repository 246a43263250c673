/*
 * Double arithmetic on Num that throws ArithmeticError as soon as a result is NaN or infinite, so
 * neither reaches a later step. Operand tests come before Checked where it could only report a
 * vaguer cause.
 */
#include "engine/guarded.h"

#include <cmath>
#include <limits>

#include "engine/failure.h"
#include "engine/messages.h"

namespace velmora {

namespace {

Num Checked(double v) {
    if (std::isnan(v)) throw ArithmeticError(msg::kNotANumber);
    if (std::isinf(v)) throw ArithmeticError(msg::kOverflow);
    return Num(v);
}

}  // namespace

Num operator+(Num a, Num b) { return Checked(a.v_ + b.v_); }
Num operator-(Num a, Num b) { return Checked(a.v_ - b.v_); }
Num operator*(Num a, Num b) { return Checked(a.v_ * b.v_); }

Num operator/(Num a, Num b) {
    // Without this test 1/0 would be reported as overflow and 0/0 as not a number.
    if (b.v_ == 0.0) throw ArithmeticError(msg::kDivisionByZero);
    return Checked(a.v_ / b.v_);
}

Num Sqrt(Num x) {
    if (x.value() < 0.0) throw ArithmeticError(msg::kRootOfNegative);
    return Checked(std::sqrt(x.value()));
}

Num Exp(Num x) { return Checked(std::exp(x.value())); }

Num Pow(Num base, Num exponent) {
    const double b = base.value();
    const double e = exponent.value();
    if (b < 0.0 && std::trunc(e) != e) throw ArithmeticError(msg::kPowerOfNegative);
    if (b == 0.0 && e < 0.0) throw ArithmeticError(msg::kDivisionByZero);
    return Checked(std::pow(b, e));
}

float Round32(Num x) {
    const float f = static_cast<float>(x.value());  // round to nearest, ties to even
    // A finite double can still overflow here: 1e39 throws, while 1e-50 becomes 0 without an
    // error.
    if (std::isinf(f)) throw ArithmeticError(msg::kOverflow);
    return f;
}

}  // namespace velmora
