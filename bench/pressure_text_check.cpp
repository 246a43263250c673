// Compares the sweep's pressure text (Pressure_text_to) with snprintf("%.6g") in the C locale
// over the doubles where the two could part: every sweep pressure of the ranges given, the
// doubles next to each halfway point of six significant digits in the decades asked for, and
// random doubles spread evenly in the logarithm. Prints the counts; exits 1 at a difference.
//
//   velmora_pressure_text_check [DECADE_FROM DECADE_TO RANDOM SWEEP_N]
//   defaults: -8 8 100000000 10000000
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

#include "engine/front/sweep.h"

namespace {

long long checked = 0;
long long differing = 0;

void Check(double p) {
    char mine[velmora::kPressureTextMax + 1];
    char* end = velmora::Pressure_text_to(mine, p);
    *end = '\0';
    char theirs[64];
    std::snprintf(theirs, sizeof theirs, "%.6g", p);
    ++checked;
    if (std::strcmp(mine, theirs) != 0 && differing++ < 20)
        std::printf("differs: %.17g gives %s, %%.6g %s\n", p, mine, theirs);
}

// The sweep's pressures, as the sweep steps them.
void Sweep(float from, float to, long long n) {
    const float log_from = std::log(from);
    const float log_span = std::log(to) - log_from;
    for (long long i = 0; i < n; ++i) {
        const double f = n == 1 ? 0.0 : static_cast<double>(i) / static_cast<double>(n - 1);
        Check(std::exp(log_from + f * log_span));
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int decade_from = argc > 1 ? std::atoi(argv[1]) : -8;
    const int decade_to = argc > 2 ? std::atoi(argv[2]) : 8;
    const long long random = argc > 3 ? std::atoll(argv[3]) : 100000000;
    const long long sweep_n = argc > 4 ? std::atoll(argv[4]) : 10000000;

    // Each halfway point h = (d + 0.5) 10^(k-5) between six-digit decimals, and the four
    // doubles around it: these decide the sixth digit's rounding.
    for (int k = decade_from; k < decade_to; ++k) {
        const double scale = std::pow(10.0, k - 5);
        for (long long d = 100000; d < 1000000; ++d) {
            double h = (static_cast<double>(d) + 0.5) * scale;
            h = std::nextafter(std::nextafter(h, 0.0), 0.0);
            for (int j = 0; j < 5; ++j, h = std::nextafter(h, INFINITY)) Check(h);
        }
    }
    const long long halfway = checked;

    std::mt19937_64 gen(15);
    std::uniform_real_distribution<double> exponent(decade_from, decade_to);
    for (long long i = 0; i < random; ++i) Check(std::pow(10.0, exponent(gen)));
    const long long randoms = checked - halfway;

    const float ends[][2] = {{1e-6f, 1e6f}, {1e6f, 1e-6f},    {1e-3f, 1e7f},
                             {0.5f, 2e3f},  {133.322f, 1e5f}, {1e-7f, 1.0f},
                             {1e-5f, 5e5f}, {0.1f, 1e3f},     {101325.0f, 1e-6f}};
    for (const auto& e : ends) Sweep(e[0], e[1], sweep_n);
    for (long long n : {1LL, 2LL, 7LL, 121LL, 1000LL, 100000LL})
        for (const auto& e : ends) Sweep(e[0], e[1], n);

    std::printf("halfway neighbours %lld, random %lld, sweep pressures %lld: %lld differing\n",
                halfway, randoms, checked - halfway - randoms, differing);
    return differing == 0 ? 0 : 1;
}
