#include "engine/front/boundaries.h"

#include <cmath>

#include "engine/failure.h"
#include "engine/messages.h"
#include "engine/physics/models.h"
#include "engine/text/display_format.h"

namespace velmora {

std::array<RegimeBoundary, 3> Boundary_pressures(double pressure, float kn) {
    std::array<RegimeBoundary, 3> b{{
        {0.01f, FlowRegime::Continuum, FlowRegime::Slip, 0.0},
        {0.1f, FlowRegime::Slip, FlowRegime::Transition, 0.0},
        {10.0f, FlowRegime::Transition, FlowRegime::FreeMolecular, 0.0},
    }};
    // The bounds are those the regime test compares with, so P_b is where Kn meets the test's
    // own bound in exact arithmetic.
    for (RegimeBoundary& r : b) {
        r.pressure = pressure * static_cast<double>(kn) / static_cast<double>(r.kn_bound);
        // The line shows the pressure as a 32-bit number: one that leaves that range has no
        // text of its own, and would otherwise read "Infinity".
        if (!std::isfinite(static_cast<float>(r.pressure))) throw ArithmeticError(msg::kOverflow);
    }
    return b;
}

std::array<RegimeBoundary, 3> Boundary_pressures(const CalcCondition& cndt, float kn,
                                                 std::int16_t Unit_prs) {
    const PrsUnit* unit = Prs_unit(Unit_prs);
    if (!unit) throw ArithmeticError(msg::kIndexOutOfRange);
    return Boundary_pressures(static_cast<double>(cndt.Cndt_prs) / unit->to_pa, kn);
}

namespace {

// Where the mean free path computed at `cndt` reaches ten diameters: P · λ(P) / (10 d), since it
// goes as 1/P at a fixed temperature.
double Limit_pressure(const DiluteLimit& limit, const CalcCondition& cndt, const PrsUnit& unit) {
    return static_cast<double>(cndt.Cndt_prs) / unit.to_pa * static_cast<double>(limit.path) /
           limit.ten_diameters;
}

}  // namespace

std::optional<DiluteLimit> Dilute_limit(const GasRecord& gas, const CalcCondition& cndt,
                                        float path) {
    try {
        const Expected<VisDia> vd = Calc_vis_dia(gas, cndt.Cndt_tmp, false);
        if (!vd.ok() || !(vd.value().d_eff > 0.0f)) return std::nullopt;
        return DiluteLimit{path, 10.0 * static_cast<double>(vd.value().d_eff)};
    } catch (const ArithmeticError&) {
        return std::nullopt;
    }
}

std::optional<double> Dilute_limit_pressure(const GasRecord& gas, const CalcCondition& cndt,
                                            float path, std::int16_t Unit_prs) {
    const PrsUnit* unit = Prs_unit(Unit_prs);
    if (!unit) return std::nullopt;
    const std::optional<DiluteLimit> limit = Dilute_limit(gas, cndt, path);
    if (!limit) return std::nullopt;
    return Limit_pressure(*limit, cndt, *unit);
}

namespace {

std::string Why_outside(const DiluteLimit& limit) {
    return "平均自由行程 " + Format_result(limit.path) + " m が有効分子直径の10倍 " +
           Format_result(static_cast<float>(limit.ten_diameters)) +
           " m より短く、分子が衝突の合間に自由に飛ぶという前提が成り立ちません" +
           "（値はモデルの計算値です）";
}

}  // namespace

std::string Dilute_limit_text(const DiluteLimit& limit) {
    return std::string(msg::kDiluteLimit) + ": " + Why_outside(limit);
}

std::string Dilute_limit_rows_text(const DiluteLimit& limit, const CalcCondition& cndt,
                                   std::int16_t Unit_prs) {
    const PrsUnit* unit = Prs_unit(Unit_prs);
    if (!unit) return Dilute_limit_text(limit);
    const double above = Limit_pressure(limit, cndt, *unit);
    return std::string(msg::kDiluteLimit) + ": 圧力 " + Format_result(static_cast<float>(above)) +
           " " + unit->label + " より高い行では" + Why_outside(limit);
}

std::string Boundary_line(const RegimeBoundary& boundary) {
    return std::string(Regime_word(boundary.denser)) + "/" + Regime_word(boundary.thinner) + ": " +
           Format_result(static_cast<float>(boundary.pressure));
}

}  // namespace velmora
