// Whole-file replacement on Windows: the system's own refusals (a read-only file, a file held
// open without sharing) leave the old file whole and no temporary file beside it, and a
// Japanese name reaches the system as a wide string.
#include <gtest/gtest.h>

#include <windows.h>

#include <QDir>
#include <cstdint>

#include "platform/file_replace.h"
#include "platform/read_whole.h"
#include "tests/support/qt_print.h"
#include "tests/support/temp_folder.h"

using namespace velmora;
using velmora::test::TempFolder;

namespace {

// Each test works in a TempFolder of its own: it calls Replace_file, then checks the returned
// failure, the bytes on disk and the names left in the folder. An empty optional means the
// replacement succeeded. Native gives the direct Win32 calls the same path with backslashes as a
// wide string, while Replace_file gets the Qt path as it is.
std::wstring Native(const QString& path) { return QDir::toNativeSeparators(path).toStdWString(); }

TEST(ReplaceFileOnWindows, ReadOnlyFileIsLeftWhole) {
    TempFolder folder;
    folder.Write("qtr.ini", "old");
    const std::wstring path = Native(folder.Path("qtr.ini"));
    ASSERT_TRUE(::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
    // The result is only stored here and judged after the attribute is reset: a failed ASSERT
    // leaves the test at once, and Windows does not delete a file that is still read-only.
    const auto failure = Replace_file(folder.Path("qtr.ini"), "new");
    ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    ASSERT_TRUE(failure);
    EXPECT_EQ(*failure, qt_error_string(ERROR_ACCESS_DENIED));
    EXPECT_EQ(folder.Read("qtr.ini"), "old");
    EXPECT_EQ(folder.Entries(), QStringList{"qtr.ini"});
}

TEST(ReplaceFileOnWindows, FileHeldOpenWithoutSharingIsLeftWhole) {
    TempFolder folder;
    folder.Write("report.txt", "old");
    // With a share mode of 0 no second open for reading, writing or deleting succeeds until the
    // handle is closed.
    const HANDLE held = ::CreateFileW(Native(folder.Path("report.txt")).c_str(), GENERIC_READ, 0,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const auto failure = Replace_file(folder.Path("report.txt"), "new");
    ::CloseHandle(held);
    ASSERT_TRUE(failure);
    EXPECT_FALSE(failure->isEmpty());
    EXPECT_EQ(folder.Read("report.txt"), "old");
    EXPECT_EQ(folder.Entries(), QStringList{"report.txt"});
}

TEST(ReplaceFileOnWindows, NewAndExistingFilesWithAJapaneseName) {
    TempFolder folder;
    const QString name = QStringLiteral("計算結果.txt");
    EXPECT_EQ(Replace_file(folder.Path(name), "first\r\n"), std::nullopt);
    // The first call had no file to replace; this one finds the first text under the same name.
    EXPECT_EQ(Replace_file(folder.Path(name), "second\r\n"), std::nullopt);
    EXPECT_EQ(folder.Entries(), QStringList{name});
    const auto read = Read_file_start(folder.Path(name).toStdString(), SIZE_MAX);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->bytes, "second\r\n");
}

}  // namespace
