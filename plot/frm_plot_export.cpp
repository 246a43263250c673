// Saving the plot: the picture as PNG or SVG, the data as the CSV of velmora-calc --sweep,
// each through the Save dialog and written whole or not at all. The Windows build, which has
// no Qt Svg, offers PNG alone.

#include "engine/messages.h"
#include "files/file_replace.h"
#include "plot/frm_plot.h"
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
#ifdef _WIN32
    return {U("PNG画像(*.png)")};
#else
    return {U("PNG画像(*.png)"), U("SVG画像(*.svg)")};
#endif
}

QByteArray FrmPlot::Csv_bytes() const {
    if (rows_.empty()) return {};
    std::string csv = Sweep_csv_header(request_, rows_.front().calculation) + '\n';
    for (const SweepRow& row : rows_) csv += Sweep_csv_row(request_, row) + '\n';
    return QByteArray::fromStdString(csv);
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
