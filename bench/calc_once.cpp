// One Calc_rslt call between callgrind's collection toggles, for bench/callgrind_calc: the
// instruction count of a single calculation, without start-up or the first call's binding.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

#include "engine/kinetics.h"

using namespace velmora;

namespace {

// Two gases of each model, so that a mutual pair can join two different rows of one model.
GasTable Table() {
    GasTable t;
    auto add = [&t](double M, float sigma, float epsk, float t0, float mu0, float d) {
        GasRecord& g = t.records[t.Gas_count++];
        g.Gas_name = "gas";
        g.Mol_wt = MolarMass::Of_number(M);
        g.Lj_sigma = sigma;
        g.Lj_epsk = epsk;
        g.Ref_tmp = t0;
        g.Ref_vis = mu0;
        g.Hs_dia = d;
    };
    add(28.0134, 3.798f, 71.4f, 0, 0, 0);       // 0 Lennard-Jones
    add(4.0282, 0, 0, 273.15f, 1.1823e-5f, 0);  // 1 reference viscosity
    add(4.0026, 0, 0, 0, 0, 2.1732f);           // 2 hard sphere
    add(39.948, 3.542f, 93.3f, 0, 0, 0);        // 3 Lennard-Jones
    add(2.0159, 0, 0, 273.15f, 8.411e-6f, 0);   // 4 reference viscosity
    add(20.180, 0, 0, 0, 0, 2.5888f);           // 5 hard sphere
    return t;
}

}  // namespace

// calc_once GAS_A GAS_B KNUDSEN DIFFUSION, e.g. "calc_once 0 3 1 1" for a Lennard-Jones pair.
int main(int argc, char** argv) {
    if (argc != 5) {
        std::fputs("usage: calc_once GAS_A GAS_B KNUDSEN(0|1) DIFFUSION(0|1)\n", stderr);
        return 2;
    }
    const GasTable t = Table();
    const auto a = static_cast<std::int16_t>(std::atoi(argv[1]));
    const auto b = static_cast<std::int16_t>(std::atoi(argv[2]));
    const bool kn = std::strcmp(argv[3], "1") == 0;
    const bool dif = std::strcmp(argv[4], "1") == 0;
    const CalcCondition c{133.322f, 300.0f, 0.01f};
    const bool warm = Calc_rslt(t, a, b, c, kn, dif).ok();  // binds the library calls
    CALLGRIND_TOGGLE_COLLECT;
    const Expected<CalcOutput> r = Calc_rslt(t, a, b, c, kn, dif);
    CALLGRIND_TOGGLE_COLLECT;
    return warm && r.ok() ? 0 : 1;
}
