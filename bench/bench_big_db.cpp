// Load_db on gas databases of 100 MB. The reader takes in and decodes the whole file before it
// stops at the 200th record, so time and memory follow the file's size: the figures show
// whether that stays linear and within a small multiple of the file.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "gasdb/load_db.h"

using namespace velmora;

namespace {

constexpr std::size_t kFileBytes = 100u * 1024 * 1024;
const std::string kHeader = "気体,分子量(g/mol),σ(Å),ε/k(K),T0(K),μ0(Pa･s),d(Å)\r\n";
// A Japanese Windows writes the whole file in CP932, so that file has a header without UTF-8.
const std::string kAsciiHeader = "Gas,M(g/mol),sigma(A),eps/k(K),T0(K),mu0(Pa s),d(A)\r\n";
const std::string kTail = ",28.0134,3.798,71.4,273.15,1.6614e-05,3.7491\r\n";

// The databases, written once in a folder of their own and removed at exit. Written a piece at
// a time so that making them does not raise the peak memory the benchmarks report.
class BigDbs {
  public:
    static const BigDbs& Get() {
        static const BigDbs* const dbs = new BigDbs();  // outlives the exit handler below
        return *dbs;
    }
    std::string utf8, cp932, one_item;

  private:
    BigDbs() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "velmora-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        dir_ = pattern;
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(Get().dir_, ec);
        });
        utf8 = Write("utf8.csv", kHeader);
        // One name in CP932 (窒素) makes the whole file CP932: every byte goes through the
        // decoder.
        cp932 = Write("cp932.csv", kAsciiHeader + "\x92\x82\x91\x66" + kTail);
        one_item = Write_one_item("one_item.csv");
    }

    // The header and first lines, then numbered records up to the size.
    std::string Write(const char* name, const std::string& start) const {
        const std::string path = (dir_ / name).string();
        std::ofstream out(path, std::ios::binary);
        std::size_t written = 0;
        std::string chunk = start;
        for (std::size_t i = 0; written < kFileBytes; ++i) {
            chunk += "Gas" + std::to_string(i) + kTail;
            if (chunk.size() >= 1 << 20) {
                out << chunk;
                written += chunk.size();
                chunk.clear();
            }
        }
        out << chunk;
        return path;
    }

    // A first gas name of 100 MB on one line.
    std::string Write_one_item(const char* name) const {
        const std::string path = (dir_ / name).string();
        std::ofstream out(path, std::ios::binary);
        out << kHeader;
        const std::string block(1 << 20, 'x');
        for (std::size_t written = 0; written < kFileBytes; written += block.size()) out << block;
        out << kTail << "N2" << kTail;
        return path;
    }

    std::filesystem::path dir_;
};

double Peak_rss_mib() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;  // kibibytes on Linux
}

void Load(benchmark::State& state, const std::string& path, int expected_count) {
    const auto size = static_cast<std::int64_t>(std::filesystem::file_size(path));
    auto table = std::make_unique<GasTable>();
    for (auto _ : state) {
        const LoadOutcome outcome = Load_db(path, *table);
        if (outcome.status != LoadOutcome::Status::Success || table->Gas_count != expected_count) {
            state.SkipWithError("the database did not load");
            break;
        }
        benchmark::DoNotOptimize(table->records[0]);
    }
    state.SetBytesProcessed(state.iterations() * size);
    state.counters["file_MiB"] = static_cast<double>(size) / (1024.0 * 1024.0);
    // The process's high-water mark: run one benchmark at a time for its own figure.
    state.counters["peak_rss_MiB"] = Peak_rss_mib();
}

void BM_Load_db_100MB_utf8(benchmark::State& state) { Load(state, BigDbs::Get().utf8, 200); }
void BM_Load_db_100MB_cp932(benchmark::State& state) { Load(state, BigDbs::Get().cp932, 200); }
void BM_Load_db_100MB_one_item(benchmark::State& state) { Load(state, BigDbs::Get().one_item, 2); }

BENCHMARK(BM_Load_db_100MB_utf8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Load_db_100MB_cp932)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Load_db_100MB_one_item)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
