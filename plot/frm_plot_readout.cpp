// Reading the plot: the values of the drawn point under the pointer or the keyboard cursor
// (or "圧力 -" for none), and the pressures where the flow regime changes.
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineSeries>
#include <QMouseEvent>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "engine/exact/exact_math.h"
#include "engine/text/display_format.h"
#include "engine/text/number_text.h"
#include "plot/frm_plot.h"
#include "plot/nearest_point.h"
#include "plot/plot_chart.h"
#include "plot/readout_line.h"
#include "ui/utf8.h"

namespace velmora {

namespace {

QString Shown(float v) { return QString::fromStdString(Format_result(v)); }

}  // namespace

bool FrmPlot::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Chart_view->viewport()) {
        if (event->type() == QEvent::MouseMove && path_series_ != nullptr) {
            const QPointF at = chart_->mapFromScene(
                Chart_view->mapToScene(static_cast<QMouseEvent*>(event)->position().toPoint()));
            if (chart_->plotArea().contains(at)) {
                const double pressure = chart_->mapToValue(at, path_series_).x();
                Read_at_pressure(pressure);
                Show_band_tip(drawing_->Band_at(pressure));
            } else {
                Clear_readout();
                Show_band_tip(-1);
            }
        } else if (event->type() == QEvent::Leave) {
            Clear_readout();
            Show_band_tip(-1);
        } else if (event->type() == QEvent::ToolTip && path_series_ != nullptr) {
            // The view answers a resting pointer by hiding every tip, having no item tips of
            // its own: the band's word would vanish a moment after the next move. It is
            // answered here, shown again if it had timed out, left as it is otherwise.
            const auto* help = static_cast<QHelpEvent*>(event);
            const QPointF at = chart_->mapFromScene(Chart_view->mapToScene(help->pos()));
            tip_band_ = -1;
            Show_band_tip(chart_->plotArea().contains(at)
                              ? drawing_->Band_at(chart_->mapToValue(at, path_series_).x())
                              : -1);
            return true;
        }
    } else if (watched == Chart_view && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Copy)) {
            Cmd_copy_picture_Click();
            return true;
        }
        if (Cursor_key(key->key())) return true;
    }
    return QWidget::eventFilter(watched, event);
}

QPoint FrmPlot::View_position(double pressure, double path) const {
    if (path_series_ == nullptr) return {};
    const QPointF at = chart_->mapToPosition(QPointF(pressure, path), path_series_);
    return Chart_view->mapFromScene(chart_->mapToScene(at));
}

void FrmPlot::Read_at_pressure(double pressure) {
    if (rows_.empty() || !(pressure > 0)) return;
    // The drawn point nearest on the log scale: its values are those Calculate gives for
    // its pressure text.
    const size_t best = Nearest_point(pressures_, pressure);
    Read_row(static_cast<int>(best));
}

void FrmPlot::Show_band_tip(int band) {
    // The view does not hit-test its items for the pointer: the band's word comes from the
    // pressure under it, shown as the pointer enters the band and gone as it leaves.
    if (band == tip_band_) return;
    tip_band_ = band;
    if (band < 0)
        QToolTip::hideText();
    else
        QToolTip::showText(QCursor::pos(), drawing_->Band_word(band), Chart_view->viewport());
}

void FrmPlot::Read_row(int index) {
    cursor_ = index;
    const SweepRow& row = rows_[static_cast<size_t>(index)];
    const CalcResult& r = row.calculation.output.result;
    // The pressure the row was calculated at, in the display format of every other number.
    // Its text has at most six significant digits: the double read from it, rounded to a float,
    // is the float read from it.
    QString text = U("圧力 ") + Shown(static_cast<float>(pressures_[static_cast<size_t>(index)])) +
                   QLatin1Char(' ') + Unit_text() + U("　平均自由行程 ") + Shown(r.Rslt_path) +
                   U(" m　平均自由時間 ") + Shown(r.Rslt_mft) + U(" s　衝突周波数 ") +
                   Shown(r.Rslt_colfrq) + U(" 1/s");
    // Past the dilute-gas model's edge (the band shaded for it) the regime is no flow of a
    // dilute gas: the read-out names the edge in its place.
    const bool outside = dilute_limit_ && pressures_[static_cast<size_t>(index)] > *dilute_limit_;
    const QString edge = U(kOutsideDiluteModel);
    if (request_.knudsen_on && row.calculation.output.regime) {
        text += U("　クヌーセン数 ") + Shown(r.Rslt_kn) + U(" (") +
                (outside ? edge : U(Regime_word(*row.calculation.output.regime))) + U(")");
    } else if (outside) {
        text += U("　(") + edge + U(")");
    }
    Set_readout(text);
    Place_marks();
}

void FrmPlot::Clear_readout() {
    cursor_ = -1;
    Set_readout(U("圧力 -"));
    Place_marks();
}

void FrmPlot::Set_readout(const QString& text) {
    Lbl_readout->setText(text);
    // A screen reader on the chart hears what the read-out shows.
    host_.Set_reading(Chart_view, text);
}

void FrmPlot::Describe_chart(const PlotContent& c) {
    // The title, the axes, the curves, the regimes' boundaries and the band where the model
    // fails, as the picture shows them.
    QString text = c.title + U("。横軸 圧力 (") + c.unit + U(")、縦軸 平均自由行程 (m)");
    if (c.knudsen) text += U("、右軸 クヌーセン数");
    const char* const curves[2] = {"平均自由時間", "衝突周波数"};
    for (int i = 0; i < 2; ++i) {
        if (c.curves[i]) text += U("、") + U(curves[i]);
    }
    // The legend's red point: the calculated condition.
    text += U("。計算条件 圧力 ") + Shown(static_cast<float>(c.calculated.x())) + QLatin1Char(' ') +
            c.unit + U("、平均自由行程 ") + Shown(static_cast<float>(c.calculated.y())) + U(" m");
    if (c.knudsen) text += U("。") + Lbl_boundary->text();
    const double high =
        c.pressure.empty() ? 0.0 : *std::max_element(c.pressure.begin(), c.pressure.end());
    if (c.dilute_limit && *c.dilute_limit < high) {
        text += U("。") + Shown(static_cast<float>(*c.dilute_limit)) + QLatin1Char(' ') + c.unit +
                U(" 以上は希薄気体モデルの適用外");
    }
    host_.Describe(Chart_view, text);
}

void FrmPlot::Show_boundaries() {
    if (!request_.knudsen_on) {
        Lbl_boundary->hide();
        return;
    }
    QString text = U("流れの領域が変わる圧力 (") + Unit_text() + U(")：");
    for (const RegimeBoundary& b : boundaries_)
        text += U("　") + QString::fromStdString(Boundary_line(b));
    host_.Set_caption(Lbl_boundary, text);
    Lbl_boundary->show();
}

}  // namespace velmora
