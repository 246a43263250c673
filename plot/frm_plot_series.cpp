// The plot's points: the range boxes checked as the pressure box is, the sweep, and what the
// chart is to draw from it.
#include <QCheckBox>
#include <QLineEdit>
#include <charconv>

#include "engine/messages.h"
#include "engine/number_text.h"
#include "plot/frm_plot.h"
#include "plot/plot_chart.h"
#include "ui/forms.h"

namespace velmora {

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

constexpr long long kFewestPoints = 2;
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
    // Both ends are pressures as the pressure box takes them.
    for (int box = 0; box < 2; ++box) {
        CndtInput end;
        end.text[kBoxPressure] = Txt_range[box]->text().toStdString();
        end.enabled = {true, false, false};
        const CndtCheck check = Check_cndt(end, request_.Unit_tmp);
        if (!check.ok) return Refuse(box, check.message.c_str(), check.title.c_str());
    }
    const std::string count_text = Txt_range[2]->text().trimmed().toStdString();
    long long count = 0;
    const auto parsed =
        std::from_chars(count_text.data(), count_text.data() + count_text.size(), count);
    if (Txt_range[2]->text().isEmpty()) return Refuse(2, msg::kEnterValue, msg::kTitleInput);
    if (count_text.empty() || parsed.ec == std::errc::invalid_argument ||
        parsed.ptr != count_text.data() + count_text.size())
        return Refuse(2, msg::kEnterNumber, msg::kTitleInput);
    if (parsed.ec != std::errc() || count < kFewestPoints || count > kMostPoints)
        return Refuse(2, msg::kOutOfRange, msg::kTitleInput);

    const SweepRange range{Txt_range[0]->text().toStdString(), Txt_range[1]->text().toStdString(),
                           count};
    std::vector<SweepRow> rows;
    rows.reserve(static_cast<size_t>(count));
    const auto refused =
        Sweep(table_, request_, range, [&rows](const SweepRow& row) { rows.push_back(row); });
    if (refused) {
        return Refuse(refused->box == kBoxPressure ? 0 : -1, refused->message.text.c_str(),
                      refused->message.title.c_str());
    }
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
