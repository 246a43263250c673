#include "plot/grid_picture.h"

#include <QAbstractAxis>
#include <QChart>
#include <QDataStream>
#include <QGraphicsLineItem>
#include <QGraphicsTextItem>
#include <QLogValueAxis>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionGraphicsItem>
#include <QWidget>
#include <cmath>
#include <iterator>

namespace velmora {

namespace {

// Qt Charts' stacking of a chart's own items: the plot area's background, the axes' shades,
// then their grid lines; the axes' lines and labels and the series lie above.
constexpr qreal kPlotAreaZ = 0, kGridZ = 2;

// A rectangle of no width or height still has contents: a vertical or horizontal line.
QRectF Nonempty(QRectF r) {
    if (r.width() == 0) r.adjust(-0.00001, 0, 0.00001, 0);
    if (r.height() == 0) r.adjust(0, -0.00001, 0, 0.00001);
    return r;
}

}  // namespace

void GridPicture::Paint_as_the_scene(QGraphicsItem* item, QPainter& painter, const Scene& scene) {
    QStyleOptionGraphicsItem option;
    option.exposedRect = item->boundingRect();
    if (item->cacheMode() != QGraphicsItem::DeviceCoordinateCache) {
        painter.save();
        painter.setWorldTransform(scene.device);
        item->paint(&painter, &option, scene.widget);
        painter.restore();
        return;
    }
    // As the scene keeps an item's pixels: its bounds in the viewport, a pixel more around,
    // only the part in the viewport of an item much larger than it.
    const QRectF bounds = item->boundingRect();
    if (Nonempty(bounds).isEmpty()) return;
    QRect rect = scene.world.mapRect(bounds).toRect().adjusted(-1, -1, 1, 1);
    if (rect.isEmpty()) return;
    const QRect view = scene.widget != nullptr ? scene.widget->rect() : QRect();
    if (scene.widget != nullptr && !view.intersects(rect)) return;
    if (!view.isNull() && !view.contains(rect) &&
        (view.width() * 1.2 < rect.width() || view.height() * 1.2 < rect.height()))
        rect &= view;
    // A line as it was when last made keeps its pixels.
    const auto* line = qgraphicsitem_cast<const QGraphicsLineItem*>(item);
    Kept& kept = kept_[item];
    kept.seen = true;
    const bool same = line != nullptr && kept.line == line->line() && kept.pen == line->pen() &&
                      kept.world == scene.world && kept.rect == rect && kept.hints == scene.hints &&
                      !kept.pixels.isNull();
    if (!same) {
        QPixmap pixels(rect.size());
        pixels.fill(Qt::transparent);
        QTransform to_pixels = scene.world;
        if (!rect.topLeft().isNull()) to_pixels *= QTransform::fromTranslate(-rect.x(), -rect.y());
        option.exposedRect = bounds.adjusted(-1, -1, 1, 1);
        QPainter own(&pixels);
        own.setRenderHints(own.renderHints(), false);
        own.setRenderHints(scene.hints, true);
        own.setWorldTransform(to_pixels, true);
        own.save();
        item->paint(&own, &option, nullptr);
        own.restore();
        own.end();
        kept = {line != nullptr ? line->line() : QLineF(),
                line != nullptr ? line->pen() : QPen(),
                scene.world,
                rect,
                scene.hints,
                pixels,
                true};
    }
    painter.save();
    painter.setWorldTransform(QTransform::fromTranslate(scene.offset.x(), scene.offset.y()));
    painter.drawPixmap(rect.topLeft(), kept.pixels);
    painter.restore();
}

GridPicture::GridPicture(QChart* chart) : QGraphicsItem(chart), chart_(chart) {
    // Above the background, the shades and the grid it stands for, below the axes' lines.
    setZValue(kGridZ);
    setVisible(false);
}

std::vector<QGraphicsItem*> GridPicture::Sources() const {
    std::vector<QGraphicsItem*> sources;
    for (QGraphicsItem* item : chart_->childItems()) {  // in the order they are painted
        const qreal z = item->zValue();
        // The axes' titles share the grid's level, outside the plot area: they stay the
        // chart's.
        if (item == this || z < kPlotAreaZ || z > kGridZ || item->type() == QGraphicsTextItem::Type)
            continue;
        sources.push_back(item);
    }
    return sources;
}

void GridPicture::Set_on(bool on) {
    if (on == on_) return;
    on_ = on;
    // A fully transparent item is not painted, nor are its children.
    for (QGraphicsItem* item : Sources()) item->setOpacity(on ? 0.0 : 1.0);
    setVisible(on);
    Invalidate();
}

void GridPicture::Invalidate() {
    valid_ = false;
    const QRectF bounds = chart_->plotArea().adjusted(-2, -2, 2, 2);
    if (bounds != bounds_) {
        prepareGeometryChange();
        bounds_ = bounds;
    }
    update();
}

QRectF GridPicture::boundingRect() const { return bounds_; }

QByteArray GridPicture::Lines_key() const {
    QByteArray key;
    QDataStream out(&key, QIODevice::WriteOnly);
    out << chart_->plotArea() << chart_->plotAreaBackgroundBrush();
    for (const QAbstractAxis* a : chart_->axes()) {
        out << a->isVisible() << a->isGridLineVisible() << a->isMinorGridLineVisible()
            << a->gridLinePen() << a->minorGridLinePen();
        if (const auto* log = qobject_cast<const QLogValueAxis*>(a))
            out << log->min() << log->max() << log->base() << log->minorTickCount();
    }
    return key;
}

void GridPicture::Make(QPainter* painter, QWidget* widget, const QRect& area) {
    Scene scene;
    scene.world = painter->worldTransform();
    scene.device = painter->deviceTransform();
    // The viewport's place in the device, a whole number of pixels.
    scene.offset = QPoint(static_cast<int>(std::lround(scene.device.dx() - scene.world.dx())),
                          static_cast<int>(std::lround(scene.device.dy() - scene.world.dy())));
    scene.hints = painter->renderHints();
    scene.widget = widget;
    for (auto& [item, kept] : kept_) kept.seen = false;
    picture_ = QImage(area.right() + 1, area.bottom() + 1, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&picture_);
    // Under the chart lies the view's white; the chart's own background is painted here too.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(area, Qt::white);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setRenderHints(painter->renderHints());
    for (QGraphicsItem* under : chart_->childItems()) {
        if (under->zValue() < kPlotAreaZ && under->isVisible() && under->childItems().isEmpty())
            Paint_as_the_scene(under, p, scene);
    }
    for (QGraphicsItem* source : Sources()) {
        source->setOpacity(0.0);
        if (!source->isVisible()) continue;
        if (source->childItems().isEmpty()) {
            Paint_as_the_scene(source, p, scene);
            continue;
        }
        for (QGraphicsItem* child : source->childItems()) {
            if (child->isVisible()) Paint_as_the_scene(child, p, scene);
        }
    }
    p.end();
    // The pixels of lines gone (deleted, or hidden) are let go.
    for (auto it = kept_.begin(); it != kept_.end();)
        it = it->second.seen ? std::next(it) : kept_.erase(it);
    area_ = area;
    device_ = scene.device;
    hints_ = painter->renderHints();
    view_ = widget != nullptr ? widget->size() : QSize();
    key_ = Lines_key();
    valid_ = true;
}

void GridPicture::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget* widget) {
    const QTransform device = painter->deviceTransform();
    const QRect area = device.mapRect(bounds_).toAlignedRect();
    if (!valid_ || device != device_ || painter->renderHints() != hints_ || area != area_ ||
        (widget != nullptr ? widget->size() : QSize()) != view_ || Lines_key() != key_)
        Make(painter, widget, area);
    painter->save();
    // Without a world transform the device still places the viewport.
    painter->setWorldTransform(QTransform());
    const QTransform bare = painter->deviceTransform();
    const QPoint at(area_.x() - static_cast<int>(std::lround(bare.dx())),
                    area_.y() - static_cast<int>(std::lround(bare.dy())));
    painter->drawImage(at, picture_, area_);
    painter->restore();
}

}  // namespace velmora
