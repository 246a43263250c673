/*
 * Checks the typed conditions, then converts them to the units the calculation uses. Check_cndt
 * judges the numbers as typed, before any unit factor, and To_condition parses the same text again
 * to convert it. To_condition does not look at the parse status, so Check_cndt has to accept the
 * input first.
 */
#include "engine/conditions.h"

#include "engine/guarded.h"
#include "engine/messages.h"
#include "engine/number_text.h"

namespace velmora {

namespace {

// One upper bound for all three boxes, in whatever unit is chosen; both bounds are themselves
// accepted.
constexpr float kUpper = 1e6f;
constexpr std::array<float, 3> kLower{1e-6f, 0.0f /* from the unit */, 1e-9f};

CndtCheck Rejected(int box, const char* title, std::string message) {
    return CndtCheck{false, box, title, std::move(message)};
}

}  // namespace

CndtCheck Check_cndt(const CndtInput& input, std::int16_t Unit_tmp) {
    // The lower temperature bound follows the unit: 0.0001 K, or its value in degrees Celsius.
    if (Unit_tmp < 0 || Unit_tmp >= static_cast<int>(Tmp_offset.size())) {
        return Rejected(kBoxPressure, msg::kTitleError, msg::kIndexOutOfRange);
    }
    std::array<float, 3> lower = kLower;
    // To_condition adds this offset, so it is subtracted here: with an offset of 273.15 the bound
    // is about -273.1499.
    lower[kBoxTemperature] = Round32(Num(0.0001) - F32(Tmp_offset[Unit_tmp]));

    // Boxes are tried in index order and the first failure returns, so only one is reported; a
    // disabled box may hold any text.
    for (int box = 0; box < 3; ++box) {
        if (!input.enabled[box]) continue;
        const std::string& text = input.text[box];
        const NumberText n = Parse_float(text);
        switch (n.status) {
            case NumberText::Status::Overflow:
                return Rejected(box, msg::kTitleError, msg::kOverflow);
            case NumberText::Status::NotNumeric:
                return Rejected(box, msg::kTitleInput,
                                text.empty() ? msg::kEnterValue : msg::kEnterNumber);
            case NumberText::Status::Ok:
                if (n.value < lower[box] || n.value > kUpper) {
                    return Rejected(box, msg::kTitleInput, msg::kOutOfRange);
                }
                break;
        }
    }
    return CndtCheck{};
}

Expected<CalcCondition> To_condition(const CndtInput& input, std::int16_t Unit_prs,
                                     std::int16_t Unit_tmp, bool knudsen_on) {
    if (Unit_prs < 0 || Unit_prs >= static_cast<int>(Prs_factor.size()) || Unit_tmp < 0 ||
        Unit_tmp >= static_cast<int>(Tmp_offset.size())) {
        return Failure::Arithmetic(msg::kIndexOutOfRange);
    }
    try {
        CalcCondition c;
        const float p = Parse_float(input.text[kBoxPressure]).value;
        const float t = Parse_float(input.text[kBoxTemperature]).value;
        c.Cndt_prs = Round32(Num(p) * F32(Prs_factor[Unit_prs]));
        c.Cndt_tmp = Round32(Num(t) + F32(Tmp_offset[Unit_tmp]));
        // Without knudsen_on the length text is never parsed and Cndt_lng keeps its initial value.
        if (knudsen_on) c.Cndt_lng = Parse_float(input.text[kBoxLength]).value;
        return c;
    } catch (const ArithmeticError& e) {
        // Arithmetic errors leave as a Failure value, so callers need no catch for them.
        return Failure::Arithmetic(e.what());
    }
}

}  // namespace velmora
