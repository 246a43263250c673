// Checks Format_result_to, whose quick digits come from double products, against its exact
// path over every float bit pattern (or the share of them given), in four threads. Prints the
// counts and the first differences; exits 1 at a difference.
//
//   velmora_display_format_check [STEP]    every STEP-th bit pattern, default 1 (all 2^32)
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/text/display_format.h"

int main(int argc, char** argv) {
    const std::uint64_t step = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1;
    std::atomic<std::uint64_t> checked{0}, differing{0};
    const int threads = 4;
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) {
        pool.emplace_back([&, t] {
            std::uint64_t mine = 0;
            for (std::uint64_t bits = static_cast<std::uint64_t>(t) * step; bits < (1ull << 32);
                 bits += step * threads) {
                const auto b = static_cast<std::uint32_t>(bits);
                float v;
                std::memcpy(&v, &b, sizeof v);
                char quick[velmora::kResultTextMax], exact[velmora::kResultTextMax];
                char* q = velmora::Format_result_to(quick, v);
                char* x = velmora::Format_result_exact_to(exact, v);
                ++mine;
                if (q - quick != x - exact || std::memcmp(quick, exact, q - quick) != 0) {
                    if (differing++ < 20)
                        std::printf("differs: bits %08x gives %.*s, exact %.*s\n", b,
                                    static_cast<int>(q - quick), quick, static_cast<int>(x - exact),
                                    exact);
                }
            }
            checked += mine;
        });
    }
    for (auto& t : pool) t.join();
    std::printf("checked %llu floats, differing %llu\n",
                static_cast<unsigned long long>(checked.load()),
                static_cast<unsigned long long>(differing.load()));
    return differing.load() == 0 ? 0 : 1;
}
