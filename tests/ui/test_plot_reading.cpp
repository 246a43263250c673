// The plot as an instrument: a read-out that shows only what is drawn, the chart by keyboard
// and to a screen reader, a typed range that stays, and the commands that ask the database.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QAreaSeries>
#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineSeries>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "engine/messages.h"
#include "tests/ui/accessibility_checks.h"
#include "tests/ui/plot_fixture.h"
#include "ui/frm_option.h"

namespace velmora::test {
namespace {

const QString kNothing = QString::fromUtf8("圧力 -");

class PlotReading : public Plot {
  protected:
    // Reads the drawn point `index` with the pointer; the read-out then shows it.
    void Point_at(FrmPlot& p, size_t index) {
        // On X11 the pointer's move arrives when the server reports it, and the chart may
        // still be laying out over its new axes: the move is made again until it has come.
        for (int tries = 0; tries < 50 && p.Cursor() != static_cast<int>(index); ++tries) {
            QCoreApplication::processEvents();
            Move_pointer(p, Point_position(p, index));
            if (p.Cursor() != static_cast<int>(index)) QTest::qWait(20);
        }
        ASSERT_EQ(p.Cursor(), static_cast<int>(index));
        ASSERT_NE(p.Lbl_readout->text(), kNothing);
    }
    // What a screen reader on the chart reads: the chart's text.
    static QString Reading(QWidget* w) {
        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(w)->textInterface();
        return text == nullptr ? QString() : text->text(0, text->characterCount());
    }
};

TEST_F(PlotReading, TheReadOutGoesBackToNothingAfterEveryRedraw) {
    FrmMain& w = Start_calculated(kKnudsenTorr);
    FrmPlot* p = Open(w);
    ASSERT_NE(p, nullptr);
    Point_at(*p, 30);
    QTest::mouseClick(p->Chk_curve[0], Qt::LeftButton);  // a curve switched on
    EXPECT_EQ(p->Lbl_readout->text(), kNothing);
    EXPECT_EQ(p->Cursor(), -1);
    Point_at(*p, 30);
    Type_range(*p, "1e-3", "10", "41");  // a new range
    ASSERT_EQ(p->Rows().size(), 41u);
    EXPECT_EQ(p->Lbl_readout->text(), kNothing);
    Point_at(*p, 30);
    // A recalculation with another gas, and one with the Knudsen item off.
    Cmb_gas(w, 0)->setCurrentIndex(1);
    w.Cmb_gas_Click(0);
    QTest::mouseClick(Cmd_calc(w), Qt::LeftButton);
    EXPECT_EQ(p->Lbl_readout->text(), kNothing);
    Point_at(*p, 30);
    QTest::mouseClick(Chk_rslt(w, kKn), Qt::LeftButton);
    QTest::mouseClick(Cmd_calc(w), Qt::LeftButton);
    EXPECT_EQ(p->Lbl_readout->text(), kNothing);
    EXPECT_EQ(p->Lbl_readout->text().indexOf(QString::fromUtf8("クヌーセン数")), -1);
    EXPECT_TRUE(No_messages());
}

// Inside the band shaded for the dilute-gas model's edge the read-out names the edge, in place
// of the regime with the Knudsen item and after the values without it; on the band's other
// side it reads as before. The two rows that straddle the band's drawn edge decide.
TEST_F(PlotReading, TheReadOutNamesTheDiluteGasModelsEdgeInsideItsBand) {
    const QString edge = QString::fromUtf8("希薄気体モデルの適用外");
    const struct {
        bool knudsen;
        const char* inside_ends;   // the read-out's end inside the band
        const char* outside_ends;  // and just below it
    } cases[] = {
        {true, " (希薄気体モデルの適用外)", " (連続流)"},
        {false, "　(希薄気体モデルの適用外)", " 1/s"},
    };
    FrmMain& w = Start_calculated(kKnudsenTorr);
    FrmPlot* p = Open(w);
    ASSERT_NE(p, nullptr);
    for (const auto& c : cases) {
        if (!c.knudsen) {  // the same conditions with the Knudsen item off
            QTest::mouseClick(Chk_rslt(w, kKn), Qt::LeftButton);
            QTest::mouseClick(Cmd_calc(w), Qt::LeftButton);
        }
        QAreaSeries* band = nullptr;
        for (QAbstractSeries* s : p->Chart_view->chart()->series()) {
            if (s->name() == edge) band = qobject_cast<QAreaSeries*>(s);
        }
        ASSERT_NE(band, nullptr);
        ASSERT_TRUE(band->isVisible());
        const double from = band->upperSeries()->points().front().x();
        const auto& rows = p->Rows();
        size_t first_inside = 0;
        while (first_inside < rows.size() &&
               Parse_double(rows[first_inside].pressure_text).value <= from)
            ++first_inside;
        ASSERT_GT(first_inside, 0u);
        ASSERT_LT(first_inside, rows.size());
        for (const size_t i : {first_inside, rows.size() - 1}) {
            p->Read_at_pressure(Parse_double(rows[i].pressure_text).value);
            EXPECT_TRUE(p->Lbl_readout->text().endsWith(QString::fromUtf8(c.inside_ends)))
                << c.knudsen << " " << i << ": " << p->Lbl_readout->text().toStdString();
            EXPECT_EQ(p->Lbl_readout->text().count(edge), 1);
        }
        p->Read_at_pressure(Parse_double(rows[first_inside - 1].pressure_text).value);
        EXPECT_TRUE(p->Lbl_readout->text().endsWith(QString::fromUtf8(c.outside_ends)))
            << c.knudsen << ": " << p->Lbl_readout->text().toStdString();
        EXPECT_FALSE(p->Lbl_readout->text().contains(edge));
    }
}

// Left/Right one point, Page Up/Down a decade (ten points of the default range), Home/End the
// ends; the first key puts the cursor on the calculated condition's point.
TEST_F(PlotReading, TheFocusedChartMovesItsCursorByKeysAndTheReadOutFollows) {
    FrmMain& w = Start_calculated(kKnudsenTorr);
    FrmPlot* p = Open(w);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->Rows().size(), 121u);
    p->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(p));
    p->Chart_view->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(p->Chart_view->hasFocus());
    const struct {
        Qt::Key key;
        int cursor;
        const char* pressure;
    } steps[] = {
        {Qt::Key_Right, 60, "1.0000E+00"},    {Qt::Key_Right, 61, "1.2589E+00"},
        {Qt::Key_Left, 60, "1.0000E+00"},     {Qt::Key_PageUp, 70, "1.0000E+01"},
        {Qt::Key_PageDown, 60, "1.0000E+00"}, {Qt::Key_PageDown, 50, "1.0000E-01"},
        {Qt::Key_Home, 0, "1.0000E-06"},      {Qt::Key_Left, 0, "1.0000E-06"},
        {Qt::Key_PageDown, 0, "1.0000E-06"},  {Qt::Key_End, 120, "1.0000E+06"},
        {Qt::Key_Right, 120, "1.0000E+06"},   {Qt::Key_PageUp, 120, "1.0000E+06"},
    };
    for (const auto& s : steps) {
        QTest::keyClick(p->Chart_view, s.key);
        EXPECT_EQ(p->Cursor(), s.cursor) << s.key;
        const QString text = p->Lbl_readout->text();
        EXPECT_TRUE(text.startsWith(QString::fromUtf8("圧力 ") + QLatin1String(s.pressure) +
                                    QLatin1String(" Torr")))
            << text.toStdString();
        // A screen reader on the chart hears the same text.
        EXPECT_EQ(Reading(p->Chart_view), text);
        EXPECT_TRUE(p->Chart_view->hasFocus());
    }
    // A range typed from high to low: Right still goes to the higher pressure.
    Type_range(*p, "100", "0.01", "5");
    p->Chart_view->setFocus(Qt::TabFocusReason);
    QTest::keyClick(p->Chart_view, Qt::Key_Home);
    EXPECT_EQ(p->Cursor(), 4);
    QTest::keyClick(p->Chart_view, Qt::Key_Right);
    EXPECT_EQ(p->Cursor(), 3);
    QTest::keyClick(p->Chart_view, Qt::Key_PageUp);  // fewer points than a decade's: one on
    EXPECT_EQ(p->Cursor(), 2);
    EXPECT_TRUE(p->Lbl_readout->text().startsWith(QString::fromUtf8("圧力 1.0000E+00 Torr")));
    EXPECT_TRUE(No_messages());
}

