// The plot's points and series: the range boxes checked as velmora-calc checks a sweep, the sweep,
// and the chart drawn from it (curves, axes, regime bands, boundary marks, the calculated
// condition).
#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QGraphicsSimpleTextItem>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QScatterSeries>
#include <algorithm>
#include <cmath>

#include "engine/display_format.h"
#include "engine/messages.h"
#include "engine/number_text.h"
#include "engine/pressure_range.h"
#include "plot/frm_plot.h"
#include "ui/forms.h"

namespace velmora {

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// More points than a chart draws at a readable speed; velmora-calc --sweep has no such limit.
constexpr long long kMostPoints = 10000;

// The decades that hold every value.
std::pair<double, double> Decades(const std::vector<double>& v) {
    const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
    double a = std::pow(10.0, std::floor(std::log10(*lo)));
    double b = std::pow(10.0, std::ceil(std::log10(*hi)));
    if (b <= a) b = a * 10.0;
    return {a, b};
}

// A log axis over [lo, hi]: a label at each decade, or at every second one when the decades
// are too many for the labels of a horizontal axis to stand apart.
QLogValueAxis* Log_axis(const QString& title, double lo, double hi, bool horizontal = false) {
    auto* axis = new QLogValueAxis;
    const bool wide = horizontal && std::log10(hi / lo) > 8.0;
    axis->setBase(wide ? 100.0 : 10.0);
    axis->setMinorTickCount(wide ? 1 : -1);  // the decade between labels, or the nine of one
    // A hair wider, so that a label on an end, a power of the base, is not lost to rounding.
    axis->setRange(lo * (1 - 1e-9), hi * (1 + 1e-9));
    axis->setLabelFormat(QStringLiteral("%.0E"));
    axis->setTitleText(title);
    axis->setTitleFont(forms::Form_font());
    axis->setLabelsFont(forms::Form_font());
    return axis;
}

QLineSeries* Curve(const QString& name, const std::vector<double>& x, const std::vector<double>& y,
                   const QPen& pen) {
    auto* s = new QLineSeries;
    s->setName(name);
    for (size_t i = 0; i < x.size(); ++i) s->append(x[i], y[i]);
    s->setPen(pen);
    return s;
}

// Band colours, light enough that the curves stay readable over them.
QColor Band_colour(FlowRegime r) {
    switch (r) {
        case FlowRegime::Continuum:
            return QColor(70, 130, 220, 55);
        case FlowRegime::Slip:
            return QColor(60, 180, 90, 55);
        case FlowRegime::Transition:
            return QColor(240, 190, 40, 65);
        case FlowRegime::FreeMolecular:
            break;
    }
    return QColor(220, 80, 70, 50);
}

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
    for (const Tag& t : tags_) delete t.item;
    tags_.clear();
    chart_->removeAllSeries();
    for (QAbstractAxis* axis : chart_->axes()) {
        chart_->removeAxis(axis);
        delete axis;
    }
    path_series_ = nullptr;
    if (rows_.empty()) return;

    std::vector<double> result[4];
    for (const SweepRow& row : rows_) {
        for (int k = 0; k < 4; ++k) result[k].push_back(row.calculation.output.result.At(k));
    }
    const auto [x_lo, x_hi] = std::minmax_element(pressures_.begin(), pressures_.end());
    QLogValueAxis* x = Log_axis(U("圧力 (") + Unit_text() + U(")"), *x_lo,
                                *x_hi == *x_lo ? *x_lo * 10.0 : *x_hi, true);
    chart_->addAxis(x, Qt::AlignBottom);
    const auto [y_lo, y_hi] = Decades(result[0]);
    QLogValueAxis* y = Log_axis(U("平均自由行程 (m)"), y_lo, y_hi);
    chart_->addAxis(y, Qt::AlignLeft);

