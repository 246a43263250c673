// Load_db over a full database of 200 records, in UTF-8 and in CP932, and over files far
// longer than the 200 records that are read, which are still read and decoded whole.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "gasdb/load_db.h"

namespace {

// A temporary file of the header and `records` records like the shipped ones; removed at the end.
class DbFile {
  public:
    DbFile(int records, bool cp932) {
        std::string dir = (std::filesystem::temp_directory_path() / "bench-gasdb-XXXXXX").string();
        if (mkdtemp(dir.data()) == nullptr) return;
        dir_ = dir;
        path_ = (dir_ / "gasprop.csv").string();
        // 気体 and 気体 + number: in CP932 when asked, so that the decoder fallback is measured.
        const std::string gas = cp932 ? "\x8B\x43\x91\xCC" : "気体";
        std::string text = gas + ",分子量(g/mol),s,e,T0(K),m0,d\r\n";
        if (cp932) text = gas + ",M,s,e,T0,m0,d\r\n";
        for (int i = 0; i < records; ++i) {
            text += gas + std::to_string(i) + ",28.01348,3.798,71.4,273.15,1.6614e-05,3.7491\r\n";
        }
        std::ofstream(path_, std::ios::binary) << text;
    }
    ~DbFile() {
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }
    const std::string& path() const { return path_; }

  private:
    std::filesystem::path dir_;
    std::string path_;
};

void Run(benchmark::State& state, int records, bool cp932) {
    const DbFile file(records, cp932);
    velmora::GasTable table;
    for (auto _ : state) {
        const velmora::LoadOutcome outcome = velmora::Load_db(file.path(), table);
        if (outcome.status != velmora::LoadOutcome::Status::Success || table.Gas_count != 200) {
            state.SkipWithError("the generated database did not load");
            break;
        }
        benchmark::DoNotOptimize(table);
    }
}

void BM_Load_db_200_utf8(benchmark::State& state) { Run(state, 200, false); }
void BM_Load_db_200_cp932(benchmark::State& state) { Run(state, 200, true); }
// Records in the file (argument); the time should grow in proportion to the file's size.
void BM_Load_db_long_file_cp932(benchmark::State& state) {
    Run(state, static_cast<int>(state.range(0)), true);
    state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_Load_db_200_utf8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Load_db_200_cp932)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Load_db_long_file_cp932)
    ->RangeMultiplier(10)
    ->Range(2000, 200000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

}  // namespace
