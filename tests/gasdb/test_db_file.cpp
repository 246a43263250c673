// The file side of the load: its time with every outcome, a missing file or a folder in its
// place, and the messages of the two failures.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <ostream>
#include <string>

#include "gasdb/load_db.h"
#include "platform/file_time.h"
#include "tests/gasdb/db_folder.h"
#include "tests/support/platform.h"

namespace velmora {
namespace {

using Status = LoadOutcome::Status;
using test::DbFolder;

// A time with a fraction of a second, so that a reading rounded to whole seconds shows.
DbTime Some_time() {
    // Thirty hours back keeps this apart from the time the file gets when it is written, so a load
    // that handed back the current time would not pass.
    return std::filesystem::file_time_type::clock::now() - std::chrono::hours(30) -
           std::chrono::nanoseconds(123456789);
}

struct TimeCase {
    const char* name;
    std::string bytes;
    Status status;
    // Null for a status that has no message; the test then expects Load_message to return nothing.
    const char* message;
};

// Test listings show the case by its name.
void PrintTo(const TimeCase& c, std::ostream* os) { *os << c.name; }

class TimeWithEveryOutcome : public ::testing::TestWithParam<TimeCase> {};

TEST_P(TimeWithEveryOutcome, HandsBackTheFileTimeAndTheMessage) {
    const TimeCase& c = GetParam();
    DbFolder folder;
    const std::string path = folder.Write(c.bytes);
    const DbTime when = Some_time();
    // Set only after the bytes are written, because writing would move the time to now again.
    std::filesystem::last_write_time(path, when);
    GasTable table;

    const LoadOutcome outcome = Load_db(path, table);

    EXPECT_EQ(outcome.status, c.status);
    ASSERT_TRUE(outcome.time.has_value());
    // Compared with the time read back, not with `when`: a file system may store coarser ticks
    // than the clock counts, and would then round what was set.
    EXPECT_EQ(*outcome.time, std::filesystem::last_write_time(path));
    EXPECT_EQ(*outcome.time, Db_file_time(path));
    if (c.message == nullptr) {
        EXPECT_EQ(Load_message(outcome.status), std::nullopt);
    } else {
        // Fatal, since the next line dereferences the optional.
        ASSERT_NE(Load_message(outcome.status), std::nullopt);
        EXPECT_STREQ(Load_message(outcome.status)->text.c_str(), c.message);
    }
}

// The three rows differ in how far the text holds up: a whole record, a record whose second item
// is empty, and a header that stops after three of its seven items with no line end.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, TimeWithEveryOutcome,
    ::testing::Values(TimeCase{"Success", "a,b,c,d,e,f,g\r\nN2,28,0,0,0,0,3.7\r\n", Status::Success,
                               nullptr},
                      TimeCase{"Invalid", "a,b,c,d,e,f,g\r\nN2,,0,0,0,0,3.7\r\n", Status::Invalid,
                               "データベース'gasprop.csv'が不正です。"},
                      TimeCase{"MissingOrInvalid", "a,b,c", Status::MissingOrInvalid,
                               "データベース'gasprop.csv'がないか、あるいは不正です。"}),
    [](const ::testing::TestParamInfo<TimeCase>& info) { return std::string(info.param.name); });

TEST(DbFileTime, KeepsTheFileSystemsFullPrecision) {
    DbFolder folder;
    const std::string path = folder.Write("x");
    const DbTime when = Some_time();
    std::filesystem::last_write_time(path, when);
    const auto read = Db_file_time(path);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, std::filesystem::last_write_time(path));
    // The cast drops everything below a second, so the two sides differ only if the reading kept a
    // fraction.
    EXPECT_NE(std::chrono::duration_cast<std::chrono::seconds>(read->time_since_epoch()),
              read->time_since_epoch());
}

