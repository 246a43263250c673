// The program-wide state that main() owns and hands to the windows by reference: the
// settings, the gas table and selection, and the folders the program works in.
#pragma once

#include <cstdint>

#include <QString>

#include "engine/gas_record.h"
#include "settings/settings_values.h"

namespace velmora {

struct AppState {
    Settings settings;
    GasTable gas;
    std::int16_t Gas_a = 0;  // gas of every result, a table index
    std::int16_t Gas_b = 0;  // diffusion partner, a table index
    QString App_dir;         // the program's folder, always ending with "/"
    QString Win_dir;         // where the fallback text editor is looked for

    QString Ini_path() const { return App_dir + QLatin1String(kIniFileName); }
    QString Db_path() const { return App_dir + QLatin1String("gasprop.csv"); }
};

}  // namespace velmora
