// Saving the plot: the picture as PNG, SVG or PDF at the size chosen in its Save dialog, or
// copied to the clipboard as an image; the data as the CSV of velmora-calc --sweep. Each Save
// dialog suggests a name from the gas and the conditions in the folder last used; a file is
// written whole or not at all.
#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QFileInfo>
#include <QImage>
#include <QMimeData>

#include "engine/messages.h"
#include "engine/physics/conditions.h"
#include "platform/file_replace.h"
#include "plot/frm_plot.h"
#include "plot/picture_size_choice.h"
#include "ui/forms.h"
#include "ui/utf8.h"

namespace velmora {

namespace {

void Write(const PlotHost& host, const QString& path, const QByteArray& bytes) {
    if (const auto failure = Replace_file(path, bytes))
        host.Show_msg(*failure, U(msg::kTitleError), MsgIcon::Error);
}

}  // namespace

QByteArray FrmPlot::Csv_bytes() const {
    if (rows_.empty()) return {};
    std::string csv = Sweep_csv_header(request_, rows_.front().calculation) + '\n';
    for (const SweepRow& row : rows_) csv += Sweep_csv_row(request_, row) + '\n';
    return QByteArray::fromStdString(csv);
}

std::optional<QString> FrmPlot::Ask_path(const QStringList& filters, const char* suffix,
                                         QWidget* extra) {
    forms::SaveRequest request;
    request.filters = filters;
    request.filter_index = 1;
    request.default_suffix = QString::fromLatin1(suffix);
    request.confirm_overwrite = true;
    const QString name = Suggested_name() + QLatin1Char('.') + request.default_suffix;
    request.initial_path = last_folder_.isEmpty() ? name : last_folder_ + QLatin1Char('/') + name;
    request.extra = extra;
    auto path = host_.Save_dialog(this, request);
    if (path) last_folder_ = QFileInfo(*path).absolutePath();
    return path;
}

QString FrmPlot::Suggested_name() const {
    // The gas, the temperature and (with the Knudsen number) the length as typed, with their
    // units: 空気_300K_0.01m. A character no file name may hold becomes "_".
    auto typed = [this](int box) {
        return QString::fromStdString(request_.input.text[box]).trimmed();
    };
    const QString t_unit = U(Tmp_unit_label(request_.Unit_tmp));
    QString name =
        QString::fromStdString(table_.records[static_cast<size_t>(request_.gas_a)].Gas_name);
    name += QLatin1Char('_') + typed(kBoxTemperature) + t_unit;
    if (request_.knudsen_on) name += QLatin1Char('_') + typed(kBoxLength) + QLatin1Char('m');
    for (QChar& c : name) {
        if (c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>| ").contains(c)) c = QLatin1Char('_');
    }
    return name;
}

void FrmPlot::Cmd_save_picture_Click() {
    if (size_choice_ == nullptr) size_choice_ = std::make_unique<PictureSizeChoice>(host_);
    const qreal ratio = Chart_view->devicePixelRatioF();
    size_choice_->Set_screen(Chart_view->viewport()->size() * ratio, 96.0 * ratio);
    QStringList filters = {U("PNG画像(*.png)")};
#ifndef _WIN32
    filters << U("SVG画像(*.svg)");
#endif
    filters << U("PDF(*.pdf)");
    const auto path = Ask_path(filters, "png", size_choice_.get());
    if (!path) return;
    if (!Db_current()) return;  // the picture shows values of the table read at the start
    if (const auto failure = Save_picture(*path, size_choice_->Chosen()))
        host_.Show_msg(*failure, U(msg::kTitleError), MsgIcon::Error);
}

void FrmPlot::Cmd_copy_picture_Click() {
    if (!Db_current()) return;
    QImage image;
    if (!image.loadFromData(Picture_bytes(PictureFormat::Png), "PNG")) return;
    // The window's own pixels, at the screen's scale factor and saying its resolution, as the
    // PNG the Save dialog writes of them.
    QApplication::clipboard()->setImage(image);
}

void FrmPlot::Cmd_save_data_Click() {
    const auto path = Ask_path({U("CSV(*.csv)"), U("すべて(*.*)")}, "csv", nullptr);
    if (!path) return;
    if (!Db_current()) return;  // the data are values of the table read at the start
    Write(host_, *path, Csv_bytes());
}

}  // namespace velmora
