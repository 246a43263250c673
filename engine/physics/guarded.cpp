/*
 * Turns each failed guard of the inline arithmetic into an ArithmeticError that carries a fixed
 * user message.
 */
#include "engine/physics/guarded.h"

#include "engine/failure.h"
#include "engine/messages.h"

namespace velmora::guard {

// An infinity of either sign counts as overflow; only a NaN differs.
void Fail_not_finite(double v) {
    throw ArithmeticError(std::isnan(v) ? msg::kNotANumber : msg::kOverflow);
}
void Fail_overflow() { throw ArithmeticError(msg::kOverflow); }
void Fail_division_by_zero() { throw ArithmeticError(msg::kDivisionByZero); }
void Fail_root_of_negative() { throw ArithmeticError(msg::kRootOfNegative); }
void Fail_power_of_negative() { throw ArithmeticError(msg::kPowerOfNegative); }

}  // namespace velmora::guard
