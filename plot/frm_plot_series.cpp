// The plot's points: the range boxes checked as velmora-calc checks a sweep, the sweep, and what
// the chart is to draw from it.
#include <QCheckBox>
#include <QLineEdit>

#include "engine/messages.h"
#include "engine/number_text.h"
#include "engine/pressure_range.h"
#include "plot/frm_plot.h"
#include "plot/plot_chart.h"
#include "ui/forms.h"

namespace velmora {

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// More points than a chart draws at a readable speed; velmora-calc --sweep has no such limit.
constexpr long long kMostPoints = 10000;

}  // namespace

bool FrmPlot::Refuse(int box, const char* text, const char* title) {
    forms::Show_msg(U(text), U(title), MsgIcon::Error);
    if (box >= 0) {
        Txt_range[box]->setFocus(Qt::OtherFocusReason);
        Txt_range[box]->selectAll();
    }
    return false;
}

bool FrmPlot::Cmd_draw_Click() {
    long long count = 0;
    const auto bad_count = Read_range_count(Txt_range[2]->text().toStdString(), count);
    // The ends are checked first, in the boxes' order, whatever the count box holds.
    const SweepRange range{Txt_range[0]->text().toStdString(), Txt_range[1]->text().toStdString(),
                           bad_count ? kFewestRangePoints : count};
    auto refused = Check_pressure_range(range, kMostPoints);
    if (!refused) refused = bad_count;
    if (refused) {
        return Refuse(refused->box, refused->message.text.c_str(), refused->message.title.c_str());
    }
    std::vector<SweepRow> rows;
    rows.reserve(static_cast<size_t>(count));
    const auto rejected =
        Sweep(table_, request_, range, [&rows](const SweepRow& row) { rows.push_back(row); });
    if (rejected)
        return Refuse(-1, rejected->message.text.c_str(), rejected->message.title.c_str());
    rows_ = std::move(rows);
    pressures_.clear();
    for (const SweepRow& row : rows_) pressures_.push_back(Parse_double(row.pressure_text).value);
    Draw();
    return true;
}

void FrmPlot::Chk_curve_Click(int) { Draw(); }

void FrmPlot::Draw() {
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
    c.dilute_limit =
        Dilute_limit_pressure(table_.records[static_cast<size_t>(request_.gas_a)], calculated_.cndt,
                              calculated_.output.result.Rslt_path, request_.Unit_prs);
    for (int i = 0; i < 2; ++i) c.curves[i] = Chk_curve[i]->isChecked();
    c.calculated = QPointF(Parse_float(request_.input.text[kBoxPressure]).value,
                           calculated_.output.result.Rslt_path);
    drawing_->Show(c);
    path_series_ = drawing_->Path();
}

}  // namespace velmora
