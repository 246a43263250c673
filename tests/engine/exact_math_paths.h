// The two ways exact_math computes its functions, both checked by the tests: as the program
// calls them (with fused multiply-add where the processor has it) and without.
#pragma once

#include "engine/exact/exact_math.h"

namespace exact_paths {

struct Functions {
    const char* name;
    double (*exp)(double);
    double (*log)(double);
    double (*pow)(double, double);
    float (*logf)(float);
};

inline constexpr Functions kPaths[] = {
    {"as called", velmora::exact::Exp, velmora::exact::Log, velmora::exact::Pow,
     velmora::exact::Logf},
    {"without fused multiply-add", velmora::exact::without_fma::Exp,
     velmora::exact::without_fma::Log, velmora::exact::without_fma::Pow,
     velmora::exact::without_fma::Logf},
};

}  // namespace exact_paths
