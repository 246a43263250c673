// The calculation conditions: unit tables, ranges, the check of the three condition texts and
// their conversion into SI units.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/physics/kinetics.h"
#include "engine/text/number_text.h"

namespace velmora {

inline constexpr std::array<float, 3> Prs_factor{1.0f, 133.322f, 101325.0f};  // to Pa
inline constexpr std::array<float, 2> Tmp_offset{0.0f, 273.15f};              // to K
inline constexpr std::array<const char*, 3> Prs_unit_label{"Pa", "Torr", "atm"};
inline constexpr std::array<const char*, 2> Tmp_unit_label{"K", "℃"};
inline constexpr const char* Lng_unit_label = "m";

enum CndtBox : int { kBoxPressure = 0, kBoxTemperature = 1, kBoxLength = 2 };

struct CndtInput {
    std::array<std::string, 3> text;  // UTF-8, as typed
    std::array<bool, 3> enabled{};    // a box is in use exactly when it is enabled
};

// Accepted, or the box that was rejected with the title and message to show for it.
struct CndtCheck {
    bool ok = true;
    int box = 0;
    std::string title;  // "入力エラー" for an input message, "エラー" for a failure
    std::string message;
};

CndtCheck Check_cndt(const CndtInput& input, std::int16_t Unit_tmp);

// Check_cndt in its steps, for a caller that checks some boxes once and another many times:
// first the temperature unit, then each box in use in box order; the first rejection wins.
CndtCheck Check_tmp_unit(std::int16_t Unit_tmp);
CndtCheck Check_box(int box, const std::string& text, std::int16_t Unit_tmp);  // unit accepted
// Check_box for a text already recognised as `number`, for a caller that converts it too.
CndtCheck Check_number(int box, const NumberText<float>& number, bool text_empty,
                       std::int16_t Unit_tmp);

// The conversion of checked texts into SI. A unit index outside its table is a failure.
Expected<CalcCondition> To_condition(const CndtInput& input, std::int16_t Unit_prs,
                                     std::int16_t Unit_tmp, bool knudsen_on);

// To_condition in its steps: both unit indices first, then each quantity from its checked text.
std::optional<Failure> Check_units(std::int16_t Unit_prs, std::int16_t Unit_tmp);
Expected<float> To_pa(const std::string& text, std::int16_t Unit_prs);  // units accepted
Expected<float> To_pa(float value, std::int16_t Unit_prs);  // the value its text reads as
Expected<float> To_kelvin(const std::string& text, std::int16_t Unit_tmp);
float To_metre(const std::string& text);

}  // namespace velmora