TEST_F(PlotReading, TheChartShowsTheFocusByAFrame) {
    FrmMain& w = Start_calculated(kKnudsenTorr);
    FrmPlot* p = Open(w);
    ASSERT_NE(p, nullptr);
    p->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(p));
    EXPECT_EQ(p->Chart_view->focusPolicy(), Qt::StrongFocus);
    p->Chart_view->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    ASSERT_TRUE(p->Chart_view->hasFocus());
    const QImage focused = p->Chart_view->grab().toImage();
    p->Cmd_draw->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    EXPECT_NE(p->Chart_view->grab().toImage(), focused);
}

TEST_F(PlotReading, AScreenReaderFindsAWindowWithItsTitleNamedBoxesAndTheChart) {
    FrmMain& w = Start_calculated(kKnudsenTorr);
    FrmPlot* p = Open(w);
    ASSERT_NE(p, nullptr);
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(p);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), p->windowTitle());
    EXPECT_EQ(p->windowTitle(), QString::fromUtf8("Velmora - グラフ - N2"));
    const struct {
        int box;
        const char* name;
        const char* label;
    } boxes[] = {{0, "圧力の下限 (Torr)", "Lbl_range"},
                 {1, "圧力の上限 (Torr)", "Lbl_range_to"},
                 {2, "点数", "Lbl_points"}};
    for (const auto& b : boxes) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(p->Txt_range[b.box]);
        EXPECT_EQ(face->text(QAccessible::Name), QString::fromUtf8(b.name));
        // A reader says a box's label instead of its name: "圧力の範囲", "～" would hide
        // which end and which unit.
        EXPECT_TRUE(face->relations(QAccessible::Label).isEmpty()) << b.label;
    }
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(p->Chart_view);
    EXPECT_EQ(chart->role(), QAccessible::Chart);
    EXPECT_EQ(chart->text(QAccessible::Name), QString::fromUtf8("グラフ"));
    EXPECT_EQ(Reading(p->Chart_view), kNothing);
    // What the picture shows, in words: the title, the axes, the boundaries of the regimes.
    const QString shows = chart->text(QAccessible::Description);
    for (const char* part :
         {"気体A：N2", "横軸 圧力 (Torr)", "縦軸 平均自由行程 (m)",
          "流れの領域が変わる圧力 (Torr)：", "連続流/滑り流: ", "Torr 以上は希薄気体モデルの適用外",
          "計算条件 圧力 1.0000E+00 Torr、平均自由行程 "}) {
        EXPECT_TRUE(shows.contains(QString::fromUtf8(part)))
            << part << " in " << shows.toStdString();
    }
    EXPECT_TRUE(shows.contains(p->Lbl_boundary->text())) << shows.toStdString();
    for (const std::string& fault : Name_faults(p)) ADD_FAILURE() << fault;
}

