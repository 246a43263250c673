// The seven program-wide settings and the keys that hold them, with the window position, in
// the settings file.
#pragma once

#include <array>
#include <cstdint>

namespace velmora {

struct Settings {
    std::int16_t Flg_kn = 0;    // Knudsen-number item: on only when 1
    std::int16_t Flg_vis = 0;   // viscosity item: on only when 1
    std::int16_t Flg_dif = 0;   // diffusion item: on only when 1
    std::int16_t Unit_prs = 0;  // 0 Pa, 1 Torr, 2 atm
    std::int16_t Unit_tmp = 0;  // 0 K, 1 ℃
    std::int16_t Clr_mode = 0;  // 0 the results only, otherwise conditions and results
    std::int16_t Gas_def = 0;   // default gas, a GasTable index
};

inline constexpr const char* kIniFileName = "qtr.ini";
inline constexpr const char* kIniSection = "QTR";

// The keys in the order they are read and written: 0 to 6 the settings in the order of
// Settings, 7 and 8 the main window's left and top edges in twips.
inline constexpr std::array<const char*, 9> kIniKeys{
    "CalcKnudsenNumber", "CalcViscosity", "CalcDiffusion", "UnitPressure", "UnitTemperature",
    "ClearButton",       "DefaultGas",    "WindowLeft",    "WindowTop"};
inline constexpr int kSettingKeys = 7;
inline constexpr int kKeyWindowLeft = 7;
inline constexpr int kKeyWindowTop = 8;

// The setting of key 0 to 6.
std::int16_t& Setting_at(Settings& settings, int key);
std::int16_t Setting_at(const Settings& settings, int key);

}  // namespace velmora
