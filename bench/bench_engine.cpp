// Speed of one calculation for each model, with and without self- or mutual diffusion (the
// Lennard-Jones pair among them), and of the check of the condition texts.
#include <benchmark/benchmark.h>

#include "engine/physics/conditions.h"
#include "engine/physics/kinetics.h"
#include "tests/support/gas_rows.h"

using namespace velmora;

namespace {

// Gas A, gas B (the same index for self-diffusion) and whether diffusion is on.
void BM_Calc_rslt(benchmark::State& state) {
    const GasTable t = test::Model_table();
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
