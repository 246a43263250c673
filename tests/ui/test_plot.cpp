// The Graph command and its plot window, driven as a user would: Ctrl+G after a calculation,
// the range typed, the pointer over the plot, the picture and the data saved.
#include <QAction>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <cstdlib>

#include "engine/messages.h"
#include "engine/text/display_format.h"
#include "plot/frm_plot.h"
#include "tests/ui/plot_fixture.h"

namespace velmora::test {
namespace {

TEST_F(Plot, CtrlGOpensThePlotWhoseDataAreTheRowsOfTheSweep) {
    FrmMain& w = Start_calculated(kKnudsenTorr);
    FrmPlot* p = Open(w);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->isVisible());
    EXPECT_FALSE(p->isModal());
    // Six decades on each side of 1 Torr, the whole range of the pressure box.
    EXPECT_EQ(p->Txt_range[0]->text(), "1e-06");
    EXPECT_EQ(p->Txt_range[1]->text(), "1e+06");
    EXPECT_EQ(p->Txt_range[2]->text(), "121");
    EXPECT_EQ(p->Rows().size(), 121u);
    const QByteArray data = Saved_data(*p, "plot.csv");
    ASSERT_FALSE(data.isEmpty());
    EXPECT_EQ(data,
              Calc_sweep({"--gas", "N2", "--unit-pressure", "Torr", "--knudsen", "0.01"}, *p));
    EXPECT_TRUE(data.startsWith(QString::fromUtf8("圧力(Torr),平均自由行程(m),").toUtf8()));
    ASSERT_EQ(save_requests_.size(), 1u);
    EXPECT_EQ(save_requests_[0].filters,
              QStringList({QString::fromUtf8("CSV(*.csv)"), QString::fromUtf8("すべて(*.*)")}));
    EXPECT_EQ(save_requests_[0].default_suffix, "csv");

    // A range typed by hand, every item on, atm: the same bytes as velmora-calc once more.
    w.close();
    save_requests_.clear();
    window_.reset();
    FrmMain& again = Start_calculated(kAllItemsAtm, "0.5");
    FrmPlot* q = Open(again);
    ASSERT_NE(q, nullptr);
    Type_range(*q, "2e-5", "3e+2", "37");
    ASSERT_EQ(q->Rows().size(), 37u);
    EXPECT_EQ(Saved_data(*q, "typed.csv"),
              Calc_sweep({"--gas", "N2", "--unit-pressure", "atm", "--knudsen", "0.01",
                          "--viscosity", "--diffusion"},
                         *q));
}

// Worked out apart from the engine: P_b = mu sqrt(pi R_s T / 2) / (L Kn_b) with the
// Chapman-Enskog viscosity of N2 (28, 3.8 Å, 70 K) at 300 K and L = 0.01 m, in Torr.
TEST_F(Plot, ShowsTheBoundaryPressures) {
    FrmMain& w = Start_calculated(kKnudsenTorr, "20");
    FrmPlot* p = Open(w);
    ASSERT_NE(p, nullptr);
    const double expected[3] = {4.9794426849e-01, 4.9794426849e-02, 4.9794426849e-04};
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(p->Boundaries()[k].pressure / expected[k], 1.0, 1e-4);
    EXPECT_TRUE(p->Lbl_boundary->isVisible());
    EXPECT_EQ(p->Lbl_boundary->text(),
              QString::fromUtf8("流れの領域が変わる圧力 (Torr)：　連続流/滑り流: 4.9794E-01　"
                                "滑り流/遷移流: 4.9794E-02　遷移流/自由分子流: 4.9794E-04"));
}

// The read-out shows the drawn point nearest the pointer, its pressure in the display format,
// and nothing once the pointer has left the plot area.
TEST_F(Plot, ThePointerReadsTheDrawnPointUnderItAndNothingOnceItLeaves) {
    FrmMain& w = Start_calculated(kKnudsenTorr);
    FrmPlot* p = Open(w);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Lbl_readout->text(), QString::fromUtf8("圧力 -"));
    const SweepRow& row = p->Rows()[40];
    ASSERT_EQ(row.pressure_text, "0.01");
    Move_pointer(*p, Point_position(*p, 40) + QPoint(1, 0));
    const CalcResult& r = row.calculation.output.result;
    const QString expected =
        QString::fromUtf8("圧力 1.0000E-02 Torr　平均自由行程 ") +
        QString::fromStdString(Format_result(r.Rslt_path)) +
        QString::fromUtf8(" m　平均自由時間 ") + QString::fromStdString(Format_result(r.Rslt_mft)) +
        QString::fromUtf8(" s　衝突周波数 ") +
        QString::fromStdString(Format_result(r.Rslt_colfrq)) +
        QString::fromUtf8(" 1/s　クヌーセン数 ") +
        QString::fromStdString(Format_result(r.Rslt_kn)) + QString::fromUtf8(" (遷移流)");
    EXPECT_EQ(p->Lbl_readout->text(), expected);
    EXPECT_EQ(p->Cursor(), 40);
    // Off the plot area (on the axis labels below it), then out of the chart.
    Move_pointer(*p, QPoint(Point_position(*p, 40).x(), p->Chart_view->height() - 3));
    EXPECT_EQ(p->Lbl_readout->text(), QString::fromUtf8("圧力 -"));
    Move_pointer(*p, Point_position(*p, 40));
    EXPECT_EQ(p->Lbl_readout->text(), expected);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(p->Chart_view->viewport(), &leave);
    EXPECT_EQ(p->Lbl_readout->text(), QString::fromUtf8("圧力 -"));
    EXPECT_EQ(p->Cursor(), -1);
}

