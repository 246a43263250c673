// Write_ini: the nine keys into a new or a hand-edited file, the position texts, and a
// failure while the texts are made.
#include <gtest/gtest.h>

#include <limits>

#include "settings/profile_file.h"
#include "settings/settings_file.h"
#include "tests/settings/ini_files.h"
#include "tests/support/qt_print.h"
#include "tests/support/recording_window.h"
#include "tests/support/temp_folder.h"

using velmora::Read_ini;
using velmora::Read_profile_value;
using velmora::Settings;
using velmora::Write_ini;
using namespace velmora::test;

namespace {

// Fixes the order of the keys, the line ends and the section header for a file that doesn't exist
// yet.
TEST(WriteIni, FirstRunFileByteForByte) {
    TempFolder folder;
    RecordingWindow window;
    window.left = 1500;
    window.top = 1200;
    EXPECT_EQ(Write_ini(First_run_settings(), folder.Path("qtr.ini"), window), std::nullopt);
    EXPECT_EQ(folder.Read("qtr.ini"), kFirstRunFile);
    // Shows that no temporary file is left beside the new one.
    EXPECT_EQ(folder.Entries(), QStringList{"qtr.ini"});
}

// The section and its keys are found whatever their case, and WindowLeft under [Other] must not be
// taken for the one in [qtr].
TEST(WriteIni, HandEditedFileKeepsEverythingElse) {
    TempFolder folder;
    folder.Write("qtr.ini",
                 "; Velmora settings\r\n"
                 "[Other]\r\n"
                 "WindowLeft=5\r\n"
                 "\r\n"
                 "[qtr]\r\n"
                 "unitpressure = 2\r\n"
                 "CalcKnudsenNumber=0\r\n"
                 "Comment=kept\r\n"
                 "WindowTop=7\r\n"
                 "\r\n"
                 "[Last]\r\n"
                 "X=1\r\n");
    RecordingWindow window;
    window.left = 1500;
    window.top = 1200;
    EXPECT_EQ(Write_ini(First_run_settings(), folder.Path("qtr.ini"), window), std::nullopt);
    // Keys already there are rewritten on their own line: the name keeps its spelling, but the
    // blanks around the equals sign go. The missing ones follow the section's last filled line in
    // their usual order, ahead of the blank line that parts it from [Last].
    EXPECT_EQ(folder.Read("qtr.ini"),
              "; Velmora settings\r\n"
              "[Other]\r\n"
              "WindowLeft=5\r\n"
              "\r\n"
              "[qtr]\r\n"
              "unitpressure=1\r\n"
              "CalcKnudsenNumber=1\r\n"
              "Comment=kept\r\n"
              "WindowTop=1200\r\n"
              "CalcViscosity=0\r\n"
              "CalcDiffusion=1\r\n"
              "UnitTemperature=0\r\n"
              "ClearButton=0\r\n"
              "DefaultGas=3\r\n"
              "WindowLeft=1500\r\n"
              "\r\n"
              "[Last]\r\n"
              "X=1\r\n");

    // What was written reads back.
    Settings again;
    // A second window, so that the position can come only from the file and not from the window it
    // was written from.
    RecordingWindow moved;
    Read_ini(again, folder.Path("qtr.ini"), moved);
    EXPECT_EQ(Values(again), Values(First_run_settings()));
    EXPECT_EQ(moved.left, 1500.0f);
    EXPECT_EQ(moved.top, 1200.0f);
}

TEST(WriteIni, NegativeAndOutOfRangeSettingsAsDecimalIntegers) {
    TempFolder folder;
    RecordingWindow window;
    // Includes both ends of the 16-bit range. The window is left at its initial 0, 0, which gives
    // the last two expected texts.
    Write_ini(Settings{-1, 32767, -32768, 7, 0, 2, 199}, folder.Path("qtr.ini"), window);
    const char* expected[] = {"-1", "32767", "-32768", "7", "0", "2", "199", "0", "0"};
    // The seven settings come first in kIniKeys, then left and top.
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(Read_profile_value(folder.Path("qtr.ini"), "QTR", velmora::kIniKeys[i]),
                  expected[i]);
    }
}

TEST(WriteIni, PositionsAsFloatsOfAtMostSevenDigits) {
    // Seven digits is the limit: 1234567 stays plain, while 12345678 has eight and is rounded to
    // 1.234568E+07. The float nearest 0.1 is slightly off, which seven digits hide. Negative zero
    // loses its sign, and the exponent has at least two digits.
    const std::pair<float, const char*> cases[] = {
        {1500.0f, "1500"},
        {-30000.0f, "-30000"},
        {1234.5f, "1234.5"},
        {0.1f, "0.1"},
        {-0.0f, "0"},
        {1234567.0f, "1234567"},
        {123.4567f, "123.4567"},
        {12345678.0f, "1.234568E+07"},
        {1e-5f, "1E-05"},
    };
    for (const auto& [twips, text] : cases) {
        // With a new folder the value read back can't stem from the case before.
        TempFolder folder;
        RecordingWindow window;
        window.left = twips;
        Write_ini(Settings{}, folder.Path("qtr.ini"), window);
        EXPECT_EQ(Read_profile_value(folder.Path("qtr.ini"), "QTR", "WindowLeft"), text) << twips;
    }
}

TEST(WriteIni, FailureWhileMakingTheTextsIsShownAndWritesNothing) {
    TempFolder folder;
    folder.Write("qtr.ini", kFirstRunFile);
    RecordingWindow window;
    // Infinity has no position text. Top is the last key, so the texts of the other keys could
    // already have been made by the time this one fails.
    window.top = std::numeric_limits<float>::infinity();
    const std::optional<velmora::Message> shown =
        Write_ini(Settings{}, folder.Path("qtr.ini"), window);
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->text, "オーバーフローしました。");
    EXPECT_EQ(shown->title, "エラー");
    EXPECT_EQ(shown->icon, velmora::MsgIcon::Error);
    // The settings passed in are all 0 and would have changed the file, so equal bytes mean that
    // not even the keys before the failing one were written.
    EXPECT_EQ(folder.Read("qtr.ini"), kFirstRunFile);
}

}  // namespace
