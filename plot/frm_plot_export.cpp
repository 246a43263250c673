// Saving the plot: the picture as PNG or SVG, the data as the CSV of velmora-calc --sweep,
// each through the Save dialog and written whole or not at all. A build without Qt Svg (the
// Windows one) saves PNG only and says so for a name ending in ".svg".
#include <QBuffer>
#include <QChartView>
#include <QGraphicsEllipseItem>
#include <QPainter>
#include <QPixmap>
#include <QScopeGuard>
#ifdef VELMORA_PLOT_SVG
#include <QSvgGenerator>
#endif

#include "engine/messages.h"
#include "files/file_replace.h"
#include "plot/frm_plot.h"
#include "plot/plot_chart.h"
#include "plot/svg_text.h"
#include "ui/forms.h"

namespace velmora {

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

std::optional<QString> Ask_path(QWidget* parent, const QStringList& filters, const char* suffix,
                                const QString& last) {
    forms::SaveRequest request;
    request.filters = filters;
    request.filter_index = 1;
    request.default_suffix = QString::fromLatin1(suffix);
    request.confirm_overwrite = true;
    request.initial_path = last;
    return forms::Platform().save_dialog(parent, request);
}

void Write(const QString& path, const QByteArray& bytes) {
    if (const auto failure = Replace_file(path, bytes))
        forms::Show_msg(*failure, U(msg::kTitleError), MsgIcon::Error);
}

}  // namespace

QStringList FrmPlot::Picture_filters() {
#ifdef VELMORA_PLOT_SVG
    return {U("PNG画像(*.png)"), U("SVG画像(*.svg)")};
#else
    return {U("PNG画像(*.png)")};
#endif
}

QByteArray FrmPlot::Csv_bytes() const {
    if (rows_.empty()) return {};
    std::string csv = Sweep_csv_header(request_, rows_.front().calculation) + '\n';
    for (const SweepRow& row : rows_) csv += Sweep_csv_row(request_, row) + '\n';
    return QByteArray::fromStdString(csv);
}

QByteArray FrmPlot::Picture_bytes(bool svg) const {
    // The chart alone, without the view's frame that shows the keyboard focus or the ring of
    // the keyboard cursor: both belong to the window, not to the picture.
    QWidget* chart_area = Chart_view->viewport();
    drawing_->Keep_lines(false);
    const bool ring_shown = cursor_mark_ != nullptr && cursor_mark_->isVisible();
    if (ring_shown) cursor_mark_->hide();
    const auto keep_again = qScopeGuard([this, ring_shown] {
        drawing_->Keep_lines(true);
        if (ring_shown) cursor_mark_->show();
    });
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
#ifdef VELMORA_PLOT_SVG
    if (svg) {
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(chart_area->size());
        generator.setViewBox(QRect(QPoint(0, 0), chart_area->size()));
        generator.setTitle(Title_text());
        generator.setResolution(Chart_view->logicalDpiX());
        QPainter painter(&generator);
        chart_area->render(&painter);
        painter.end();
        buffer.close();
        return Tidy_svg(bytes);
    }
#else
    if (svg) return {};
#endif
    chart_area->grab().save(&buffer, "PNG");
    return bytes;
}

std::optional<QString> FrmPlot::Save_picture(const QString& path) const {
    const bool svg = path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
#ifndef VELMORA_PLOT_SVG
    if (svg) return U(kNoSvg);
#endif
    const QByteArray bytes = Picture_bytes(svg);
    if (bytes.isEmpty()) return U("画像を作成できませんでした。");
    return Replace_file(path, bytes);
}

void FrmPlot::Cmd_save_picture_Click() {
    const auto path = Ask_path(this, Picture_filters(), "png", last_picture_path_);
    if (!path) return;
    last_picture_path_ = *path;
    if (!Db_current()) return;  // the picture shows values of the table read at the start
    if (const auto failure = Save_picture(*path))
        forms::Show_msg(*failure, U(msg::kTitleError), MsgIcon::Error);
}

void FrmPlot::Cmd_save_data_Click() {
    const auto path = Ask_path(this, {U("CSV(*.csv)"), U("すべて(*.*)")}, "csv", last_data_path_);
    if (!path) return;
    last_data_path_ = *path;
    if (!Db_current()) return;  // the data are values of the table read at the start
    Write(*path, Csv_bytes());
}

}  // namespace velmora
