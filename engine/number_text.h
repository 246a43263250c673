// Recognising numbers in texts the user typed or a file holds.
#pragma once

#include <string_view>

namespace velmora {

struct NumberText {
    enum class Status { Ok, NotNumeric, Overflow };
    Status status = Status::NotNumeric;
    float value = 0.0f;
};

// A whole text as a number: blanks, an optional sign, digits with an optional point, an
// optional exponent, blanks. Full-width digits, signs, point, "Ｅ" and the ideographic space
// of a Japanese input method count as their ASCII forms. The value goes straight from the
// decimal text to the nearest float; a value beyond the float range is Overflow.
NumberText Parse_float(std::string_view utf8);

struct NumberTextD {
    bool numeric = false;
    bool overflow = false;
    double value = 0.0;
};

// The same recognition taken to the nearest double.
NumberTextD Parse_double(std::string_view utf8);

// The leading number of a text, as a settings reader takes it: blanks skipped, then the
// longest prefix that forms a number; no number gives 0. `overflow` when beyond the double range.
NumberTextD Leading_number(std::string_view text);

}  // namespace velmora
