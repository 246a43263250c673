// What a screen reader says of the main window beyond the names: numbers read whole, names with
// the unit the screen shows, the regime and the diffusion caption with their results, a gas
// list's change told as a selected insertion, and the notices after Calculate, Clear and a
// command the lock refuses.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "tests/ui/ui_fixture.h"
#include "ui/forms.h"
#include "ui/utf8.h"

namespace velmora::test {
namespace {

// The notices that appear, by their words, as a reader is told of them: a notice is a widget
// whose account is a notification, told when it is shown. (Offscreen there is no bridge to
// catch the accessibility events themselves.)
class NoticeWatch : public QObject {
  public:
    QStringList seen;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(watched);
            if (face != nullptr && face->role() == QAccessible::Notification)
                seen.push_back(face->text(QAccessible::Name));
        }
        return false;
    }
};

class Spoken : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        qApp->installEventFilter(&watch_);
    }
    void TearDown() override {
        qApp->removeEventFilter(&watch_);
        UiTest::TearDown();
    }

    FrmMain& Start_all_items() {
        Write_db();
        Write_ini(
            "[QTR]\r\nCalcKnudsenNumber=1\r\nCalcViscosity=1\r\nCalcDiffusion=1\r\n"
            "UnitPressure=1\r\n");
        return Start();
    }

    static QAccessibleInterface* Face(QWidget* w) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
        EXPECT_NE(face, nullptr) << w->objectName().toStdString();
        return face;
    }

    // The notices that appeared since the last look, by their words.
    QStringList Notices() {
        QStringList out = watch_.seen;
        watch_.seen.clear();
        return out;
    }

  private:
    NoticeWatch watch_;
};

// Orca reads the text of a box up to the end of the attribute run at the caret; a run of no
// length made it read "300" as "30" and a lone "1" as nothing.
TEST_F(Spoken, EveryBoxReportsOneAttributeRunOverItsWholeText) {
    FrmMain& w = Start_all_items();
    Calculate_example(w);
    std::vector<QLineEdit*> boxes;
    for (QLineEdit* box : Txt_rslts(w)) boxes.push_back(box);
    for (QLineEdit* box : Txt_cndts(w)) boxes.push_back(box);
    Txt_cndt(w, kBoxTemperature)->setText(QStringLiteral("300"));
    Txt_cndt(w, kBoxLength)->setText(QStringLiteral("1"));
    for (QLineEdit* box : boxes) {
        const std::string id = box->objectName().toStdString();
        QAccessibleTextInterface* text = Face(box)->textInterface();
        ASSERT_NE(text, nullptr) << id;
        const int n = text->characterCount();
        ASSERT_GT(n, 0) << id;
        EXPECT_EQ(text->text(0, n), box->text()) << id;
        for (int offset : {0, n / 2, n - 1}) {
            int start = -1, end = -1;
            text->attributes(offset, &start, &end);
            EXPECT_EQ(start, 0) << id << " at " << offset;
            EXPECT_EQ(end, n) << id << " at " << offset;
        }
    }
}

// The unit is part of the name as the screen shows it at that moment; the diffusion result
// goes by the caption its item shows; no label beside a box stands in for its name.
TEST_F(Spoken, BoxesAndResultsAreNamedWithTheUnitShownNow) {
    FrmMain& w = Start_all_items();
    Calculate_example(w);
    const struct {
        QWidget* control;
        const char* name;
    } cases[] = {
        {Txt_cndt(w, kBoxPressure), "圧力 (Torr)"},
        {Txt_cndt(w, kBoxTemperature), "温度 (K)"},
        {Txt_cndt(w, kBoxLength), "代表寸法 (m)"},
        {Txt_rslt(w, kPath), "平均自由行程 (m)"},
        {Txt_rslt(w, kMft), "平均自由時間 (s)"},
        {Txt_rslt(w, kMspd), "平均分子速度 (m/s)"},
        {Txt_rslt(w, kColfrq), "衝突周波数 (1/s)"},
        {Txt_rslt(w, kKn), "クヌーセン数"},
        {Txt_rslt(w, kVis), "粘性係数 (Pa･s)"},
        {Txt_rslt(w, kDif), "自己拡散係数 (m2/s)"},  // gas B is gas A
    };
    for (const auto& c : cases) {
        QAccessibleInterface* face = Face(c.control);
        EXPECT_EQ(face->text(QAccessible::Name), U(c.name));
        EXPECT_TRUE(face->relations(QAccessible::Label).isEmpty()) << c.name;
    }

    // A unit that changes, and the diffusion caption that Clear puts back.
    forms::Set_caption(Lbl(w, "Lbl_unit_prs"), QStringLiteral("atm"));
    EXPECT_EQ(Face(Txt_cndt(w, kBoxPressure))->text(QAccessible::Name), U("圧力 (atm)"));
    QTest::mouseClick(Cmd_clear(w), Qt::LeftButton);
    EXPECT_EQ(Face(Txt_rslt(w, kDif))->text(QAccessible::Name), U("拡散係数 (m2/s)"));
    EXPECT_EQ(Txt_rslt(w, kDif)->accessibleName(), U("拡散係数"));
}

