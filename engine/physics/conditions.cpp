#include "engine/physics/conditions.h"

#include "engine/messages.h"
#include "engine/physics/guarded.h"
#include "engine/text/number_text.h"

namespace velmora {

namespace {

constexpr float kUpper = 1e6f;
constexpr std::array<float, 3> kLower{1e-6f, 0.0f /* from the unit */, 1e-9f};

CndtCheck Rejected(int box, const char* title, std::string message) {
    return CndtCheck{false, box, title, std::move(message)};
}

bool Unit_valid(std::int16_t unit, std::size_t count) {
    return unit >= 0 && unit < static_cast<int>(count);
}

}  // namespace

CndtCheck Check_tmp_unit(std::int16_t Unit_tmp) {
    if (!Unit_valid(Unit_tmp, Tmp_offset.size())) {
        return Rejected(kBoxPressure, msg::kTitleError, msg::kIndexOutOfRange);
    }
    return CndtCheck{};
}

CndtCheck Check_box(int box, const std::string& text, std::int16_t Unit_tmp) {
    return Check_number(box, Parse_float(text), text.empty(), Unit_tmp);
}

CndtCheck Check_number(int box, const NumberText<float>& n, bool text_empty,
                       std::int16_t Unit_tmp) {
    // The lower temperature bound follows the unit: 0.0001 K, or its value in degrees Celsius.
    const float lower =
        box == kBoxTemperature ? Round32(Num(0.0001) - F32(Tmp_offset[Unit_tmp])) : kLower[box];
    switch (n.status) {
        case NumberStatus::Overflow:
            return Rejected(box, msg::kTitleError, msg::kOverflow);
        case NumberStatus::NotNumeric:
            return Rejected(box, msg::kTitleInput,
                            text_empty ? msg::kEnterValue : msg::kEnterNumber);
        case NumberStatus::Ok:
            if (n.value < lower || n.value > kUpper) {
                return Rejected(box, msg::kTitleInput, msg::kOutOfRange);
            }
            break;
    }
    return CndtCheck{};
}

CndtCheck Check_cndt(const CndtInput& input, std::int16_t Unit_tmp) {
    const CndtCheck unit = Check_tmp_unit(Unit_tmp);
    if (!unit.ok) return unit;
    for (int box = 0; box < 3; ++box) {
        if (!input.enabled[box]) continue;
        CndtCheck check = Check_box(box, input.text[box], Unit_tmp);
        if (!check.ok) return check;
    }
    return CndtCheck{};
}

std::optional<Failure> Check_units(std::int16_t Unit_prs, std::int16_t Unit_tmp) {
    if (!Unit_valid(Unit_prs, Prs_factor.size()) || !Unit_valid(Unit_tmp, Tmp_offset.size())) {
        return Failure::Arithmetic(msg::kIndexOutOfRange);
    }
    return std::nullopt;
}

Expected<float> To_pa(const std::string& text, std::int16_t Unit_prs) {
    return To_pa(Parse_float(text).value, Unit_prs);
}

Expected<float> To_pa(float value, std::int16_t Unit_prs) {
    if (!Unit_valid(Unit_prs, Prs_factor.size())) return Failure::Arithmetic(msg::kIndexOutOfRange);
    try {
        return Round32(Num(value) * F32(Prs_factor[Unit_prs]));
    } catch (const ArithmeticError& e) {
        return Failure::Arithmetic(e.what());
    }
}

Expected<float> To_kelvin(const std::string& text, std::int16_t Unit_tmp) {
    if (!Unit_valid(Unit_tmp, Tmp_offset.size())) return Failure::Arithmetic(msg::kIndexOutOfRange);
    try {
        return Round32(Num(Parse_float(text).value) + F32(Tmp_offset[Unit_tmp]));
    } catch (const ArithmeticError& e) {
        return Failure::Arithmetic(e.what());
    }
}

float To_metre(const std::string& text) { return Parse_float(text).value; }

Expected<CalcCondition> To_condition(const CndtInput& input, std::int16_t Unit_prs,
                                     std::int16_t Unit_tmp, bool knudsen_on) {
    if (auto bad = Check_units(Unit_prs, Unit_tmp)) return *bad;
    const Expected<float> p = To_pa(input.text[kBoxPressure], Unit_prs);
    if (!p.ok()) return p.failure();
    const Expected<float> t = To_kelvin(input.text[kBoxTemperature], Unit_tmp);
    if (!t.ok()) return t.failure();
    CalcCondition c;
    c.Cndt_prs = p.value();
    c.Cndt_tmp = t.value();
    if (knudsen_on) c.Cndt_lng = To_metre(input.text[kBoxLength]);
    return c;
}

}  // namespace velmora
