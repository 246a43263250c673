// The lean floor of a pressure sweep: the formulas of velmora_sweep_floor (air's Lennard-Jones
// row with self-diffusion, plain double), each value formatted with std::to_chars into one
// large buffer written a buffer at a time, in the CSV shape of `velmora-calc --sweep` with every
// item on: what the sweep would cost with the fastest standard formatting and no checks.
//
//   velmora_sweep_lean_floor FROM TO N [T L]     defaults T = 300 K, L = 0.01 m
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: velmora_sweep_lean_floor FROM TO N [T L]\n");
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
    std::fflush(stdout);
    std::vector<char> buffer(1 << 16);
    char* end = buffer.data();
    const auto put = [&](double v, bool comma, int precision, std::chars_format f) {
        end = std::to_chars(end, buffer.data() + buffer.size(), v, f, precision).ptr;
        if (comma) *end++ = ',';
    };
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
        if (buffer.data() + buffer.size() - end < 256) {
            std::fwrite(buffer.data(), 1, static_cast<size_t>(end - buffer.data()), stdout);
            end = buffer.data();
        }
        const auto sci = std::chars_format::scientific;
        put(P, true, 6, std::chars_format::general);
        for (double v : {path, mft, mspd, colfrq, kn}) put(v, true, 4, sci);
        const size_t n = std::strlen(regime);
        std::memcpy(end, regime, n);
        end += n;
        *end++ = ',';
        put(mu, true, 4, sci);
        put(dif, false, 4, sci);
        *end++ = '\n';
    }
    std::fwrite(buffer.data(), 1, static_cast<size_t>(end - buffer.data()), stdout);
    return 0;
}