TEST_F(Plot, ARangeOutsideThePressureBoxGetsTheRangeMessageInsteadOfAPlot) {
    FrmMain& w = Start_calculated(kKnudsenTorr);
    FrmPlot* p = Open(w);
    ASSERT_NE(p, nullptr);
    const QByteArray before = Saved_data(*p, "before.csv");
    struct Case {
        const char *from, *to, *points, *title, *message;
        int box;
    };
    const char* const in = msg::kTitleInput;
    const Case cases[] = {
        {"1e-7", "1", "10", in, "範囲を越えています。 (圧力の下限)", 0},
        {"1e-3", "2e6", "10", in, "範囲を越えています。 (圧力の上限)", 1},
        {"", "1", "10", in, "値を入力してください。 (圧力の下限)", 0},
        {"1e-3", "abc", "10", in, "数値を入力してください。 (圧力の上限)", 1},
        {"1e39", "1", "10", msg::kTitleError, "オーバーフローしました。 (圧力の下限)", 0},
        {"0.01", "1e-2", "10", in, "範囲を越えています。 (圧力の上限)", 1},  // equal ends
        {"1e-3", "1", "1", in, "範囲を越えています。 (点数)", 2},
        {"1e-3", "1", "1.5", in, "数値を入力してください。 (点数)", 2},
        {"1e-3", "1", "", in, "値を入力してください。 (点数)", 2},
        {"1e-3", "1", "10001", in, "範囲を越えています。 (点数)", 2},
        {"x", "1", "", in, "数値を入力してください。 (圧力の下限)", 0},  // the ends first
    };
    for (const Case& c : cases) {
        Type_range(*p, c.from, c.to, c.points);
        Expect_message(c.message, c.title, MsgIcon::Error);
        EXPECT_TRUE(p->Txt_range[c.box]->hasFocus()) << c.from << " " << c.to << " " << c.points;
        EXPECT_EQ(p->Rows().size(), 121u);
    }
    EXPECT_EQ(Saved_data(*p, "after.csv"), before);
}

// A gas whose regime changes lie beyond what the display format shows: the plot says so with
// the overflow message, as velmora-calc does, and neither opens nor changes.
TEST_F(Plot, BoundaryPressuresBeyondTheDisplayedRangeAreAnOverflow) {
    Write_db(
        "気体,分子量,σ,ε/k,T0,μ0,d\r\nN2,28.0,3.8,70.0,0,0,0\r\n"
        "huge,28.0,0,0,273.15,1e30,0\r\n");
    Write_ini("[QTR]\r\nCalcKnudsenNumber=1\r\n");
    FrmMain& w = Start();
    auto calculate = [&w](int gas, const char* pressure, const char* length) {
        Cmb_gas(w, 0)->setCurrentIndex(gas);
        w.Cmb_gas_Click(0);
        for (int box : {kBoxPressure, kBoxTemperature, kBoxLength}) Txt_cndt(w, box)->clear();
        QTest::keyClicks(Txt_cndt(w, kBoxPressure), pressure);
        QTest::keyClicks(Txt_cndt(w, kBoxTemperature), "300");
        QTest::keyClicks(Txt_cndt(w, kBoxLength), length);
        QTest::mouseClick(Cmd_calc(w), Qt::LeftButton);
    };
    calculate(1, "1e6", "1e-9");
    ASSERT_TRUE(Menu_item(w, "mcalc_graph")->isEnabled());
    QTest::keyClick(&w, Qt::Key_G, Qt::ControlModifier);
    Expect_message(msg::kOverflow, msg::kTitleError, MsgIcon::Error);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.Plot(), nullptr);

    // An open plot keeps what it showed when a later calculation's boundaries overflow.
    calculate(0, "1", "0.01");
    FrmPlot* p = Open(w);
    ASSERT_NE(p, nullptr);
    const QString shown = p->Lbl_boundary->text();
    calculate(1, "1e6", "1e-9");
    Expect_message(msg::kOverflow, msg::kTitleError, MsgIcon::Error);
    EXPECT_EQ(w.Plot(), p);
    EXPECT_EQ(p->Lbl_boundary->text(), shown);
    EXPECT_EQ(p->Lbl_boundary->text().indexOf(QLatin1String("Infinity")), -1);
    EXPECT_TRUE(No_messages());
}

