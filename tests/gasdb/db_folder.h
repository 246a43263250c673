// A temporary folder for database files written byte for byte by a test; removed with the test.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "gasdb/load_db.h"

namespace velmora::test {

class DbFolder {
  public:
    DbFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "gasdb-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
        dir_ = pattern;
    }
    ~DbFolder() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    DbFolder(const DbFolder&) = delete;
    DbFolder& operator=(const DbFolder&) = delete;

    std::string Path(std::string_view name = "gasprop.csv") const {
        return (dir_ / std::string(name)).string();
    }

    std::string Write(std::string_view bytes, std::string_view name = "gasprop.csv") const {
        const std::string path = Path(name);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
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
