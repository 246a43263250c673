// The plot's points: what the chart is to draw from the sweep.
#include <QChartView>
#include <QCheckBox>
#include <QLineEdit>

#include "engine/messages.h"
#include "engine/text/number_text.h"
#include "plot/frm_plot.h"
#include "plot/plot_chart.h"

namespace velmora {

// Turns the rows kept from the last sweep into what the chart draws, so ticking a curve redraws
// without computing the sweep again. Draw_range fills rows_ and pressures_ in the same order
// before it calls Draw, which pairs them by index.
void FrmPlot::Chk_curve_Click(int) { Draw(); }

void FrmPlot::Draw() {
    Clear_readout();  // the point it read may be drawn no more
    // While path_series_ is null, eventFilter reads no pointer moves and View_position returns an
    // empty point.
    if (rows_.empty()) {
        path_series_ = nullptr;
        return;
    }
    PlotContent c;
    c.title = Title_text();
    c.unit = Unit_text();
    c.pressure = pressures_;
    for (auto& r : c.result) r.reserve(rows_.size());
    for (const SweepRow& row : rows_) {
        for (int k = 0; k < 4; ++k) c.result[k].push_back(row.calculation.output.result.At(k));
    }
    c.knudsen = request_.knudsen_on;
    c.length = calculated_.cndt.Cndt_lng;
    c.boundaries = boundaries_;
    // Held in the member as well, because Read_row compares the read point's pressure with it
    // later.
    dilute_limit_ =
        Dilute_limit_pressure(table_.records[static_cast<size_t>(request_.gas_a)], calculated_.cndt,
                              calculated_.output.result.Rslt_path, request_.Unit_prs);
    c.dilute_limit = dilute_limit_;
    for (int i = 0; i < 2; ++i) c.curves[i] = Chk_curve[i]->isChecked();
    c.calculated = QPointF(Parse_float(request_.input.text[kBoxPressure]).value,
                           calculated_.output.result.Rslt_path);
    drawing_->Line_pens(Chart_view->devicePixelRatioF());
    drawing_->Show(c);
    Describe_chart(c);
    // Fetched after Show, since pointer positions become pressures through this series.
    // Clear_readout placed the marks before the new content was drawn, so they are placed again.
    path_series_ = drawing_->Path();
    Place_marks();
}

}  // namespace velmora
