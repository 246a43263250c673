// The keyboard: Enter walks the inputs, select-on-focus, the toolbar by position and under
// the lock.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "engine/messages.h"
#include "shell/open_doc.h"
#include "tests/ui/ui_fixture.h"

namespace velmora::test {
namespace {

// The control of a name, from the window.
QWidget* Control(FrmMain& w, const std::string& name) {
    // The search goes down through nested children by object name and gives nullptr when nothing
    // matches, so a caller must check the result before using it.
    return w.findChild<QWidget*>(QString::fromStdString(name));
}

// The two switches go into the ini file and decide which inputs are enabled, and so where Enter
// leads. The other members are object names for Control().
struct EnterCase {
    int kn, dif;
    const char* from;
    const char* to;
};

void PrintTo(const EnterCase& c, std::ostream* os) { *os << c.from << " -> " << c.to; }

class EnterKey : public UiTest, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(EnterKey, MovesTheFocusByTheTable) {
    const EnterCase& c = GetParam();
    Write_db();
    const std::string ini = "[QTR]\r\nCalcKnudsenNumber=" + std::to_string(c.kn) +
                            "\r\nCalcDiffusion=" + std::to_string(c.dif) + "\r\n";
    Write_ini(ini.c_str());
    FrmMain& w = Start();
    // A misspelt name must stop the test here, before the pointer is used. The focus is asserted
    // too, because a disabled control or an inactive window would not take it.
    QWidget* from = Control(w, c.from);
    ASSERT_NE(from, nullptr);
    from->setFocus();
    ASSERT_TRUE(from->hasFocus());
    // Kept for comparison after the key, since Enter in a gas list must not change the choice.
    const int gas = state_.Gas_a;
    QTest::keyClick(from, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Control(w, c.to))
        << "focus on " << QApplication::focusWidget()->objectName().toStdString();
    // Enter did nothing else: no item switched, no gas chosen, nothing calculated.
    EXPECT_EQ(state_.settings.Flg_kn, c.kn);
    EXPECT_EQ(state_.Gas_a, gas);
    // No calculation ran before the key, so an empty box also shows that arriving on Cmd_calc does
    // not press it.
    EXPECT_EQ(Txt_rslt(w, kPath)->text(), "");
}

// With both switches off the walk is Cmb_gas_0, Chk_rslt_4 to Chk_rslt_6, Txt_cndt_0, Txt_cndt_1,
// Cmd_calc. Knudsen on inserts Txt_cndt_2 after Txt_cndt_1, and diffusion on inserts Cmb_gas_1
// before Cmd_calc. In the last two rows the focus stays where it is.
INSTANTIATE_TEST_SUITE_P(
    Keys, EnterKey,
    ::testing::Values(
        EnterCase{0, 0, "Cmb_gas_0", "Chk_rslt_4"}, EnterCase{0, 0, "Chk_rslt_4", "Chk_rslt_5"},
        EnterCase{0, 0, "Chk_rslt_5", "Chk_rslt_6"}, EnterCase{0, 0, "Chk_rslt_6", "Txt_cndt_0"},
        EnterCase{0, 0, "Txt_cndt_0", "Txt_cndt_1"}, EnterCase{1, 0, "Txt_cndt_1", "Txt_cndt_2"},
        EnterCase{1, 1, "Txt_cndt_1", "Txt_cndt_2"}, EnterCase{0, 1, "Txt_cndt_1", "Cmb_gas_1"},
        EnterCase{0, 0, "Txt_cndt_1", "Cmd_calc"}, EnterCase{1, 1, "Txt_cndt_2", "Cmb_gas_1"},
        EnterCase{1, 0, "Txt_cndt_2", "Cmd_calc"}, EnterCase{0, 1, "Cmb_gas_1", "Cmd_calc"},
        EnterCase{0, 0, "Chk_rslt_0", "Chk_rslt_0"}, EnterCase{0, 0, "Chk_rslt_3", "Chk_rslt_3"}),
    [](const auto& info) {
        // The switches must be part of the name: Txt_cndt_1 to Txt_cndt_2 occurs with dif 0 and
        // with dif 1, and gtest rejects duplicate names. The first becomes
        // Txt_cndt_1_to_Txt_cndt_2_kn1_dif0.
        const EnterCase& c = info.param;
        return std::string(c.from) + "_to_" + c.to + "_kn" + std::to_string(c.kn) + "_dif" +
               std::to_string(c.dif);
    });

using Keys = UiTest;

TEST_F(Keys, EnterNeverMovesOntoADisabledControl) {
    // A database that fails to load: Calculate is locked. No enabled input is left to press
    // Enter in, so the gas-B list's handler is called as its key would call it.
    Write_db("Name,MolarMass,Sigma,EpsK,T0,Mu0,D\r\nBad,,1,1,0,0,0\r\n");
    Write_ini("[QTR]\r\nCalcDiffusion=1\r\n");
    FrmMain& w = Start();
    // The load error is taken away here, so that the last check sees only messages caused by the
    // key.
    Take_message();
    ASSERT_FALSE(Cmd_calc(w)->isEnabled());
    // A result box can still hold the focus after the failed load, which gives the test a place
    // the focus must not leave.
    Txt_rslt(w, kPath)->setFocus();
    // 13 is the character code of Enter. The handler takes it by reference and sets it to 0, so
    // the key is used up even though its target, Cmd_calc, is disabled and the focus cannot move.
    int KeyAscii = 13;
    w.Cmb_gas_KeyPress(1, KeyAscii);
    EXPECT_EQ(KeyAscii, 0);
    EXPECT_TRUE(Txt_rslt(w, kPath)->hasFocus());
    EXPECT_TRUE(No_messages());
}

TEST_F(Keys, OtherKeysAreTypedAsUsual) {
    Write_db();
    FrmMain& w = Start();
    Txt_cndt(w, kBoxPressure)->setFocus();
    QTest::keyClicks(Txt_cndt(w, kBoxPressure), "1.5e-3");
    // Backspace leaves "1.5e-", which is not a complete number. The box must accept such text
    // while the user is still typing.
    QTest::keyClick(Txt_cndt(w, kBoxPressure), Qt::Key_Backspace);
    EXPECT_EQ(Txt_cndt(w, kBoxPressure)->text(), "1.5e-");
    EXPECT_TRUE(Txt_cndt(w, kBoxPressure)->hasFocus());
}

TEST_F(Keys, ConditionAndResultBoxesSelectTheirWholeTextOnFocus) {
    Write_db();
    Write_ini("[QTR]\r\nUnitPressure=1\r\n");
    FrmMain& w = Start();
    Calculate_example(w);
    // Qt selects the text of a line edit by itself when the focus comes by Tab, but not for this
    // reason, so the selection seen here is the window's own work.
    Txt_cndt(w, kBoxTemperature)->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(Txt_cndt(w, kBoxTemperature)->selectedText(), "300");
    QTest::keyClicks(Txt_cndt(w, kBoxTemperature), "250");  // typed over the old value
    EXPECT_EQ(Txt_cndt(w, kBoxTemperature)->text(), "250");
    Cmd_clear(w)->setFocus();
    QTest::keyClick(Cmd_clear(w), Qt::Key_Tab);  // Tab reaches the first result box
    ASSERT_TRUE(Txt_rslt(w, kPath)->hasFocus());
    // The result still belongs to 300, although the temperature box now reads 250: typing a
    // condition does not empty the results.
    EXPECT_EQ(Txt_rslt(w, kPath)->selectedText(), "4.9794E-05");
    Txt_rslt(w, kMspd)->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(Txt_rslt(w, kMspd)->selectedText(), "4.7629E+02");
}

TEST_F(Keys, AClickIntoABoxSelectsItsWholeText) {
    Write_db();
    Write_ini("[QTR]\r\nUnitPressure=1\r\n");
    FrmMain& w = Start();
    Calculate_example(w);
    for (QLineEdit* box :
         {Txt_cndt(w, kBoxPressure), Txt_cndt(w, kBoxTemperature), Txt_rslt(w, kColfrq)}) {
        // The focus is moved away before each click, because only a click that brings the focus
        // selects the text.
        Cmd_clear(w)->setFocus();
        // A click in the middle would normally set the caret there, so the selection has to
        // outlast both the press and the release.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() / 2, box->height() / 2));
        ASSERT_TRUE(box->hasFocus()) << box->objectName().toStdString();
        EXPECT_EQ(box->selectedText(), box->text()) << box->objectName().toStdString();
        // Without this, two empty strings would satisfy the comparison above.
        EXPECT_FALSE(box->text().isEmpty());
    }
    // A later click into the box that has the focus places the caret as usual (after the
    // double-click time, which would select a word).
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    // The last box of the loop, so it still has the focus and this click brings no focus change.
    QLineEdit* box = Txt_rslt(w, kColfrq);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() / 2, box->height() / 2));
    EXPECT_TRUE(box->selectedText().isEmpty());
}

