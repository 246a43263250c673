// exact_math's Exp, Log, Pow and Logf beside the C library's, in one run, over 4,096 arguments
// spread over the ranges the engine meets: throughput (independent calls, one after another)
// and latency (each call's argument waits for the result of the one before), time per call.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/exact/exact_math.h"

namespace {

namespace exact = velmora::exact;

constexpr int kCount = 4096;

template <typename T>
std::vector<T> Spread(double lo, double hi) {
    std::mt19937_64 rng(24);
    std::uniform_real_distribution<double> u(std::log(lo), std::log(hi));
    std::vector<T> v(kCount);
    for (T& x : v) x = static_cast<T>(std::exp(u(rng)));
    return v;
}

// exp: the sweep's exponents, log p for p in [1e-3, 1e3], and the collision integral's, -D T*
// and -F T* for T* in [0.3, 100].
const std::vector<double> kExpArgs = [] {
    std::vector<double> v = Spread<double>(1e-3, 1e3);
    const std::vector<double> t = Spread<double>(0.3, 100.0);
    for (int i = 0; i < kCount; ++i) {
        v[i] = i % 3 == 0 ? std::log(v[i]) : -t[i] * (i % 3 == 1 ? 0.77320 : 2.43787);
    }
    return v;
}();
const std::vector<double> kLogArgs = Spread<double>(1e-3, 1e3);
const std::vector<double> kPowBases = Spread<double>(0.3, 100.0);  // T*
const double kPowExponent = -static_cast<double>(0.14874f);
const std::vector<float> kLogfArgs = Spread<float>(1e-6, 1e6);

double Libc_exp(double x) { return std::exp(x); }
double Libc_log(double x) { return std::log(x); }
double Libc_pow(double b, double e) { return std::pow(b, e); }
float Libc_logf(float x) { return std::log(x); }
double Pow_t(double b) { return exact::Pow(b, kPowExponent); }
double Libc_pow_t(double b) { return Libc_pow(b, kPowExponent); }

template <typename T, T (*F)(T)>
void Throughput(benchmark::State& state, const std::vector<T>& args) {
    for (auto _ : state) {
        for (T x : args) benchmark::DoNotOptimize(F(x));
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}

// The next argument is the tabled one plus zero times the last result: the call waits for the
// one before, and the multiplication and addition it waits through are the same for both sides.
template <typename T, T (*F)(T)>
void Latency(benchmark::State& state, const std::vector<T>& args) {
    T zero = 0;
    benchmark::DoNotOptimize(zero);
    for (auto _ : state) {
        T last = 0;
        for (T x : args) last = F(x + last * zero);
        benchmark::DoNotOptimize(last);
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}

#define VELMORA_BOTH(name, T, own, libc, args)                                         \
    void name##_throughput(benchmark::State& s) { Throughput<T, own>(s, args); }       \
    void name##_throughput_libc(benchmark::State& s) { Throughput<T, libc>(s, args); } \
    void name##_latency(benchmark::State& s) { Latency<T, own>(s, args); }             \
    void name##_latency_libc(benchmark::State& s) { Latency<T, libc>(s, args); }       \
    BENCHMARK(name##_throughput);                                                      \
    BENCHMARK(name##_throughput_libc);                                                 \
    BENCHMARK(name##_latency);                                                         \
    BENCHMARK(name##_latency_libc);

VELMORA_BOTH(Exp, double, exact::Exp, Libc_exp, kExpArgs)
VELMORA_BOTH(Log, double, exact::Log, Libc_log, kLogArgs)
VELMORA_BOTH(Pow, double, Pow_t, Libc_pow_t, kPowBases)
VELMORA_BOTH(Logf, float, exact::Logf, Libc_logf, kLogfArgs)

}  // namespace
