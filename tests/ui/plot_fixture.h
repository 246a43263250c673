// The fixture of the plot window's tests: a calculation made in the main window, the plot
// opened by Ctrl+G, a range typed, the data saved, velmora-calc's sweep for the same range.
#pragma once

#include <QChartView>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include "engine/text/number_text.h"
#include "plot/frm_plot.h"
#include "tests/ui/ui_fixture.h"

namespace velmora::test {

inline const char* const kKnudsenTorr = "[QTR]\r\nCalcKnudsenNumber=1\r\nUnitPressure=1\r\n";
inline const char* const kAllItemsAtm =
    "[QTR]\r\nCalcKnudsenNumber=1\r\nCalcViscosity=1\r\nCalcDiffusion=1\r\nUnitPressure=2\r\n";

class Plot : public UiTest {
  protected:
    FrmMain& Start_calculated(const char* ini, const char* pressure = "1") {
        Write_db();
        Write_ini(ini);
        FrmMain& w = Start();
        QTest::keyClicks(Txt_cndt(w, kBoxPressure), pressure);
        QTest::keyClicks(Txt_cndt(w, kBoxTemperature), "300");
        if (Txt_cndt(w, kBoxLength)->isEnabled()) QTest::keyClicks(Txt_cndt(w, kBoxLength), "0.01");
        QTest::mouseClick(Cmd_calc(w), Qt::LeftButton);
        EXPECT_TRUE(Menu_item(w, "mfile_save")->isEnabled());
        return w;
    }
    // Opens the plot by Ctrl+G; at its default size, as on a screen with room for it, unless
    // `as_opened` (the offscreen screen at scale factor 2 is 400 x 400).
    FrmPlot* Open(FrmMain& w, bool as_opened = false) {
        QTest::keyClick(&w, Qt::Key_G, Qt::ControlModifier);
        auto* p = qobject_cast<FrmPlot*>(w.Plot());
        EXPECT_NE(p, nullptr);
        if (p != nullptr) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(p));
            if (!as_opened && p->size() != p->Default_size()) {
                p->resize(p->Default_size());
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                QCoreApplication::processEvents();
            }
        }
        return p;
    }
    // What velmora-calc prints for the same database, gas, conditions and range.
    QByteArray Calc_sweep(QStringList options, const FrmPlot& p) {
        QProcess calc;
        options << "--db" << Path("gasprop.csv") << "--sweep"
                << p.Txt_range[0]->text() + ':' + p.Txt_range[1]->text() + ':' +
                       p.Txt_range[2]->text()
                << "300";
        calc.start(QStringLiteral(VELMORA_CALC), options);
        EXPECT_TRUE(calc.waitForFinished(30000));
        EXPECT_EQ(calc.exitCode(), 0) << calc.readAllStandardError().toStdString();
        return calc.readAllStandardOutput();
    }
    QByteArray Saved_data(FrmPlot& p, const char* name) {
        save_answer_ = Path(name);
        QTest::mouseClick(p.Cmd_save_data, Qt::LeftButton);
        return Read_file(name);
    }
    void Type_range(FrmPlot& p, const char* from, const char* to, const char* points) {
        const char* texts[3] = {from, to, points};
        for (int i = 0; i < 3; ++i) {
            p.Txt_range[i]->selectAll();
            QTest::keyClick(p.Txt_range[i], Qt::Key_Backspace);
            QTest::keyClicks(p.Txt_range[i], texts[i]);
        }
        QTest::keyClick(p.Txt_range[2], Qt::Key_Return);
    }
    // The pointer moved to `at` over the chart. On X11 the pointer itself moves there; the
    // offscreen platform has no pointer to move, so the move it would report is sent.
    static void Move_pointer(FrmPlot& p, QPoint at) {
        QWidget* area = p.Chart_view->viewport();
        QTest::mouseMove(area, at);
        if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
            QMouseEvent move(QEvent::MouseMove, at, area->mapToGlobal(at), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(area, &move);
        }
    }
    // Where the drawn point `index` is, in the chart view's coordinates.
    static QPoint Point_position(const FrmPlot& p, size_t index) {
        const SweepRow& row = p.Rows()[index];
        return p.View_position(Parse_double(row.pressure_text).value,
                               row.calculation.output.result.Rslt_path);
    }
};

}  // namespace velmora::test
