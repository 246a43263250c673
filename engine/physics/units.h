// The unit tables of the condition boxes: pressure in Pa, Torr or atm, temperature in K or ℃,
// the length always in metres. A unit index comes from the settings file, which a user may
// edit by hand, so every lookup goes through Prs_unit or Tmp_unit, which check it.
#pragma once

#include <array>

namespace velmora {

struct PrsUnit {
    const char* label;
    float to_pa;  // the factor to pascals
};

struct TmpUnit {
    const char* label;
    float to_kelvin;  // the offset to kelvins
};

inline constexpr std::array<PrsUnit, 3> kPrsUnits{
    {{"Pa", 1.0f}, {"Torr", 133.322f}, {"atm", 101325.0f}}};
inline constexpr std::array<TmpUnit, 2> kTmpUnits{{{"K", 0.0f}, {"℃", 273.15f}}};
inline constexpr const char* Lng_unit_label = "m";

// The unit of an index, or nullptr for an index outside its table.
constexpr const PrsUnit* Prs_unit(int index) {
    return index >= 0 && index < static_cast<int>(kPrsUnits.size()) ? &kPrsUnits[index] : nullptr;
}
constexpr const TmpUnit* Tmp_unit(int index) {
    return index >= 0 && index < static_cast<int>(kTmpUnits.size()) ? &kTmpUnits[index] : nullptr;
}

// The unit's label, or "" for an index outside its table (a label shows nothing then).
constexpr const char* Prs_unit_label(int index) {
    return Prs_unit(index) ? Prs_unit(index)->label : "";
}
constexpr const char* Tmp_unit_label(int index) {
    return Tmp_unit(index) ? Tmp_unit(index)->label : "";
}

}  // namespace velmora