    auto attach = [this](QAbstractSeries* s, QAbstractAxis* a, QAbstractAxis* b) {
        chart_->addSeries(s);
        s->attachAxis(a);
        s->attachAxis(b);
    };
    if (request_.knudsen_on) {
        Add_bands(y_lo, y_hi);
        for (QAbstractSeries* s : chart_->series()) {
            s->attachAxis(x);
            s->attachAxis(y);
        }
    }
    path_series_ = Curve(U("平均自由行程"), pressures_, result[0], QPen(QColor(20, 40, 140), 2.5));
    attach(path_series_, x, y);
    if (request_.knudsen_on) {
        // Kn = λ / L: on an axis scaled by 1/L the Knudsen number lies on the mean free path.
        const double L = calculated_.cndt.Cndt_lng;
        std::vector<double> kn;
        for (const SweepRow& row : rows_) kn.push_back(row.calculation.output.result.Rslt_kn);
        QLogValueAxis* k = Log_axis(U("クヌーセン数"), y_lo / L, y_hi / L);
        chart_->addAxis(k, Qt::AlignRight);
        QPen dashed(QColor(255, 150, 0), 1.5, Qt::DashLine);
        attach(Curve(U("クヌーセン数"), pressures_, kn, dashed), x, k);
    }
    const struct {
        int index;
        const char* title;
        const char* name;
        Qt::Alignment side;
        QColor colour;
    } further[2] = {{1, "平均自由時間 (s)", "平均自由時間", Qt::AlignLeft, QColor(0, 130, 120)},
                    {3, "衝突周波数 (1/s)", "衝突周波数", Qt::AlignRight, QColor(170, 60, 150)}};
    for (int i = 0; i < 2; ++i) {
        if (!Chk_curve[i]->isChecked()) continue;
        const auto& f = further[i];
        const auto [lo, hi] = Decades(result[f.index]);
        QLogValueAxis* axis = Log_axis(U(f.title), lo, hi);
        axis->setLinePenColor(f.colour);
        axis->setLabelsColor(f.colour);
        axis->setTitleBrush(f.colour);
        chart_->addAxis(axis, f.side);
        attach(Curve(U(f.name), pressures_, result[f.index], QPen(f.colour, 2)), x, axis);
    }
    // The calculated condition.
    auto* mark = new QScatterSeries;
    mark->setName(U("計算条件"));
    mark->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    mark->setMarkerSize(11);
    mark->setColor(QColor(220, 30, 30));
    mark->setBorderColor(QColor(255, 255, 255));
    mark->append(Parse_float(request_.input.text[kBoxPressure]).value,
                 calculated_.output.result.Rslt_path);
    attach(mark, x, y);
    Place_labels();
}

void FrmPlot::Add_bands(double y_low, double y_high) {
    const auto [lo_it, hi_it] = std::minmax_element(pressures_.begin(), pressures_.end());
    const double lo = *lo_it, hi = *hi_it;
    const RegimeBoundary* b = boundaries_.data();
    // From the densest regime, at the highest pressures, down.
    const struct {
        FlowRegime regime;
        double from, to;
    } bands[4] = {{FlowRegime::Continuum, b[0].pressure, hi},
                  {FlowRegime::Slip, b[1].pressure, b[0].pressure},
                  {FlowRegime::Transition, b[2].pressure, b[1].pressure},
                  {FlowRegime::FreeMolecular, lo, b[2].pressure}};
    for (const auto& band : bands) {
        const double a = std::max(band.from, lo), z = std::min(band.to, hi);
        if (!(a < z)) continue;
        // An area series leaves its edge lines to whoever made them, and the chart deletes
        // only the series added to it: the edges are the area's children, so that clearing
        // the chart frees them with it.
        auto* area = new QAreaSeries;
        auto* upper = new QLineSeries(area);
        auto* lower = new QLineSeries(area);
        upper->append(a, y_high);
        upper->append(z, y_high);
        lower->append(a, y_low);
        lower->append(z, y_low);
        area->setUpperSeries(upper);
        area->setLowerSeries(lower);
        area->setName(U(Regime_word(band.regime)));
        area->setBrush(Band_colour(band.regime));
        area->setPen(Qt::NoPen);
        chart_->addSeries(area);
        auto* text = new QGraphicsSimpleTextItem(U(Regime_word(band.regime)), chart_);
        QFont bold = forms::Form_font();
        bold.setBold(true);
        text->setFont(bold);
        tags_.push_back({text, std::sqrt(a * z), y_high, true});
    }
    for (const RegimeBoundary& r : boundaries_) {
        if (r.pressure < lo || r.pressure > hi) continue;
        auto* line = new QLineSeries;
        line->append(r.pressure, y_low);
        line->append(r.pressure, y_high);
        line->setPen(QPen(QColor(90, 90, 90), 1.2, Qt::DashLine));
        chart_->addSeries(line);
        auto* text = new QGraphicsSimpleTextItem(
            QString::fromStdString(Format_result(static_cast<float>(r.pressure))), chart_);
        text->setFont(forms::Form_font());
        text->setRotation(-90);  // along its mark, so that marks a decade apart keep apart
        tags_.push_back({text, r.pressure, y_low, false});
    }
}

void FrmPlot::Place_labels() {
    // Bands and marks keep their words out of the legend, which names the curves.
    for (QLegendMarker* m : chart_->legend()->markers()) {
        const auto* s = m->series();
        const bool mark = s->type() == QAbstractSeries::SeriesTypeLine && s->name().isEmpty();
        m->setVisible(!mark && s->type() != QAbstractSeries::SeriesTypeArea);
    }
    if (path_series_ == nullptr) return;
    for (const Tag& t : tags_) {
        const QPointF at = chart_->mapToPosition(QPointF(t.pressure, t.path), path_series_);
        const QRectF box = t.item->boundingRect();
        t.item->setZValue(10);
        if (t.centred_below)
            t.item->setPos(at.x() - box.width() / 2, at.y() + 4);
        else  // turned a quarter left: it rises from its origin, its height to the right
            t.item->setPos(at.x() + 2, at.y() - 6);
    }
}

}  // namespace velmora
