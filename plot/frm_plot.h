// frm_plot: the plot of one calculation over pressure: the mean free path (with the Knudsen
// number and the four flow regimes when that item was on), optionally the mean free time and
// the collision frequency, the pressures where the regime changes, a read-out under the
// pointer, and the picture and the data saved. One file per concern: layout, series, export,
// read-out.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include <QString>

#include "engine/front/boundaries.h"
#include "engine/front/sweep.h"
#include "gasdb/load_db.h"
#include "plot/plot_contract.h"
#include "plot/readout_line.h"

class QChart;
class QLineSeries;
class QChartView;
class QCheckBox;
class QGraphicsEllipseItem;
class QGraphicsSimpleTextItem;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velmora {

struct PlotContent;

class PlotChart;
class PictureSizeChoice;
class ReadoutLine;

// Closed, the window is hidden and kept: the next calculation it is given shows it as a new
// window shows that calculation (the default range, no further curve, no cursor, the size and
// place a new window takes), and only what differs from the picture it holds is drawn anew.
class FrmPlot : public PlotWindow {
    Q_OBJECT

  public:
    // Computes from `table` with the services of `host`, both of which outlive the window.
    FrmPlot(const GasTable& table, const PlotHost& host, QWidget* parent);
    ~FrmPlot() override;

    // Over the range the user typed and drew, when there is one in the request's unit; else
    // six decades on each side of the request's pressure, within the pressure box's range.
    // After the window was closed, as a new window shows it.
    bool Show_calculation(const CalcRequest& request) override;
    // Draws the range typed in the boxes; false when a box was refused (its message shown,
    // the plot as it was) or the database has changed on disk.
    bool Cmd_draw_Click();
    // Draws `range` as 描画 draws it typed into the boxes, which then show it: the entry of a
    // front end without a window (velmora-calc --plot --sweep).
    bool Show_range(const SweepRange& range);
    // Back to six decades on each side of the calculated pressure, kept for later calculations.
    bool Cmd_default_range_Click();
    void Cmd_save_picture_Click();
    // The picture on the clipboard as an image (also Ctrl+C on the chart).
    void Cmd_copy_picture_Click();
    void Cmd_save_data_Click();
    void Chk_curve_Click(int index);

    // The data as velmora-calc --sweep prints it for the drawn range.
    QByteArray Csv_bytes() const;
    // The read-out of the drawn point nearest `pressure` (log scale), in the read-out label
    // and the chart's description; the keyboard cursor goes there too.
    void Read_at_pressure(double pressure);
    // The drawn point the read-out shows (the keyboard cursor), or -1 for none ("圧力 -").
    int Cursor() const { return cursor_; }
    // The arrow's text toward a calculated condition off the drawn range; empty when it is on.
    QString Outside_text() const;
    // Where a pressure and a mean free path are drawn, in the chart view's coordinates.
    QPoint View_position(double pressure, double path) const;
    const std::vector<SweepRow>& Rows() const { return rows_; }
    const std::array<RegimeBoundary, 3>& Boundaries() const { return boundaries_; }
    // The picture as the export writes it, at `size` or else at the chart's own size (a PNG
    // then holds the chart's own pixels, at the screen's scale factor).
    QByteArray Picture_bytes(PictureFormat format,
                             const std::optional<PictureSize>& size = std::nullopt) const;
    // Writes the picture whole to `path` in the format its suffix names: the failure's text,
    // or nullopt. Without an SVG writer a name ending in ".svg" is refused with kNoSvg.
    std::optional<QString> Save_picture(
        const QString& path, const std::optional<PictureSize>& size = std::nullopt) const;
    // The conditions the picture shows, as its title line reads them.
    QString Title_text() const;
    const PlotChart& Drawing() const { return *drawing_; }

    std::array<QLineEdit*, 3> Txt_range{};  // from, to, points
    std::array<QCheckBox*, 2> Chk_curve{};  // mean free time, collision frequency
    QLabel* Lbl_unit_range = nullptr;
    QPushButton* Cmd_draw = nullptr;
    QPushButton* Cmd_default_range = nullptr;
    QPushButton* Cmd_save_picture = nullptr;
    QPushButton* Cmd_copy_picture = nullptr;
    QPushButton* Cmd_save_data = nullptr;
    QChartView* Chart_view = nullptr;
    ReadoutLine* Lbl_readout = nullptr;
    QLabel* Lbl_boundary = nullptr;

    // The first showing fits the window to the screen it opens on.
    void setVisible(bool visible) override;
    // The window with the chart at its own 900 x 540, where a screen has room for it.
    QSize Default_size() const { return default_size_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // Layout (frm_plot_layout.cpp).
    void Build_controls();
    // What the user changed of a new window's state goes; true when the drawing it holds is
    // not the one a new window would draw for `request`.
    bool Forget_use(const CalcRequest& request);
    QString Unit_text() const;
    // Series (frm_plot_series.cpp).
    void Draw();
    // Range (frm_plot_range.cpp).
    bool Refuse(int box, const char* text, const char* title);
    bool Draw_range();
    // Read-out (frm_plot_readout.cpp).
    void Show_boundaries();
    void Read_row(int index);
    void Clear_readout();
    void Set_readout(const QString& text);
    // What the chart shows, in words, for a screen reader on the chart.
    void Describe_chart(const PlotContent& content);
    void Show_band_tip(int band);
    // Export (frm_plot_export.cpp): the Save dialog with a name suggested in the folder last
    // used, and `extra` choices under its own.
    std::optional<QString> Ask_path(const QStringList& filters, const char* suffix, QWidget* extra);
    QString Suggested_name() const;
    // Keyboard cursor and the marks it and the calculated condition leave (frm_plot_cursor.cpp).
    bool Cursor_key(int key);
    void Place_marks();

    const GasTable& table_;
    const PlotHost& host_;
    CalcRequest request_;
    Calculation calculated_;
    std::vector<SweepRow> rows_;     // the drawn points, in sweep order
    std::vector<double> pressures_;  // their pressures as numbers
    // The pressure above which the dilute-gas model does not hold, where the chart shades it.
    std::optional<double> dilute_limit_;
    std::array<RegimeBoundary, 3> boundaries_{};
    QChart* chart_ = nullptr;
    QLineSeries* path_series_ = nullptr;  // the mean free path, which every position is read by
    std::unique_ptr<PlotChart> drawing_;
    int cursor_ = -1;
    int tip_band_ = -1;  // the band whose word the tool tip shows
    QGraphicsEllipseItem* cursor_mark_ = nullptr;
    QGraphicsSimpleTextItem* outside_mark_ = nullptr;  // toward a calculated point off the range
    std::array<QString, 3> default_range_;  // the boxes' texts for the calculation's own range
    std::array<QString, 3> drawn_range_;    // those of the range drawn last
    bool range_typed_ = false;              // the range drawn last is the user's own
    QSize default_size_;                    // the chart at its own 900 x 540
    bool fitted_ = false;
    bool closed_ = false;    // since its last showing: shown again, it is as a new window
    bool polished_ = false;  // the scene has shown its items
    QString last_folder_;    // of the picture or the data saved last
    std::unique_ptr<PictureSizeChoice> size_choice_;  // lent to the picture's Save dialog
};

}  // namespace velmora
