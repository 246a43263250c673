// grid_picture: the plot area's background and its grid lines as the window shows them, kept as
// one picture and copied at each repaint, in place of the background and the several hundred
// line items that Qt Charts paints one by one. The picture is made by the very operations the
// scene would perform (the background item painted, each line into a pixmap of its own and that
// pixmap laid on), in the same order and with the same device transform, so that its pixels are
// those of the items; it is made anew only when the chart says that something under it changed.
#pragma once

#include <QByteArray>
#include <QGraphicsItem>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QTransform>
#include <unordered_map>
#include <vector>

class QChart;

namespace velmora {

class GridPicture : public QGraphicsItem {
  public:
    enum { Type = UserType + 1 };
    // A child of `chart`, over its plot area, in place of its background and grid while on.
    explicit GridPicture(QChart* chart);

    // On: the chart's own plot-area background and grid lines are not painted, this picture
    // is; off: the chart paints them itself (a saved picture, another scale factor).
    void Set_on(bool on);
    bool On() const { return on_; }
    // The background, the plot area or a grid line may have changed: made anew when next shown.
    void Invalidate();

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

  private:
    // The chart's items this picture stands for, in the order the scene paints them.
    std::vector<QGraphicsItem*> Sources() const;
    void Make(QPainter* painter, QWidget* widget, const QRect& area);
    // The scene's painter as an item of the chart finds it.
    struct Scene {
        QTransform world, device;  // the item's world transform, and to the device's pixels
        QPoint offset;             // the viewport's place in the device
        QPainter::RenderHints hints;
        QWidget* widget = nullptr;
    };
    // Paints `item` as the scene does: by itself, or, when it keeps its pixels (a line), into
    // a pixmap of its own laid on; a line as it was when last made keeps the same pixmap.
    void Paint_as_the_scene(QGraphicsItem* item, QPainter& painter, const Scene& scene);
    struct Kept {
        QLineF line;
        QPen pen;
        QTransform world;
        QRect rect;
        QPainter::RenderHints hints;
        QPixmap pixels;
        bool seen = false;
    };
    std::unordered_map<const QGraphicsItem*, Kept> kept_;

    QChart* chart_;
    bool on_ = false;
    bool valid_ = false;
    QRectF bounds_;
    QImage picture_;     // in the paint device's pixels
    QRect area_;         // the part of it copied, in the paint device's pixels
    QTransform device_;  // the device transform it was made under
    QPainter::RenderHints hints_;
    QSize view_;  // the viewport's size it was made for
    // What the lines and the background follow (the plot area, the axes' ranges, marks, pens
    // and shown parts, the background's brush): a change the chart did not report still makes
    // the picture anew.
    QByteArray Lines_key() const;
    QByteArray key_;
};

}  // namespace velmora
