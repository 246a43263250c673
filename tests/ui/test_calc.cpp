// The Calculate command: the road of one calculation typed as a user would, and its failures.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "engine/messages.h"
#include "tests/ui/ui_fixture.h"
#include "ui/dilute_mark.h"

namespace velmora::test {
namespace {

using Calculate = UiTest;

// UnitPressure=1 has the pressure typed in Torr: a typed 1 reaches the calculation as 133.322 Pa.
// With every optional item on, the length box and gas B are needed too.
constexpr const char* kAllItemsTorr =
    "[QTR]\r\nCalcKnudsenNumber=1\r\nCalcViscosity=1\r\nCalcDiffusion=1\r\nUnitPressure=1\r\n";

// Goes to the row by arrow keys, one row per key, so each gas on the way is selected in turn as it
// would be for a user. `index` must be a row the list has, since each loop ends only when the list
// stands on it; callers keep -1 away from here.
void Choose(QComboBox* list, int index) {
    list->setFocus();
    while (list->currentIndex() < index) QTest::keyClick(list, Qt::Key_Down);
    while (list->currentIndex() > index) QTest::keyClick(list, Qt::Key_Up);
}

// With the optional items off, neither a length nor gas B is needed, so Enter goes from the
// temperature straight to the Calculate button. A change to the order in which Enter walks the
// inputs shows up here first.
TEST_F(Calculate, RoadOfOneCalculationTypedAsAUserWould) {
    Write_db();
    Write_ini("[QTR]\r\nUnitPressure=1\r\n");
    FrmMain& w = Start();
    QTest::mouseClick(Txt_cndt(w, kBoxPressure), Qt::LeftButton);
    QTest::keyClicks(Txt_cndt(w, kBoxPressure), "1");
    QTest::keyClick(Txt_cndt(w, kBoxPressure), Qt::Key_Return);
    ASSERT_TRUE(Txt_cndt(w, kBoxTemperature)->hasFocus());
    QTest::keyClicks(Txt_cndt(w, kBoxTemperature), "300");
    QTest::keyClick(Txt_cndt(w, kBoxTemperature), Qt::Key_Return);
    ASSERT_TRUE(Cmd_calc(w)->hasFocus());
    EXPECT_EQ(Txt_cndt(w, kBoxTemperature)->text(), "300");  // the Enter was swallowed, not typed
    QTest::keyClick(Cmd_calc(w), Qt::Key_Return);
    EXPECT_TRUE(No_messages());
    // The four texts can be checked against one another: 4.9794E-05 m over 4.7629E+02 m/s is
    // 1.0455E-07 s, and the collision frequency is the inverse of that time, to rounding.
    EXPECT_EQ(Txt_rslt(w, kPath)->text(), "4.9794E-05");
    EXPECT_EQ(Txt_rslt(w, kMft)->text(), "1.0455E-07");
    EXPECT_EQ(Txt_rslt(w, kMspd)->text(), "4.7629E+02");
    EXPECT_EQ(Txt_rslt(w, kColfrq)->text(), "9.5651E+06");
    for (int i = kKn; i <= kDif; ++i) EXPECT_EQ(Txt_rslt(w, i)->text(), "") << i;
    // Without a Knudsen number there is nothing to tell the regime by, so the caption ends at its
    // dash.
    EXPECT_EQ(Lbl(w, "Lbl_regime")->text(), QString::fromUtf8("流れの領域 -"));
    EXPECT_TRUE(Menu_item(w, "mfile_save")->isEnabled());
    EXPECT_TRUE(w.Toolbar_button(kToolSave)->isEnabled());
    EXPECT_FLOAT_EQ(w.Last_condition().Cndt_prs, 133.322f);
}

TEST_F(Calculate, EveryItemOnWalksThroughLengthAndGasBAndShowsAllSevenResults) {
    Write_db();
    Write_ini(kAllItemsTorr);
    FrmMain& w = Start();
    Txt_cndt(w, kBoxPressure)->setFocus();
    for (const char* text : {"1", "300", "0.01"}) {
        // The box is asked for anew in each pass instead of being named, so the texts land in the
        // right boxes only if Enter moves from pressure to temperature to length. A break in that
        // order gives wrong results or a failed focus check below.
        QWidget* box = QApplication::focusWidget();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Enter);
    }
    ASSERT_TRUE(Cmb_gas(w, 1)->hasFocus());
    QTest::keyClick(Cmb_gas(w, 1), Qt::Key_Return);
    ASSERT_TRUE(Cmd_calc(w)->hasFocus());
    QTest::keyClick(Cmd_calc(w), Qt::Key_Return);
    EXPECT_TRUE(No_messages());
    // The fifth is the mean free path over the typed length: 4.9794E-05 / 0.01 = 4.9794E-03, which
    // is continuum flow in the regime caption.
    const char* expected[7] = {"4.9794E-05", "1.0455E-07", "4.7629E+02", "9.5651E+06",
                               "4.9794E-03", "1.7747E-05", "1.4230E-02"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(Txt_rslt(w, i)->text(), expected[i]) << i;
    EXPECT_EQ(Lbl(w, "Lbl_regime")->text(), QString::fromUtf8("流れの領域 - 連続流"));
    EXPECT_EQ(Chk_rslt(w, kDif)->text(), QString::fromUtf8("自己拡散係数："));

    // Another gas B and again: the mutual caption.
    Choose(Cmb_gas(w, 1), 1);
    QTest::mouseClick(Cmd_calc(w), Qt::LeftButton);
    // The caption depends on whether the two lists hold the same gas. The mean free path belongs
    // to gas A alone and keeps its text, while the diffusion coefficient has to change.
    EXPECT_EQ(Chk_rslt(w, kDif)->text(), QString::fromUtf8("相互拡散係数："));
    EXPECT_EQ(Txt_rslt(w, kPath)->text(), "4.9794E-05");
    EXPECT_NE(Txt_rslt(w, kDif)->text(), "1.4230E-02");
}

// One input that must fail. `texts` is in the order of the condition boxes: pressure, temperature,
// length; the length stays "" where the settings leave its box disabled. `focus_box` counts in the
// same order.
struct FailureCase {
    const char* name;
    const char* ini;
    const char* texts[3];
    int gas_a, gas_b;  // -1: as started
    const char* message;
    const char* title;
    int focus_box;  // -1: the focus is not moved to a condition box
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure,
// where it would otherwise dump the bytes of the struct.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class CalculateFailure : public UiTest, public ::testing::WithParamInterface<FailureCase> {};

// Each case goes through the same steps: fill the window, replace the conditions, choose the
// gases, press Calculate once. After that one press there must be a single state whatever the
// cause: no result texts, the neutral diffusion caption, no regime, and both ways to save
// disabled.
TEST_P(CalculateFailure, ShowsItsMessageAndLeavesNoResultAndNoSave) {
    const FailureCase& c = GetParam();
    Write_db();
    Write_ini(c.ini);
    FrmMain& w = Start();
    // A good calculation first, so that clearing shows.
    Calculate_example(w);
    messages_.clear();  // the hand-edited units have their own say in the good run
    for (int i = 0; i < 3; ++i) {
        Txt_cndt(w, i)->clear();
        // A disabled box takes no keys, so typing is left out for it; the check of the kept texts
        // further down skips it for the same reason.
        if (Txt_cndt(w, i)->isEnabled()) QTest::keyClicks(Txt_cndt(w, i), c.texts[i]);
    }
    if (c.gas_a >= 0) Choose(Cmb_gas(w, 0), c.gas_a);
    if (c.gas_b >= 0) Choose(Cmb_gas(w, 1), c.gas_b);
    messages_.clear();  // a gas whose molar mass is a text says so when chosen
    QTest::mouseClick(Cmd_calc(w), Qt::LeftButton);
    Expect_message(c.message, c.title, MsgIcon::Error);
    for (QLineEdit* box : Txt_rslts(w)) EXPECT_EQ(box->text(), "");
    EXPECT_EQ(Chk_rslt(w, kDif)->text(), QString::fromUtf8("拡散係数："));
    EXPECT_EQ(Lbl(w, "Lbl_regime")->text(), QString::fromUtf8("流れの領域 -"));
    EXPECT_FALSE(Menu_item(w, "mfile_save")->isEnabled());
    EXPECT_FALSE(w.Toolbar_button(kToolSave)->isEnabled());
    // The conditions stay as typed.
    for (int i = 0; i < 3; ++i) {
        if (Txt_cndt(w, i)->isEnabled()) {
            EXPECT_EQ(Txt_cndt(w, i)->text(), c.texts[i]) << i;
        }
    }
    // An input at fault is focused with its whole text selected, so that typing replaces it. For
    // the empty pressure both sides of the comparison are "". Where no box is to blame, the focus
    // stays on the button that was clicked.
    if (c.focus_box >= 0) {
        QLineEdit* box = Txt_cndt(w, c.focus_box);
        EXPECT_TRUE(box->hasFocus()) << c.focus_box;
        EXPECT_EQ(box->selectedText(), box->text());
    } else {
        EXPECT_TRUE(Cmd_calc(w)->hasFocus());
    }
}

// EmptyPressure also has "abc" as its temperature, which pins the order of the checks: the
// pressure is reported first. 1e39 is a valid number but above the largest float, about 3.4e38, so
// it gives the overflow message and not the range one. The last argument makes each name part of
// the test's name, so names must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Calculate, CalculateFailure,
    ::testing::Values(
        FailureCase{
            "EmptyPressure", "", {"", "abc", ""}, -1, -1, msg::kEnterValue, msg::kTitleInput, 0},
        FailureCase{"TemperatureNotANumber",
                    "",
                    {"1", "abc", ""},
                    -1,
                    -1,
                    msg::kEnterNumber,
                    msg::kTitleInput,
                    1},
        FailureCase{"PressureOutOfRange",
                    "",
                    {"9.9e-7", "300", ""},
                    -1,
                    -1,
                    msg::kOutOfRange,
                    msg::kTitleInput,
                    0},
        FailureCase{"LengthZero",
                    kAllItemsTorr,
                    {"1", "300", "0"},
                    -1,
                    -1,
                    msg::kOutOfRange,
                    msg::kTitleInput,
                    2},
        FailureCase{"PressureBeyondFloat",
                    "",
                    {"1e39", "300", ""},
                    -1,
                    -1,
                    msg::kOverflow,
                    msg::kTitleError,
                    0},
        FailureCase{"TemperatureUnitOutOfTable",
                    "[QTR]\r\nUnitTemperature=2\r\n",
                    {"1", "300", ""},
                    -1,
                    -1,
                    msg::kIndexOutOfRange,
                    msg::kTitleError,
                    0},
        FailureCase{"PressureUnitOutOfTable",
                    "[QTR]\r\nUnitPressure=7\r\n",
                    {"1", "300", ""},
                    -1,
                    -1,
                    msg::kIndexOutOfRange,
                    msg::kTitleError,
                    -1},
        FailureCase{
            "GasANoData", "", {"1", "300", ""}, 4, -1, msg::kNoMolecularData, msg::kTitleRead, -1},
        FailureCase{"GasBNoData",
                    kAllItemsTorr,
                    {"1", "300", "0.01"},
                    -1,
                    4,
                    msg::kNoMolecularData,
                    msg::kTitleRead,
                    -1},
        FailureCase{"GasAMolarMassText",
                    "",
                    {"1", "300", ""},
                    5,
                    -1,
                    msg::kMolarMassNotNumber,
                    msg::kTitleError,
                    -1}),
    [](const auto& info) { return std::string(info.param.name); });

// The second run compares whole texts, so a result added to the old one or left over from it would
// show. Switching viscosity off must empty its box alone and leave the Knudsen number as it was.
TEST_F(Calculate, TwiceGivesTheSameTextsAndAnItemSwitchedOffInBetweenStaysEmpty) {
    Write_db();
    Write_ini(kAllItemsTorr);
    FrmMain& w = Start();
    Calculate_example(w);
    std::array<QString, 7> first;
    for (int i = 0; i < 7; ++i) first[i] = Txt_rslt(w, i)->text();
    QTest::mouseClick(Cmd_calc(w), Qt::LeftButton);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(Txt_rslt(w, i)->text(), first[i]);
    QTest::mouseClick(Chk_rslt(w, kVis), Qt::LeftButton);  // viscosity off
    QTest::mouseClick(Cmd_calc(w), Qt::LeftButton);
    EXPECT_EQ(Txt_rslt(w, kVis)->text(), "");
    EXPECT_EQ(Txt_rslt(w, kKn)->text(), first[4]);
    EXPECT_TRUE(No_messages());
}

TEST_F(Calculate, KnudsenNumberOfExactlyTenIsFreeMolecularFlow) {
    Write_db();
    Write_ini("[QTR]\r\nCalcKnudsenNumber=1\r\nUnitPressure=1\r\n");
    FrmMain& w = Start();
    QTest::keyClicks(Txt_cndt(w, kBoxPressure), "1");
    QTest::keyClicks(Txt_cndt(w, kBoxTemperature), "300");
    QTest::keyClicks(Txt_cndt(w, kBoxLength), "4.9794e-6");
    QTest::mouseClick(Cmd_calc(w), Qt::LeftButton);
    // The length that gives exactly 10 from this run's mean free path.
    const double path = w.Last_result().Rslt_path;
    // The path comes from the result itself, because the text in the box is rounded to five
    // digits. Nine significant digits are enough to tell any two floats apart, so the typed length
    // loses nothing that matters.
    Txt_cndt(w, kBoxLength)->setText(QString::number(path / 10.0, 'g', 9));
    QTest::mouseClick(Cmd_calc(w), Qt::LeftButton);
    // The exact comparison is the point of the test: 9.99999 would also be shown as 1.0000E+01,
    // yet lies on the other side of the limit. Ten itself belongs to free molecular flow.
    ASSERT_EQ(w.Last_result().Rslt_kn, 10.0f);
    EXPECT_EQ(Txt_rslt(w, kKn)->text(), "1.0000E+01");
    EXPECT_EQ(Lbl(w, "Lbl_regime")->text(), QString::fromUtf8("流れの領域 - 自由分子流"));
}

// A clear comes between one way of calculating and the next, so each path text must come from the
// command just given and cannot be left from the one before.
TEST_F(Calculate, MenuShortcutAndToolbarRunTheSameCommand) {
    Write_db();
    Write_ini("[QTR]\r\nUnitPressure=1\r\n");
    FrmMain& w = Start();
    QTest::keyClicks(Txt_cndt(w, kBoxPressure), "1");
    QTest::keyClicks(Txt_cndt(w, kBoxTemperature), "300");
    QTest::keyClick(Txt_cndt(w, kBoxTemperature), Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(Txt_rslt(w, kPath)->text(), "4.9794E-05");
    // The shortcuts are sent to a text box on purpose: it must neither take them as typing nor
    // lose its text to them.
    EXPECT_EQ(Txt_cndt(w, kBoxTemperature)->text(), "300");
    QTest::keyClick(Txt_cndt(w, kBoxTemperature), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(Txt_rslt(w, kPath)->text(), "");
    EXPECT_FALSE(Menu_item(w, "mfile_save")->isEnabled());
    QTest::mouseClick(w.Toolbar_button(kToolCalc), Qt::LeftButton);
    EXPECT_EQ(Txt_rslt(w, kPath)->text(), "4.9794E-05");
    QTest::mouseClick(w.Toolbar_button(kToolClear), Qt::LeftButton);
    EXPECT_EQ(Txt_rslt(w, kPath)->text(), "");
    Menu_item(w, "mcalc_execution")->trigger();
    EXPECT_EQ(Txt_rslt(w, kPath)->text(), "4.9794E-05");
    EXPECT_TRUE(No_messages());
}

}  // namespace
}  // namespace velmora::test

namespace velmora::test {
namespace {

// A mark has two halves, the warning colour and the explanation, the latter both as tool tip and
// as accessible description. The check inside fails when only one half is there, even if the
// caller expects no mark. It is an EXPECT because GoogleTest's ASSERT macros need a function
// returning void.
bool Marked(const QWidget* w) {
    const QPalette::ColorRole role =
        qobject_cast<const QLabel*>(w) ? QPalette::WindowText : QPalette::Text;
    const bool coloured = w->palette().color(QPalette::Active, role) == forms::kWarningText;
    const bool told = w->toolTip().startsWith(QString::fromUtf8("希薄気体モデルの適用外: ")) &&
                      w->accessibleDescription() == w->toolTip();
    EXPECT_EQ(coloured, told) << qPrintable(w->objectName());
    return coloured && told;
}

// A mean free path shorter than ten diameters marks the path and what follows from it, the
// Knudsen number and the regime among them; the texts are the model's as always. The next
// calculation, inside the limit, takes every mark away.
TEST_F(Calculate, ADenseGasMarksThePathAndWhatFollowsFromIt) {
    Write_db();
    Write_ini("[QTR]\r\nCalcKnudsenNumber=1\r\nCalcViscosity=1\r\nUnitPressure=2\r\n");
    FrmMain& w = Start();
    const struct {
        const char* pressure;
        bool knudsen;
        bool outside;
    } cases[] = {{"1000", true, true}, {"1", true, false}, {"1000", false, true}};
    for (const auto& c : cases) {
        // A click toggles, so it is made only when the item is not yet as the case wants it.
        if (Chk_rslt(w, kKn)->isChecked() != c.knudsen)
            QTest::mouseClick(Chk_rslt(w, kKn), Qt::LeftButton);
        Txt_cndt(w, kBoxPressure)->setText(c.pressure);
        Txt_cndt(w, kBoxTemperature)->setText("300");
        if (c.knudsen) Txt_cndt(w, kBoxLength)->setText("1e-9");
        QTest::mouseClick(Cmd_calc(w), Qt::LeftButton);
        ASSERT_TRUE(No_messages());
        ASSERT_FALSE(Txt_rslt(w, kPath)->text().isEmpty());
        for (int i : {kPath, kMft, kColfrq}) EXPECT_EQ(Marked(Txt_rslt(w, i)), c.outside) << i;
        // In kinetic theory the mean speed and the viscosity of a dilute gas do not depend on the
        // pressure, so neither carries a mark even at 1000 atm.
        for (int i : {kMspd, kVis}) EXPECT_FALSE(Marked(Txt_rslt(w, i))) << i;
        // With the item off there is no Knudsen number and no regime to warn about, so both stay
        // unmarked although the path is marked.
        EXPECT_EQ(Marked(Txt_rslt(w, kKn)), c.outside && c.knudsen);
        EXPECT_EQ(Marked(Lbl(w, "Lbl_regime")), c.outside && c.knudsen);
    }
    // The last case left the window outside the limit, so the tip is still there. It repeats the
    // path as the box shows it, and its limit is ten times a diameter of 3.7130E-10 m.
    EXPECT_EQ(Txt_rslt(w, kPath)->toolTip(),
              QString::fromUtf8("希薄気体モデルの適用外: 平均自由行程 ") +
                  Txt_rslt(w, kPath)->text() +
                  QString::fromUtf8(" m が有効分子直径の10倍 3.7130E-09 m より短く、分子が衝突の"
                                    "合間に自由に飛ぶという前提が成り立ちません（値はモデルの計算値"
                                    "です）"));
    // Clearing takes the marks with the results.
    QTest::mouseClick(Cmd_clear(w), Qt::LeftButton);
    for (int i : {kPath, kMft, kColfrq}) EXPECT_FALSE(Marked(Txt_rslt(w, i))) << i;
}

}  // namespace
}  // namespace velmora::test
