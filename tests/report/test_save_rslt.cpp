// Save_rslt: the file's bytes, a longer report replaced whole, a missing folder.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "report/report.h"
#include "tests/report/report_fixture.h"
#include "tests/support/qt_print.h"
#include "tests/support/temp_folder.h"

using velmora::Report_lines;
using velmora::Save_rslt;
using namespace velmora::test;

namespace {

// Checks what Save_rslt leaves on disk: the encoded bytes with CRLF line ends, and the folder's
// entries afterwards. Each test has its own TempFolder, calls Save_rslt on a path inside it and
// then looks at the folder; nullopt means success and a Message tells of a failure. The expected
// bytes are written as UTF-8 escapes, and the literal is broken before "A:" and "B:" because a hex
// escape would take those letters as further digits.
const QByteArray kExampleFile =
    "Velmora  Version 2.13\r\n"
    "2002/05/01 10:30:00\r\n"
    "\r\n"
    "[\xE8\xA8\x88\xE7\xAE\x97\xE6\x9D\xA1\xE4\xBB\xB6]\r\n"  // [計算条件]
    "\xE6\xB0\x97\xE4\xBD\x93"
    "A: N2\r\n"                                                      // 気体A
    "\xE5\x9C\xA7\xE5\x8A\x9B(Torr): 1\r\n"                          // 圧力
    "\xE6\xB8\xA9\xE5\xBA\xA6(K): 300\r\n"                           // 温度
    "\xE4\xBB\xA3\xE8\xA1\xA8\xE5\xAF\xB8\xE6\xB3\x95(m): 0.01\r\n"  // 代表寸法
    "\xE6\xB0\x97\xE4\xBD\x93"
    "B: N2\r\n"  // 気体B
    "\r\n"
    "[\xE8\xA8\x88\xE7\xAE\x97\xE7\xB5\x90\xE6\x9E\x9C]\r\n"  // [計算結果]
    "\xE5\xB9\xB3\xE5\x9D\x87\xE8\x87\xAA\xE7\x94\xB1\xE8\xA1\x8C\xE7\xA8\x8B(m): 4.9794E-05\r\n"
    "\xE5\xB9\xB3\xE5\x9D\x87\xE8\x87\xAA\xE7\x94\xB1\xE6\x99\x82\xE9\x96\x93(s): 1.0455E-07\r\n"
    "\xE5\xB9\xB3\xE5\x9D\x87\xE5\x88\x86\xE5\xAD\x90\xE9\x80\x9F\xE5\xBA\xA6(m/s): 4.7629E+02\r\n"
    "\xE8\xA1\x9D\xE7\xAA\x81\xE5\x91\xA8\xE6\xB3\xA2\xE6\x95\xB0(1/s): 9.5651E+06\r\n"
    "\xE3\x82\xAF\xE3\x83\x8C\xE3\x83\xBC\xE3\x82\xBB\xE3\x83\xB3\xE6\x95\xB0(-): 4.9794E-03\r\n"
    "\xE7\xB2\x98\xE6\x80\xA7\xE4\xBF\x82\xE6\x95\xB0(Pa\xEF\xBD\xA5s): 1.7747E-05\r\n"
    "\xE8\x87\xAA\xE5\xB7\xB1\xE6\x8B\xA1\xE6\x95\xA3\xE4\xBF\x82\xE6\x95\xB0(m2/s): "
    "1.4230E-02\r\n";

TEST(SaveRslt, TheExampleByteForByte) {
    TempFolder folder;
    EXPECT_EQ(Save_rslt(folder.Path("report.txt"), Report_lines(Example_state(), kExampleTime)),
              std::nullopt);
    // In the system's code page: these very bytes on Linux, Shift-JIS on a Japanese Windows.
    EXPECT_EQ(folder.Read("report.txt"), QString::fromUtf8(kExampleFile).toLocal8Bit());
    // A temporary file left behind would appear in this list.
    EXPECT_EQ(folder.Entries(), QStringList{"report.txt"});
}

TEST(SaveRslt, ReplacesALongerReportWhole) {
    TempFolder folder;
    // The old file is far longer than the new one, so bytes left over from it would show at the
    // end.
    folder.Write("report.txt", kExampleFile + kExampleFile);
    EXPECT_EQ(Save_rslt(folder.Path("report.txt"), {"a", "", "b"}), std::nullopt);
    // Every line gets a CRLF, the empty one and the last one included.
    EXPECT_EQ(folder.Read("report.txt"), "a\r\n\r\nb\r\n");
}

TEST(SaveRslt, MissingFolderIsAFailureThatCreatesNothing) {
    TempFolder folder;
    const std::optional<velmora::Message> failure =
        Save_rslt(folder.Path("none/report.txt"), {"a"});
    ASSERT_TRUE(failure.has_value());
    // The text is the system's own for ENOENT, in whatever language it gives.
    EXPECT_EQ(failure->text, qt_error_string(ENOENT).toStdString());
    EXPECT_EQ(failure->title, "エラー");
    EXPECT_EQ(failure->icon, velmora::MsgIcon::Error);
    // Neither the report nor the folder "none" may have been created.
    EXPECT_TRUE(folder.Entries().isEmpty());
}

}  // namespace
