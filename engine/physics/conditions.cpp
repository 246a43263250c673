/*
 * Reads the three typed condition texts as numbers, refuses the first box in use that is
 * unreadable or out of range, and converts the numbers to SI. Reading judges nothing and
 * conversion looks at neither status nor range, so the check has to come between them. Ranges
 * apply to the value in its typed unit, before conversion.
 */
#include "engine/physics/conditions.h"

#include "engine/messages.h"
#include "engine/physics/guarded.h"

namespace velmora {

namespace {

// Shared by all three boxes and compared in the typed unit, so 1e6 atm passes just as 1e6 Pa does.
constexpr float kUpper = 1e6f;
constexpr std::array<float, 3> kLower{1e-6f, 0.0f /* from the unit */, 1e-9f};
// Stops the build if these bounds drift from the header's pressure range, which the plot relies on
// too.
static_assert(kLower[kBoxPressure] == static_cast<float>(kPressureLowest) &&
              kUpper == static_cast<float>(kPressureHighest));

Refusal Rejected(int box, const char* title, std::string text) {
    return Refusal{box, Message{title, std::move(text), MsgIcon::Error}};
}

// One box in use, its unit accepted.
std::optional<Refusal> Check_number(int box, const NumberText<float>& n, bool text_empty,
                                    const TmpUnit& unit) {
    // The lower temperature bound follows the unit: 0.0001 K, or its value in degrees Celsius.
    const float lower =
        box == kBoxTemperature ? Round32(Num(0.0001) - F32(unit.to_kelvin)) : kLower[box];
    switch (n.status) {
        case NumberStatus::Overflow:
            return Rejected(box, msg::kTitleError, msg::kOverflow);
        case NumberStatus::NotNumeric:
            return Rejected(box, msg::kTitleInput,
                            text_empty ? msg::kEnterValue : msg::kEnterNumber);
        case NumberStatus::Ok:
            // Both bounds are themselves accepted. In degrees Celsius the lower one is about
            // -273.1499, which To_condition turns into roughly 0.00009 K, still above zero.
            if (n.value < lower || n.value > kUpper) {
                return Rejected(box, msg::kTitleInput, msg::kOutOfRange);
            }
            break;
    }
    return std::nullopt;
}

}  // namespace

void Read_box(CndtReading& reading, int box, std::string_view text) {
    Read_box(reading, box, text, Parse_float(text));
}

void Read_box(CndtReading& reading, int box, std::string_view text,
              const NumberText<float>& number) {
    reading.number[box] = number;
    // Only a text of no characters counts as empty; a lone blank gets the message for a
    // non-number.
    reading.empty[box] = text.empty();
}

CndtReading Read_cndt(const CndtInput& input) {
    CndtReading reading;
    for (int box = 0; box < 3; ++box) Read_box(reading, box, input.text[box]);
    reading.enabled = input.enabled;
    return reading;
}

std::optional<Refusal> Check_cndt(const CndtReading& reading, std::int16_t Unit_tmp) {
    const TmpUnit* unit = Tmp_unit(Unit_tmp);
    // The temperature bound needs the unit, so a bad index is refused even when the temperature
    // box is not in use.
    if (!unit) return Rejected(kBoxPressure, msg::kTitleError, msg::kIndexOutOfRange);
    for (int box = 0; box < 3; ++box) {
        if (!reading.enabled[box]) continue;
        if (auto refused = Check_number(box, reading.number[box], reading.empty[box], *unit)) {
            return refused;
        }
    }
    return std::nullopt;
}

std::optional<Refusal> Check_cndt(const CndtInput& input, std::int16_t Unit_tmp) {
    return Check_cndt(Read_cndt(input), Unit_tmp);
}

Expected<CalcCondition> To_condition(const CndtReading& reading, std::int16_t Unit_prs,
                                     std::int16_t Unit_tmp, bool knudsen_on) {
    const PrsUnit* prs = Prs_unit(Unit_prs);
    const TmpUnit* tmp = Tmp_unit(Unit_tmp);
    if (!prs || !tmp) return Failure::Arithmetic(msg::kIndexOutOfRange);
    CalcCondition c;
    try {
        // The product is formed in double and rounded once: 760 Torr times 133.322 gives about
        // 101324.72 Pa.
        c.Cndt_prs = Round32(Num(reading.number[kBoxPressure].value) * F32(prs->to_pa));
        c.Cndt_tmp = Round32(Num(reading.number[kBoxTemperature].value) + F32(tmp->to_kelvin));
    } catch (const ArithmeticError& e) {
        return Failure::Arithmetic(e.what());
    }
    if (knudsen_on) c.Cndt_lng = reading.number[kBoxLength].value;
    return c;
}

Expected<CalcCondition> To_condition(const CndtInput& input, std::int16_t Unit_prs,
                                     std::int16_t Unit_tmp, bool knudsen_on) {
    return To_condition(Read_cndt(input), Unit_prs, Unit_tmp, knudsen_on);
}

}  // namespace velmora
