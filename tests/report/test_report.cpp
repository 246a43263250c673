// The report's lines from a plain description of the window: the complete example, the
// optional lines, and the texts and numbers that go into them.
#include <gtest/gtest.h>

#include "engine/captions.h"
#include "engine/physics/conditions.h"
#include "engine/physics/kinetics.h"
#include "report/report.h"
#include "report/report_state.h"
#include "tests/report/report_fixture.h"
#include "tests/support/qt_print.h"

using velmora::Cut_last;
using velmora::kBoxLength;
using velmora::kBoxPressure;
using velmora::kBoxTemperature;
using velmora::kDif;
using velmora::Report_lines;
using velmora::ReportState;
using namespace velmora::test;

namespace {

// Report_lines is checked against the fixture: most tests take Example_state, change a few fields
// and compare the whole list or single lines. A line's index is its number in Example_lines less
// one, so the length is lines[7] and gas B lines[8]. The optional lines hang on three flags, and
// turning one off shortens the list, so tests that index late lines keep all the flags on. The
// last two tests leave the lines aside and check Cut_last and the step from a CalcRequest to a
// ReportState.
TEST(ReportLines, EveryItemOnWritesEveryLineInOrder) {
    EXPECT_EQ(Report_lines(Example_state(), kExampleTime), Example_lines());
}

// The flags are numbers, not booleans, so that values other than 0 and 1 can be tried.
struct FlagsCase {
    std::int16_t kn, vis, dif;
    std::vector<int> left_out;  // line numbers from 1 of the complete example
};

TEST(ReportLines, OptionalLinesOnlyWhenTheirSettingIsOne) {
    const FlagsCase cases[] = {
        {0, 0, 0, {8, 9, 16, 17, 18}},  // the 13-line report
        {2, -1, 5, {8, 9, 16, 17, 18}}, {1, 0, 0, {9, 17, 18}},
        {0, 1, 0, {8, 9, 16, 18}},      {0, 0, 1, {8, 16, 17}},
    };
    for (const FlagsCase& c : cases) {
        ReportState s = Example_state();
        s.Flg_kn = c.kn;
        s.Flg_vis = c.vis;
        s.Flg_dif = c.dif;
        QStringList expected;
        const QStringList all = Example_lines();
        for (int i = 0; i < all.size(); ++i) {
            // The index i starts at 0 and left_out counts from 1, hence i + 1.
            if (std::find(c.left_out.begin(), c.left_out.end(), i + 1) == c.left_out.end()) {
                expected << all[i];
            }
        }
        EXPECT_EQ(Report_lines(s, kExampleTime), expected) << c.kn << c.vis << c.dif;
    }
    // The size is pinned as a plain number too, apart from the list built above: 18 lines less 5.
    ReportState off = Example_state();
    off.Flg_kn = off.Flg_vis = off.Flg_dif = 0;
    EXPECT_EQ(Report_lines(off, kExampleTime).size(), 13);
}

TEST(ReportLines, EmptyLengthBoxEndsTheLineWithTheBlank) {
    ReportState s = Example_state();
    // Only the text after the colon goes; the caption, the unit and the blank stay, and so does
    // the line, since Flg_kn is still 1.
    s.Txt_cndt[kBoxLength] = QString();
    EXPECT_EQ(Report_lines(s, kExampleTime)[7], "代表寸法(m): ");
}

TEST(ReportLines, MutualDiffusionNamesGasBAndItsCaption) {
    ReportState s = Example_state();
    s.Gas_b_name = "Ar";
    // Two different gas indices give the mutual caption, where the fixture's (0, 0) gives the
    // self-diffusion one. The gas name does not change the caption, so both are set.
    s.Chk_rslt[kDif] = velmora::Diffusion_caption(0, 1);
    s.result.Rslt_dif = 1.5e-5f;
    const QStringList lines = Report_lines(s, kExampleTime);
    EXPECT_EQ(lines[8], "気体B: Ar");
    EXPECT_EQ(lines[17], "相互拡散係数(m2/s): 1.5000E-05");
}

TEST(ReportLines, ResultOfZero) {
    ReportState s = Example_state();
    s.result = velmora::CalcResult{};
    const QStringList lines = Report_lines(s, kExampleTime);
    const QStringList expected{
        "平均自由行程(m): 0.0000E+00",    "平均自由時間(s): 0.0000E+00",
        "平均分子速度(m/s): 0.0000E+00",  "衝突周波数(1/s): 0.0000E+00",
        "クヌーセン数(-): 0.0000E+00",    "粘性係数(Pa･s): 0.0000E+00",
        "自己拡散係数(m2/s): 0.0000E+00",
    };
    // Skipping 11 lines passes the result heading and leaves the seven result lines.
    EXPECT_EQ(lines.mid(11), expected);
}

TEST(ReportLines, TextsAfterTheColonStopAtANul) {
    ReportState s = Example_state();
    // The explicit length counts the NUL and the text behind it; without it the conversion would
    // end at the NUL and there would be nothing left to cut.
    s.Gas_a_name = QString::fromUtf16(u"N2\0junk", 7);
    s.Txt_cndt[kBoxTemperature] = QString::fromUtf16(u"300\0 ", 5);
    s.Gas_b_name = QString::fromUtf16(u"\0", 1);
    const QStringList lines = Report_lines(s, kExampleTime);
    EXPECT_EQ(lines[4], "気体A: N2");
    EXPECT_EQ(lines[6], "温度(K): 300");
    EXPECT_EQ(lines[8], "気体B: ");
}

TEST(ReportLines, CaptionsAsTheyStandAndTheTimeOfWriting) {
    ReportState s = Example_state();
    s.Lbl_unit_prs = "atm";
    // A unit is text alone: the temperature is still written as 300, with no conversion.
    s.Lbl_unit_tmp = "℃";
    s.Txt_cndt[kBoxPressure] = "0.5";
    // Single digits show the padding: 5 minutes and 9 seconds become 05 and 09, and the hour runs
    // to 23.
    const QStringList lines = Report_lines(s, QDateTime(QDate(1999, 12, 31), QTime(23, 5, 9)));
    EXPECT_EQ(lines[1], "1999/12/31 23:05:09");
    EXPECT_EQ(Report_lines(s, QDateTime(QDate(2002, 1, 2), QTime(7, 8, 0)))[1],
              "2002/01/02 07:08:00");
    EXPECT_EQ(lines[5], "圧力(atm): 0.5");
    // The Knudsen number has no unit of its own: the report writes "-" whatever the caption.
    s.Flg_kn = 1;
    // This comes after `lines` was made, so the check of lines[6] below still sees the earlier
    // state.
    s.Unit_rslt[velmora::kKn] = "";
    const QStringList kn = Report_lines(s, QDateTime()).filter(QStringLiteral("クヌーセン数"));
    ASSERT_EQ(kn.size(), 1);
    EXPECT_TRUE(kn[0].startsWith(QStringLiteral("クヌーセン数(-): "))) << kn[0].toStdString();
    EXPECT_EQ(lines[6], "温度(℃): 300");
}

TEST(CutLast, DropsTheLastCharacter) {
    // An emoji is two UTF-16 units, so "a😀" has three and must lose two; dropping one would leave
    // half a character. The empty text stays empty.
    const std::pair<QString, QString> cases[] = {
        {"気体A：", "気体A"}, {"x", ""}, {"", ""}, {"a😀", "a"}, {"😀b", "😀"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Cut_last(text), expected) << text.toStdString();
}

// The state of a report made from a request: each optional item is its own flag, and gas B is
// the request's gas B.
TEST(ReportState, EachItemOfTheRequestIsItsOwnFlag) {
    velmora::GasTable table;
    table.records[0].Gas_name = "N2";
    table.records[1].Gas_name = "He";
    table.Gas_count = 2;
    struct Case {
        bool kn, vis, dif;
    };
    // One item is on in each round, so a flag taken from the wrong item shows up as a 1 in the
    // wrong place.
    for (const Case c :
         {Case{true, false, false}, Case{false, true, false}, Case{false, false, true}}) {
        velmora::CalcRequest request;
        request.knudsen_on = c.kn;
        request.viscosity_on = c.vis;
        request.diffusion_on = c.dif;
        request.gas_a = 0;
        request.gas_b = 1;
        const ReportState s = velmora::Report_state_of(velmora::System_captions(0, 0), request,
                                                       table, velmora::CalcResult{});
        EXPECT_EQ(s.Flg_kn, c.kn ? 1 : 0);
        EXPECT_EQ(s.Flg_vis, c.vis ? 1 : 0);
        EXPECT_EQ(s.Flg_dif, c.dif ? 1 : 0);
        EXPECT_EQ(s.Gas_a_name, "N2");
        EXPECT_EQ(s.Gas_b_name, "He");
    }
}

}  // namespace
