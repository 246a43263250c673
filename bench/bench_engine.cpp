// Speed of one calculation for each model, with and without self- or mutual diffusion (the
// Lennard-Jones pair among them), and of the check of the condition texts.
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
    add(39.948, 3.542f, 93.3f, 0, 0, 0);        // a second Lennard-Jones gas
    return t;
}

// Gas A, gas B (the same index for self-diffusion) and whether diffusion is on.
void BM_Calc_rslt(benchmark::State& state) {
    const GasTable t = Table();
    const auto gas_a = static_cast<std::int16_t>(state.range(0));
    const auto gas_b = static_cast<std::int16_t>(state.range(1));
    const bool diffusion = state.range(2) != 0;
    const CalcCondition c{133.322f, 300.0f, 0.01f};
    for (auto _ : state) {
        auto r = Calc_rslt(t, gas_a, gas_b, c, true, diffusion);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_Calc_rslt)
    ->ArgNames({"gas_a", "gas_b", "diffusion"})
    ->Args({0, 0, 0})  // Lennard-Jones
    ->Args({0, 0, 1})  // Lennard-Jones, self-diffusion
    ->Args({0, 3, 1})  // the Lennard-Jones pair
    ->Args({0, 2, 1})  // Lennard-Jones with a hard sphere
    ->Args({1, 1, 0})  // reference viscosity
    ->Args({1, 1, 1})
    ->Args({1, 2, 1})
    ->Args({2, 2, 0})  // hard sphere
    ->Args({2, 2, 1})
    ->Args({2, 0, 1});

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