TEST_F(Keys, TabWalksTheSequenceAndSkipsDisabledControls) {
    Write_db();
    // Only viscosity is on, so Txt_rslt_5 is a stop while Txt_cndt_2, Cmb_gas_1, Txt_rslt_4 and
    // Txt_rslt_6 are passed over.
    Write_ini("[QTR]\r\nCalcViscosity=1\r\n");
    FrmMain& w = Start();
    Cmb_gas(w, 0)->setFocus();
    std::vector<std::string> walked;
    for (int i = 0; i < 14; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked.push_back(QApplication::focusWidget()->objectName().toStdString());
    }
    // The start, Cmb_gas_0, comes back as the thirteenth stop, and the fourteenth press shows that
    // the round begins again. Chk_rslt_0 to Chk_rslt_3 are missing although they accept the focus
    // when it is set directly.
    const std::vector<std::string> expected = {
        "Chk_rslt_4", "Chk_rslt_5", "Chk_rslt_6", "Txt_cndt_0", "Txt_cndt_1",
        "Cmd_calc",   "Cmd_clear",  "Txt_rslt_0", "Txt_rslt_1", "Txt_rslt_2",
        "Txt_rslt_3", "Txt_rslt_5", "Cmb_gas_0",  "Chk_rslt_4"};
    EXPECT_EQ(walked, expected);
}

