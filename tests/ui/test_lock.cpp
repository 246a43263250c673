// The database watch: a newer gasprop.csv locks the window at the next handler that asks.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "engine/messages.h"
#include "tests/ui/ui_fixture.h"

namespace velmora::test {
namespace {

constexpr const char* kRestart =
    "データベースが更新されました。QTRを一旦終了し、再起動してください。";
constexpr const char* kRestartTitle = "QTRの再起動";

class Lock : public UiTest {
  protected:
    FrmMain& Start_with_items() {
        Write_db();
        Write_ini(
            "[QTR]\r\nCalcKnudsenNumber=1\r\nCalcViscosity=1\r\nCalcDiffusion=1\r\n"
            "UnitPressure=1\r\n");
        FrmMain& w = Start();
        Calculate_example(w);
        EXPECT_FALSE(Txt_rslt(w, kPath)->text().isEmpty());
        return w;
    }

    // Everything the lock takes away, and what it leaves.
    void Expect_locked(FrmMain& w) {
        EXPECT_TRUE(w.Db_locked());
        for (QLineEdit* box : Txt_cndts(w)) {
            EXPECT_TRUE(box->text().isEmpty());
            EXPECT_FALSE(box->isEnabled());
            EXPECT_EQ(Rgb(box), "192,192,192");
        }
        for (QComboBox* list : Cmb_gases(w)) {
            EXPECT_FALSE(list->isEnabled());
            EXPECT_EQ(Rgb(list), "192,192,192");
        }
        for (QCheckBox* item : Chk_rslts(w)) EXPECT_FALSE(item->isEnabled());
        for (int i = kKn; i <= kDif; ++i) EXPECT_EQ(Chk_rslt(w, i)->checkState(), Qt::Checked);
        for (QLineEdit* box : Txt_rslts(w)) {
            EXPECT_TRUE(box->text().isEmpty());
            EXPECT_TRUE(box->isEnabled());
            EXPECT_EQ(Rgb(box), "192,192,192");
        }
        EXPECT_FALSE(Cmd_calc(w)->isEnabled());
        EXPECT_FALSE(Cmd_clear(w)->isEnabled());
        for (int i : {kToolSave, kToolCalc, kToolClear})
            EXPECT_FALSE(w.Toolbar_button(i)->isEnabled()) << i;
        for (int i : {kToolDb, kToolHelp}) EXPECT_TRUE(w.Toolbar_button(i)->isEnabled()) << i;
        for (QAction* a : {Menu_item(w, "mfile_save"), Menu_item(w, "mcalc_execution"),
                           Menu_item(w, "mcalc_clear"), Menu_item(w, "mcalc_option")}) {
            EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
        }
        for (QAction* a : {Menu_item(w, "mfile_exit"), Menu_item(w, "mdata_database"),
                           Menu_item(w, "mhelp_help"), Menu_item(w, "mhelp_about")}) {
            EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
        }
        EXPECT_EQ(Lbl(w, "Lbl_regime")->text(), QString::fromUtf8("流れの領域 -"));
        EXPECT_EQ(Chk_rslt(w, kDif)->text(), QString::fromUtf8("拡散係数："));
    }
};

struct Asker {
    const char* name;
    std::function<void(FrmMain&)> act;
};

void PrintTo(const Asker& a, std::ostream* os) { *os << a.name; }

class LockByHandler : public Lock, public ::testing::WithParamInterface<Asker> {};

TEST_P(LockByHandler, LocksWithTheRestartMessage) {
    FrmMain& w = Start_with_items();
    Touch_db(10);
    GetParam().act(w);
    Expect_message(kRestart, kRestartTitle, MsgIcon::Warning);
    Expect_locked(w);
}

INSTANTIATE_TEST_SUITE_P(
    Lock, LockByHandler,
    ::testing::Values(
        Asker{"Calculate", [](FrmMain& w) { QTest::mouseClick(Cmd_calc(w), Qt::LeftButton); }},
        Asker{"Clear", [](FrmMain& w) { QTest::mouseClick(Cmd_clear(w), Qt::LeftButton); }},
        Asker{"KeyInConditionBox",
              [](FrmMain& w) { QTest::keyClick(Txt_cndt(w, kBoxTemperature), Qt::Key_5); }},
        Asker{"KeyInGasList",
              [](FrmMain& w) {
                  Cmb_gas(w, 0)->setFocus();
                  QTest::keyClick(Cmb_gas(w, 0), Qt::Key_A);
              }},
        Asker{"EnterOnCheckBox",
              [](FrmMain& w) {
                  Chk_rslt(w, kKn)->setFocus();
                  QTest::keyClick(Chk_rslt(w, kKn), Qt::Key_Return);
              }},
        Asker{"CalculateShortcut",
              [](FrmMain& w) {
                  QTest::keyClick(Txt_cndt(w, kBoxPressure), Qt::Key_E, Qt::ControlModifier);
              }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Lock, KeyIsNotTreatedOnceTheWindowLocks) {
    FrmMain& w = Start_with_items();
    Txt_cndt(w, kBoxPressure)->setFocus();
    Touch_db(1);
    QTest::keyClick(Txt_cndt(w, kBoxPressure), Qt::Key_7);
    Expect_message(kRestart, kRestartTitle, MsgIcon::Warning);
    EXPECT_EQ(Txt_cndt(w, kBoxPressure)->text(), "");  // emptied by the lock, and the 7 never typed
}

// Text that a Japanese input method commits reaches the box without key presses of its own;
// each of its characters is a key all the same.
TEST_F(Lock, TextFromAnInputMethodLocksBeforeItIsTyped) {
    FrmMain& w = Start_with_items();
    Txt_cndt(w, kBoxPressure)->setFocus();
    QInputMethodEvent typed;
    typed.setCommitString(QString::fromUtf8("２"));
    QCoreApplication::sendEvent(Txt_cndt(w, kBoxPressure), &typed);
    // Typed over the value that the focus selected, as usual while all is well.
    EXPECT_EQ(Txt_cndt(w, kBoxPressure)->text(), QString::fromUtf8("２"));
    EXPECT_TRUE(No_messages());
    Touch_db(1);
    QInputMethodEvent more;
    more.setCommitString(QString::fromUtf8("３"));
    QCoreApplication::sendEvent(Txt_cndt(w, kBoxPressure), &more);
    Expect_message(kRestart, kRestartTitle, MsgIcon::Warning);
    Expect_locked(w);  // the box emptied by the lock, and the 3 never typed
}

TEST_F(Lock, ItemIsSwitchedBeforeTheLockComes) {
    FrmMain& w = Start_with_items();
    QTest::mouseClick(Chk_rslt(w, kVis), Qt::LeftButton);  // viscosity off while all is well
    Touch_db(10);
    QTest::mouseClick(Chk_rslt(w, kVis), Qt::LeftButton);  // and on again after the change
    Expect_message(kRestart, kRestartTitle, MsgIcon::Warning);
    EXPECT_EQ(state_.settings.Flg_vis, 1);
    EXPECT_EQ(Chk_rslt(w, kVis)->checkState(), Qt::Checked);
    // The lock came after the switch: the box the switch made white is gray again.
    EXPECT_EQ(Rgb(Txt_rslt(w, kVis)), "192,192,192");
    EXPECT_TRUE(w.Db_locked());
}

TEST_F(Lock, GasChoiceIsNotTakenOverWhenTheWindowLocks) {
    FrmMain& w = Start_with_items();
    Touch_db(10);
    Cmb_gas(w, 0)->setFocus();
    QTest::keyClick(Cmb_gas(w, 0), Qt::Key_Down);  // no character: only the choice asks
    Expect_message(kRestart, kRestartTitle, MsgIcon::Warning);
    EXPECT_EQ(state_.Gas_a, 0);
    EXPECT_EQ(w.windowTitle(), "Velmora - N2");
}

TEST_F(Lock, OlderReplacementIsNotNoticed) {
    FrmMain& w = Start_with_items();
    Touch_db(-100);
    QTest::mouseClick(Cmd_calc(w), Qt::LeftButton);
    EXPECT_TRUE(No_messages());
    EXPECT_FALSE(w.Db_locked());
    EXPECT_EQ(Txt_rslt(w, kPath)->text(), "4.9794E-05");
}

TEST_F(Lock, DeletedFileIsReportedAndChangesNothing) {
    FrmMain& w = Start_with_items();
    ASSERT_TRUE(QFile::remove(Path("gasprop.csv")));
    QTest::mouseClick(Cmd_clear(w), Qt::LeftButton);  // clears, then asks
    Expect_message("ファイルが見つかりません。", msg::kTitleError, MsgIcon::Error);
    EXPECT_FALSE(w.Db_locked());
    EXPECT_TRUE(Txt_rslt(w, kPath)->text().isEmpty());
    EXPECT_EQ(Txt_cndt(w, kBoxPressure)->text(), "1");
    EXPECT_TRUE(Cmd_calc(w)->isEnabled());
    // A key in a condition box goes no further: no Enter navigation.
    Txt_cndt(w, kBoxPressure)->setFocus();
    QTest::keyClick(Txt_cndt(w, kBoxPressure), Qt::Key_Return);
    Expect_message("ファイルが見つかりません。", msg::kTitleError, MsgIcon::Error);
    EXPECT_TRUE(Txt_cndt(w, kBoxPressure)->hasFocus());
    // Calculate reports it through its own handling and runs nothing.
    QTest::mouseClick(Cmd_calc(w), Qt::LeftButton);
    Expect_message("ファイルが見つかりません。", msg::kTitleError, MsgIcon::Error);
    EXPECT_TRUE(Txt_rslt(w, kPath)->text().isEmpty());
    EXPECT_FALSE(Menu_item(w, "mfile_save")->isEnabled());
}

TEST_F(Lock, FileThatAppearsAfterAFailedLoadLocksByChange) {
    Write_ini("[QTR]\r\nCalcKnudsenNumber=1\r\n");
    FrmMain& w = Start();
    Take_message();  // the read error of the missing file
    EXPECT_FALSE(w.Db_locked());
    EXPECT_FALSE(
        Txt_cndt(w, kBoxLength)->isEnabled());  // nothing invites a key after a failed load
    Write_db();
    // The watch still answers a handler that asks: the file is newer than the unset load time.
    w.Check_db();
    Expect_message(kRestart, kRestartTitle, MsgIcon::Warning);
    EXPECT_TRUE(w.Db_locked());
    EXPECT_FALSE(Txt_cndt(w, kBoxLength)->isEnabled());
}

}  // namespace
}  // namespace velmora::test