// No Tab reaches the regime or the "(A → B)" note: each is said with its result; the molar
// mass with gas A.
TEST_F(Spoken, RegimeNoteAndMolarMassAreToldWithTheirControls) {
    FrmMain& w = Start_all_items();
    Calculate_example(w);
    const QString regime = Lbl(w, "Lbl_regime")->text();
    ASSERT_TRUE(regime.startsWith(U("流れの領域 - "))) << regime.toStdString();
    ASSERT_NE(regime, U("流れの領域 -"));
    EXPECT_EQ(Face(Txt_rslt(w, kKn))->text(QAccessible::Description), regime);
    EXPECT_EQ(Face(Txt_rslt(w, kDif))->text(QAccessible::Description), U("(A → B)"));
    EXPECT_EQ(Face(Cmb_gas(w, 0))->text(QAccessible::Description), Lbl(w, "Lbl_mw")->text());
    QTest::mouseClick(Cmd_clear(w), Qt::LeftButton);
    EXPECT_EQ(Face(Txt_rslt(w, kKn))->text(QAccessible::Description), U("流れの領域 -"));
}

// A gas chosen by a key is new text that is all selected, which Orca, told of its insertion,
// says as the user's own change (the Orca check hears it).
TEST_F(Spoken, GasListsShowTheirChosenGasAsSelectedText) {
    FrmMain& w = Start_all_items();
    for (int i = 0; i < 2; ++i) {
        QComboBox* list = Cmb_gas(w, i);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        const QString now = list->currentText();
        ASSERT_EQ(now, list->itemText(1)) << i;
        QAccessibleTextInterface* text = Face(list)->textInterface();
        ASSERT_NE(text, nullptr) << i;
        EXPECT_EQ(text->text(0, text->characterCount()), now) << i;
        ASSERT_EQ(text->selectionCount(), 1) << i;
        int start = -1, end = -1;
        text->selection(0, &start, &end);
        EXPECT_EQ(start, 0) << i;
        EXPECT_EQ(end, static_cast<int>(now.size())) << i;
    }
}

// Calculate and Clear leave the focus where it is: a notice says what they did. A command
// that the lock takes away says why nothing happens.
TEST_F(Spoken, CalculateClearAndTheLockAreAnnounced) {
    FrmMain& w = Start_all_items();
    Calculate_example(w);
    const QString expected = U("計算結果 平均自由行程 ") + Txt_rslt(w, kPath)->text() + U(" m、") +
                             Lbl(w, "Lbl_regime")->text();
    EXPECT_EQ(Notices(), QStringList{expected});

    QTest::mouseClick(Cmd_clear(w), Qt::LeftButton);
    EXPECT_EQ(Notices(), QStringList{U("計算結果を消去しました")});

    Touch_db(10);
    QTest::mouseClick(Cmd_calc(w), Qt::LeftButton);
    ASSERT_TRUE(w.Db_locked());
    Take_message();  // the restart request
    Notices();
    QWidget* focused = Txt_rslt(w, kPath);
    focused->setFocus();
    QTest::keyClick(focused, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(Notices(), QStringList{U("データベースが更新されたため、この操作はできません。"
                                       "QTRを再起動してください。")});
    // A key that no locked command has says nothing.
    QTest::keyClick(focused, Qt::Key_Right);
    EXPECT_TRUE(Notices().isEmpty());
}

// With the Knudsen item off the notice has no regime; with conditions cleared too, it says so.
TEST_F(Spoken, NoticesFollowTheItemsAndTheClearMode) {
    Write_db();
    Write_ini("[QTR]\r\nUnitPressure=1\r\nClearButton=1\r\n");
    FrmMain& w = Start();
    Calculate_example(w);
    const QStringList after_calc = Notices();
    ASSERT_EQ(after_calc.size(), 1);
    EXPECT_EQ(after_calc.front(),
              U("計算結果 平均自由行程 ") + Txt_rslt(w, kPath)->text() + U(" m"));
    QTest::mouseClick(Cmd_clear(w), Qt::LeftButton);
    EXPECT_EQ(Notices(), QStringList{U("計算条件と計算結果を消去しました")});
}

}  // namespace
}  // namespace velmora::test
