#include "plot/curve_item.h"

#include <QAbstractAxis>
#include <QAbstractSeries>
#include <QChart>
#include <QLogValueAxis>
#include <QPainter>

namespace velmora {

CurveItem::CurveItem(QChart* chart, QAbstractSeries* placed_by, qreal z, const QPen& pen)
    : QGraphicsObject(chart), chart_(chart), placed_by_(placed_by), pen_(pen) {
    setZValue(z);
    // Where a point falls follows the plot area and the range, base and direction of the axes.
    connect(chart_, &QChart::plotAreaChanged, this, [this] { Follow_plot_area(); });
    for (QAbstractAxis* axis : placed_by_->attachedAxes()) {
        connect(axis, &QAbstractAxis::reverseChanged, this, [this] { Replace(); });
        if (auto* log = qobject_cast<QLogValueAxis*>(axis)) {
            connect(log, &QLogValueAxis::rangeChanged, this, [this] { Replace(); });
            connect(log, &QLogValueAxis::baseChanged, this, [this] { Replace(); });
        }
    }
    Follow_plot_area();
}

void CurveItem::Set_points(const std::vector<double>& x, const std::vector<double>& y) {
    values_.resize(x.size());
    for (size_t i = 0; i < x.size(); ++i) values_[i] = QPointF(x[i], y[i]);
    Replace();
}

void CurveItem::Replace() {
    placed_ = false;
    update();
}

void CurveItem::Follow_plot_area() {
    const QRectF area = chart_->plotArea();
    // The series' clip: the plot area widened by up to half a pixel where that takes in a line
    // along its edge, never so far that a line shows beyond it.
    QRectF clip(QPointF(0, 0), area.size());
    const qreal x1 = area.x() - int(area.x());
    const qreal y1 = area.y() - int(area.y());
    const qreal x2 = (clip.width() + 0.5) - int(clip.width() + 0.5);
    const qreal y2 = (clip.height() + 0.5) - int(clip.height() + 0.5);
    clip.adjust(-x1, -y1, qMax(x1, x2), qMax(y1, y2));
    prepareGeometryChange();
    setPos(area.topLeft());
    clip_ = clip;
    Replace();
}

QRectF CurveItem::boundingRect() const { return clip_; }

void CurveItem::Place_points() {
    placed_ = true;
    points_.clear();
    // A log axis places no value at or below zero: a series holding one draws nothing.
    for (const QPointF& v : values_) {
        if (!(v.x() > 0 && v.y() > 0)) return;
    }
    const QPointF at = chart_->plotArea().topLeft();
    points_.reserve(static_cast<qsizetype>(values_.size()));
    for (const QPointF& v : values_) points_.append(chart_->mapToPosition(v, placed_by_) - at);
}

void CurveItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (!placed_) Place_points();
    painter->save();
    painter->setPen(pen_);
    painter->setClipRect(clip_);
    // Each segment a stroke of its own, as the series draws it: one path of them all would
    // join the segments and cover their overlaps once, other antialiased pixels.
    for (qsizetype i = 1; i < points_.size(); ++i) painter->drawLine(points_[i - 1], points_[i]);
    painter->restore();
}

}  // namespace velmora