// After a typed range and a recalculation the range stays, the calculated point off it shown by
// an arrow at the edge; 既定の範囲 goes back to six decades around the calculated pressure, which
// then follows each calculation again.
TEST_F(PlotReading, ATypedRangeStaysUntilTheDefaultRangeIsAskedFor) {
    FrmMain& w = Start_calculated(kKnudsenTorr);
    FrmPlot* p = Open(w);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Outside_text(), QString());
    // 描画 over the default range keeps it the default: it follows the next calculation.
    QTest::mouseClick(p->Cmd_draw, Qt::LeftButton);
    Txt_cndt(w, kBoxPressure)->setText(QStringLiteral("0.002"));
    QTest::mouseClick(Cmd_calc(w), Qt::LeftButton);
    EXPECT_EQ(p->Txt_range[1]->text(), "2000");

    Type_range(*p, "1e-3", "10", "41");
    const auto expect_typed = [&] {
        EXPECT_EQ(p->Txt_range[0]->text(), "1e-3");
        EXPECT_EQ(p->Txt_range[1]->text(), "10");
        EXPECT_EQ(p->Txt_range[2]->text(), "41");
        ASSERT_EQ(p->Rows().size(), 41u);
        EXPECT_EQ(p->Rows().front().pressure_text, "0.001");
        EXPECT_EQ(p->Rows().back().pressure_text, "10");
    };
    const struct {
        const char* pressure;
        const char* outside;
    } calcs[] = {{"0.5", ""}, {"1e-4", "◀ 計算条件"}, {"300", "計算条件 ▶"}, {"10", ""}};
    for (const auto& c : calcs) {
        Txt_cndt(w, kBoxPressure)->setText(QString::fromLatin1(c.pressure));
        QTest::mouseClick(Cmd_calc(w), Qt::LeftButton);
        expect_typed();
        EXPECT_EQ(p->Outside_text(), QString::fromUtf8(c.outside)) << c.pressure;
    }
    // A range half typed and not drawn is not the one kept.
    p->Txt_range[1]->setText(QStringLiteral("20"));
    QTest::mouseClick(Cmd_calc(w), Qt::LeftButton);
    expect_typed();

    QTest::mouseClick(p->Cmd_default_range, Qt::LeftButton);
    EXPECT_EQ(p->Txt_range[0]->text(), "1e-05");
    EXPECT_EQ(p->Txt_range[1]->text(), "1e+06");
    EXPECT_EQ(p->Txt_range[2]->text(), "121");
    EXPECT_EQ(p->Rows().size(), 121u);
    Txt_cndt(w, kBoxPressure)->setText(QStringLiteral("0.002"));
    QTest::mouseClick(Cmd_calc(w), Qt::LeftButton);
    EXPECT_EQ(p->Txt_range[0]->text(), "1e-06");
    EXPECT_EQ(p->Txt_range[1]->text(), "2000");
    EXPECT_TRUE(No_messages());
}

