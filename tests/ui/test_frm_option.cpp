// The options dialog driven through its real widgets: loading from the settings, OK, Cancel,
// the close box, the default-gas list, an empty table, settings out of range, keys, layout.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include "tests/ui/dialog_fixture.h"
#include "ui/frm_option.h"

namespace velmora {
namespace {

// Drives the options dialog against a settings state and a host whose calls the fixture records:
// the number of writes and the unit captions sent to the main window. Form_Load turns the settings
// into selected buttons and a list entry, and must come before any check or click. A gas picked
// from the list goes into the settings at once, while units and clear mode wait for OK. Cancel and
// the close box therefore have to put the earlier gas back.
class FrmOptionTest : public testing::Test, public test::DialogFixture {
  protected:
    void SetUp() override { Set_up(); }

    // Gives the selected index of the pressure, temperature and clear groups, in that order, with
    // -1 for a group where nothing is selected. With Torr, ℃ and the first clear button selected
    // it returns {1, 1, 0}.
    static std::vector<int> Checked(const FrmOption& d) {
        std::vector<int> out;
        // Generic, because the groups do not have the same number of buttons.
        auto group = [&out](const auto& buttons) {
            int sel = -1;
            for (std::size_t i = 0; i < buttons.size(); ++i) {
                if (buttons[i]->isChecked()) sel = static_cast<int>(i);
            }
            out.push_back(sel);
        };
        group(d.Opt_unit_prs);
        group(d.Opt_unit_tmp);
        group(d.Opt_clr_btn);
        return out;
    }
    void Show(FrmOption& d) {
        d.Form_Load();
        d.show();
        d.activateWindow();
        // A failed ASSERT leaves only this helper, not the test that called it, so the caller goes
        // on with an inactive window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    }
    // Picks entry index of the list as a user does: open it, arrow to the entry, Enter.
    static void Pick_gas(FrmOption& d, int index) {
        // Home goes to entry 0 first, so the result does not depend on the gas selected before:
        // index 3 is Home and three times Down. The index must be below the list's count, as Down
        // stops at the last entry.
        d.Cmb_gas_def->setFocus();
        QTest::keyClick(d.Cmb_gas_def, Qt::Key_Home);
        for (int i = 0; i < index; ++i) QTest::keyClick(d.Cmb_gas_def, Qt::Key_Down);
    }
};

TEST_F(FrmOptionTest, LoadSelectsTheSettingsAndListsTheGasesInTableOrder) {
    // By position, the fourth to sixth values are the pressure unit, the temperature unit and the
    // clear mode, and the seventh is the default gas. Here they are 1, 1, 0 and 2, which the
    // checks below find again.
    state.settings = {1, 0, 1, 1, 1, 0, 2};
    FrmOption d(state, Host());
    d.Form_Load();
    EXPECT_EQ(Checked(d), (std::vector<int>{1, 1, 0}));
    ASSERT_EQ(d.Cmb_gas_def->count(), 4);
    EXPECT_EQ(d.Cmb_gas_def->itemText(0), QStringLiteral("Ar"));
    EXPECT_EQ(d.Cmb_gas_def->itemText(3), QStringLiteral("CO2"));
    EXPECT_EQ(d.Cmb_gas_def->currentIndex(), 2);
    EXPECT_EQ(d.Cmb_gas_def->currentText(), QStringLiteral("N2"));
    EXPECT_EQ(d.Gas_def_org(), 2);
    // Filling the list and selecting its entry must not count as a choice by the user.
    EXPECT_EQ(writes, 0);
}

TEST_F(FrmOptionTest, OkAppliesTheChoicesRelabelsAndWritesOnce) {
    state.settings = {1, 1, 0, 0, 0, 0, 1};
    FrmOption d(state, Host());
    Show(d);
    QTest::mouseClick(d.Opt_unit_prs[2], Qt::LeftButton);
    QTest::mouseClick(d.Opt_unit_tmp[1], Qt::LeftButton);
    QTest::mouseClick(d.Opt_clr_btn[1], Qt::LeftButton);
    Pick_gas(d, 3);
    EXPECT_EQ(state.settings.Gas_def, 3);   // the list is followed at once
    EXPECT_EQ(state.settings.Unit_prs, 0);  // the units wait for OK
    EXPECT_EQ(writes, 0);

    QTest::mouseClick(d.Cmd_ok, Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(state.settings.Unit_prs, 2);
    EXPECT_EQ(state.settings.Unit_tmp, 1);
    EXPECT_EQ(state.settings.Clr_mode, 1);
    EXPECT_EQ(state.settings.Gas_def, 3);
    EXPECT_EQ(state.settings.Flg_kn, 1);  // untouched
    // Comparing the whole vector also proves that the caption was sent exactly once.
    EXPECT_EQ(prs_captions, std::vector<QString>{QStringLiteral("atm")});
    EXPECT_EQ(tmp_captions, std::vector<QString>{QStringLiteral("℃")});
    EXPECT_EQ(writes, 1);
}

TEST_F(FrmOptionTest, OkWithoutAChangeWritesAndChangesNothing) {
    state.settings = {0, 1, 0, 1, 0, 1, 2};
    const Settings before = state.settings;
    FrmOption d(state, Host());
    d.Form_Load();
    // The handler is called directly, so the dialog need not be shown. OK writes once and sends
    // both captions even when no choice was made; what must stay the same are the settings'
    // values.
    d.Cmd_ok_Click();
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(state.settings.Unit_prs, before.Unit_prs);
    EXPECT_EQ(state.settings.Clr_mode, before.Clr_mode);
    EXPECT_EQ(state.settings.Gas_def, before.Gas_def);
    EXPECT_EQ(prs_captions, std::vector<QString>{QStringLiteral("Torr")});
    EXPECT_EQ(tmp_captions, std::vector<QString>{QStringLiteral("K")});
}

// Cancel and the close box both leave every setting as it was and write nothing.
TEST_F(FrmOptionTest, CancelAndCloseBoxRestoreTheDefaultGasAndWriteNothing) {
    for (bool close_box : {false, true}) {
        state.settings = {0, 0, 0, 1, 0, 0, 1};
        FrmOption d(state, Host());
        Show(d);
        QTest::mouseClick(d.Opt_unit_tmp[1], Qt::LeftButton);
        Pick_gas(d, 3);
        // Makes sure the pick really reached the settings, going from 1 to 3. Otherwise the later
        // check for 1 would pass with nothing restored.
        ASSERT_EQ(state.settings.Gas_def, 3);
        if (close_box) {
            d.close();
        } else {
            QTest::mouseClick(d.Cmd_cancel, Qt::LeftButton);
        }
        EXPECT_FALSE(d.isVisible()) << close_box;
        EXPECT_EQ(d.result(), QDialog::Rejected) << close_box;
        EXPECT_EQ(state.settings.Gas_def, 1) << close_box;
        EXPECT_EQ(state.settings.Unit_tmp, 0) << close_box;
        EXPECT_EQ(writes, 0) << close_box;
        // ℃ was clicked before closing, so an empty list shows that the click alone does not
        // relabel the main window.
        EXPECT_TRUE(tmp_captions.empty()) << close_box;
    }
}

TEST_F(FrmOptionTest, EmptyGasTableGivesAnEmptyListAndOkKeepsTheDefaultGas) {
    state.gas.Gas_count = 0;
    FrmOption d(state, Host());
    d.Form_Load();
    EXPECT_EQ(d.Cmb_gas_def->count(), 0);
    EXPECT_EQ(d.Cmb_gas_def->currentIndex(), -1);
    d.Cmd_ok_Click();
    // The list's index is -1 here, and OK must not store that as the default gas.
    EXPECT_EQ(state.settings.Gas_def, 0);
    EXPECT_EQ(writes, 1);
}

TEST_F(FrmOptionTest, DefaultGasOutsideTheTableShowsNoEntryAndIsKeptWithoutAPick) {
    // The table has four gases, so valid indexes run from 0 to 3 and 7 matches none of them.
    state.settings.Gas_def = 7;
    FrmOption d(state, Host());
    d.Form_Load();
    EXPECT_EQ(d.Cmb_gas_def->currentIndex(), -1);
    d.Cmd_ok_Click();
    EXPECT_EQ(state.settings.Gas_def, 7);
}

// One stored code for each option group. Valid codes are button indexes: 0 to 2 for pressure, 0 to
// 1 for temperature and for the clear mode.
struct OutOfRange {
    std::int16_t prs, tmp, clr;
};

TEST_F(FrmOptionTest, SettingsOutOfRangeSelectNothingAndAreKeptUnlessPicked) {
    // The first case lies just past each group's last button, the second just below the first
    // button, and the third starts with the largest 16-bit value.
    const OutOfRange cases[] = {{3, 2, 2}, {-1, -1, -1}, {32767, 5, 9}};
    for (const auto& c : cases) {
        state.settings = {0, 0, 0, c.prs, c.tmp, c.clr, 0};
        // The fixture's lists outlive each pass, and the second dialog of the previous pass has
        // added a caption.
        prs_captions.clear();
        tmp_captions.clear();
        {
            // This dialog lives in its own block, so it is gone before the second one is built on
            // the same state.
            FrmOption d(state, Host());
            d.Form_Load();
            EXPECT_EQ(Checked(d), (std::vector<int>{-1, -1, -1})) << c.prs;
            d.Cmd_ok_Click();
        }
        EXPECT_EQ(state.settings.Unit_prs, c.prs);
        EXPECT_EQ(state.settings.Unit_tmp, c.tmp);
        EXPECT_EQ(state.settings.Clr_mode, c.clr);
        EXPECT_TRUE(prs_captions.empty());  // no caption for a unit the labels do not know
        EXPECT_TRUE(tmp_captions.empty());

        FrmOption d(state, Host());
        Show(d);
        // Only pressure and clear mode are picked. OK must replace those two and leave the
        // temperature code out of range as it was, since its group still has no selected button.
        QTest::mouseClick(d.Opt_unit_prs[1], Qt::LeftButton);
        QTest::mouseClick(d.Opt_clr_btn[0], Qt::LeftButton);
        QTest::mouseClick(d.Cmd_ok, Qt::LeftButton);
        EXPECT_EQ(state.settings.Unit_prs, 1);
        EXPECT_EQ(state.settings.Unit_tmp, c.tmp);
        EXPECT_EQ(state.settings.Clr_mode, 0);
        EXPECT_EQ(prs_captions, std::vector<QString>{QStringLiteral("Torr")});
    }
}

TEST_F(FrmOptionTest, EnterAndEscHaveNoDialogWideMeaning) {
    FrmOption d(state, Host());
    Show(d);
    // Without a default button, Enter on an option button has nothing to press.
    EXPECT_FALSE(d.Cmd_ok->isDefault());
    EXPECT_FALSE(d.Cmd_cancel->isDefault());
    d.Opt_unit_prs[0]->setFocus();
    QTest::keyClick(d.Opt_unit_prs[0], Qt::Key_Return);
    // A plain QDialog is rejected by Esc; this one has to stay open.
    QTest::keyClick(d.Opt_unit_prs[0], Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(writes, 0);

    // Enter on a focused button presses that button.
    d.Cmd_ok->setFocus();
    QTest::keyClick(d.Cmd_ok, Qt::Key_Return);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(writes, 1);
}

// The focus chain holds every control in the dialog's order; Tab, as on the desktop, enters an
// option group at its selected button.
TEST_F(FrmOptionTest, TabWalksTheControlsInTheirOrder) {
    // The three selected buttons are not the first of their groups, so entering a group at its
    // selection can be told from entering it at its first button.
    state.settings.Unit_prs = 2;
    state.settings.Unit_tmp = 1;
    state.settings.Clr_mode = 1;
    FrmOption d(state, Host());
    Show(d);
    QStringList chain;
    QWidget* w = d.Opt_unit_prs[0];
    // The focus chain is a ring, so the walk ends on returning to its start. The test comes after
    // the step because the start would otherwise end it at once. Widgets that take no focus are
    // passed over.
    do {
        if (w->focusPolicy() != Qt::NoFocus) chain << w->objectName();
        w = w->nextInFocusChain();
    } while (w != d.Opt_unit_prs[0]);
    EXPECT_EQ(chain, (QStringList{"Opt_unit_prs_0", "Opt_unit_prs_1", "Opt_unit_prs_2",
                                  "Opt_unit_tmp_0", "Opt_unit_tmp_1", "Opt_clr_btn_0",
                                  "Opt_clr_btn_1", "Cmb_gas_def", "Cmd_ok", "Cmd_cancel"}));

    d.Opt_unit_prs[2]->setFocus();
    QStringList seen{d.focusWidget()->objectName()};
    // There are six Tab stops, one for each option group plus the list and two buttons, so six
    // presses lead back to the start and give seven names.
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(d.focusWidget(), Qt::Key_Tab);
        seen << d.focusWidget()->objectName();
    }
    EXPECT_EQ(seen, (QStringList{"Opt_unit_prs_2", "Opt_unit_tmp_1", "Opt_clr_btn_1", "Cmb_gas_def",
                                 "Cmd_ok", "Cmd_cancel", "Opt_unit_prs_2"}));

    // An arrow key selects the neighbour, which then is where Tab enters the group.
    QTest::keyClick(d.Opt_unit_prs[2], Qt::Key_Left);
    EXPECT_TRUE(d.Opt_unit_prs[1]->isChecked());
    EXPECT_EQ(d.focusWidget(), d.Opt_unit_prs[1]);
    d.Cmd_cancel->setFocus();
    // Cancel is the last stop, so Tab wraps round to the pressure group and enters it at the newly
    // selected button 1 instead of 2.
    QTest::keyClick(d.Cmd_cancel, Qt::Key_Tab);
    EXPECT_EQ(d.focusWidget(), d.Opt_unit_prs[1]);
}

TEST_F(FrmOptionTest, LayoutCaptionAndPlacement) {
    FrmOption d(state, Host());
    d.Form_Load();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("オプション"));
    EXPECT_EQ(d.size(), QSize(forms::Px(6015), forms::Px(3975)));
    EXPECT_EQ(d.minimumSize(), d.maximumSize());
    EXPECT_FALSE(d.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(d.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(d.windowFlags() & Qt::WindowCloseButtonHint);

    EXPECT_EQ(d.children().first(), d.Cmd_bg);  // lowest in the stacking order
    // Disabled, so that this background can take neither the focus nor a click.
    EXPECT_FALSE(d.Cmd_bg->isEnabled());
    EXPECT_TRUE(d.Cmd_bg->text().isEmpty());
    EXPECT_EQ(d.Cmd_bg->geometry(), forms::Twips_rect(120, 120, 5775, 3135));

    // Each rectangle is relative to the control's parent, so those of controls inside a frame
    // count from that frame's corner. Frames are indexed from 0 but named from 1: Frame[3] is
    // Frame4. The list has no caption and is expected under its frame's title.
    const struct {
        QWidget* w;
        const char* name;
        QString caption;
        QRect rect;
    } controls[] = {
        {d.Frame[0], "Frame1", "圧力単位の選択", forms::Twips_rect(360, 480, 2655, 735)},
        {d.Frame[3], "Frame4", "気体のデフォルト設定", forms::Twips_rect(3240, 1680, 2415, 1095)},
        {d.Opt_unit_prs[2], "Opt_unit_prs_2", "atm", forms::Twips_rect(1690, 360, 735, 195)},
        {d.Opt_unit_tmp[1], "Opt_unit_tmp_1", "℃", forms::Twips_rect(840, 330, 615, 255)},
        {d.Opt_clr_btn[1], "Opt_clr_btn_1", "条件と結果を消去する",
         forms::Twips_rect(240, 720, 2175, 255)},
        {d.Label1, "Label1", "再起動後に有効です", forms::Twips_rect(240, 360, 2055, 255)},
        {d.Cmb_gas_def, "Cmb_gas_def", "気体のデフォルト設定",
         forms::Twips_rect(240, 600, 1455, 315)},
        {d.Cmd_ok, "Cmd_ok", "OK", forms::Twips_rect(2760, 3480, 1455, 375)},
        {d.Cmd_cancel, "Cmd_cancel", "キャンセル", forms::Twips_rect(4440, 3480, 1455, 375)},
    };
    for (const auto& c : controls) {
        EXPECT_EQ(c.w->objectName(), QString::fromLatin1(c.name));
        EXPECT_EQ(c.w->accessibleName(), c.caption) << c.name;
        EXPECT_EQ(c.w->geometry(), c.rect) << c.name;
    }
    // The parent matters for the rectangles above: the same numbers under another parent would be
    // another place in the dialog.
    EXPECT_EQ(d.Opt_clr_btn[1]->parentWidget(), d.Frame[2]);
    EXPECT_EQ(d.Cmb_gas_def->parentWidget(), d.Frame[3]);

    // Placed over the middle of the main window.
    EXPECT_NEAR(d.frameGeometry().center().x(), main.frameGeometry().center().x(), 1);
    EXPECT_NEAR(d.frameGeometry().center().y(), main.frameGeometry().center().y(), 1);
}

TEST_F(FrmOptionTest, EveryOptionButtonsRoundMarkFitsItsButton) {
    // Several buttons are lower than the desktop style's mark: it must not lose its edges.
    FrmOption d(state, Host());
    auto check = [](const auto& group) {
        for (QRadioButton* b : group) {
            QStyleOptionButton option;
            option.initFrom(b);
            // The button's own style is asked, with an option filled from that button, so the
            // measured mark is the one it is drawn with.
            const QRect mark =
                b->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, b);
            // An empty mark would pass the height limit below, so it is ruled out first.
            EXPECT_GT(mark.height(), 0) << b->objectName().toStdString();
            EXPECT_LE(mark.height(), b->height()) << b->objectName().toStdString();
        }
    };
    check(d.Opt_unit_prs);
    check(d.Opt_unit_tmp);
    check(d.Opt_clr_btn);
}

}  // namespace
}  // namespace velmora
