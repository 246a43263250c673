// Speed of one calculation for each model, with and without diffusion, and of the check of
// the condition texts.
#include <benchmark/benchmark.h>

#include "engine/conditions.h"
#include "engine/kinetics.h"

using namespace velmora;

namespace {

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
    add(28.0134, 3.798f, 71.4f, 0, 0, 0);       // Lennard-Jones
    add(4.0282, 0, 0, 273.15f, 1.1823e-5f, 0);  // reference viscosity
    add(4.0026, 0, 0, 0, 0, 2.1732f);           // hard sphere
    return t;
}

void BM_Calc_rslt(benchmark::State& state) {
    const GasTable t = Table();
    const auto gas = static_cast<std::int16_t>(state.range(0));
    const bool diffusion = state.range(1) != 0;
    const CalcCondition c{133.322f, 300.0f, 0.01f};
    for (auto _ : state) {
        auto r = Calc_rslt(t, gas, diffusion ? 2 : gas, c, true, diffusion);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_Calc_rslt)
    ->ArgNames({"model", "mutual_diffusion"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({2, 0})
    ->Args({2, 1});

void BM_Check_cndt(benchmark::State& state) {
    CndtInput in;
    in.text = {"1.0E-3", "300", "0.01"};
    in.enabled = {true, true, true};
    for (auto _ : state) {
        auto r = Check_cndt(in, 0);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_Check_cndt);

}  // namespace
