// Screen readers and GUI test tools: every control of the main window carries its Japanese
// caption as its accessible name, the name follows a caption that changes, captions label
// their boxes, and the control with the focus is always marked.
#include <QAbstractItemView>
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

// Orca and GUI test tools on Linux take a list's name from the caption that labels it. The
// condition boxes are said by their own names, which carry the unit (test_spoken.cpp).
TEST_F(Accessibility, CaptionsLabelTheirLists) {
    FrmMain& w = Start_all_items();
    const std::pair<QLabel*, QWidget*> pairs[] = {{Lbl(w, "Lbl_gasA"), Cmb_gas(w, 0)},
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

// What a screen reader is told beyond the names: a gas list is named by its caption and shows
// the gas as its text, a result box is read-only, an always-on item is checked with nothing to
// toggle while an optional item toggles as any check box.
TEST_F(Accessibility, ListsResultBoxesAndFixedItemsAreToldAsTheyBehave) {
    FrmMain& w = Start_all_items();
    Calculate(w);
    for (int i = 0; i < 2; ++i) {
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(Cmb_gas(w, i));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->role(), QAccessible::ComboBox);
        EXPECT_EQ(list->text(QAccessible::Name), QString::fromUtf8(i == 0 ? "気体A" : "気体B"));
        EXPECT_EQ(list->text(QAccessible::Value), Cmb_gas(w, i)->currentText());
        ASSERT_NE(list->textInterface(), nullptr);
        EXPECT_EQ(list->textInterface()->text(0, list->textInterface()->characterCount()),
                  Cmb_gas(w, i)->currentText());
        ASSERT_EQ(list->childCount(), 1);
        EXPECT_EQ(list->child(0)->object(), static_cast<QObject*>(Cmb_gas(w, i)->view()));
        EXPECT_EQ(list->child(0)->parent(), list);
        EXPECT_TRUE(list->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::showMenuAction()));
    }
    Cmb_gas(w, 1)->setCurrentIndex(1);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Cmb_gas(w, 1))->text(QAccessible::Value),
              Cmb_gas(w, 1)->itemText(1));

    for (int i = 0; i < 7; ++i) {
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(Txt_rslt(w, i));
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->state().readOnly) << i;
        EXPECT_FALSE(box->state().editable) << i;
        EXPECT_EQ(box->editableTextInterface(), nullptr) << i;
        ASSERT_NE(box->textInterface(), nullptr) << i;
        EXPECT_EQ(box->textInterface()->text(0, 10), Txt_rslt(w, i)->text().left(10)) << i;
        EXPECT_FALSE(Txt_rslt(w, i)->text().isEmpty()) << i;
    }
    // The condition boxes stay editable.
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(Txt_cndt(w, kBoxPressure))->state().editable);

    for (int i = 0; i < 7; ++i) {
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(Chk_rslt(w, i));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->role(), QAccessible::CheckBox) << i;
        const QStringList actions = item->actionInterface()->actionNames();
        if (i < kKn) {
            EXPECT_TRUE(item->state().checked) << i;
            EXPECT_FALSE(item->state().checkStateMixed) << i;
            EXPECT_FALSE(item->state().checkable) << i;
            EXPECT_FALSE(actions.contains(QAccessibleActionInterface::toggleAction())) << i;
            EXPECT_FALSE(actions.contains(QAccessibleActionInterface::pressAction())) << i;
            // The look and the keys stay: grayed, and a click leaves it so.
            EXPECT_EQ(Chk_rslt(w, i)->checkState(), Qt::PartiallyChecked) << i;
        } else {
            EXPECT_TRUE(item->state().checkable) << i;
            EXPECT_TRUE(actions.contains(QAccessibleActionInterface::toggleAction())) << i;
        }
    }
    QTest::mouseClick(Chk_rslt(w, kPath), Qt::LeftButton);
    EXPECT_EQ(Chk_rslt(w, kPath)->checkState(), Qt::PartiallyChecked);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(Chk_rslt(w, kPath))->state().checked);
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
