// Screen readers and GUI test tools in the options dialog and the about box: every control is
// named by its caption, and the control with the focus is always marked.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "tests/ui/accessibility_checks.h"
#include "tests/ui/dialog_fixture.h"
#include "ui/frm_about.h"
#include "ui/frm_option.h"

namespace velmora {
namespace {

class DialogAccessibility : public testing::Test, public test::DialogFixture {
  protected:
    void SetUp() override { Set_up(); }

    static void Expect_no_faults(const std::vector<std::string>& faults) {
        for (const std::string& f : faults) ADD_FAILURE() << f;
    }
};

TEST_F(DialogAccessibility, OptionsDialogNamesEveryControlAndMarksTheFocus) {
    state.settings.Unit_prs = 1;
    FrmOption d(state, Host());
    d.Form_Load();
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    EXPECT_EQ(d.Opt_unit_prs[1]->accessibleName(), QStringLiteral("Torr"));
    EXPECT_EQ(d.Opt_clr_btn[0]->accessibleName(), QStringLiteral("結果のみを消去する"));
    // The list has no caption of its own: its frame's title labels it.
    EXPECT_EQ(d.Cmb_gas_def->accessibleName(), QStringLiteral("気体のデフォルト設定"));
    EXPECT_TRUE(test::Says_name(d.Cmb_gas_def));
    Expect_no_faults(test::Name_faults(&d));
    Expect_no_faults(test::Focus_mark_faults(&d));
}

TEST_F(DialogAccessibility, AboutBoxNamesItsTextsAndHoldsTheFocusOnItsButton) {
    FrmAbout d(&main);
    d.Form_Load();
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    EXPECT_EQ(d.cmdOK->accessibleName(), QStringLiteral("OK"));
    EXPECT_EQ(d.lblTitle->accessibleName(), QStringLiteral("Velmora"));
    Expect_no_faults(test::Name_faults(&d));
    // Its one control holds the focus and wears the default button's mark.
    EXPECT_TRUE(d.cmdOK->hasFocus());
    EXPECT_TRUE(d.cmdOK->isDefault());
}

}  // namespace
}  // namespace velmora
