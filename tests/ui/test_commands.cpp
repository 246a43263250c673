// Save, Options, Database, Help and About from the main window, through the forms layer's
// Save dialog and modal seams.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "engine/messages.h"
#include "shell/open_doc.h"
#include "tests/ui/ui_fixture.h"
#include "ui/frm_about.h"
#include "ui/frm_option.h"

namespace velmora::test {
namespace {

// Drives the Save, Options, Database, Help and About commands by menu, toolbar and keyboard, then
// checks what each leaves in the window, on disk and in the recorded requests. Each test starts
// from a window that already shows results, so it can tell whether a command clears them or leaves
// them alone. Answers and replacement dialogs go into the forms layer before the command is
// triggered, because the command runs to its end within that call. Afterwards the tests read what
// the fixture recorded: save requests, messages and launched files.
class Commands : public UiTest {
  protected:
    // The database and the settings are on disk before Start, so the window comes up with them.
    // The default ini gives Torr, the unit the expected figures assume.
    FrmMain& Start_calculated(const char* ini = "[QTR]\r\nUnitPressure=1\r\n") {
        Write_db();
        Write_ini(ini);
        FrmMain& w = Start();
        Calculate_example(w);
        EXPECT_TRUE(Menu_item(w, "mfile_save")->isEnabled());
        return w;
    }
};

TEST_F(Commands, SaveAsksForAFileAndWritesTheReportOfTheWindow) {
    // With all three optional items on, the report carries their lines too. Its figures can be
    // checked against each other: 4.9794E-05 / 0.01 gives the Knudsen number 4.9794E-03, and
    // 4.9794E-05 / 4.7629E+02 gives the mean free time 1.0455E-07.
    FrmMain& w = Start_calculated(
        "[QTR]\r\nCalcKnudsenNumber=1\r\nCalcViscosity=1\r\nCalcDiffusion=1\r\nUnitPressure=1\r\n");
    save_answer_ = Path("report.txt");
    QTest::mouseClick(w.Toolbar_button(kToolSave), Qt::LeftButton);
    // Must stop the test on failure: the next line indexes the first request.
    ASSERT_EQ(save_requests_.size(), 1u);
    const forms::SaveRequest& r = save_requests_[0];
    EXPECT_EQ(r.filters, QStringList({QString::fromUtf8("テキスト(*.txt)"),
                                      QString::fromUtf8("すべて(*.*)")}));
    EXPECT_EQ(r.filter_index, 1);
    EXPECT_EQ(r.default_suffix, "txt");
    EXPECT_TRUE(r.confirm_overwrite);
    // Nothing has been saved yet, so there is no earlier path to offer.
    EXPECT_EQ(r.initial_path, "");
    // In the system's code page: UTF-8 on Linux, Shift-JIS on a Japanese Windows.
    EXPECT_EQ(
        Read_file("report.txt"),
        QString::fromUtf8("Velmora  Version 2.13\r\n2002/05/01 10:30:00\r\n\r\n[計算条件]\r\n"
                          "気体A: N2\r\n圧力(Torr): 1\r\n温度(K): 300\r\n代表寸法(m): 0.01\r\n"
                          "気体B: N2\r\n\r\n[計算結果]\r\n平均自由行程(m): 4.9794E-05\r\n"
                          "平均自由時間(s): 1.0455E-07\r\n平均分子速度(m/s): 4.7629E+02\r\n"
                          "衝突周波数(1/s): 9.5651E+06\r\nクヌーセン数(-): 4.9794E-03\r\n"
                          "粘性係数(Pa･s): 1.7747E-05\r\n自己拡散係数(m2/s): 1.4230E-02\r\n")
            .toLocal8Bit());
    EXPECT_TRUE(No_messages());
}

// An item switched on after the calculation is saved with the value of the last calculation
// that computed it, from whatever conditions that one had, or 0 when none has; the viscosity,
// which every mean free path is derived from, is that of the last calculation.
TEST_F(Commands, SaveReportsAnItemSwitchedOnAfterwardsWithTheValueLastComputed) {
    FrmMain& w = Start_calculated("[QTR]\r\nCalcDiffusion=1\r\nUnitPressure=1\r\n");
    ASSERT_EQ(Txt_rslt(w, kDif)->text(), "1.4230E-02");
    QTest::mouseClick(Chk_rslt(w, kDif), Qt::LeftButton);  // off
    Txt_cndt(w, kBoxTemperature)->setText("600");
    QTest::mouseClick(Cmd_calc(w), Qt::LeftButton);  // diffusion not computed
    // At 300 K the path was 4.9794E-05, so this figure proves that the second calculation ran.
    ASSERT_EQ(Txt_rslt(w, kPath)->text(), "1.1257E-04");
    QTest::mouseClick(Chk_rslt(w, kDif), Qt::LeftButton);  // on again, its box empty
    QTest::mouseClick(Chk_rslt(w, kKn), Qt::LeftButton);   // never computed
    QTest::mouseClick(Chk_rslt(w, kVis), Qt::LeftButton);
    // The report below still has a diffusion value, so it cannot be taking it from the result box.
    EXPECT_EQ(Txt_rslt(w, kDif)->text(), "");
    save_answer_ = Path("report.txt");
    Menu_item(w, "mfile_save")->trigger();
    const QString report = QString::fromLocal8Bit(Read_file("report.txt"));
    EXPECT_TRUE(report.contains(QString::fromUtf8("温度(K): 600\r\n"))) << report.toStdString();
    // Three sources meet here: Knudsen number 0 because no calculation computed it, viscosity
    // 2.8370E-05 from the 600 K run (300 K gives 1.7747E-05), and diffusion 1.4230E-02 left from
    // the 300 K run. The line break before the last caption also pins it as 拡散係数, without the 自己
    // of a report whose calculation computed it.
    EXPECT_TRUE(
        report.endsWith(QString::fromUtf8("クヌーセン数(-): 0.0000E+00\r\n"
                                          "粘性係数(Pa･s): 2.8370E-05\r\n"
                                          "拡散係数(m2/s): 1.4230E-02\r\n")))
        << report.toStdString();
    EXPECT_TRUE(No_messages());
}

TEST_F(Commands, SaveOffersTheLastPathAgainAndCancelWritesNothing) {
    FrmMain& w = Start_calculated();
    save_answer_ = Path("first.txt");
    Menu_item(w, "mfile_save")->trigger();
    const QByteArray first = Read_file("first.txt");
    // Without this, two empty reads would compare equal below and prove nothing.
    ASSERT_FALSE(first.isEmpty());
    Txt_cndt(w, kBoxTemperature)
        ->setText("350");  // the report follows the window at the moment of saving
    // No path stands for a cancelled dialog. The temperature was changed first, so a report
    // written by mistake would differ from the first one.
    save_answer_ = std::nullopt;
    Menu_item(w, "mfile_save")->trigger();
    ASSERT_EQ(save_requests_.size(), 2u);
    EXPECT_EQ(save_requests_[1].initial_path, Path("first.txt"));
    EXPECT_EQ(Read_file("first.txt"), first);
    save_answer_ = Path("second.txt");
    Menu_item(w, "mfile_save")->trigger();
    EXPECT_TRUE(
        Read_file("second.txt").contains(QString::fromUtf8("温度(K): 350\r\n").toLocal8Bit()));
    EXPECT_TRUE(No_messages());
}

TEST_F(Commands, SaveFailureIsShownUnderErrorAndSaveStaysEnabled) {
    FrmMain& w = Start_calculated();
    // The folder does not exist, so the file cannot be created.
    save_answer_ = Path("no-such-folder/report.txt");
    Menu_item(w, "mfile_save")->trigger();
    const Message m = Take_message();
    EXPECT_EQ(m.title, QString::fromUtf8(msg::kTitleError));
    EXPECT_EQ(m.icon, MsgIcon::Error);
    EXPECT_FALSE(m.text.isEmpty());
    EXPECT_TRUE(Menu_item(w, "mfile_save")->isEnabled());
    EXPECT_EQ(Txt_rslt(w, kPath)->text(), "4.9794E-05");
}

TEST_F(Commands, OptionsClearsTheResultsThenOpensTheDialogAndOkRelabelsAndWrites) {
    FrmMain& w = Start_calculated();
    ASSERT_EQ(Lbl(w, "Lbl_unit_prs")->text(), "Torr");
    int opened = 0;
    // Runs in place of the dialog's modal loop and plays the user. It holds references to locals,
    // so the command must be triggered while they are alive.
    forms::Platform().modal = [&opened, &w](QDialog& dialog) {
        ++opened;
        auto* options = qobject_cast<FrmOption*>(&dialog);
        EXPECT_NE(options, nullptr);
        // An ASSERT cannot be used in a lambda that returns a value, so the null case leaves by
        // hand, with 0 as for a rejected dialog.
        if (options == nullptr) return 0;
        // Results were cleared before the dialog opened.
        EXPECT_EQ(Txt_rslt(w, kPath)->text(), "");
        options->Opt_unit_prs[2]->setChecked(true);
        options->Opt_unit_tmp[1]->setChecked(true);
        // The click is handled at once, so the result is already set when the next line hands it
        // back to the caller.
        options->Cmd_ok->click();
        return static_cast<int>(options->result());
    };
    // The shortcut has to work while a text box has the focus.
    QTest::keyClick(Txt_cndt(w, kBoxPressure), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(Menu_item(w, "mfile_save")->isEnabled());
    EXPECT_EQ(Lbl(w, "Lbl_unit_prs")->text(), "atm");
    EXPECT_EQ(Lbl(w, "Lbl_unit_tmp")->text(), QString::fromUtf8("℃"));
    EXPECT_EQ(state_.settings.Unit_prs, 2);
    const QByteArray ini = Read_file("qtr.ini");
    EXPECT_TRUE(ini.contains("UnitPressure=2\r\n")) << ini.toStdString();
    EXPECT_TRUE(ini.contains("UnitTemperature=1\r\n"));
    EXPECT_TRUE(No_messages());
}

TEST_F(Commands, OptionsDoesNotOpenWhenTheDatabaseChanged) {
    FrmMain& w = Start_calculated();
    Touch_db(2);
    Menu_item(w, "mcalc_option")->trigger();
    Take_message();  // the restart request
    EXPECT_EQ(modal_count_, 0);
    EXPECT_TRUE(w.Db_locked());
    EXPECT_FALSE(Menu_item(w, "mcalc_option")->isEnabled());
}

TEST_F(Commands, DatabaseClearsRemindsEveryTimeAndOpensTheFile) {
    FrmMain& w = Start_calculated();
    // The second run starts with the results already cleared, and the reminder must still appear.
    for (int run = 0; run < 2; ++run) {
        Menu_item(w, "mdata_database")->trigger();
        Expect_message(kMsgDbReminder, kTitleDbReference, MsgIcon::Information);
    }
    EXPECT_EQ(Txt_rslt(w, kPath)->text(), "");
    EXPECT_FALSE(Menu_item(w, "mfile_save")->isEnabled());
    EXPECT_EQ(launches_, QStringList({Path("gasprop.csv"), Path("gasprop.csv")}));
    EXPECT_FALSE(w.Db_locked());  // the Database command does not ask the watch
}

TEST_F(Commands, HelpOpensTheHelpDocumentAndTellsWhenItIsMissing) {
    FrmMain& w = Start_calculated();
    // Start_calculated writes no help document, so the first request has to fail.
    QTest::keyClick(Txt_cndt(w, kBoxPressure), Qt::Key_F1);
    Expect_message("ファイルが見つかりません。", msg::kTitleRead, MsgIcon::Error);
    EXPECT_TRUE(launches_.isEmpty());
    // Written while the window is running: the command must look for the document each time, not
    // just at startup.
    Write_file("qtrhelp.htm", "<html></html>");
    Menu_item(w, "mhelp_help")->trigger();
    EXPECT_EQ(launches_, QStringList({Path("qtrhelp.htm")}));
    EXPECT_EQ(Txt_rslt(w, kPath)->text(), "4.9794E-05");  // Help clears nothing
    EXPECT_TRUE(No_messages());
}

TEST_F(Commands, AboutOpensModallyAndChangesNothing) {
    FrmMain& w = Start_calculated();
    int about_boxes = 0;
    forms::Platform().modal = [&about_boxes](QDialog& dialog) {
        // Counts only the about box; any other dialog would leave the count at 0.
        if (qobject_cast<FrmAbout*>(&dialog) != nullptr) ++about_boxes;
        return 1;
    };
    Menu_item(w, "mhelp_about")->trigger();
    EXPECT_EQ(about_boxes, 1);
    EXPECT_EQ(Txt_rslt(w, kPath)->text(), "4.9794E-05");
    EXPECT_TRUE(Menu_item(w, "mfile_save")->isEnabled());
}

}  // namespace
}  // namespace velmora::test