TEST_F(Plot, TheCommandDoesNothingBeforeACalculationAfterClearingOrUnderTheLock) {
    Write_db();
    Write_ini(kKnudsenTorr);
    FrmMain& w = Start();
    EXPECT_FALSE(Menu_item(w, "mcalc_graph")->isEnabled());
    EXPECT_EQ(Menu_item(w, "mcalc_graph")->shortcut(), QKeySequence("Ctrl+G"));
    QTest::keyClick(&w, Qt::Key_G, Qt::ControlModifier);
    w.mcalc_graph_Click();
    EXPECT_EQ(w.Plot(), nullptr);

    Calculate_example(w);
    EXPECT_TRUE(Menu_item(w, "mcalc_graph")->isEnabled());
    QTest::mouseClick(Cmd_clear(w), Qt::LeftButton);  // the results only: the conditions stay
    EXPECT_FALSE(Menu_item(w, "mcalc_graph")->isEnabled());
    QTest::keyClick(&w, Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(w.Plot(), nullptr);

    QTest::mouseClick(Cmd_calc(w), Qt::LeftButton);
    EXPECT_TRUE(Menu_item(w, "mcalc_graph")->isEnabled());
    Touch_db(10);  // the Graph command asks the watch first
    QTest::keyClick(&w, Qt::Key_G, Qt::ControlModifier);
    Expect_message(msg::kDbUpdated, msg::kTitleRestart, MsgIcon::Warning);
    EXPECT_EQ(w.Plot(), nullptr);
    EXPECT_FALSE(Menu_item(w, "mcalc_graph")->isEnabled());
    w.mcalc_graph_Click();
    EXPECT_EQ(w.Plot(), nullptr);
    EXPECT_TRUE(No_messages());
}

TEST_F(Plot, FollowsEachLaterCalculationAndClosesWithTheMainWindow) {
    FrmMain& w = Start_calculated(kKnudsenTorr);
    FrmPlot* p = Open(w);
    ASSERT_NE(p, nullptr);
    // Ctrl+G again raises the same window.
    QTest::keyClick(&w, Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(w.Plot(), p);
    Txt_cndt(w, kBoxPressure)->setText(QStringLiteral("0.002"));
    QTest::mouseClick(Cmd_calc(w), Qt::LeftButton);
    EXPECT_EQ(p->Txt_range[0]->text(), "1e-06");
    EXPECT_EQ(p->Txt_range[1]->text(), "2000");
    EXPECT_NEAR(p->Boundaries()[0].pressure / 4.9794426849e-01, 1.0, 1e-4);
    // An input error keeps the plot of the last calculation that succeeded.
    Txt_cndt(w, kBoxPressure)->setText(QStringLiteral("abc"));
    QTest::mouseClick(Cmd_calc(w), Qt::LeftButton);
    Expect_message(msg::kEnterNumber, msg::kTitleInput, MsgIcon::Error);
    EXPECT_EQ(p->Txt_range[1]->text(), "2000");

    QPointer<FrmPlot> watched(p);
    w.close();
    EXPECT_FALSE(watched && watched->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull());
}

// The lock takes the plot away with the results: it would calculate from a database that
// has changed on disk.
TEST_F(Plot, TheLockClosesThePlot) {
    FrmMain& w = Start_calculated(kKnudsenTorr);
    QPointer<FrmPlot> p(Open(w));
    ASSERT_TRUE(p);
    Touch_db(10);
    QTest::mouseClick(Cmd_calc(w), Qt::LeftButton);
    Expect_message(msg::kDbUpdated, msg::kTitleRestart, MsgIcon::Warning);
    EXPECT_FALSE(p && p->isVisible());
    EXPECT_FALSE(Menu_item(w, "mcalc_graph")->isEnabled());
    QTest::keyClick(&w, Qt::Key_G, Qt::ControlModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.Plot(), nullptr);
}

TEST_F(Plot, WithoutTheKnudsenItemThereAreNoBandsAndNoBoundaries) {
    FrmMain& w = Start_calculated("[QTR]\r\nUnitPressure=0\r\n", "100");
    FrmPlot* p = Open(w);
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->Lbl_boundary->isVisible());
    EXPECT_EQ(Saved_data(*p, "plain.csv"), Calc_sweep({"--gas", "N2"}, *p));
    EXPECT_EQ(p->Txt_range[0]->text(), "0.0001");
    EXPECT_EQ(p->Txt_range[1]->text(), "1e+06");
}

TEST_F(Plot, SavesThePictureAsPngSvgOrPdf) {
    FrmMain& w = Start_calculated(kKnudsenTorr);
    FrmPlot* p = Open(w);
    ASSERT_NE(p, nullptr);
    QTest::mouseClick(p->Chk_curve[1], Qt::LeftButton);  // the collision frequency as well
    QCoreApplication::processEvents();                   // the chart laid out anew
    save_answer_ = Path("plot.png");
    QTest::mouseClick(p->Cmd_save_picture, Qt::LeftButton);
    EXPECT_TRUE(Read_file("plot.png").startsWith("\x89PNG\r\n\x1a\n"));
    // A name from the gas and the conditions; then the same in the folder saved to last.
    EXPECT_EQ(save_requests_.back().initial_path, "N2_300K_0.01m.png");
#ifndef _WIN32
    EXPECT_EQ(save_requests_.back().filters,
              QStringList({QString::fromUtf8("PNG画像(*.png)"), QString::fromUtf8("SVG画像(*.svg)"),
                           QString::fromUtf8("PDF(*.pdf)")}));
    save_answer_ = Path("plot.svg");
    QTest::mouseClick(p->Cmd_save_picture, Qt::LeftButton);
    const QByteArray svg = Read_file("plot.svg");
    EXPECT_TRUE(svg.contains("<svg")) << svg.left(200).toStdString();
    // The titles and the legend as text: 衝突周波数 (1/s) is the further curve's axis.
    EXPECT_TRUE(svg.contains(QString::fromUtf8(">衝突周波数").toUtf8()));
    EXPECT_TRUE(svg.contains(QString::fromUtf8(">遷移流<").toUtf8()));
#else
    // No SVG writer: SVG is not offered, and a name typed with ".svg" is refused in words.
    EXPECT_EQ(save_requests_.back().filters,
              QStringList({QString::fromUtf8("PNG画像(*.png)"), QString::fromUtf8("PDF(*.pdf)")}));
    save_answer_ = Path("plot.svg");
    QTest::mouseClick(p->Cmd_save_picture, Qt::LeftButton);
    const Message refused = Take_message();
    EXPECT_EQ(refused.title, QString::fromUtf8(msg::kTitleError));
    EXPECT_EQ(refused.text, QString::fromUtf8(kNoSvg));
    EXPECT_FALSE(QFile::exists(Path("plot.svg")));
#endif
    EXPECT_EQ(save_requests_.back().initial_path, Path("N2_300K_0.01m.png"));
    // A folder that is not there: the failure's own description, and nothing written.
    save_answer_ = Path("missing/plot.png");
    QTest::mouseClick(p->Cmd_save_picture, Qt::LeftButton);
    const Message m = Take_message();
    EXPECT_EQ(m.title, QString::fromUtf8(msg::kTitleError));
    EXPECT_FALSE(m.text.isEmpty());
    // A name of no picture format writes nothing and says which names are.
    save_answer_ = Path("plot.jpg");
    QTest::mouseClick(p->Cmd_save_picture, Qt::LeftButton);
    EXPECT_EQ(Take_message().title, QString::fromUtf8(msg::kTitleError));
    EXPECT_FALSE(QFile::exists(Path("plot.jpg")));
    // Cancelled: nothing happens; the data's name is suggested in the folder last used.
    save_answer_.reset();
    QTest::mouseClick(p->Cmd_save_data, Qt::LeftButton);
    EXPECT_EQ(save_requests_.back().initial_path, Path("N2_300K_0.01m.csv"));
    EXPECT_TRUE(No_messages());
}

}  // namespace
}  // namespace velmora::test
