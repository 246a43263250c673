// Recognising numbers in texts the user typed or a file holds.
#pragma once

#include <string_view>

namespace velmora {

enum class NumberStatus { Ok, NotNumeric, Overflow };

// A number read from a text, as a float or a double: its value is 0 unless the status is Ok.
template <typename T>
struct NumberText {
    using Status = NumberStatus;
    Status status = Status::NotNumeric;
    T value = 0;
};

// A whole text as a number: blanks, an optional sign, digits with an optional point, an
// optional exponent, blanks. Full-width digits, signs, point, "Ｅ" and the ideographic space
// of a Japanese input method count as their ASCII forms. The value goes straight from the
// decimal text to the nearest float; a value beyond the float range is Overflow.
NumberText<float> Parse_float(std::string_view utf8);

// The same recognition taken to the nearest double.
NumberText<double> Parse_double(std::string_view utf8);

// A whole text as a decimal integer: blanks, an optional sign, digits, blanks, with the same
// full-width forms as Parse_float. A value beyond the 64-bit range is Overflow; a point or an
// exponent is NotNumeric.
NumberText<long long> Parse_integer(std::string_view utf8);

// The leading number of a text, as a settings reader takes it: blanks skipped, then the
// longest prefix that forms a number; no number is NotNumeric (0).
// Overflow when beyond the double range.
NumberText<double> Leading_number(std::string_view text);

}  // namespace velmora
