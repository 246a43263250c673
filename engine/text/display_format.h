// Number texts the window and the report show.
#pragma once

#include <string>

namespace velmora {

// The pattern "0.0000E+00" from the exact binary value of the float: five significant digits,
// an exact halfway value away from zero, the exponent signed and at least two digits. A value
// that is not finite, which no calculation gives, reads "NaN", "Infinity" or "-Infinity".
std::string Format_result(float value);

// The same text written at `out`, which has room for kResultTextMax characters; returns its end.
// No terminating NUL is written.
inline constexpr int kResultTextMax = 12;
char* Format_result_to(char* out, float value);

// The same text by the exact path alone (the shortest digits, and the whole binary expansion at
// a halfway point), which Format_result_to takes only where its quick digits could be wrong:
// for checking the two against each other.
char* Format_result_exact_to(char* out, float value);

// The number text of a molar mass: one leading space for a value that is not negative, else
// "-"; at most 15 significant digits, no trailing zeros, no 0 before the point (" .5"); the
// exponent form for magnitudes below 1e-4 or from 1e15 (" 1E-05", " 1E+15").
std::string Molar_mass_text(double value);

}  // namespace velmora
