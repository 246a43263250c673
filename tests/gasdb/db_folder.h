// A temporary folder for database files written byte for byte by a test; removed with the test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

#include "gasdb/load_db.h"

namespace velmora::test {

class DbFolder {
  public:
    // A folder of a new random name in the temporary folder (mkdtemp is POSIX's only).
    DbFolder() {
        std::random_device seed;
        std::mt19937_64 random(seed());
        for (int attempt = 0; attempt < 100; ++attempt) {
            dir_ = std::filesystem::temp_directory_path() /
                   ("gasdb-" + std::to_string(random() % 1000000000000ULL));
            std::error_code ec;
            if (std::filesystem::create_directory(dir_, ec)) return;
        }
        ADD_FAILURE() << "no temporary folder";
    }
    ~DbFolder() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    DbFolder(const DbFolder&) = delete;
    DbFolder& operator=(const DbFolder&) = delete;

    // In UTF-8, as the loader takes it.
    std::string Path(std::string_view name = "gasprop.csv") const {
        return dir_.u8string() + "/" + std::string(name);
    }

    std::string Write(std::string_view bytes, std::string_view name = "gasprop.csv") const {
        const std::string path = Path(name);
        std::ofstream out(std::filesystem::u8path(path), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        EXPECT_TRUE(out.good()) << path;
        return path;
    }

  private:
    std::filesystem::path dir_;
};

// A table that holds leftovers of an earlier load, so that a test sees the loader start afresh.
inline GasTable Used_table() {
    GasTable table;
    table.Gas_count = 7;
    table.records[200].Gas_name = "leftover";
    return table;
}

}  // namespace velmora::test
