// The database file's last-write time on Windows, at the file system's full precision (100 ns
// ticks), before and after 1970, set with SetFileTime and read back through the file clock.
#include <gtest/gtest.h>

#include <windows.h>

#include <QString>
#include <chrono>

#include "platform/file_time.h"
#include "tests/gasdb/db_folder.h"

namespace velmora {
namespace {

using test::DbFolder;
using namespace std::chrono;

constexpr long long kTicksTo1970 = 116444736000000000LL;  // 100 ns ticks from 1601 to 1970

bool Set_ticks(const std::string& path, long long ticks) {
    const std::wstring wide = QString::fromStdString(path).toStdWString();
    const HANDLE file = ::CreateFileW(wide.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    FILETIME time;
    time.dwLowDateTime = static_cast<DWORD>(ticks & 0xFFFFFFFF);
    time.dwHighDateTime = static_cast<DWORD>(ticks >> 32);
    const bool set = ::SetFileTime(file, nullptr, nullptr, &time);
    ::CloseHandle(file);
    return set;
}

// The file clock's reading of a time given in nanoseconds from the Unix epoch.
DbTime File_time(nanoseconds since_unix_epoch) {
    const seconds offset = round<seconds>(DbTime::clock::now().time_since_epoch() -
                                          system_clock::now().time_since_epoch());
    return DbTime(duration_cast<DbTime::duration>(since_unix_epoch) + offset);
}

TEST(DbFileTimeOnWindows, EveryTickBeforeAndAfter1970) {
    struct Case {
        const char* name;
        long long ticks_from_1970;
    };
    const Case cases[] = {
        {"2002-05-01 10:30:00.1234567", 10202490001234567LL},
        {"one tick after 1970", 1},
        {"1950, with a fraction", -6311520000000000LL + 9876543},
    };
    DbFolder folder;
    const std::string path = folder.Write("x");
    for (const Case& c : cases) {
        ASSERT_TRUE(Set_ticks(path, kTicksTo1970 + c.ticks_from_1970)) << c.name;
        EXPECT_EQ(Db_file_time(path), File_time(nanoseconds(c.ticks_from_1970 * 100))) << c.name;
    }
}

TEST(DbFileTimeOnWindows, NothingForAMissingFileOrAFolder) {
    DbFolder folder;
    EXPECT_FALSE(Db_file_time(folder.Path("absent.csv")).has_value());
    ASSERT_TRUE(
        ::CreateDirectoryW(QString::fromStdString(folder.Path()).toStdWString().c_str(), nullptr));
    EXPECT_FALSE(Db_file_time(folder.Path()).has_value());
}

}  // namespace
}  // namespace velmora