TEST_F(Keys, ToolbarSeparatorsDoNothing) {
    Write_db();
    FrmMain& w = Start();
    // Separators count as toolbar positions but have no button to click, so the handler is called
    // with their index directly.
    for (int index : {1, 3, 6, 8}) {
        EXPECT_EQ(w.Toolbar_button(index), nullptr);
        w.Toolbar1_ButtonClick(index);
    }
    EXPECT_TRUE(No_messages());
    EXPECT_TRUE(launches_.isEmpty());
}

TEST_F(Keys, UnderTheLockOnlyDatabaseAndHelpButtonsWork) {
    Write_db();
    Write_file("qtrhelp.htm", "<html></html>");
    Write_ini("[QTR]\r\nUnitPressure=1\r\n");
    FrmMain& w = Start();
    // The newer file alone changes nothing. The click on Clear makes the window look at it, and
    // the restart message is taken so that later checks start with none waiting.
    Touch_db(3);
    QTest::mouseClick(Cmd_clear(w), Qt::LeftButton);
    Take_message();
    ASSERT_TRUE(w.Db_locked());
    // An answer is prepared for the save dialog, so that a Save which got through the lock would
    // show up in save_requests_.
    save_answer_ = Path("report.txt");
    for (int index : {kToolSave, kToolCalc, kToolClear})
        QTest::mouseClick(w.Toolbar_button(index), Qt::LeftButton);
    // The shortcuts are tried as well as the buttons, since they reach the commands by another
    // way.
    for (const char* key : {"Ctrl+E", "Ctrl+D", "Ctrl+R"}) {
        QTest::keySequence(&w, QKeySequence(QString::fromLatin1(key)));
    }
    EXPECT_TRUE(No_messages());
    EXPECT_TRUE(save_requests_.empty());
    EXPECT_EQ(modal_count_, 0);

    QTest::mouseClick(w.Toolbar_button(kToolDb), Qt::LeftButton);
    Expect_message(kMsgDbReminder, kTitleDbReference, MsgIcon::Information);
    QTest::mouseClick(w.Toolbar_button(kToolHelp), Qt::LeftButton);
    // The order counts: the database file was opened first, after its reminder, and then the help
    // page.
    EXPECT_EQ(launches_, QStringList({Path("gasprop.csv"), Path("qtrhelp.htm")}));
    EXPECT_TRUE(No_messages());
}

}  // namespace
}  // namespace velmora::test
