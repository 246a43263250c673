// Guarded double-precision arithmetic and the one rounding point to 32 bits.
// Every operation that would give an infinity or a not-a-number raises ArithmeticError
// instead, so a nonsensical gas row ends a calculation with a message, never with inf.
#pragma once

namespace velmora {

// A double that checks every step. Formulas read as written: Round32(mu * Sqrt(x) / P).
class Num {
  public:
    constexpr Num(double v) : v_(v) {}  // NOLINT: implicit so that constants mix in
    constexpr double value() const { return v_; }

    friend Num operator+(Num a, Num b);
    friend Num operator-(Num a, Num b);
    friend Num operator*(Num a, Num b);
    friend Num operator/(Num a, Num b);
    Num operator-() const { return Num(-v_); }

  private:
    double v_;
};

Num Sqrt(Num x);
Num Exp(Num x);
Num Pow(Num base, Num exponent);

// The nearest 32-bit float; beyond the float range it is the overflow failure.
float Round32(Num x);

// The 32-bit float nearest a decimal constant, as a double operand.
constexpr double F32(float f) { return static_cast<double>(f); }

}  // namespace velmora
