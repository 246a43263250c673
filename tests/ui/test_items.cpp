// The result items, the gas choice and the Clear command.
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

namespace velmora::test {
namespace {

// Runs the window through the fixture and checks what switching result items, choosing gases and
// the Clear command change, and what they must leave alone. A test starts from a calculated
// example through Start_calculated, sends clicks or keys to the real widgets, then reads the
// effect twice: in the boxes and labels, and in the shared state_. Leftover results matter as much
// as emptied ones, so known values such as 4.9794E-05 are compared again after an action. The
// Clear tests reuse the same start and vary the Clear mode and the way the command is reached.
class Items : public UiTest {
  protected:
    // Every item on, a calculation shown; gas B is N2, the default gas `def`.
    FrmMain& Start_calculated(int def = 0, int clr_mode = 0) {
        // The database and the ini file have to exist before Start(), because the window loads
        // them as it starts.
        Write_db();
        const std::string ini =
            "[QTR]\r\nCalcKnudsenNumber=1\r\nCalcViscosity=1\r\nCalcDiffusion=1\r\n"
            "UnitPressure=1\r\nClearButton=" +
            std::to_string(clr_mode) + "\r\nDefaultGas=" + std::to_string(def) + "\r\n";
        Write_ini(ini.c_str());
        FrmMain& w = Start();
        Calculate_example(w);
        // A nonfatal check, since gtest's ASSERT macros need a function that returns void. It
        // fixes the baseline for later checks that Save stays enabled or becomes disabled.
        EXPECT_TRUE(Menu_item(w, "mfile_save")->isEnabled());
        return w;
    }
};

TEST_F(Items, AlwaysOnItemStaysGrayedWhenClicked) {
    FrmMain& w = Start_calculated();
    // The items below kKn cannot be switched off. Two clicks are sent because a three-state box
    // would otherwise move on to another state, and a single check could miss a later step of that
    // cycle.
    for (int i = kPath; i < kKn; ++i) {
        QTest::mouseClick(Chk_rslt(w, i), Qt::LeftButton);
        EXPECT_EQ(Chk_rslt(w, i)->checkState(), Qt::PartiallyChecked) << i;
        QTest::mouseClick(Chk_rslt(w, i), Qt::LeftButton);
        EXPECT_EQ(Chk_rslt(w, i)->checkState(), Qt::PartiallyChecked) << i;
    }
    EXPECT_EQ(Txt_rslt(w, kPath)->text(), "4.9794E-05");
    EXPECT_TRUE(No_messages());
}

TEST_F(Items, KnudsenOffEmptiesTheLengthAndOnGivesAnEmptyWhiteBox) {
    FrmMain& w = Start_calculated();
    // The ini file switched this item on, so the first click takes Flg_kn from 1 to 0 and the
    // second one brings it back to 1.
    QTest::mouseClick(Chk_rslt(w, kKn), Qt::LeftButton);
    EXPECT_EQ(state_.settings.Flg_kn, 0);
    EXPECT_EQ(Txt_cndt(w, kBoxLength)->text(), "");
    EXPECT_FALSE(Txt_cndt(w, kBoxLength)->isEnabled());
    EXPECT_EQ(Rgb(Txt_cndt(w, kBoxLength)), "192,192,192");
    EXPECT_EQ(Txt_rslt(w, kKn)->text(), "");
    EXPECT_EQ(Rgb(Txt_rslt(w, kKn)), "192,192,192");
    EXPECT_EQ(Lbl(w, "Lbl_regime")->text(), QString::fromUtf8("流れの領域 -"));
    // Only that item's box is emptied; Save keeps its state.
    EXPECT_EQ(Txt_rslt(w, kPath)->text(), "4.9794E-05");
    EXPECT_EQ(Txt_rslt(w, kVis)->text(), "1.7747E-05");
    EXPECT_TRUE(Menu_item(w, "mfile_save")->isEnabled());
    // Switching on again restores only the colour and the enabled state. The old length is not
    // remembered, so the box stays empty until a new one is typed.
    QTest::mouseClick(Chk_rslt(w, kKn), Qt::LeftButton);
    EXPECT_EQ(state_.settings.Flg_kn, 1);
    EXPECT_TRUE(Txt_cndt(w, kBoxLength)->isEnabled());
    EXPECT_EQ(Txt_cndt(w, kBoxLength)->text(), "");
    EXPECT_EQ(Rgb(Txt_cndt(w, kBoxLength)), "255,255,255");
    EXPECT_EQ(Rgb(Txt_rslt(w, kKn)), "255,255,255");
    EXPECT_TRUE(No_messages());
}

TEST_F(Items, ViscosityOffEmptiesOnlyItsBox) {
    FrmMain& w = Start_calculated();
    QTest::mouseClick(Chk_rslt(w, kVis), Qt::LeftButton);
    EXPECT_EQ(state_.settings.Flg_vis, 0);
    EXPECT_EQ(Txt_rslt(w, kVis)->text(), "");
    EXPECT_FALSE(Txt_rslt(w, kVis)->isEnabled());
    // The neighbours keep their numbers: 4.9794E-03 is still the path result 4.9794E-05 divided by
    // the example length 0.01.
    EXPECT_EQ(Txt_rslt(w, kKn)->text(), "4.9794E-03");
    EXPECT_EQ(Txt_rslt(w, kDif)->text(), "1.4230E-02");
}

TEST_F(Items, DiffusionOffPutsGasBBackToTheDefaultGasNotGasA) {
    // Both lists start at index 2. One Up takes gas A to 1 and two take gas B to 0, so gas A, gas
    // B and the default all differ. A final Gas_b of 2 can then only mean the default, not a copy
    // of gas A or an unchanged choice.
    FrmMain& w = Start_calculated(2);  // default He
    Cmb_gas(w, 0)->setFocus();
    QTest::keyClick(Cmb_gas(w, 0), Qt::Key_Up);  // Ar
    Cmb_gas(w, 1)->setFocus();
    QTest::keyClick(Cmb_gas(w, 1), Qt::Key_Up);
    QTest::keyClick(Cmb_gas(w, 1), Qt::Key_Up);  // N2
    ASSERT_EQ(state_.Gas_a, 1);
    ASSERT_EQ(state_.Gas_b, 0);
    QTest::mouseClick(Cmd_calc(w), Qt::LeftButton);
    // The label for two different gases must be showing first, or the plain label expected after
    // the switch would prove nothing.
    ASSERT_EQ(Chk_rslt(w, kDif)->text(), QString::fromUtf8("相互拡散係数："));
    QTest::mouseClick(Chk_rslt(w, kDif), Qt::LeftButton);
    EXPECT_EQ(state_.settings.Flg_dif, 0);
    EXPECT_EQ(state_.Gas_b, 2);
    EXPECT_EQ(Cmb_gas(w, 1)->currentText(), "He");
    EXPECT_EQ(Chk_rslt(w, kDif)->text(), QString::fromUtf8("拡散係数："));
    EXPECT_FALSE(Cmb_gas(w, 1)->isEnabled());
    EXPECT_EQ(Rgb(Cmb_gas(w, 1)), "192,192,192");
    EXPECT_EQ(Txt_rslt(w, kDif)->text(), "");
    EXPECT_TRUE(Menu_item(w, "mfile_save")->isEnabled());
    // The list becomes usable again but stays on He; the N2 chosen before the switch-off does not
    // return.
    QTest::mouseClick(Chk_rslt(w, kDif), Qt::LeftButton);
    EXPECT_TRUE(Cmb_gas(w, 1)->isEnabled());
    EXPECT_EQ(Cmb_gas(w, 1)->currentText(), "He");
    EXPECT_EQ(state_.Gas_b, 2);
    EXPECT_TRUE(No_messages());
}

TEST_F(Items, ChoosingGasAChangesLabelAndCaptionButKeepsTheResults) {
    FrmMain& w = Start_calculated();
    Cmb_gas(w, 0)->setFocus();
    QTest::keyClick(Cmb_gas(w, 0), Qt::Key_Down);
    EXPECT_EQ(state_.Gas_a, 1);
    EXPECT_EQ(Lbl(w, "Lbl_mw")->text(), QString::fromUtf8("分子量 -  39.9 g/mol"));
    EXPECT_EQ(w.windowTitle(), "Velmora - Ar");
    // The caption already names Ar while the numbers are still those calculated for N2. Choosing a
    // gas does not recalculate or empty anything, and Save stays available.
    EXPECT_EQ(Txt_rslt(w, kPath)->text(), "4.9794E-05");
    EXPECT_TRUE(Menu_item(w, "mfile_save")->isEnabled());
    EXPECT_EQ(state_.Gas_b, 0);
}

TEST_F(Items, GasAWithMolarMassAsTextIsTakenOverWithTheErrorMessage) {
    FrmMain& w = Start_calculated();
    Cmb_gas(w, 0)->setFocus();
    // End jumps to the last gas, index 5, whose molar mass is stored as text. The choice and the
    // label are taken over despite the error message.
    QTest::keyClick(Cmb_gas(w, 0), Qt::Key_End);
    Expect_message(msg::kMolarMassNotNumber, msg::kTitleError, MsgIcon::Error);
    EXPECT_EQ(state_.Gas_a, 5);
    EXPECT_EQ(Lbl(w, "Lbl_mw")->text(), QString::fromUtf8("分子量 -  28 g/mol"));
    // The program runs on: another gas is taken normally.
    QTest::keyClick(Cmb_gas(w, 0), Qt::Key_Home);
    EXPECT_EQ(w.windowTitle(), "Velmora - N2");
    EXPECT_TRUE(No_messages());
}

// One way of giving the Clear command, with the mode written to the ini file and the outcome
// expected for the condition boxes. The press member is a plain function pointer, so its lambdas
// cannot capture anything.
struct ClearCase {
    const char* name;
    int clr_mode;
    bool conditions_emptied;
    void (*press)(FrmMain&);
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of ClearCase.
void PrintTo(const ClearCase& c, std::ostream* os) { *os << c.name; }

// Items already derives from the gtest base class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class ClearCommand : public Items, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(ClearCommand, EmptiesByTheClearModeAndKeepsChoicesAndItems) {
    const ClearCase& c = GetParam();
    FrmMain& w = Start_calculated(0, c.clr_mode);
    // Gas B is moved from the default 0 to 1 first, so that a Clear which reset the choice would
    // be noticed below.
    Cmb_gas(w, 1)->setFocus();
    QTest::keyClick(Cmb_gas(w, 1), Qt::Key_Down);
    c.press(w);
    for (QLineEdit* box : Txt_rslts(w)) EXPECT_EQ(box->text(), "");
    EXPECT_EQ(Lbl(w, "Lbl_regime")->text(), QString::fromUtf8("流れの領域 -"));
    EXPECT_EQ(Chk_rslt(w, kDif)->text(), QString::fromUtf8("拡散係数："));
    EXPECT_FALSE(Menu_item(w, "mfile_save")->isEnabled());
    EXPECT_FALSE(w.Toolbar_button(kToolSave)->isEnabled());
    // Result boxes are emptied in either mode, but the conditions depend on it: mode 0 leaves "1"
    // and "0.01", a nonzero mode empties both.
    EXPECT_EQ(Txt_cndt(w, kBoxPressure)->text(), c.conditions_emptied ? "" : "1");
    EXPECT_EQ(Txt_cndt(w, kBoxLength)->text(), c.conditions_emptied ? "" : "0.01");
    EXPECT_EQ(state_.Gas_b, 1);
    EXPECT_EQ(Cmb_gas(w, 1)->currentText(), "Ar");
    EXPECT_EQ(Chk_rslt(w, kKn)->checkState(), Qt::Checked);
    EXPECT_TRUE(No_messages());
}

// The cases mix the routes to the command with the modes. Mode 7 shows that the test is for
// nonzero, not for exactly 1. The names become test names, so they must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Items, ClearCommand,
    ::testing::Values(
        ClearCase{"ResultsOnlyButton", 0, false,
                  [](FrmMain& w) { QTest::mouseClick(Cmd_clear(w), Qt::LeftButton); }},
        ClearCase{"ConditionsTooButton", 1, true,
                  [](FrmMain& w) { QTest::mouseClick(Cmd_clear(w), Qt::LeftButton); }},
        ClearCase{"AnyNonZeroModeClearsConditions", 7, true,
                  [](FrmMain& w) { Menu_item(w, "mcalc_clear")->trigger(); }},
        ClearCase{"ShortcutInsideAConditionBox", 0, false,
                  [](FrmMain& w) {
                      // The key goes to the line edit itself, so the shortcut has to work while a
                      // text box receives the typing, and the pressure must still read "1"
                      // afterwards.
                      QTest::keyClick(Txt_cndt(w, kBoxPressure), Qt::Key_D, Qt::ControlModifier);
                  }},
        ClearCase{
            "ToolbarButton", 1, true,
            [](FrmMain& w) { QTest::mouseClick(w.Toolbar_button(kToolClear), Qt::LeftButton); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora::test
