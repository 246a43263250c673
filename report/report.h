// The results report: its lines from the window's state at the moment of saving, and
// writing them to the file the user chose.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "engine/message.h"
#include "engine/physics/kinetics.h"

namespace velmora {

// The captions the report writes: the labels' (each ending in "："), the result check boxes' and
// the results' units.
struct ReportCaptions {
    QString Lbl_gasA, Lbl_prs, Lbl_unit_prs, Lbl_tmp, Lbl_unit_tmp, Lbl_lng, Lbl_unit_lng, Lbl_gasB;
    std::array<QString, 7> Chk_rslt;   // captions of the result check boxes, by result index
    std::array<QString, 7> Unit_rslt;  // unit captions of the results (index 4 is not used)
};

// The window's state at the moment of saving, as plain values: its captions, then the rest.
struct ReportState : ReportCaptions {
    std::array<QString, 3> Txt_cndt;  // texts of the pressure, temperature and length boxes
    QString Gas_a_name, Gas_b_name;
    std::int16_t Flg_kn = 0, Flg_vis = 0, Flg_dif = 0;
    CalcResult result;  // the stored results of the last calculation
};

// The text without its last character (a caption without its closing colon), as
// caption::Cut_last cuts the engine's captions.
QString Cut_last(const QString& text);

// "Velmora  Version 2.13": the title, then major version, ".", minor version and revision.
QString Report_title_line();

// The report's lines without line ends; `now` is the local time of writing.
QStringList Report_lines(const ReportState& state, const QDateTime& now);

// Writes the lines in UTF-8, each ending in CR LF, replacing the file whole. Nullopt on
// success; otherwise the failure's own description under "エラー", with an old report left whole.
std::optional<Message> Save_rslt(const QString& path, const QStringList& lines);

}  // namespace velmora
