/*
 * Turns a calculation's request and results into the plain values the report is written from.
 * System_captions supplies one set of captions; Report_state_of takes whichever set it is given
 * and adds the rest.
 */
#include "report/report_state.h"

#include "engine/captions.h"
#include "engine/physics/units.h"

namespace velmora {

namespace {

QString Name_at(const GasTable& table, std::int16_t index) {
    // The range check must precede the cast, which would turn a negative index into a huge one.
    if (index < 0 || index >= GasTable::kSlots) return QString();
    return QString::fromStdString(table.records[static_cast<size_t>(index)].Gas_name);
}

}  // namespace

ReportCaptions System_captions(std::int16_t Unit_prs, std::int16_t Unit_tmp) {
    ReportCaptions c;
    c.Lbl_gasA = QString::fromUtf8(caption::kGasA);
    c.Lbl_prs = QString::fromUtf8(caption::kPressure);
    c.Lbl_unit_prs = QString::fromUtf8(Prs_unit_label(Unit_prs));
    c.Lbl_tmp = QString::fromUtf8(caption::kTemperature);
    c.Lbl_unit_tmp = QString::fromUtf8(Tmp_unit_label(Unit_tmp));
    c.Lbl_lng = QString::fromUtf8(caption::kLength);
    c.Lbl_unit_lng = QString::fromUtf8(Lng_unit_label);
    c.Lbl_gasB = QString::fromUtf8(caption::kGasB);
    // The bound 7 is the size of both arrays in ReportCaptions.
    for (int i = 0; i < 7; ++i) {
        c.Chk_rslt[i] = QString::fromUtf8(caption::kResult[i]);
        c.Unit_rslt[i] = QString::fromUtf8(caption::kResultUnit[i]);
    }
    return c;
}

ReportState Report_state_of(const ReportCaptions& captions, const CalcRequest& request,
                            const GasTable& table, const CalcResult& result) {
    ReportState s;
    // Assigns the base part alone; the fields that ReportState adds keep their defaults until
    // filled below.
    static_cast<ReportCaptions&>(s) = captions;
    for (int i = 0; i < 3; ++i) s.Txt_cndt[i] = QString::fromStdString(request.input.text[i]);
    s.Gas_a_name = Name_at(table, request.gas_a);
    s.Gas_b_name = Name_at(table, request.gas_b);
    s.Flg_kn = request.knudsen_on ? 1 : 0;
    s.Flg_vis = request.viscosity_on ? 1 : 0;
    s.Flg_dif = request.diffusion_on ? 1 : 0;
    s.result = result;
    return s;
}

}  // namespace velmora
