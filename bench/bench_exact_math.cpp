// exact_math's Exp, Log, Pow and Logf (the fast paths), their slow path (what the engine used
// before the fast paths came) and the C library's functions, each over 4,096 arguments spread
// evenly in the logarithm over the range the engine meets: time per call.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/exact/exact_math.h"
#include "engine/exact/exact_math_slow.h"

namespace {

namespace exact = velmora::exact;

constexpr int kCount = 4096;

template <typename T>
std::vector<T> Spread(double lo, double hi, bool negate = false) {
    std::mt19937_64 rng(24);
    std::uniform_real_distribution<double> u(std::log(lo), std::log(hi));
    std::vector<T> v(kCount);
    for (T& x : v) x = static_cast<T>(negate ? -std::exp(u(rng)) : std::exp(u(rng)));
    return v;
}

// The sweep's exponents, log p for p in [1e-3, 1e3], and the collision integral's, -t T*.
const std::vector<double> kExpArgs = [] {
    std::vector<double> v = Spread<double>(1e-3, 1e3);
    for (int i = 0; i < kCount; ++i) v[i] = i % 2 ? std::log(v[i]) : -v[i] / 10.0;
    return v;
}();
const std::vector<double> kLogArgs = Spread<double>(1e-3, 1e3);
const std::vector<double> kPowBases = Spread<double>(0.3, 100.0);
const std::vector<float> kLogfArgs = Spread<float>(1e-6f, 1e6f);

template <double (*F)(double)>
void One_argument(benchmark::State& state, const std::vector<double>& args) {
    for (auto _ : state) {
        for (double x : args) benchmark::DoNotOptimize(F(x));
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}

template <double (*F)(double, double)>
void Power(benchmark::State& state) {
    const double e = -static_cast<double>(0.14874f);
    for (auto _ : state) {
        for (double b : kPowBases) benchmark::DoNotOptimize(F(b, e));
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}

template <float (*F)(float)>
void Float_log(benchmark::State& state) {
    for (auto _ : state) {
        for (float x : kLogfArgs) benchmark::DoNotOptimize(F(x));
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}

double Libc_exp(double x) { return std::exp(x); }
double Libc_log(double x) { return std::log(x); }
double Libc_pow(double b, double e) { return std::pow(b, e); }
float Libc_logf(float x) { return std::log(x); }

void Exp_fast(benchmark::State& s) { One_argument<exact::Exp>(s, kExpArgs); }
void Exp_slow(benchmark::State& s) { One_argument<exact::slow::Exp>(s, kExpArgs); }
void Exp_libc(benchmark::State& s) { One_argument<Libc_exp>(s, kExpArgs); }
void Log_fast(benchmark::State& s) { One_argument<exact::Log>(s, kLogArgs); }
void Log_slow(benchmark::State& s) { One_argument<exact::slow::Log>(s, kLogArgs); }
void Log_libc(benchmark::State& s) { One_argument<Libc_log>(s, kLogArgs); }

BENCHMARK(Exp_fast);
BENCHMARK(Exp_slow);
BENCHMARK(Exp_libc);
BENCHMARK(Log_fast);
BENCHMARK(Log_slow);
BENCHMARK(Log_libc);
BENCHMARK_TEMPLATE(Power, exact::Pow)->Name("Pow_fast");
BENCHMARK_TEMPLATE(Power, exact::slow::Pow)->Name("Pow_slow");
BENCHMARK_TEMPLATE(Power, Libc_pow)->Name("Pow_libc");
BENCHMARK_TEMPLATE(Float_log, exact::Logf)->Name("Logf_fast");
BENCHMARK_TEMPLATE(Float_log, exact::slow::Logf)->Name("Logf_slow");
BENCHMARK_TEMPLATE(Float_log, Libc_logf)->Name("Logf_libc");

}  // namespace
