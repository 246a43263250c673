// Save_rslt where POSIX permissions, file-size limits and pipes show the faults: a report that
// cannot be written leaves the old one whole, and a pipe is not replaced by a file.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>

#include "report/report.h"
#include "tests/report/report_fixture.h"
#include "tests/support/child_process.h"
#include "tests/support/qt_print.h"
#include "tests/support/temp_folder.h"

using velmora::Report_lines;
using velmora::Save_rslt;
using namespace velmora::test;

namespace {

const QByteArray kOldReport = "an earlier report\r\n";

// Saves the example in a child; 0 when it failed with a description of its own (`expected`
// when given).
int Save_fails_with_description(const QString& path, const QString& expected) {
    const std::optional<velmora::Message> message =
        Save_rslt(path, Report_lines(Example_state(), kExampleTime));
    const std::optional<QString> failure =
        message ? std::optional<QString>(QString::fromStdString(message->text)) : std::nullopt;
    if (!failure || failure->isEmpty()) return 1;
    std::fprintf(stderr, "failure: %s\n", qUtf8Printable(*failure));
    return expected.isEmpty() || *failure == expected ? 0 : 2;
}

struct UnwritableCase {
    const char* name;
    mode_t file_mode, folder_mode;
    ChildOptions child;
    QString description;  // empty: any of its own
};

TEST(SaveRslt, UnwritableLeavesTheOldReportWholeAndNoTemporaryFile) {
    const UnwritableCase cases[] = {
        {"read-only report", 0444, 0777, {true, -1}, {}},
        {"folder without write permission", 0666, 0555, {true, -1}, {}},
        {"disk full part of the way", 0666, 0777, {false, 64}, qt_error_string(EFBIG)},
    };
    for (const UnwritableCase& c : cases) {
        TempFolder folder;
        folder.Write("report.txt", kOldReport, c.file_mode);
        TempFolder::Set_mode(folder.Dir(), c.folder_mode);
        const int rc = Run_in_child(
            [&] { return Save_fails_with_description(folder.Path("report.txt"), c.description); },
            c.child);
        if (rc == kChildCannotDrop) GTEST_SKIP() << "the child could not give up root's rights";
        EXPECT_EQ(rc, 0) << c.name;
        EXPECT_EQ(folder.Read("report.txt"), kOldReport) << c.name;
        EXPECT_EQ(folder.Entries(), QStringList{"report.txt"}) << c.name;
    }
}

TEST(SaveRslt, DeviceOrPipeIsNotReplacedByAFile) {
    TempFolder folder;
    const QString pipe = folder.Path("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0666), 0);
    const std::optional<velmora::Message> failure = Save_rslt(pipe, {"a"});
    ASSERT_TRUE(failure.has_value());
    EXPECT_TRUE(
        QString::fromStdString(failure->text).contains(QStringLiteral("通常のファイルではない")));
    EXPECT_FALSE(QFileInfo(pipe).isFile()) << "the pipe was replaced";
    EXPECT_EQ(folder.Entries(), QStringList{"pipe"});
}

}  // namespace
