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

#include "engine/physics/kinetics.h"
#include "tests/support/gas_rows.h"

using namespace velmora;

// calc_once GAS_A GAS_B KNUDSEN DIFFUSION, e.g. "calc_once 0 3 1 1" for a Lennard-Jones pair.
int main(int argc, char** argv) {
    if (argc != 5) {
        std::fputs("usage: calc_once GAS_A GAS_B KNUDSEN(0|1) DIFFUSION(0|1)\n", stderr);
        return 2;
    }
    const GasTable t = test::Model_table();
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
