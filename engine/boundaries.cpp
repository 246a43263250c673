/*
 * Scales one calculated state to the pressures where the flow regime changes or the dilute-gas
 * limit is met. Knudsen number and mean free path both vary as 1/pressure at fixed temperature, so
 * one known point gives each answer by proportion, without another calculation. Results are in the
 * caller's pressure unit, and Boundary_line turns one boundary into display text.
 */
#include "engine/boundaries.h"

#include "engine/display_format.h"
#include "engine/messages.h"
#include "engine/models.h"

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
        // Kn times pressure stays constant: at pressure 100 with Kn 0.05, the bounds 0.01, 0.1 and
        // 10 give 500, 50 and 0.5.
        r.pressure = pressure * static_cast<double>(kn) / static_cast<double>(r.kn_bound);
    }
    return b;
}

std::array<RegimeBoundary, 3> Boundary_pressures(const CalcCondition& cndt, float kn,
                                                 std::int16_t Unit_prs) {
    if (Unit_prs < 0 || Unit_prs >= static_cast<int>(Prs_factor.size()))
        throw ArithmeticError(msg::kIndexOutOfRange);
    const double factor = Prs_factor[static_cast<size_t>(Unit_prs)];
    // Cndt_prs was multiplied by this factor on input; dividing returns it to the chosen unit.
    return Boundary_pressures(static_cast<double>(cndt.Cndt_prs) / factor, kn);
}

std::optional<double> Dilute_limit_pressure(const GasRecord& gas, const CalcCondition& cndt,
                                            float path, std::int16_t Unit_prs) {
    if (Unit_prs < 0 || Unit_prs >= static_cast<int>(Prs_factor.size())) return std::nullopt;
    try {
        const Expected<VisDia> vd = Calc_vis_dia(gas, cndt.Cndt_tmp, false);
        // Written as a negated comparison so that a NaN diameter is rejected along with zero and
        // negative ones.
        if (!vd.ok() || !(vd.value().d_eff > 0.0f)) return std::nullopt;
        const double factor = Prs_factor[static_cast<size_t>(Unit_prs)];
        // The pressure at which the path shrinks to ten diameters: a path of 1e-7 with d_eff 4e-10
        // gives 25 times the present pressure.
        return static_cast<double>(cndt.Cndt_prs) / factor * static_cast<double>(path) /
               (10.0 * static_cast<double>(vd.value().d_eff));
    } catch (const ArithmeticError&) {
        return std::nullopt;
    }
}

const char* Regime_word(FlowRegime regime) {
    switch (regime) {
        case FlowRegime::Continuum:
            return "連続流";
        case FlowRegime::Slip:
            return "すべり流";
        case FlowRegime::Transition:
            return "遷移流";
        case FlowRegime::FreeMolecular:
            break;
    }
    return "自由分子流";
}

std::string Boundary_line(const RegimeBoundary& boundary) {
    return std::string(Regime_word(boundary.denser)) + "/" + Regime_word(boundary.thinner) + ": " +
           Format_result(static_cast<float>(boundary.pressure));
}

}  // namespace velmora
