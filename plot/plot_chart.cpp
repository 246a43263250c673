#include "plot/plot_chart.h"

#include <QAreaSeries>
#include <QChart>
#include <QFontMetrics>
#include <QGraphicsLayout>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLinearGradient>
#include <QLogValueAxis>
#include <QScatterSeries>
#include <algorithm>
#include <cmath>

#include "engine/exact/exact_math.h"
#include "engine/text/display_format.h"
#include "plot/curve_item.h"
#include "plot/grid_picture.h"
#include "ui/utf8.h"

namespace velmora {

namespace {

constexpr double kEdge = 1e-9;  // an axis a hair wider, so that a label on an end is not lost
constexpr int kGap = 6;         // between the chart's edge, the title, the strip and the plot

// The exponent of the largest power of ten at or below v > 0. The powers are the engine's
// correctly rounded ones, so that the axes end at the same numbers on every platform (the C
// libraries' pow(10, k) differ in the last bit for most k).
double Decade_below(double v) {
    double k = std::floor(exact::Log(v) / exact::Log(10.0));
    while (k > -400 && exact::Pow(10.0, k) > v) --k;
    while (k < 400 && exact::Pow(10.0, k + 1) <= v) ++k;
    return k;
}

// The decades that hold every value.
std::pair<double, double> Decades(const std::vector<double>& v) {
    const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
    const double a = exact::Pow(10.0, Decade_below(*lo));
    const double k_hi = Decade_below(*hi);
    double b = exact::Pow(10.0, exact::Pow(10.0, k_hi) < *hi ? k_hi + 1 : k_hi);
    if (b <= a) b = a * 10.0;
    return {a, b};
}

QLogValueAxis* Log_axis(const QString& title, const QFont& font) {
    auto* axis = new QLogValueAxis;
    axis->setLabelFormat(QStringLiteral("%.0E"));
    axis->setTitleText(title);
    axis->setTitleFont(font);
    axis->setLabelsFont(font);
    return axis;
}

// A label at each decade, or at every second one (the decade between them a minor tick) when
// the labels of every decade would not stand apart.
bool Set_range(QLogValueAxis* axis, double lo, double hi, bool every_decade = true) {
    // Each setting lays the axis and its grid out anew, even to the same value: only a change
    // is set. True when something was set, the axis's lines then perhaps made anew.
    const double base = every_decade ? 10.0 : 100.0;
    const int minor = every_decade ? -1 : 1;  // the nine of a decade, or the decade between
    bool changed = false;
    if (axis->base() != base) {
        axis->setBase(base);
        changed = true;
    }
    if (axis->minorTickCount() != minor) {
        axis->setMinorTickCount(minor);
        changed = true;
    }
    const double from = lo * (1 - kEdge), to = hi * (1 + kEdge);
    if (axis->min() != from || axis->max() != to) {
        axis->setRange(from, to);
        changed = true;
    }
    return changed;
}

// Band colours, light enough that the curves stay readable over them.
QColor Band_colour(int band) {
    switch (band) {
        case 0:
            return QColor(70, 130, 220, 55);
        case 1:
            return QColor(60, 180, 90, 55);
        case 2:
            return QColor(240, 190, 40, 65);
        case 3:
            return QColor(220, 80, 70, 50);
        default:
            break;
    }
    return QColor(100, 100, 100, 38);  // the model's edge, over whichever band lies there
}

// A band's colour as it shows over the white plot area, to paint opaque.
QColor Over(const QColor& top, const QColor& under = Qt::white) {
    const double a = top.alphaF();
    auto mix = [a](int t, int u) { return static_cast<int>(std::lround(a * t + (1 - a) * u)); };
    return QColor(mix(top.red(), under.red()), mix(top.green(), under.green()),
                  mix(top.blue(), under.blue()));
}

void Set_text(QGraphicsSimpleTextItem* item, const QString& text) {
    if (item->text() != text) item->setText(text);
}

// A series lays itself out and repaints even when given its own points again.
void Replace_if_changed(QXYSeries* s, const QList<QPointF>& points) {
    if (s->points() != points) s->replace(points);
}

}  // namespace

PlotChart::PlotChart(QChart* chart, const QFont& font) : chart_(chart), font_(font) {
    // A plain white picture to the edges, as a report takes it: no card, no margin around it.
    chart_->setAnimationOptions(QChart::NoAnimation);
    chart_->setBackgroundRoundness(0);
    chart_->setBackgroundBrush(Qt::white);
    chart_->setBackgroundPen(Qt::NoPen);
    chart_->layout()->setContentsMargins(0, 0, 0, 0);
    chart_->legend()->setFont(font_);
    chart_->legend()->setAlignment(Qt::AlignBottom);
    QFont bold = font_;
    bold.setBold(true);
    const int line = QFontMetrics(bold).height();
    // Room above the plot area for the title line and the strip of band labels.
    chart_->setMargins(QMargins(12, kGap + line + kGap + line, 12, kGap));

    x_ = Log_axis(QString(), font_);
    y_ = Log_axis(U("平均自由行程 (m)"), font_);
    kn_axis_ = Log_axis(U("クヌーセン数"), font_);
    const QColor kn_colour(230, 120, 0);
    const struct {
        const char* title;
        const char* name;
        Qt::Alignment side;
        QColor colour;
    } further[2] = {{"平均自由時間 (s)", "平均自由時間", Qt::AlignLeft, QColor(0, 130, 120)},
                    {"衝突周波数 (1/s)", "衝突周波数", Qt::AlignRight, QColor(170, 60, 150)}};
    chart_->addAxis(x_, Qt::AlignBottom);
    chart_->addAxis(y_, Qt::AlignLeft);
    chart_->addAxis(kn_axis_, Qt::AlignRight);
    // The grid is the main axes' alone: a second axis drawing its own over it only doubles it.
    auto secondary = [](QLogValueAxis* a, const QColor& colour) {
        a->setGridLineVisible(false);
        a->setMinorGridLineVisible(false);
        a->setLinePenColor(colour);
        a->setLabelsColor(colour);
        a->setTitleBrush(colour);
    };
    secondary(kn_axis_, kn_colour);
    for (int i = 0; i < 2; ++i) {
        further_axis_[i] = Log_axis(U(further[i].title), font_);
        secondary(further_axis_[i], further[i].colour);
        chart_->addAxis(further_axis_[i], further[i].side);
    }

    auto attach = [this](QAbstractSeries* s, QAbstractAxis* other) {
        chart_->addSeries(s);
        s->attachAxis(x_);
        s->attachAxis(other);
    };
    // A curve is drawn by an item of its own, placed by a series that holds no points and keeps
    // the curve's legend entry; made right after it, the curve lies where its series would.
    auto curve = [this, &attach](QLineSeries* s, QAbstractAxis* other) {
        const QList<QGraphicsItem*> before = chart_->childItems();
        attach(s, other);
        qreal z = 0;
        for (QGraphicsItem* item : chart_->childItems()) {
            if (!before.contains(item)) z = item->zValue();
        }
        return new CurveItem(chart_, s, z, s->pen());
    };
    for (int b = 0; b < 4; ++b) {
        bands_[b] = Make_band(U(Regime_word(static_cast<FlowRegime>(b))), Band_colour(b));
    }
    bands_[4] = Make_band(U(kOutsideDiluteModel), Band_colour(4));
    bands_[4].area->setName(bands_[4].label->text());
    for (Band& band : bands_) attach(band.area, y_);
    for (int i = 0; i < 3; ++i) {
        marks_[i] = new QLineSeries;
        marks_[i]->setPen(QPen(QColor(90, 90, 90), 1.2, Qt::DashLine));
        attach(marks_[i], y_);
        mark_labels_[i] = new QGraphicsSimpleTextItem(chart_);
        mark_labels_[i]->setFont(font_);
        mark_labels_[i]->setRotation(
            -90);  // along its mark, so that marks a decade apart keep apart
        mark_labels_[i]->setZValue(10);
    }
    path_ = new QLineSeries;
    path_->setName(U("平均自由行程"));
    path_->setPen(QPen(QColor(20, 40, 140), 2.5));
    path_curve_ = curve(path_, y_);
    // Kn = λ / L: on an axis scaled by 1/L the Knudsen number lies on the mean free path, so
    // that one stroke draws both.
    kn_ = new QLineSeries;
    kn_->setName(U("クヌーセン数 (右軸)"));
    kn_->setPen(QPen(kn_colour, 2.5));
    attach(kn_, kn_axis_);
    for (int i = 0; i < 2; ++i) {
        further_[i] = new QLineSeries;
        further_[i]->setName(U(further[i].name));
        further_[i]->setPen(QPen(further[i].colour, 2));
        further_curves_[i] = curve(further_[i], further_axis_[i]);
    }
    calculated_ = new QScatterSeries;
    calculated_->setName(U("計算条件"));
    calculated_->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    calculated_->setMarkerSize(11);
    calculated_->setColor(QColor(220, 30, 30));
    calculated_->setBorderColor(QColor(255, 255, 255));
    attach(calculated_, y_);

    chart_->setPlotAreaBackgroundVisible(true);
    chart_->setPlotAreaBackgroundPen(Qt::NoPen);
    title_ = new QGraphicsSimpleTextItem(chart_);
    title_->setFont(bold);
    title_->setZValue(10);
    grid_ = new GridPicture(chart_);
}

PlotChart::~PlotChart() = default;

PlotChart::Band PlotChart::Make_band(const QString& word, const QColor& colour) {
    Band band;
    // An area series leaves its edge lines to whoever made them, and the chart deletes only the
    // series added to it: the edges are the area's children.
    band.area = new QAreaSeries;
    band.upper = new QLineSeries(band.area);
    band.lower = new QLineSeries(band.area);
    band.area->setUpperSeries(band.upper);
    band.area->setLowerSeries(band.lower);
    // The bands are painted as the plot area's background, under the grid, opaque: an area
    // series only answers the pointer with the band's word.
    (void)colour;
    band.area->setBrush(Qt::NoBrush);
    band.area->setPen(Qt::NoPen);
    band.label = new QGraphicsSimpleTextItem(word, chart_);
    QFont bold = font_;
    bold.setBold(true);
    band.label->setFont(bold);
    band.label->setZValue(10);
    return band;
}

void PlotChart::Set_band(Band& band, double from, double to, double y_low, double y_high) {
    const bool shown = from < to;
    band.area->setVisible(shown);
    band.from = from;
    band.to = to;
    if (!shown) return;
    // Each replacement lays the band's area out and repaints all of it: only a change is set.
    Replace_if_changed(band.upper, {{from, y_high}, {to, y_high}});
    Replace_if_changed(band.lower, {{from, y_low}, {to, y_low}});
}

void PlotChart::Show(const PlotContent& c) {
    if (c.pressure.empty()) return;
    const auto [lo_it, hi_it] = std::minmax_element(c.pressure.begin(), c.pressure.end());
    const double lo = *lo_it, hi = *hi_it == *lo_it ? *lo_it * 10.0 : *hi_it;
    // A title set again, even to itself, is laid out again as a text document.
    const QString x_title = U("圧力 (") + c.unit + U(")");
    if (x_->titleText() != x_title) x_->setTitleText(x_title);
    Set_axis(0, lo, hi);
    const auto [y_lo, y_hi] = Decades(c.result[0]);
    Set_axis(1, y_lo, y_hi);
    y_high_ = y_hi;

    // An axis shown again lays its lines out at the next layout.
    if (kn_axis_->isVisible() != c.knudsen) lines_changed_ = true;
    kn_axis_->setVisible(c.knudsen);
    kn_->setVisible(c.knudsen);
    if (c.knudsen) Set_axis(2, y_lo / c.length, y_hi / c.length);
    // The model's edge runs to the highest pressure; the continuum's label keeps to the part
    // of its band that the edge leaves.
    const double edge = c.dilute_limit ? std::max(*c.dilute_limit, lo) : hi;
    const RegimeBoundary* b = c.boundaries.data();
    const double bounds[5][2] = {{b[0].pressure, std::min(hi, edge)},
                                 {b[1].pressure, b[0].pressure},
                                 {b[2].pressure, b[1].pressure},
                                 {lo, b[2].pressure},
                                 {edge, hi}};
    for (int i = 0; i < 5; ++i) {
        const bool on = i == 4 || c.knudsen;
        // The continuum's area runs under the edge too: the edge only shades it.
        const double to = i == 0 ? hi : bounds[i][1];
        Set_band(bands_[i], on ? std::max(bounds[i][0], lo) : 1.0, on ? std::min(to, hi) : 0.0,
                 y_lo, y_hi);
        bands_[i].to = std::min(bounds[i][1], hi);
    }
    // The colours from the lowest pressure up, as fractions of the axis: each band where it
    // lies, the model's edge over whatever lies under it.
    const double x_min = x_->min(), x_span = exact::Log(x_->max() / x_min);
    auto fraction = [&](double p) { return std::clamp(exact::Log(p / x_min) / x_span, 0.0, 1.0); };
    stops_.clear();
    auto paint = [&](double from, double to, const QColor& colour) {
        if (!(from < to)) return;
        stops_.push_back({fraction(from), colour});
        stops_.push_back({fraction(to), colour});
    };
    const QColor edge_colour = Band_colour(4);
    auto segment = [&](double from, double to, const QColor& under) {
        paint(from, std::min(to, edge), Over(under));
        paint(std::max(from, edge), to, Over(edge_colour, Over(under)));
    };
    if (c.knudsen) {
        segment(lo, std::min(b[2].pressure, hi), Band_colour(3));
        segment(std::max(b[2].pressure, lo), std::min(b[1].pressure, hi), Band_colour(2));
        segment(std::max(b[1].pressure, lo), std::min(b[0].pressure, hi), Band_colour(1));
        segment(std::max(b[0].pressure, lo), hi, Band_colour(0));
    } else {
        segment(lo, hi, Qt::white);
    }
    for (int i = 0; i < 3; ++i) {
        const double p = c.boundaries[i].pressure;
        const bool on = c.knudsen && p >= lo && p <= hi;
        marks_[i]->setVisible(on);
        if (on) Replace_if_changed(marks_[i], {{p, y_lo}, {p, y_hi}});
        // A text set again, even to itself, is shaped again.
        Set_text(mark_labels_[i], QString::fromStdString(Format_result(static_cast<float>(p))) +
                                      QLatin1Char(' ') + c.unit);
        mark_labels_[i]->setData(0, p);
        mark_labels_[i]->setData(1, y_lo);
        marks_on_[i] = on;
        mark_labels_[i]->setVisible(on);
    }

    path_curve_->Set_points(c.pressure, c.result[0]);
    for (int i = 0; i < 2; ++i) {
        const int index = i == 0 ? 1 : 3;
        if (further_axis_[i]->isVisible() != c.curves[i]) lines_changed_ = true;
        further_axis_[i]->setVisible(c.curves[i]);
        further_[i]->setVisible(c.curves[i]);
        further_curves_[i]->setVisible(c.curves[i]);
        if (!c.curves[i]) continue;
        const auto [a, z] = Decades(c.result[index]);
        Set_axis(3 + i, a, z);
        further_curves_[i]->Set_points(c.pressure, c.result[index]);
    }
    Replace_if_changed(calculated_, {c.calculated});
    Set_text(title_, c.title);

    // The legend names only what is drawn: the curves, the model's edge when it is shaded, the
    // calculated condition when it lies on the range. Bands and marks keep their words to the
    // strip; the Knudsen number is read off the mean free path's own curve on its axis, which
    // names it.
    const bool calculated_on = c.calculated.x() >= lo && c.calculated.x() <= hi;
    for (QLegendMarker* m : chart_->legend()->markers()) {
        const QAbstractSeries* s = m->series();
        const bool band = s->type() == QAbstractSeries::SeriesTypeArea && s != bands_[4].area;
        const bool mark = s->type() == QAbstractSeries::SeriesTypeLine && s->name().isEmpty();
        const bool drawn = s == kn_ ? false : s == calculated_ ? calculated_on : s->isVisible();
        m->setVisible(drawn && !band && !mark);
        if (s == bands_[4].area && m->brush() != QBrush(Over(edge_colour)))
            m->setBrush(Over(edge_colour));
    }
    Place_texts();
}

void PlotChart::Set_axis(int index, double lo, double hi) {
    ranges_[static_cast<size_t>(index)] = {lo, hi};
    QLogValueAxis* const axes[5] = {x_, y_, kn_axis_, further_axis_[0], further_axis_[1]};
    if (Set_range(axes[index], lo, hi, Every_decade_fits(lo, hi, index == 0)))
        lines_changed_ = true;
}

bool PlotChart::Every_decade_fits(double lo, double hi, bool horizontal) const {
    // Before the first layout the plot area is empty: the chart's size less the room the axes
    // take is near enough.
    const QRectF area = chart_->plotArea();
    const double across =
        horizontal ? (area.width() > 0 ? area.width() : chart_->size().width() - 200.0)
                   : (area.height() > 0 ? area.height() : chart_->size().height() - 150.0);
    const QFontMetricsF metrics(font_);
    // A label across the axis needs its width; one along it, its line's height.
    const double label = horizontal ? metrics.horizontalAdvance(QStringLiteral("1E+00")) + 10.0
                                    : metrics.height() + 2.0;
    const double decades = exact::Log(hi / lo) / exact::Log(10.0);
    return !(decades > 0) || across / decades >= label;
}

void PlotChart::Place() {
    lines_changed_ = true;  // a new layout may have made new lines
    Place_texts();
}

void PlotChart::Place_texts() {
    // A smaller plot area may hold the labels of every other decade only (and a larger one
    // every decade again): an axis laid out anew comes back here once more, to the same end.
    for (size_t i = 0; i < ranges_.size(); ++i) {
        if (ranges_[i].hi > ranges_[i].lo)
            Set_axis(static_cast<int>(i), ranges_[i].lo, ranges_[i].hi);
    }
    Cache_lines();
    const QRectF area = chart_->plotArea();
    QLinearGradient bands(area.left(), 0, area.right(), 0);
    bands.setColorAt(0, Qt::white);
    bands.setColorAt(1, Qt::white);
    for (size_t i = 0; i < stops_.size(); ++i) {
        // A hair inside each end of a colour, so that each boundary is a sharp edge.
        const double at = stops_[i].first + (i % 2 == 0 ? 1e-7 : -1e-7);
        bands.setColorAt(std::clamp(at, 0.0, 1.0), stops_[i].second);
    }
    // The background repaints the whole plot area when set, even to the same bands.
    if (chart_->plotAreaBackgroundBrush() != QBrush(bands)) {
        chart_->setPlotAreaBackgroundBrush(bands);
        grid_->Invalidate();
    }
    const QRectF whole = chart_->rect();
    const QRectF t = title_->boundingRect();
    title_->setPos(whole.center().x() - t.width() / 2, kGap);
    // The strip between the title line and the plot area: a label stands over its band when it
    // fits there, and is left to the band's tool tip when it does not.
    for (const Band& band : bands_) {
        const bool shown = band.area->isVisible() && band.from < band.to;
        if (!shown) {
            band.label->setVisible(false);
            continue;
        }
        const double left = chart_->mapToPosition(QPointF(band.from, y_high_), path_).x();
        const double right = chart_->mapToPosition(QPointF(band.to, y_high_), path_).x();
        const QRectF box = band.label->boundingRect();
        const bool fits = box.width() + 4 <= right - left;
        band.label->setVisible(fits);
        if (fits)
            band.label->setPos((left + right) / 2 - box.width() / 2, area.top() - box.height() - 1);
    }
    for (size_t i = 0; i < mark_labels_.size(); ++i) {
        QGraphicsSimpleTextItem* label = mark_labels_[i];
        if (!marks_on_[i]) continue;
        const QPointF at = chart_->mapToPosition(
            QPointF(label->data(0).toDouble(), label->data(1).toDouble()), path_);
        // Turned a quarter left: it rises from its origin, its height to the right. One that
        // would rise out of the plot area, over the band labels and the title, is not drawn: the
        // line under the chart gives the same pressure.
        const bool fits = label->boundingRect().width() + 6 <= at.y() - area.top();
        label->setVisible(fits);
        if (fits) label->setPos(at.x() + 2, at.y() - 6);
    }
}

void PlotChart::Line_pens(qreal ratio) {
    if (pens_.empty()) {  // the theme's, as a picture keeps them
        for (QLogValueAxis* a : Axes())
            pens_.push_back({a->gridLinePen(), a->minorGridLinePen(), a->linePen()});
    }
    // A pen one pixel wide draws the pixels of a cosmetic one (width 0) on a screen at scale
    // factor 1, and a cosmetic line's bounds are its two ends, where a wide one's are found by
    // stroking it, at every layout and every hit test. At other scale factors, and in a
    // picture, the lines keep their own width.
    const bool cosmetic = ratio == 1.0;
    // In the window at scale factor 1 the background and the grid are one picture, copied at
    // each repaint, the same pixels as its several hundred items painted one by one.
    grid_->Set_on(cosmetic);
    if (window_lines_ != (ratio > 0)) lines_changed_ = true;
    window_lines_ = ratio > 0;
    Cache_lines();
    if (cosmetic == cosmetic_lines_ && pens_set_) return;
    cosmetic_lines_ = cosmetic;
    pens_set_ = true;
    auto thin = [cosmetic](QPen pen) {
        if (cosmetic && pen.widthF() == 1.0) pen.setWidthF(0.0);
        return pen;
    };
    const std::array<QLogValueAxis*, 5> axes = Axes();
    for (size_t i = 0; i < axes.size(); ++i) {
        axes[i]->setGridLinePen(thin(pens_[i][0]));
        axes[i]->setMinorGridLinePen(thin(pens_[i][1]));
        axes[i]->setLinePen(thin(pens_[i][2]));
    }
}

void PlotChart::Cache_lines() {
    // In the window each grid and tick line keeps its pixels between repaints: a recalculation
    // or a draw that leaves the axes as they were copies them instead of stroking the dashes
    // of every line again. A picture draws the lines themselves, so that a vector one holds
    // lines, not images. The lines are looked for only where they may be new (an axis set
    // anew, shown again or laid out); a walk over every item of the scene costs more than
    // drawing the lines it finds.
    if (!lines_changed_ || chart_->scene() == nullptr) return;
    lines_changed_ = false;
    grid_->Invalidate();
    const auto mode = window_lines_ ? QGraphicsItem::DeviceCoordinateCache : QGraphicsItem::NoCache;
    std::vector<QGraphicsItem*> left = {chart_};
    while (!left.empty()) {
        QGraphicsItem* item = left.back();
        left.pop_back();
        if (item->type() == QGraphicsLineItem::Type && item->cacheMode() != mode)
            item->setCacheMode(mode);
        const QList<QGraphicsItem*> children = item->childItems();
        left.insert(left.end(), children.begin(), children.end());
    }
}

std::array<QLogValueAxis*, 5> PlotChart::Axes() const {
    return {x_, y_, kn_axis_, further_axis_[0], further_axis_[1]};
}

int PlotChart::Band_at(double pressure) const {
    // The model's edge lies over the band under it, and names itself there.
    for (int i = 4; i >= 0; --i) {
        const Band& b = bands_[static_cast<size_t>(i)];
        if (b.area->isVisible() && pressure >= b.from && pressure <= b.to) return i;
    }
    return -1;
}

QString PlotChart::Band_word(int band) const {
    return band >= 0 && band < 5 ? bands_[static_cast<size_t>(band)].label->text() : QString();
}

std::array<const QGraphicsSimpleTextItem*, 5> PlotChart::Band_labels() const {
    return {bands_[0].label, bands_[1].label, bands_[2].label, bands_[3].label, bands_[4].label};
}

}  // namespace velmora
