// The calculation conditions: the check of the three condition texts against their ranges and
// their conversion into SI units. Every calculation of every front end takes the one path
// Read_cndt → Check_cndt → To_condition; a sweep reads only its pressure text again per row.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/failure.h"
#include "engine/physics/kinetics.h"
#include "engine/physics/units.h"
#include "engine/refusal.h"
#include "engine/text/number_text.h"

namespace velmora {

enum CndtBox : int { kBoxPressure = 0, kBoxTemperature = 1, kBoxLength = 2 };

// The pressure box's range in the unit as typed, as decimals: the check compares a pressure with
// the floats nearest to them, and the plot's default range keeps within them.
inline constexpr double kPressureLowest = 1e-6;
inline constexpr double kPressureHighest = 1e6;

struct CndtInput {
    std::array<std::string, 3> text;  // UTF-8, as typed
    std::array<bool, 3> enabled{};    // a box is in use exactly when it is enabled
};

// The three texts as numbers, each read once, and which boxes are in use.
struct CndtReading {
    std::array<NumberText<float>, 3> number{};
    std::array<bool, 3> empty{};  // the text was empty (its message differs from a non-number)
    std::array<bool, 3> enabled{};
};

CndtReading Read_cndt(const CndtInput& input);
// Reads `text` into one box of `reading`, as Read_cndt reads it.
void Read_box(CndtReading& reading, int box, std::string_view text);
// The same for a text whose reading is known already: `number` is what Parse_float gives for it.
void Read_box(CndtReading& reading, int box, std::string_view text,
              const NumberText<float>& number);

// Nullopt when every box in use is acceptable; else the first refusal, in this order: the
// temperature unit (a failure under "エラー" on the pressure box), then each box in use in box
// order (its input message, or the overflow failure of a number beyond the float range).
std::optional<Refusal> Check_cndt(const CndtReading& reading, std::int16_t Unit_tmp);
std::optional<Refusal> Check_cndt(const CndtInput& input, std::int16_t Unit_tmp);

// The conversion of checked texts into SI: the unit indices first (one outside its table is a
// failure), then the pressure, the temperature and, with the Knudsen item, the length.
Expected<CalcCondition> To_condition(const CndtReading& reading, std::int16_t Unit_prs,
                                     std::int16_t Unit_tmp, bool knudsen_on);
Expected<CalcCondition> To_condition(const CndtInput& input, std::int16_t Unit_prs,
                                     std::int16_t Unit_tmp, bool knudsen_on);

}  // namespace velmora
