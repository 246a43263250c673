// The reader holds at most a stated part of the file: what ends within it loads, a table that
// does not is missing or invalid, and whatever lies past the 200th record is never read.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "gasdb/load_db.h"
#include "tests/gasdb/db_folder.h"

namespace velmora {
namespace {

using Status = LoadOutcome::Status;
using test::DbFolder;

const std::string kHeader = "a,b,c,d,e,f,g\r\n";

std::string Rows(int n, const std::string& name = "N2") {
    std::string rows;
    for (int i = 0; i < n; ++i) rows += name + ",28.0134,3.798,71.4,0,0,0\r\n";
    return rows;
}

struct LimitCase {
    const char* what;
    std::string bytes;
    std::size_t limit;
    Status status;
    int count;
    std::string first_name;
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.what; }

class WithinTheLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(WithinTheLimit, LoadsWhatEndsWithinItOrIsMissingOrInvalid) {
    const LimitCase& c = GetParam();
    DbFolder folder;
    GasTable table;
    const LoadOutcome outcome = Load_db(folder.Write(c.bytes), table, c.limit);
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_TRUE(outcome.time.has_value());
    EXPECT_EQ(table.Gas_count, c.count);
    if (c.count > 0) {
        EXPECT_EQ(table.records[0].Gas_name, c.first_name);
        EXPECT_EQ(table.records[c.count - 1].Gas_name, c.first_name);
    }
}

const std::string kTwo = kHeader + Rows(2);
const std::string k200 = kHeader + Rows(200);
// 窒素 in CP932 (its second trail byte 0x66) and in UTF-8.
const std::string kCp932Name = "\x92\x82\x91\x66";
const std::string kUtf8Name = "\xE7\xAA\x92\xE7\xB4\xA0";
const std::string kCp932 = kHeader + Rows(200, kCp932Name);
const std::string kUtf8 = kHeader + Rows(200, kUtf8Name);

INSTANTIATE_TEST_SUITE_P(
    Cases, WithinTheLimit,
    ::testing::Values(
        LimitCase{"whole file within the limit", kTwo, kTwo.size(), Status::Success, 2, "N2"},
        LimitCase{"limit inside the second record", kTwo + Rows(1), kTwo.size() - 5,
                  Status::MissingOrInvalid, 0, ""},
        // Two whole records are no table of two when the file goes on.
        LimitCase{"limit just after the second record", kTwo + Rows(1), kTwo.size(),
                  Status::MissingOrInvalid, 0, ""},
        LimitCase{"limit inside the header", kTwo, 7, Status::MissingOrInvalid, 0, ""},
        LimitCase{"200 records, then rubbish past the limit",
                  k200 + std::string(5000, '\xFF') + ",\"", k200.size() + 100, Status::Success, 200,
                  "N2"},
        // The cut falls inside a double-byte character and inside a UTF-8 sequence: the text
        // read is still decoded as what the whole file is.
        LimitCase{"CP932, cut inside a character after the 200th record",
                  kCp932 + kCp932Name + kCp932Name, kCp932.size() + 3, Status::Success, 200,
                  kUtf8Name},
        LimitCase{"UTF-8, cut inside a character after the 200th record",
                  kUtf8 + kUtf8Name + kUtf8Name, kUtf8.size() + 4, Status::Success, 200, kUtf8Name},
        LimitCase{"a record without a molar mass within the limit",
                  kHeader + Rows(1) + "X,,0,0,0,0,0\r\n" + Rows(300), kHeader.size() + 200,
                  Status::Invalid, 0, ""}));

// A name of 17 MB is far below the limit: the file loads as velmora-calc and the window read it.
TEST(DbLimit, ARecordOfManyMegabytesLoads) {
    DbFolder folder;
    const std::string name(17 << 20, 'N');
    GasTable table;
    const LoadOutcome outcome = Load_db(folder.Write(kHeader + Rows(1, name)), table);
    EXPECT_EQ(outcome.status, Status::Success);
    ASSERT_EQ(table.Gas_count, 1);
    EXPECT_EQ(table.records[0].Gas_name.size(), name.size());
}

#ifndef _WIN32
// A pipe or a device in the file's place is no database: never waited on, never read without
// end.
TEST(DbLimit, NoRegularFileIsMissingOrInvalid) {
    DbFolder folder;
    ASSERT_EQ(::mkfifo(folder.Path("fifo.csv").c_str(), 0600), 0);
    ASSERT_EQ(::symlink("/dev/zero", folder.Path("zero.csv").c_str()), 0);
    ASSERT_EQ(::symlink("/dev/urandom", folder.Path("random.csv").c_str()), 0);
    for (const char* name : {"fifo.csv", "zero.csv", "random.csv"}) {
        SCOPED_TRACE(name);
        GasTable table;
        EXPECT_EQ(Load_db(folder.Path(name), table).status, Status::MissingOrInvalid);
        EXPECT_EQ(table.Gas_count, 0);
    }
}
#endif

}  // namespace
}  // namespace velmora
