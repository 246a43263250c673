// plot_chart: what the plot draws on its chart: the axes, the curves, the regime bands and
// their marks, the dilute-gas model's edge, the calculated condition and the texts (the
// conditions' title line, the band labels in a strip above the plot area, the marks' values).
// Everything is made once, each series attached to its axes before it holds a point, and a
// new drawing replaces points and ranges in place.
#pragma once

#include <QColor>
#include <QFont>
#include <QPen>
#include <QPointF>
#include <QString>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "engine/front/boundaries.h"

class QAreaSeries;
class QChart;
class QGraphicsSimpleTextItem;
class QLineSeries;
class QLogValueAxis;
class QScatterSeries;

namespace velmora {

class CurveItem;
class GridPicture;

// The name of the pressures where the dilute-gas model does not hold: the band's label, its
// legend entry and the read-out's word there.
inline constexpr const char* kOutsideDiluteModel = "希薄気体モデルの適用外";

// What one drawing shows.
struct PlotContent {
    QString title;                              // the conditions
    QString unit;                               // the pressure unit's label
    std::vector<double> pressure;               // of the points, in the unit
    std::array<std::vector<double>, 4> result;  // at the points, by result index 0..3
    bool knudsen = false;
    double length = 0.0;  // L in m, with the Knudsen number
    std::array<RegimeBoundary, 3> boundaries{};
    std::optional<double> dilute_limit;  // pressure above which the model does not hold
    std::array<bool, 2> curves{};        // the mean free time, the collision frequency
    QPointF calculated;                  // pressure, mean free path
};

class PlotChart {
  public:
    // Builds the drawing on `chart` (which owns what is made) in `font`.
    PlotChart(QChart* chart, const QFont& font);
    ~PlotChart();
    PlotChart(const PlotChart&) = delete;
    PlotChart& operator=(const PlotChart&) = delete;

    void Show(const PlotContent& content);
    // Places the texts over the plot area as it now stands, after a new layout.
    void Place();
    // The grid, tick and axis lines as the window draws them at the screen's scale factor
    // `ratio` (cosmetic where that draws the same pixels), or as a picture keeps them (0).
    void Line_pens(qreal ratio);
    // The band under a pressure (the model's edge over the band it lies on), or -1; its word.
    int Band_at(double pressure) const;
    QString Band_word(int band) const;
    // The mean free path, by whose axes every position is read.
    QLineSeries* Path() const { return path_; }
    // The band labels drawn in the strip (a label too wide for its band is left to the band's
    // tool tip), by band: continuum, slip, transition, free molecular, the model's edge.
    std::array<const QGraphicsSimpleTextItem*, 5> Band_labels() const;
    // The boundary pressures' labels, along their marks, by boundary.
    std::array<const QGraphicsSimpleTextItem*, 3> Mark_labels() const {
        return {mark_labels_[0], mark_labels_[1], mark_labels_[2]};
    }
    const QGraphicsSimpleTextItem* Title() const { return title_; }

  private:
    struct Band {
        QAreaSeries* area = nullptr;
        QLineSeries* upper = nullptr;
        QLineSeries* lower = nullptr;
        QGraphicsSimpleTextItem* label = nullptr;
        double from = 0.0, to = 0.0;  // the pressures its label stands over
    };
    Band Make_band(const QString& word, const QColor& colour);
    void Place_texts();
    void Set_band(Band& band, double from, double to, double y_low, double y_high);
    // An axis's range, by index: the pressure, the mean free path, the Knudsen number, the
    // further curves; labelled at every decade where the plot area holds the labels apart.
    void Set_axis(int index, double lo, double hi);
    bool Every_decade_fits(double lo, double hi, bool horizontal) const;

    QChart* chart_;
    QFont font_;
    QLogValueAxis* x_ = nullptr;
    QLogValueAxis* y_ = nullptr;
    QLogValueAxis* kn_axis_ = nullptr;
    std::array<QLogValueAxis*, 2> further_axis_{};
    std::array<Band, 5> bands_;  // the four regimes, then the model's edge
    std::array<QLineSeries*, 3> marks_{};
    std::array<QGraphicsSimpleTextItem*, 3> mark_labels_{};
    std::array<bool, 3> marks_on_{};  // a mark on the range: its label is drawn where it fits
    // The curves' series hold no points: each places its curve and keeps its legend entry.
    QLineSeries* path_ = nullptr;
    QLineSeries* kn_ = nullptr;  // its legend entry only: it reads the path on the Knudsen axis
    std::array<QLineSeries*, 2> further_{};
    CurveItem* path_curve_ = nullptr;
    std::array<CurveItem*, 2> further_curves_{};
    QScatterSeries* calculated_ = nullptr;
    QGraphicsSimpleTextItem* title_ = nullptr;
    double y_high_ = 1.0;
    struct Range {
        double lo = 0.0, hi = 0.0;
    };
    std::array<Range, 5> ranges_{};  // as Set_axis was given them
    std::array<QLogValueAxis*, 5> Axes() const;
    std::vector<std::array<QPen, 3>> pens_;  // by axis: grid, minor grid, line and ticks
    void Cache_lines();
    bool cosmetic_lines_ = false;
    bool window_lines_ = true;
    bool lines_changed_ = true;    // lines may have been made since they were last given a cache
    GridPicture* grid_ = nullptr;  // the background and the grid as one picture, at 1x
    bool pens_set_ = false;
    // The bands' colours, two stops to a band: where it starts and ends, as fractions of the
    // pressure axis.
    std::vector<std::pair<double, QColor>> stops_;
};

}  // namespace velmora
