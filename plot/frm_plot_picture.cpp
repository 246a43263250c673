// The plot's picture as a file holds it: PNG (its resolution said in the file), SVG or PDF,
// at the chart's own size or at a chosen one, without the window's focus frame or cursor ring.
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QGraphicsEllipseItem>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QScopeGuard>
#include <cmath>

#ifndef _WIN32
#include <QSvgGenerator>

#include "plot/svg_text.h"
#endif

#include "platform/file_replace.h"
#include "plot/frm_plot.h"
#include "plot/plot_chart.h"
#include "ui/utf8.h"

namespace velmora {

namespace {

constexpr double kInch = 0.0254;  // m

// A PNG says its resolution in dots per metre.
void Tag_resolution(QImage& image, double dpi) {
    const int per_metre = static_cast<int>(std::lround(dpi / kInch));
    image.setDotsPerMeterX(per_metre);
    image.setDotsPerMeterY(per_metre);
}

}  // namespace

QByteArray FrmPlot::Picture_bytes(PictureFormat format,
                                  const std::optional<PictureSize>& size) const {
    drawing_->Line_pens(0);
    const bool ring_shown = cursor_mark_ != nullptr && cursor_mark_->isVisible();
    if (ring_shown) cursor_mark_->hide();
    const QSizeF shown = chart_->size();
    // The size laid out: the chosen pixels at 96 dpi, or the chart as the window shows it.
    const QSizeF laid =
        size ? QSizeF(size->width * 96.0 / size->dpi, size->height * 96.0 / size->dpi) : shown;
    const auto restore = qScopeGuard([this, ring_shown, shown, laid] {
        if (laid != shown) {
            chart_->resize(shown);
            chart_->layout()->activate();
        }
        drawing_->Line_pens(Chart_view->devicePixelRatioF());
        if (ring_shown) cursor_mark_->show();
    });
    if (laid != shown) {
        chart_->resize(laid);
        chart_->layout()->activate();  // the plot area, and the texts placed over it, now
    }
    const QRectF source = chart_->mapRectToScene(chart_->rect());
    const QRectF target(QPointF(0, 0), laid);
    auto draw = [&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        chart_->scene()->render(&painter, target, source, Qt::IgnoreAspectRatio);
    };
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    switch (format) {
        case PictureFormat::Png: {
            QImage image;
            double dpi = 0;
            if (size) {
                image = QImage(size->width, size->height, QImage::Format_RGB32);
                image.fill(Qt::white);
                image.setDevicePixelRatio(size->width / laid.width());
                QPainter painter(&image);
                draw(painter);
                painter.end();
                image.setDevicePixelRatio(1);
                dpi = size->dpi;
            } else {
                // The window's own pixels, at the screen's scale factor.
                QWidget* chart_area = Chart_view->viewport();
                image = chart_area->grab().toImage();
                dpi = 96.0 * image.devicePixelRatio();
            }
            Tag_resolution(image, dpi);
            image.save(&buffer, "PNG");
            break;
        }
        case PictureFormat::Pdf: {
            QPdfWriter pdf(&buffer);
            pdf.setTitle(Title_text());
            pdf.setCreator(U("Velmora"));
            pdf.setResolution(96);
            // A page the picture's size, in points, with nothing around it.
            pdf.setPageSize(
                QPageSize(QSizeF(laid.width() * 72.0 / 96.0, laid.height() * 72.0 / 96.0),
                          QPageSize::Point, QString(), QPageSize::ExactMatch));
            pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
            QPainter painter(&pdf);
            draw(painter);
            painter.end();
            break;
        }
        case PictureFormat::Svg: {
#ifndef _WIN32
            QSvgGenerator generator;
            generator.setOutputDevice(&buffer);
            const QSize whole = laid.toSize();
            generator.setSize(whole);
            generator.setViewBox(QRect(QPoint(0, 0), whole));
            generator.setTitle(Title_text());
            generator.setResolution(size ? 96 : Chart_view->logicalDpiX());
            QPainter painter(&generator);
            if (size) {
                draw(painter);
            } else {
                Chart_view->viewport()->render(&painter);
            }
            painter.end();
            buffer.close();
            return Tidy_svg(bytes);
#else
            return {};
#endif
        }
    }
    buffer.close();
    return bytes;
}

std::optional<QString> FrmPlot::Save_picture(const QString& path,
                                             const std::optional<PictureSize>& size) const {
    const auto format = Picture_format(path.toStdString());
    if (!format && Has_suffix(path.toStdString(), ".svg")) return U(kNoSvg);
    if (!format) return U("PNG、SVG、PDF のいずれかの名前で保存してください。");
    if (size && Check_picture_size(*size)) return U("画像の大きさが範囲外です。");
    const QByteArray bytes = Picture_bytes(*format, size);
    if (bytes.isEmpty()) return U("画像を作成できませんでした。");
    return Replace_file(path, bytes);
}

}  // namespace velmora
