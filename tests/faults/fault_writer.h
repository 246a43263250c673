// The two versions the fault writer alternates between, known to the test as well.
#pragma once

#include <QStringList>

#include "report/report.h"
#include "settings/settings_values.h"

namespace velmora::faults {

inline Settings Settings_version(int v) {
    Settings s;
    s.Flg_kn = static_cast<std::int16_t>(v);
    s.Unit_prs = static_cast<std::int16_t>(v ? 2 : 1);
    s.Gas_def = static_cast<std::int16_t>(v ? 12345 : 3);
    return s;
}

inline QStringList Report_version(int v) {
    QStringList lines;
    // The second version is much longer, so a cut-short write would show.
    const int count = v ? 4000 : 18;
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("版 %1 行 %2: 4.9794E-05").arg(v).arg(i);
    return lines;
}

}  // namespace velmora::faults
