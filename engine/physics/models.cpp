#include "engine/physics/models.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "engine/messages.h"
#include "engine/physics/guarded.h"
#include "engine/text/number_text.h"

namespace velmora {

namespace {

// Constants enter the arithmetic as the 32-bit floats nearest their decimals, except the
// Chapman-Enskog coefficient, which is a double.
constexpr double kBoltzmann = F32(1.380658e-23f);
constexpr double kPiAvogadro = F32(1.89191e24f);
constexpr double kGramToKg = F32(0.001f);
constexpr double kAngstrom = F32(1e-10f);
constexpr double kA = F32(1.16145f), kB = F32(0.14874f), kC = F32(0.52487f);
constexpr double kD = F32(0.77320f), kE = F32(2.16178f), kF = F32(2.43787f);
constexpr double kChapmanEnskog = 2.669e-6;

// The root of pi N_A: a constant, taken once.
const double kRootPiAvogadro = std::sqrt(kPiAvogadro);

// The root of 0.001 M k T; divided by the root of pi N_A it is sqrt(m k T / pi) for the
// molecular mass m. The two roots are taken apart and divided last, in the written order.
Num Root_mkT(double M, float T) { return Sqrt(Num(kGramToKg) * M * kBoltzmann * F32(T)); }

// Chapman-Enskog viscosity for a molar mass already taken from the row.
float Vis_lj(const GasRecord& gas, double M, float T) {
    const Num t_star = Num(F32(T)) / F32(gas.Lj_epsk);
    const float omega = Round32(Num(kA) * Pow(t_star, -kB) + Num(kC) * Exp(-(Num(kD) * t_star)) +
                                Num(kE) * Exp(-(Num(kF) * t_star)));
    const Num sigma = F32(gas.Lj_sigma);
    return Round32(Num(kChapmanEnskog) * Sqrt(Num(M) * F32(T)) / (sigma * sigma * F32(omega)));
}

template <typename T>
auto Bits(T x) {
    std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t> b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

// The diameter of the hard sphere whose viscosity at T is mu.
float Equivalent_diameter(double M, float T, float mu) {
    const float q = Round32(Num(5) / (Num(16) * F32(mu)) * Root_mkT(M, T) / kRootPiAvogadro);
    return Round32(Sqrt(F32(q)));
}

}  // namespace

Model Model_of(const GasRecord& gas) {
    if (gas.Lj_sigma != 0.0f && gas.Lj_epsk != 0.0f) return Model::LennardJones;
    if (gas.Ref_tmp != 0.0f && gas.Ref_vis != 0.0f) return Model::ReferenceViscosity;
    if (gas.Hs_dia != 0.0f) return Model::HardSphere;
    return Model::None;
}

double Molar_mass_of_text(const MolarMass& m) {
    switch (m.kind) {
        case MolarMass::Kind::Number:
            return m.number;
        case MolarMass::Kind::Text: {
            const NumberText<double> n = Parse_double(m.text);
            if (n.status == NumberStatus::NotNumeric)
                throw ArithmeticError(msg::kMolarMassNotNumber);
            if (n.status == NumberStatus::Overflow) throw ArithmeticError(msg::kOverflow);
            return n.value;
        }
        case MolarMass::Kind::Nothing:
            break;
    }
    throw ArithmeticError(msg::kMolarMassNotNumber);
}

Expected<double> Molar_mass_value(const MolarMass& m) {
    try {
        return Molar_mass_number(m);
    } catch (const ArithmeticError& e) {
        return Failure::Arithmetic(e.what());
    }
}

// The viscosity of the last gas and temperature asked on this thread is kept: a sweep asks for
// the same one on every row, and its collision integral costs a power and two exponentials.
// The key is the arguments' bits; a calculation that raises is not kept.
float Calc_vis_lj(const GasRecord& gas, float T) {
    struct Kept {
        std::uint32_t sigma, epsk, T;
        std::uint64_t M;
        float mu;
        bool set;
    };
    thread_local Kept kept{};
    const double M = Molar_mass_number(gas.Mol_wt);
    const std::uint32_t sigma = Bits(gas.Lj_sigma), epsk = Bits(gas.Lj_epsk), t = Bits(T);
    const std::uint64_t m = Bits(M);
    if (kept.set && kept.sigma == sigma && kept.epsk == epsk && kept.T == t && kept.M == m) {
        return kept.mu;
    }
    const float mu = Vis_lj(gas, M, T);
    kept = {sigma, epsk, t, m, mu, true};
    return mu;
}

Expected<VisDia> Calc_vis_dia(const GasRecord& gas, float T, bool want_viscosity) {
    VisDia out;
    switch (Model_of(gas)) {
        case Model::LennardJones: {
            out.mu = Calc_vis_lj(gas, T);
            out.d_eff = Equivalent_diameter(Molar_mass_number(gas.Mol_wt), T, out.mu);
            return out;
        }
        case Model::ReferenceViscosity: {
            out.mu = Round32(Num(F32(gas.Ref_vis)) * Sqrt(Num(F32(T)) / F32(gas.Ref_tmp)));
            out.d_eff = Equivalent_diameter(Molar_mass_number(gas.Mol_wt), T, out.mu);
            return out;
        }
        case Model::HardSphere: {
            out.d_eff = Round32(Num(F32(gas.Hs_dia)) * kAngstrom);
            if (want_viscosity) {
                const Num d = F32(out.d_eff);
                const double M = Molar_mass_number(gas.Mol_wt);
                out.mu = Round32(Num(5) / (Num(16) * d * d) * Root_mkT(M, T) / kRootPiAvogadro);
            }
            return out;
        }
        case Model::None:
            break;
    }
    return Failure::No_molecular_data();
}

}  // namespace velmora
