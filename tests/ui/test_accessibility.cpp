// Screen readers and GUI test tools: every control of the main window carries its Japanese
// caption as its accessible name, the name follows a caption that changes, captions label
// their boxes, and the control with the focus is always marked.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "tests/ui/accessibility_checks.h"
#include "tests/ui/ui_fixture.h"

namespace velmora::test {
namespace {

class Accessibility : public UiTest {
  protected:
    FrmMain& Start_all_items() {
        Write_db();
        Write_ini("[QTR]\r\nCalcKnudsenNumber=1\r\nCalcViscosity=1\r\nCalcDiffusion=1\r\n");
        return Start();
    }

    void Calculate(FrmMain& w) {
        Calculate_example(w);
        ASSERT_FALSE(Txt_rslt(w, kDif)->text().isEmpty());
    }

    static void Expect_no_faults(const std::vector<std::string>& faults) {
        for (const std::string& f : faults) ADD_FAILURE() << f;
    }
};

TEST_F(Accessibility, EveryControlIsNamedByTheCaptionItOrTheLabelBesideItShows) {
    FrmMain& w = Start_all_items();
    const struct {
        const char* control;
        const char* name;
    } cases[] = {
        {"Cmb_gas_0", "気体A"},
        {"Txt_cndt_0", "圧力"},
        {"Txt_cndt_1", "温度"},
        {"Txt_cndt_2", "代表寸法"},
        {"Cmb_gas_1", "気体B"},
        {"Txt_rslt_0", "平均自由行程"},
        {"Txt_rslt_1", "平均自由時間"},
        {"Txt_rslt_2", "平均分子速度"},
        {"Txt_rslt_3", "衝突周波数"},
        {"Txt_rslt_4", "クヌーセン数"},
        {"Txt_rslt_5", "粘性係数"},
        {"Txt_rslt_6", "拡散係数"},
        {"Chk_rslt_0", "平均自由行程"},
        {"Chk_rslt_5", "粘性係数"},
        {"Cmd_calc", "計　算"},
        {"Cmd_clear", "クリア"},
        {"Lbl_prs", "圧力"},
        {"Lbl_unit_prs", "Pa"},
        {"Frame1", "計算条件"},
        {"Toolbar1_2", "ファイルの保存"},
        {"Toolbar1_9", "ヘルプ"},
    };
    for (const auto& c : cases) {
        QWidget* control = w.findChild<QWidget*>(QString::fromLatin1(c.control));
        ASSERT_NE(control, nullptr) << c.control;
        EXPECT_EQ(control->accessibleName(), QString::fromUtf8(c.name)) << c.control;
        EXPECT_TRUE(Says_name(control)) << c.control;
    }
    Expect_no_faults(Name_faults(&w));
}

TEST_F(Accessibility, NamesFollowTheCaptionsAfterACalculationAndAnotherGas) {
    FrmMain& w = Start_all_items();
    Calculate(w);
    EXPECT_EQ(Chk_rslt(w, kDif)->accessibleName(), QString::fromUtf8("自己拡散係数"));
    EXPECT_EQ(Lbl(w, "Lbl_regime")->accessibleName(), QString::fromUtf8("流れの領域 - 遷移流"));
    EXPECT_EQ(Lbl(w, "Lbl_mw")->accessibleName(), QString::fromUtf8("分子量 -  28 g/mol"));
    Expect_no_faults(Name_faults(&w));

    // Gas B another gas: mutual diffusion; gas A another gas: its molar mass.
    Cmb_gas(w, 1)->setCurrentIndex(1);
    w.Cmb_gas_Click(1);
    QTest::mouseClick(Cmd_calc(w), Qt::LeftButton);
    EXPECT_EQ(Chk_rslt(w, kDif)->accessibleName(), QString::fromUtf8("相互拡散係数"));
    Cmb_gas(w, 0)->setCurrentIndex(3);
    w.Cmb_gas_Click(0);
    EXPECT_EQ(Lbl(w, "Lbl_mw")->accessibleName(), QString::fromUtf8("分子量 -  131.3 g/mol"));
    Expect_no_faults(Name_faults(&w));
}

// Orca and GUI test tools on Linux take a list's name from the caption that labels it.
TEST_F(Accessibility, CaptionsLabelTheirBoxesAndLists) {
    FrmMain& w = Start_all_items();
    const std::pair<QLabel*, QWidget*> pairs[] = {{Lbl(w, "Lbl_gasA"), Cmb_gas(w, 0)},
                                                  {Lbl(w, "Lbl_prs"), Txt_cndt(w, kBoxPressure)},
                                                  {Lbl(w, "Lbl_tmp"), Txt_cndt(w, kBoxTemperature)},
                                                  {Lbl(w, "Lbl_lng"), Txt_cndt(w, kBoxLength)},
                                                  {Lbl(w, "Lbl_gasB"), Cmb_gas(w, 1)}};
    for (const auto& [label, box] : pairs) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
        ASSERT_NE(face, nullptr);
        bool labelled = false;
        for (const auto& [other, relation] : face->relations(QAccessible::Label)) {
            labelled = labelled || other->object() == label;
        }
        EXPECT_TRUE(labelled) << box->objectName().toStdString();
    }
}

TEST_F(Accessibility, EveryControlAUserOperatesTakesTheFocusAndShowsItsMark) {
    FrmMain& w = Start_all_items();
    Calculate(w);
    for (QWidget* control : w.centralWidget()->findChildren<QWidget*>()) {
        const bool operated =
            qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control) ||
            qobject_cast<QCheckBox*>(control) || qobject_cast<QPushButton*>(control);
        if (operated && control->isVisibleTo(&w)) {
            EXPECT_NE(control->focusPolicy(), Qt::NoFocus) << control->objectName().toStdString();
        }
    }
    // The focus mark shows from the start, before any Tab, as the Enter key walks the inputs.
    Expect_no_faults(Focus_mark_faults(&w));
}

}  // namespace
}  // namespace velmora::test
