// The settings file of a first run and variations of it, for the Read_ini and Write_ini tests.
#pragma once

#include <array>

#include <QByteArray>

#include "settings/settings_values.h"

namespace velmora::test {

// The file after a run with the Knudsen and diffusion items on, Torr, the fourth gas as
// default gas and the window left at 1500, 1200.
inline const QByteArray kFirstRunFile =
    "[QTR]\r\n"
    "CalcKnudsenNumber=1\r\n"
    "CalcViscosity=0\r\n"
    "CalcDiffusion=1\r\n"
    "UnitPressure=1\r\n"
    "UnitTemperature=0\r\n"
    "ClearButton=0\r\n"
    "DefaultGas=3\r\n"
    "WindowLeft=1500\r\n"
    "WindowTop=1200\r\n";

inline constexpr std::array<const char*, 9> kFirstRunValues{"1", "0", "1",    "1",   "0",
                                                            "0", "3", "1500", "1200"};

inline Settings First_run_settings() { return Settings{1, 0, 1, 1, 0, 0, 3}; }

// The first-run file with the value of `key` replaced, or its line left out for nullptr.
inline QByteArray First_run_with(int key, const char* value) {
    QByteArray file = "[QTR]\r\n";
    for (int i = 0; i < 9; ++i) {
        const char* v = i == key ? value : kFirstRunValues[i];
        if (v) file += QByteArray(kIniKeys[i]) + '=' + v + "\r\n";
    }
    return file;
}

inline std::array<int, 7> Values(const Settings& s) {
    return {s.Flg_kn, s.Flg_vis, s.Flg_dif, s.Unit_prs, s.Unit_tmp, s.Clr_mode, s.Gas_def};
}

}  // namespace velmora::test
