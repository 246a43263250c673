// Speed of the display format over values of the spread a sweep shows, as a text and into a
// caller's buffer.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/text/display_format.h"

using namespace velmora;

namespace {

// Results from 1e-12 to 1e12, evenly in the logarithm: mean free paths to collision frequencies.
std::vector<float> Values() {
    std::mt19937 gen(15);
    std::uniform_real_distribution<double> exponent(-12.0, 12.0);
    std::vector<float> v(4096);
    for (float& x : v) x = static_cast<float>(std::pow(10.0, exponent(gen)));
    return v;
}

void BM_Format_result(benchmark::State& state) {
    const std::vector<float> v = Values();
    size_t i = 0;
    for (auto _ : state) {
        std::string s = Format_result(v[i++ % v.size()]);
        benchmark::DoNotOptimize(s);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Format_result);

void BM_Format_result_to(benchmark::State& state) {
    const std::vector<float> v = Values();
    char buf[kResultTextMax];
    size_t i = 0;
    for (auto _ : state) {
        char* end = Format_result_to(buf, v[i++ % v.size()]);
        benchmark::DoNotOptimize(end);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Format_result_to);

}  // namespace
