// The floor a pressure sweep is measured against: the same formulas as the engine's Lennard-Jones
// gas with self-diffusion, in plain double without guards or 32-bit rounding, as one loop that
// prints each value with printf("%.4E") in the CSV shape of `velmora-calc --sweep` with every
// item on (pressure, seven results and the regime's word).
//
//   velmora_sweep_floor FROM TO N [T L]     defaults T = 300 K, L = 0.01 m; air's row
#include <cmath>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: velmora_sweep_floor FROM TO N [T L]\n");
        return 2;
    }
    const double from = std::strtod(argv[1], nullptr);
    const double to = std::strtod(argv[2], nullptr);
    const long long n = std::strtoll(argv[3], nullptr, 10);
    const double T = argc > 4 ? std::strtod(argv[4], nullptr) : 300.0;
    const double L = argc > 5 ? std::strtod(argv[5], nullptr) : 0.01;
    // Air: molar mass, sigma (Angstrom), epsilon/k (K).
    const double M = 28.9586, sigma = 3.546, epsk = 109.6;
    const double R = 8.314511, k = 1.380658e-23, NA = 6.0221367e23, pi = 3.14159265358979;

    std::printf("P,path,mft,mspd,colfrq,kn,regime,vis,dif\n");
    for (long long i = 0; i < n; ++i) {
        const double f = n == 1 ? 0.0 : (double)i / (double)(n - 1);
        const double P = std::exp(std::log(from) + f * (std::log(to) - std::log(from)));
        // Viscosity (Chapman-Enskog) and the equivalent hard-sphere diameter.
        const double ts = T / epsk;
        const double omega = 1.16145 * std::pow(ts, -0.14874) + 0.52487 * std::exp(-0.77320 * ts) +
                             2.16178 * std::exp(-2.43787 * ts);
        const double mu = 2.669e-6 * std::sqrt(M * T) / (sigma * sigma * omega);
        const double d =
            std::sqrt(5.0 / (16.0 * mu) * std::sqrt(0.001 * M * k * T) / std::sqrt(pi * NA));
        const double Rs = R / (0.001 * M);
        const double path = mu * std::sqrt(Rs * pi / 2 * T) / P;
        const double mspd = std::sqrt(Rs * 8 * T / pi);
        const double mft = path / mspd;
        const double colfrq = 1 / mft;
        const double kn = path / L;
        const char* regime = kn < 0.01  ? "連続流"
                             : kn < 0.1 ? "滑り流"
                             : kn >= 10 ? "自由分子流"
                                        : "遷移流";
        const double mab = 0.5 * M * 0.001;
        const double dif =
            T * 3 * k / (P * 16 * d * d) * std::sqrt(2 * T * k * NA) / std::sqrt(mab * pi);
        std::printf("%.6g,%.4E,%.4E,%.4E,%.4E,%.4E,%s,%.4E,%.4E\n", P, path, mft, mspd, colfrq, kn,
                    regime, mu, dif);
    }
    return 0;
}
