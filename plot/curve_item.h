// curve_item: one curve of the plot, drawn as a line series of the chart draws a solid one (a
// stroke per segment, clipped to the plot area), but without the outline a series keeps of
// itself for the scene's hit tests. That outline is the whole curve stroked anew at every
// change of its points, a third of a draw of 10,000 points, and nothing in the plot asks the
// scene where a curve lies: the pointer and the cursor are read by the window itself.
//
// The curve is placed by the axes of a series of the chart (which holds no points of its own
// and keeps the curve's legend entry), so that its points fall where that series' would.
#pragma once

#include <QGraphicsObject>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <vector>

class QAbstractSeries;
class QChart;

namespace velmora {

class CurveItem : public QGraphicsObject {
  public:
    enum { Type = UserType + 2 };
    // A child of `chart`, painted in `pen` at the level `z` of the chart's series; made right
    // after `placed_by` was added, so that it is painted right above that series' own item.
    CurveItem(QChart* chart, QAbstractSeries* placed_by, qreal z, const QPen& pen);

    // The points in the axes' values, in the order they are joined.
    void Set_points(const std::vector<double>& x, const std::vector<double>& y);
    const std::vector<QPointF>& Points() const { return values_; }
    QAbstractSeries* Placed_by() const { return placed_by_; }

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

  private:
    // Over the plot area as it now stands; the points are placed anew when next painted.
    void Follow_plot_area();
    // The points are placed anew when next painted: they are new, or an axis or the plot area
    // changed.
    void Replace();
    void Place_points();

    QChart* chart_;
    QAbstractSeries* placed_by_;
    QPen pen_;
    std::vector<QPointF> values_;
    QList<QPointF> points_;  // in the plot area's own coordinates, as the series would place them
    bool placed_ = false;
    QRectF clip_;  // the plot area, as the series clips itself to it
};

}  // namespace velmora
