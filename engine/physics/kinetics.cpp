/*
 * Computes the kinetic results of a gas at one pressure and temperature, and names the flow
 * regime. Calc_rslt checks the gas indices and turns a raised ArithmeticError into a failure
 * value; Compute does the work in between. Viscosity and diameter come first from the gas model,
 * and the later results build on them. Intermediate values are rounded to 32 bits and reused in
 * that form, so regrouping a formula can change the last digits.
 */
#include "engine/physics/kinetics.h"

#include <cstddef>
#include <string>

#include "engine/messages.h"
#include "engine/physics/guarded.h"
#include "engine/physics/models.h"

namespace velmora {

namespace {

constexpr double kR = F32(8.314511f);
constexpr double kGramToKg = F32(0.001f);
constexpr double kPi = F32(3.1415927f);
constexpr double kHalfPi = 1.5707963705062866;  // exactly half the 32-bit pi, as a double
constexpr double kBoltzmann = F32(1.380658e-23f);
constexpr double kAvogadro = F32(6.0221367e23f);
constexpr double kThreeK = F32(4.141974e-23f);  // its own constant, not 3 times the 32-bit k

// The regime label's captions by FlowRegime, each the label's name, " - " and the regime's
// own word, which a sweep's column and the plot's bands show alone.
constexpr const char* kRegimeCaption[] = {"流れの領域 - 連続流", "流れの領域 - 滑り流",
                                          "流れの領域 - 遷移流", "流れの領域 - 自由分子流"};
constexpr const char* kNoRegimeCaption = "流れの領域 -";
// A byte offset, 18 in UTF-8. Regime_word adds it to a caption's address, so every entry above
// must start with exactly this prefix.
constexpr std::size_t kRegimeWordAt = std::char_traits<char>::length("流れの領域 - ");

// Raises ArithmeticError; no molecular data for a gas comes back as the failure.
Expected<CalcOutput> Compute(const GasTable& table, std::int16_t gas_a, std::int16_t gas_b,
                             const CalcCondition& cond, bool knudsen_on, bool diffusion_on) {
    const GasRecord& a = table.records.at(gas_a);
    const Num T = F32(cond.Cndt_tmp);
    const Num P = F32(cond.Cndt_prs);
    const double M_a = Molar_mass_number(a.Mol_wt);
    CalcOutput out;
    CalcResult& r = out.result;

    // Gas constant per kilogram, from a molar mass in g/mol: 28 gives 8.314511 / 0.028, about
    // 296.95 J/(kg K).
    const float R_s = Round32(Num(kR) / (Num(kGramToKg) * M_a));
    // Viscosity is requested whether or not it is displayed, because the mean free path is derived
    // from it.
    const Expected<VisDia> vd_a = Calc_vis_dia(a, cond.Cndt_tmp, true);
    if (!vd_a.ok()) return vd_a.failure();
    const float mu = vd_a.value().mu;
    const float d_a = vd_a.value().d_eff;

    r.Rslt_path = Round32(Num(F32(mu)) * Sqrt(Num(F32(R_s)) * kHalfPi * T) / P);
    // With 296.95 J/(kg K) at 300 K this is about 476.3 m/s.
    r.Rslt_mspd = Round32(Sqrt(Num(F32(R_s)) * 8 * T / kPi));
    r.Rslt_mft = Round32(Num(F32(r.Rslt_path)) / F32(r.Rslt_mspd));
    // A mean free time that has rounded to 0 ends the calculation here as a division by zero.
    r.Rslt_colfrq = Round32(Num(1) / F32(r.Rslt_mft));

    if (knudsen_on) {
        r.Rslt_kn = Round32(Num(F32(r.Rslt_path)) / F32(cond.Cndt_lng));
        out.regime = Flow_regime(r.Rslt_kn);
    }

    if (diffusion_on) {
        float d_ab = 0.0f;
        float m_ab = 0.0f;
        if (gas_a == gas_b) {
            d_ab = d_a;
            // Two equal masses reduce to half of one, so the gas model need not run again.
            m_ab = Round32(Num(0.5) * M_a * kGramToKg);
        } else {
            const GasRecord& b = table.records.at(gas_b);
            // Only the diameter of gas B is used, so the hard-sphere model may skip its viscosity.
            const Expected<VisDia> vd_b = Calc_vis_dia(b, cond.Cndt_tmp, false);
            if (!vd_b.ok()) return vd_b.failure();
            const float d_b = vd_b.value().d_eff;
            const double M_b = Molar_mass_number(b.Mol_wt);
            d_ab = Round32((Num(F32(d_b)) + F32(d_a)) * 0.5);
            // Reduced molar mass in kg/mol: 28 and 32 g/mol give 28 * 32 / 60 * 0.001, about
            // 0.01493.
            m_ab = Round32(Num(M_a) * M_b / (Num(M_a) + M_b) * kGramToKg);
        }
        const Num d = F32(d_ab);
        // The Boltzmann constant is multiplied by Avogadro's number because m_ab is a mass per
        // mole, not per molecule.
        r.Rslt_dif =
            Round32(T * kThreeK / (P * 16 * d * d) * Sqrt(Num(2) * T * kBoltzmann * kAvogadro) /
                    Sqrt(Num(F32(m_ab)) * kPi));
    }

    r.Rslt_vis = mu;
    return out;
}

}  // namespace

float CalcResult::At(int index) const {
    switch (index) {
        case 0:
            return Rslt_path;
        case 1:
            return Rslt_mft;
        case 2:
            return Rslt_mspd;
        case 3:
            return Rslt_colfrq;
        case 4:
            return Rslt_kn;
        case 5:
            return Rslt_vis;
        case 6:
            return Rslt_dif;
        default:
            // An index outside 0..6 reads as zero instead of failing.
            return 0.0f;
    }
}

FlowRegime Flow_regime(float kn) {
    // Each limit belongs to the regime above it: 0.01 is Slip, 0.1 is Transition and 10 is
    // FreeMolecular.
    if (kn < 0.01f) return FlowRegime::Continuum;
    if (kn < 0.1f) return FlowRegime::Slip;
    if (kn >= 10.0f) return FlowRegime::FreeMolecular;
    return FlowRegime::Transition;
}

const char* Regime_caption(std::optional<FlowRegime> regime) {
    return regime ? kRegimeCaption[static_cast<int>(*regime)] : kNoRegimeCaption;
}

const char* Regime_word(std::optional<FlowRegime> regime) {
    return regime ? kRegimeCaption[static_cast<int>(*regime)] + kRegimeWordAt : "-";
}

const char* Diffusion_caption(std::int16_t gas_a, std::int16_t gas_b) {
    return gas_a == gas_b ? "自己拡散係数：" : "相互拡散係数：";
}

Expected<CalcOutput> Calc_rslt(const GasTable& table, std::int16_t gas_a, std::int16_t gas_b,
                               const CalcCondition& cond, bool knudsen_on, bool diffusion_on) {
    const auto in_table = [](std::int16_t i) { return i >= 0 && i < GasTable::kSlots; };
    // Gas B may hold any index while diffusion is off, since Compute then leaves it unread.
    if (!in_table(gas_a) || (diffusion_on && !in_table(gas_b))) {
        return Failure::Arithmetic(msg::kIndexOutOfRange);
    }
    try {
        return Compute(table, gas_a, gas_b, cond, knudsen_on, diffusion_on);
    } catch (const ArithmeticError& e) {
        return Failure::Arithmetic(e.what());
    }
}

}  // namespace velmora