// A range typed in one unit is not kept for a calculation in another: the default range in the
// new unit, and the boxes' names say it.
TEST_F(PlotReading, ATypedRangeGoesBackToTheDefaultWithAnotherUnit) {
    FrmMain& w = Start_calculated(kKnudsenTorr);
    FrmPlot* p = Open(w);
    ASSERT_NE(p, nullptr);
    Type_range(*p, "1e-3", "10", "41");
    forms::Platform().modal = [](QDialog& dialog) {
        auto* options = qobject_cast<FrmOption*>(&dialog);
        if (options == nullptr) return 0;
        options->Opt_unit_prs[2]->setChecked(true);
        options->Cmd_ok->click();
        return static_cast<int>(options->result());
    };
    w.mcalc_option_Click();
    ASSERT_EQ(Lbl(w, "Lbl_unit_prs")->text(), "atm");
    QTest::mouseClick(Cmd_calc(w), Qt::LeftButton);
    EXPECT_EQ(p->Txt_range[0]->text(), "1e-06");
    EXPECT_EQ(p->Txt_range[1]->text(), "1e+06");
    EXPECT_EQ(p->Txt_range[2]->text(), "121");
    EXPECT_EQ(p->Txt_range[0]->accessibleName(), QString::fromUtf8("圧力の下限 (atm)"));
    EXPECT_EQ(p->Txt_range[1]->accessibleName(), QString::fromUtf8("圧力の上限 (atm)"));
    EXPECT_TRUE(No_messages());
}

// The plot's commands ask the database as Calculate does: a changed gasprop.csv locks the
// main window with its restart message, the plot closes, and nothing is drawn or written.
class PlotAfterTheDatabaseChanged : public Plot,
                                    public ::testing::WithParamInterface<const char*> {};

TEST_P(PlotAfterTheDatabaseChanged, LocksTheMainWindowAndExportsNothing) {
    FrmMain& w = Start_calculated(kKnudsenTorr);
    QPointer<FrmPlot> p(Open(w));
    ASSERT_TRUE(p);
    const std::string command = GetParam();
    Touch_db(10);
    save_answer_ = Path("export");
    if (command == "draw") {
        Type_range(*p, "1e-3", "10", "41");
    } else if (command == "picture") {
        QTest::mouseClick(p->Cmd_save_picture, Qt::LeftButton);
    } else if (command == "data") {
        QTest::mouseClick(p->Cmd_save_data, Qt::LeftButton);
    } else {
        QTest::mouseClick(p->Cmd_default_range, Qt::LeftButton);
    }
    Expect_message(msg::kDbUpdated, msg::kTitleRestart, MsgIcon::Warning);
    EXPECT_TRUE(No_messages());
    EXPECT_FALSE(QFile::exists(Path("export")));
    EXPECT_FALSE(Cmd_calc(w)->isEnabled());
    EXPECT_FALSE(Menu_item(w, "mcalc_graph")->isEnabled());
    EXPECT_FALSE(p && p->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(p.isNull());
    EXPECT_EQ(w.Plot(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(EachCommand, PlotAfterTheDatabaseChanged,
                         ::testing::Values("draw", "default", "picture", "data"));

}  // namespace
}  // namespace velmora::test
