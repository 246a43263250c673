// Screen readers and GUI test tools in the options dialog and the about box: every control is
// named by its caption, and the control with the focus is always marked.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "tests/ui/accessibility_checks.h"
#include "tests/ui/dialog_fixture.h"
#include "ui/forms.h"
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

// Orca says a dialog's loose labels only when one holds three or more blank-separated words,
// which Japanese texts seldom do: each dialog tells its texts as its description, and every
// dialog has a name, the title it shows.
TEST_F(DialogAccessibility, DialogsTellTheirTextsAndAreNamedByTheirTitles) {
    FrmOption options(state, Host());
    options.Form_Load();
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&options);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("オプション"));
    EXPECT_EQ(face->text(QAccessible::Description), QStringLiteral("再起動後に有効です"));
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(options.Cmb_gas_def)->text(QAccessible::Description),
        QStringLiteral("再起動後に有効です"));

    FrmAbout about(&main);
    about.Form_Load();
    face = QAccessible::queryAccessibleInterface(&about);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Velmora のバージョン情報"));
    const QString told = face->text(QAccessible::Description);
    for (QLabel* label : {about.lblTitle, about.lblVersion, about.lblDescription}) {
        ASSERT_FALSE(label->text().isEmpty());
        EXPECT_TRUE(told.contains(label->text())) << label->objectName().toStdString();
    }
    // Orca passes over a dialog's description where it finds a long label: the focused button
    // tells the texts as well.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(about.cmdOK)->text(QAccessible::Description),
              told);

    const struct {
        QString title;
        QString name;
    } saves[] = {{QString(), QFileDialog::tr("Save As")},
                 {QStringLiteral("画像の保存"), QStringLiteral("画像の保存")}};
    for (const auto& c : saves) {
        QFileDialog dialog;
        forms::SaveRequest request;
        request.title = c.title;
        request.filters = {QStringLiteral("テキスト(*.txt)")};
        forms::Set_up_save_dialog(dialog, request);
        ASSERT_FALSE(c.name.isEmpty());
        EXPECT_EQ(QAccessible::queryAccessibleInterface(&dialog)->text(QAccessible::Name), c.name);
        // The dialog's own file name box reads whole too, and keeps the label that names it.
        auto* file_name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(file_name, nullptr);
        file_name->setText(QStringLiteral("O2_300K_0.01m.png"));
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(file_name);
        ASSERT_NE(box->textInterface(), nullptr);
        const int n = box->textInterface()->characterCount();
        ASSERT_EQ(n, 17);
        int start = -1, end = -1;
        box->textInterface()->attributes(n - 1, &start, &end);
        EXPECT_EQ(start, 0);
        EXPECT_EQ(end, n);
        EXPECT_FALSE(box->relations(QAccessible::Label).isEmpty());
    }
}

}  // namespace
}  // namespace velmora