// The time from the one stat call is the standard library's own reading of the file, also for
// times before 1970 (negative seconds with a positive fraction) and far ahead, and through a
// symbolic link (the target's time).
TEST(DbFileTime, SameAsTheStandardLibrarysReadingAtEveryTime) {
    using namespace std::chrono;
    // The file clock's epoch is up to the library, so 1970 is found on it as the file clock's now
    // minus the time since 1970. The two clocks are read moments apart, which leaves this slightly
    // off.
    const DbTime unix_epoch = std::filesystem::file_time_type::clock::now() -
                              duration_cast<std::filesystem::file_time_type::duration>(
                                  system_clock::now().time_since_epoch());
    // Rounding down to whole seconds removes that small error from the fraction, so the added
    // nanoseconds are the whole fraction. The second time is 262800 hours before 1970, about
    // -946080000 s plus 987654321 ns, which falls in January 1940; the third falls in late 2069
    // with a fraction of a single nanosecond.
    const DbTime times[] = {
        Some_time(), floor<seconds>(unix_epoch) - hours(24 * 365 * 30) + nanoseconds(987654321),
        floor<seconds>(unix_epoch) + hours(24 * 365 * 100) + nanoseconds(1)};
    DbFolder folder;
    const std::string path = folder.Write("x");
    const std::string link = folder.Path("link.csv");
    std::filesystem::create_symlink(path, link);
    for (const DbTime when : times) {
        std::filesystem::last_write_time(path, when);
        // An empty optional never equals a time, so a failed reading shows here as a mismatch and
        // needs no check of its own.
        EXPECT_EQ(Db_file_time(path), std::filesystem::last_write_time(path));
        // The link keeps the time of its own creation, so a reading that did not follow it would
        // differ from the target's time.
        EXPECT_EQ(Db_file_time(link), std::filesystem::last_write_time(path));
    }
}

TEST(DbFileTime, NothingForAMissingFileOrAFolder) {
    DbFolder folder;
    EXPECT_FALSE(Db_file_time(folder.Path("absent.csv")).has_value());
    // A folder has a last-write time as well, so the empty result has to come from checking what
    // kind of entry it is.
    std::filesystem::create_directory(folder.Path("gasprop.csv"));
    EXPECT_FALSE(Db_file_time(folder.Path("gasprop.csv")).has_value());
}

TEST(LoadDb, MissingFileHasNoTime) {
    DbFolder folder;
    // The table starts with a count of 7, so the 0 expected below shows that the load clears it
    // even when there is no file to read.
    GasTable table = test::Used_table();
    const LoadOutcome outcome = Load_db(folder.Path(), table);
    EXPECT_EQ(outcome.status, Status::MissingOrInvalid);
    EXPECT_FALSE(outcome.time.has_value());
    EXPECT_EQ(table.Gas_count, 0);
}

TEST(LoadDb, FolderInPlaceOfTheFileIsMissing) {
    DbFolder folder;
    std::filesystem::create_directory(folder.Path());
    GasTable table = test::Used_table();
    const LoadOutcome outcome = Load_db(folder.Path(), table);
    EXPECT_EQ(outcome.status, Status::MissingOrInvalid);
    EXPECT_FALSE(outcome.time.has_value());
    EXPECT_EQ(table.Gas_count, 0);
}

TEST(LoadDb, UnreadableFileStillHandsBackItsTime) {
    if (!velmora::test::File_modes_bind_this_process()) {
        GTEST_SKIP() << "file modes do not lock this process out";
    }
    DbFolder folder;
    const std::string path = folder.Write("a,b,c,d,e,f,g\r\n");
    // On POSIX this stops the file from being opened but not from being asked for its time, which
    // needs rights on the folder only. That is why the load fails here and still has a time,
    // unlike with a missing file.
    std::filesystem::permissions(path, std::filesystem::perms::none);
    GasTable table;
    const LoadOutcome outcome = Load_db(path, table);
    EXPECT_EQ(outcome.status, Status::MissingOrInvalid);
    EXPECT_TRUE(outcome.time.has_value());
}

TEST(LoadDb, PathInUtf8WithJapaneseName) {
    DbFolder folder;
    // Both the name and the text go beyond ASCII, so success needs the path to be taken as UTF-8
    // by the loader just as it is by the folder's Write.
    const std::string path =
        folder.Write("a,b,c,d,e,f,g\r\n空気,28.9586,0,0,0,0,3.7\r\n", "データ.csv");
    GasTable table;
    const LoadOutcome outcome = Load_db(path, table);
    EXPECT_EQ(outcome.status, Status::Success);
    EXPECT_EQ(table.Gas_count, 1);
}

}  // namespace
}  // namespace velmora
