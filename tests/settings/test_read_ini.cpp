// Read_ini: the number reading of each key, the 16-bit range, and the window position with
// its fallback to 10, 10.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "settings/settings_file.h"
#include "tests/settings/ini_files.h"
#include "tests/support/recording_window.h"
#include "tests/support/temp_folder.h"

using velmora::Read_ini;
using velmora::Settings;
using namespace velmora::test;
using Move = RecordingWindow::Move;

namespace {

// The order is that of the array Values gives, so kPrs = 3 changes the fourth expected number; the
// two position keys come after the settings and show up in the window's moves instead.
enum Key { kKn, kVis, kDif, kPrs, kTmp, kClr, kGas, kLeft, kTop };

// One file and what reading it must leave behind. The settings stand in the order of Key, and
// moves is the full record in order, so an extra move or a swapped left and top fails the case.
struct ReadCase {
    const char* name;
    std::optional<QByteArray> file;  // nullopt: no settings file
    std::array<int, 7> settings;
    std::vector<Move> moves;
};

// The position in the first-run file, with left moved before top.
const std::vector<Move> kStored{{'L', 1500}, {'T', 1200}};
// Where this stands alone in a case, reading failed before the window was moved to a stored
// position.
const std::vector<Move> kFallback{{'L', 10}, {'T', 10}};

TEST(ReadIni, ReadsEachKeyByTheNumberRules) {
    // The quotes keep the leading blanks. 48 blanks and the 1 fill 49 characters, so the key reads
    // as 1; taken whole, the text would give 12.
    const QByteArray quoted_49 = "\"" + QByteArray(48, ' ') + "12\"";  // the 2 is cut off
    // Halves go to the even neighbour: 1.5 and 2.5 both give 2, and -0.5 gives 0. The range is
    // checked after rounding, so -32768.5 becomes -32768 and passes, while 32767.5 becomes 32768
    // and fails. A missing key or file is no failure and gives 0, with the window at 0, 0. A value
    // out of range ends the reading: 1E400 for the pressure also leaves the gas at 0 instead of 3,
    // and the window goes to 10, 10. With a bad top the left has already moved, so 1500 comes
    // before the fallback.
    const ReadCase cases[] = {
        {"no file", std::nullopt, {0, 0, 0, 0, 0, 0, 0}, {{'L', 0}, {'T', 0}}},
        {"first-run file", kFirstRunFile, {1, 0, 1, 1, 0, 0, 3}, kStored},
        {"1.5 gives 2", First_run_with(kPrs, "1.5"), {1, 0, 1, 2, 0, 0, 3}, kStored},
        {"2.5 gives 2", First_run_with(kPrs, "2.5"), {1, 0, 1, 2, 0, 0, 3}, kStored},
        {"-0.5 gives 0", First_run_with(kPrs, "-0.5"), {1, 0, 1, 0, 0, 0, 3}, kStored},
        {"-1.5 gives -2", First_run_with(kPrs, "-1.5"), {1, 0, 1, -2, 0, 0, 3}, kStored},
        {"letters give 0", First_run_with(kPrs, "Torr"), {1, 0, 1, 0, 0, 0, 3}, kStored},
        {"empty gives 0", First_run_with(kPrs, ""), {1, 0, 1, 0, 0, 0, 3}, kStored},
        {"a blank and 2", First_run_with(kPrs, "\" 2\""), {1, 0, 1, 2, 0, 0, 3}, kStored},
        {"2 and letters", First_run_with(kPrs, "2atm"), {1, 0, 1, 2, 0, 0, 3}, kStored},
        {"exponent", First_run_with(kPrs, "2E0"), {1, 0, 1, 2, 0, 0, 3}, kStored},
        {"49 characters taken", First_run_with(kPrs, quoted_49), {1, 0, 1, 1, 0, 0, 3}, kStored},
        {"missing key gives 0", First_run_with(kVis, nullptr), {1, 0, 1, 1, 0, 0, 3}, kStored},
        {"missing key gives 0 (2)", First_run_with(kDif, nullptr), {1, 0, 0, 1, 0, 0, 3}, kStored},
        {"missing position gives 0",
         First_run_with(kLeft, nullptr),
         {1, 0, 1, 1, 0, 0, 3},
         {{'L', 0}, {'T', 1200}}},
        {"16-bit limits", First_run_with(kGas, "-32768.5"), {1, 0, 1, 1, 0, 0, -32768}, kStored},
        {"the largest 16-bit value",
         First_run_with(kGas, "32767"),
         {1, 0, 1, 1, 0, 0, 32767},
         kStored},
        {"one below the 16-bit range stops",
         First_run_with(kGas, "-32769"),
         {1, 0, 1, 1, 0, 0, 0},
         kFallback},
        {"one above the 16-bit range stops",
         First_run_with(kGas, "32768"),
         {1, 0, 1, 1, 0, 0, 0},
         kFallback},
        {"40000 for DefaultGas stops",
         First_run_with(kGas, "40000"),
         {1, 0, 1, 1, 0, 0, 0},
         kFallback},
        {"32767.5 rounds out of range",
         First_run_with(kGas, "32767.5"),
         {1, 0, 1, 1, 0, 0, 0},
         kFallback},
        {"too large for a double", First_run_with(kPrs, "1E400"), {1, 0, 1, 0, 0, 0, 0}, kFallback},
        {"-30000 for WindowLeft",
         First_run_with(kLeft, "-30000"),
         {1, 0, 1, 1, 0, 0, 3},
         {{'L', -30000}, {'T', 1200}}},
        {"fractional position",
         First_run_with(kTop, "0.1"),
         {1, 0, 1, 1, 0, 0, 3},
         {{'L', 1500}, {'T', 0.1f}}},
        {"position beyond a float",
         First_run_with(kLeft, "1E39"),
         {1, 0, 1, 1, 0, 0, 3},
         kFallback},
        {"top too large for a double",
         First_run_with(kTop, "1E400"),
         {1, 0, 1, 1, 0, 0, 3},
         {{'L', 1500}, {'L', 10}, {'T', 10}}},
        {"hand-edited names and values",
         "; edited\r\n[qtr]\r\n calcknudsennumber = 1 \r\nCALCDIFFUSION='1'\r\n"
         "unitPressure=\"2\"\r\n\tdefaultgas\t=\t5\r\nWindowLeft = 720\r\nwindowtop=360",
         {1, 0, 1, 2, 0, 0, 5},
         {{'L', 720}, {'T', 360}}},
    };
    for (const ReadCase& c : cases) {
        // A fresh folder for each case, so that the "no file" case and the others can't see an
        // earlier qtr.ini.
        TempFolder folder;
        if (c.file) folder.Write("qtr.ini", *c.file);
        // Starts with zeros, which is what the failure cases expect for the settings that reading
        // did not reach.
        Settings settings;
        RecordingWindow window;
        Read_ini(settings, folder.Path("qtr.ini"), window);
        EXPECT_EQ(Values(settings), c.settings) << c.name;
        EXPECT_EQ(window.moves, c.moves) << c.name;
    }
}

TEST(ReadIni, KeysAfterAFailureKeepTheirValues) {
    TempFolder folder;
    // 99999 is beyond 16 bits. The clear button's key comes just before the gas, so the gas is the
    // one setting after the failure.
    folder.Write("qtr.ini", First_run_with(kClr, "99999"));
    Settings settings;
    settings.Gas_def = 7;  // as the caller had it
    RecordingWindow window;
    Read_ini(settings, folder.Path("qtr.ini"), window);
    // The settings before the failure hold the file's values, the failed one keeps its initial 0,
    // and the 7 shows that a later setting is neither read (3) nor reset (0).
    EXPECT_EQ(Values(settings), (std::array<int, 7>{1, 0, 1, 1, 0, 0, 7}));
    // The file's own position is valid, yet it isn't used once a setting has failed.
    EXPECT_EQ(window.moves, kFallback);
}

TEST(ReadIni, RefusedPositionIsAFailure) {
    TempFolder folder;
    folder.Write("qtr.ini", kFirstRunFile);
    Settings settings;
    RecordingWindow window;
    // The window turns down a move to 1500, the left position stored in the file.
    window.refused = 1500.0f;
    Read_ini(settings, folder.Path("qtr.ini"), window);
    EXPECT_EQ(Values(settings), (std::array<int, 7>{1, 0, 1, 1, 0, 0, 3}));
    // The refused move is still recorded. The stored top of 1200 is never tried, because the
    // failure leads straight to the fallback for both sides.
    EXPECT_EQ(window.moves, (std::vector<Move>{{'L', 1500}, {'L', 10}, {'T', 10}}));
    EXPECT_EQ(window.left, 10.0f);
    EXPECT_EQ(window.top, 10.0f);
}

// A rewrite killed between naming its new file and renaming it leaves that file: reading the
// settings removes it and touches nothing else in the folder.
TEST(ReadIni, RemovesWhatAKilledRewriteLeft) {
    TempFolder folder;
    folder.Write("qtr.ini", kFirstRunFile);
    // The name is a dot, the settings file's name and the rewrite's mark. Its pressure of 2
    // differs from the 1 in qtr.ini, so the values below also show that the leftover isn't read in
    // its place.
    folder.Write(".qtr.ini.velmora-tmp-1a2b3c4d", "[QTR]\r\nUnitPressure=2\r\n");
    // The same pattern but for another file's name, so it has to stay.
    folder.Write(".report.txt.velmora-tmp-5e6f", "not the settings'");
    folder.Write("qtr.ini.velmora-tmp-1", "no hidden name: not ours");
    Settings settings;
    RecordingWindow window;
    Read_ini(settings, folder.Path("qtr.ini"), window);
    EXPECT_EQ(Values(settings), (std::array<int, 7>{1, 0, 1, 1, 0, 0, 3}));
    // Entries lists hidden names too; otherwise a leftover still in the folder would go unnoticed.
    EXPECT_EQ(folder.Entries(),
              (QStringList{".report.txt.velmora-tmp-5e6f", "qtr.ini", "qtr.ini.velmora-tmp-1"}));
}

}  // namespace
