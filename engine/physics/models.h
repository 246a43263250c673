// Viscosity and effective collision diameter of one gas, by the first model its row supports:
// Lennard-Jones, reference viscosity, hard sphere.
#pragma once

#include "engine/failure.h"
#include "engine/gas_record.h"

namespace velmora {

struct VisDia {
    float mu = 0.0f;     // Pa s; 0 when not wanted from the hard-sphere model
    float d_eff = 0.0f;  // m
};

enum class Model { LennardJones, ReferenceViscosity, HardSphere, None };

Model Model_of(const GasRecord& gas);

// The molar mass of a text or of nothing; a text that is no number is an arithmetic failure.
double Molar_mass_of_text(const MolarMass& m);

// The molar mass as a number; a text that is no number is an arithmetic failure. A number, the
// usual case, is taken here without a call.
inline double Molar_mass_number(const MolarMass& m) {
    return m.kind == MolarMass::Kind::Number ? m.number : Molar_mass_of_text(m);
}
// The same for callers outside the engine: the failure as a value.
Expected<double> Molar_mass_value(const MolarMass& m);

// Chapman-Enskog viscosity from sigma and epsilon/k, as the Lennard-Jones model takes it. Raises
// ArithmeticError.
float Calc_vis_lj(const GasRecord& gas, float T);

// The model's viscosity and effective diameter (the Lennard-Jones model's by Calc_vis_lj).
// Raises ArithmeticError; the failure no molecular data comes back as a value.
Expected<VisDia> Calc_vis_dia(const GasRecord& gas, float T, bool want_viscosity);

}  // namespace velmora
