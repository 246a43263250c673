// The plot window's controls: the range boxes, the curve switches, the chart, the read-out and
// the boundary pressures; and showing a calculation over its default range.
#include <QBoxLayout>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <array>

#include "engine/captions.h"
#include "engine/failure.h"
#include "engine/front/boundaries.h"
#include "engine/front/sweep.h"
#include "engine/messages.h"
#include "engine/physics/conditions.h"
#include "engine/text/number_text.h"
#include "plot/frm_plot.h"
#include "plot/picture_size_choice.h"
#include "plot/plot_chart.h"
#include "plot/readout_line.h"
#include "ui/accessibility.h"
#include "ui/utf8.h"
#include "velmora_version.h"

namespace velmora {

namespace {

constexpr int kDefaultPoints = 121;  // ten to a decade over the twelve decades

// A pressure as the sweep writes one.
QString Number(double value) {
    char text[kPressureTextMax];
    return QString::fromLatin1(text, Pressure_text_to(text, value) - text);
}

// Two requests that give the same rows, title and picture.
bool Same_request(const CalcRequest& a, const CalcRequest& b) {
    return a.input.text == b.input.text && a.input.enabled == b.input.enabled &&
           a.Unit_prs == b.Unit_prs && a.Unit_tmp == b.Unit_tmp && a.knudsen_on == b.knudsen_on &&
           a.diffusion_on == b.diffusion_on && a.viscosity_on == b.viscosity_on &&
           a.gas_a == b.gas_a && a.gas_b == b.gas_b;
}

}  // namespace

FrmPlot::FrmPlot(const GasTable& table, const PlotHost& host, QWidget* parent)
    : PlotWindow(parent, Qt::Window), table_(table), host_(host) {
    setObjectName(QStringLiteral("frm_plot"));
    host_.Expose(this, forms::Exposed::Window);  // a window with its title, not a filler
    Build_controls();
}

FrmPlot::~FrmPlot() = default;  // after the size choice, whose type is known here

void FrmPlot::Build_controls() {
    setFont(host_.Form_font());
    auto* page = new QVBoxLayout(this);

    auto* range = new QHBoxLayout;
    auto label = [this](const char* name, const QString& caption) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        host_.Set_caption(l, caption);
        return l;
    };
    auto box = [this](int index, const char* spoken, int width_chars) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("Txt_range_%1").arg(index));
        e->setAccessibleName(U(spoken));
        host_.Expose(e, forms::Exposed::Box);  // spoken by its name, not by the label beside it
        e->setFixedWidth(e->fontMetrics().horizontalAdvance(QLatin1Char('0')) * width_chars + 12);
        connect(e, &QLineEdit::returnPressed, this, [this] { Cmd_draw_Click(); });
        Txt_range[index] = e;
        return e;
    };
    QLabel* from_label = label("Lbl_range", U("圧力の範囲："));
    range->addWidget(from_label);
    range->addWidget(box(0, "圧力の下限", 11));
    QLabel* to_label = label("Lbl_range_to", U("～"));
    range->addWidget(to_label);
    range->addWidget(box(1, "圧力の上限", 11));
    Lbl_unit_range = label("Lbl_unit_range", QString());
    range->addWidget(Lbl_unit_range);
    range->addSpacing(16);
    QLabel* points_label = label("Lbl_points", U("点数："));
    range->addWidget(points_label);
    range->addWidget(box(2, "点数", 6));
    from_label->setBuddy(Txt_range[0]);
    to_label->setBuddy(Txt_range[1]);
    points_label->setBuddy(Txt_range[2]);
    Cmd_draw = new QPushButton(this);
    Cmd_draw->setObjectName(QStringLiteral("Cmd_draw"));
    host_.Set_caption(Cmd_draw, U("描画"));
    connect(Cmd_draw, &QPushButton::clicked, this, [this] { Cmd_draw_Click(); });
    range->addWidget(Cmd_draw);
    Cmd_default_range = new QPushButton(this);
    Cmd_default_range->setObjectName(QStringLiteral("Cmd_default_range"));
    host_.Set_caption(Cmd_default_range, U("既定の範囲"));
    connect(Cmd_default_range, &QPushButton::clicked, this, [this] { Cmd_default_range_Click(); });
    range->addWidget(Cmd_default_range);
    range->addStretch(1);
    page->addLayout(range);

    auto* curves = new QHBoxLayout;
    const char* const curve_captions[2] = {"平均自由時間", "衝突周波数"};
    for (int i = 0; i < 2; ++i) {
        Chk_curve[i] = new QCheckBox(this);
        Chk_curve[i]->setObjectName(QStringLiteral("Chk_curve_%1").arg(i));
        host_.Set_caption(Chk_curve[i], U(curve_captions[i]));
        connect(Chk_curve[i], &QCheckBox::clicked, this, [this, i] { Chk_curve_Click(i); });
        curves->addWidget(Chk_curve[i]);
    }
    curves->addStretch(1);
    auto button = [this](const char* name, const char* caption) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        host_.Set_caption(b, U(caption));
        return b;
    };
    Cmd_save_picture = button("Cmd_save_picture", "画像の保存...");
    Cmd_copy_picture = button("Cmd_copy_picture", "画像をコピー");
    Cmd_save_data = button("Cmd_save_data", "データの保存...");
    connect(Cmd_save_picture, &QPushButton::clicked, this, &FrmPlot::Cmd_save_picture_Click);
    connect(Cmd_copy_picture, &QPushButton::clicked, this, &FrmPlot::Cmd_copy_picture_Click);
    connect(Cmd_save_data, &QPushButton::clicked, this, &FrmPlot::Cmd_save_data_Click);
    curves->addWidget(Cmd_save_picture);
    curves->addWidget(Cmd_copy_picture);
    curves->addWidget(Cmd_save_data);
    page->addLayout(curves);

    chart_ = new QChart;
    drawing_ = std::make_unique<PlotChart>(chart_, host_.Form_font());
    Chart_view = new QChartView(chart_, this);
    Chart_view->setObjectName(QStringLiteral("Chart_view"));
    Chart_view->setRenderHint(QPainter::Antialiasing);
    // One rectangle around what changed: the exposed region of many small ones would clip every
    // fill span by span.
    Chart_view->setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
    // The pointer is read by the viewport's own filter (the read-out, the band's word): the
    // scene is not asked which of its items lie under it at every move, which for a curve of
    // 10,000 points meant stroking the whole curve.
    Chart_view->setInteractive(false);
    Chart_view->setMouseTracking(true);
    Chart_view->viewport()->setMouseTracking(true);
    Chart_view->viewport()->installEventFilter(this);
    // The chart takes the focus for its keyboard cursor, and shows it by a frame.
    Chart_view->setFocusPolicy(Qt::StrongFocus);
    Chart_view->installEventFilter(this);
    Chart_view->setStyleSheet(
        QStringLiteral("QChartView { border: 2px solid transparent; }"
                       "QChartView:focus { border: 2px solid palette(highlight); }"));
    Chart_view->setAccessibleName(U("グラフ"));
    Chart_view->viewport()->setAccessibleName(U("グラフの描画領域"));
    host_.Expose(Chart_view, forms::Exposed::Chart);
    page->addWidget(Chart_view, 1);
    connect(chart_, &QChart::plotAreaChanged, this, [this] {
        drawing_->Place();
        Place_marks();
    });
    host_.Show_focus_always(this);

    Lbl_readout = new ReadoutLine(this);
    Lbl_readout->setObjectName(QStringLiteral("Lbl_readout"));
    page->addWidget(Lbl_readout);
    Lbl_boundary = label("Lbl_boundary", QString());
    Lbl_boundary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Its line wraps in a narrow window rather than holding the window wide.
    Lbl_boundary->setWordWrap(true);
    Lbl_boundary->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    page->addWidget(Lbl_boundary);
    Clear_readout();

    // The window opens at the chart's own 900 x 540 where the screen has room, and can be made
    // as small as its controls, the chart scaling with it.
    Chart_view->setMinimumSize(900, 540);
    default_size_ = sizeHint();
    Chart_view->setMinimumSize(320, 200);
}

void FrmPlot::setVisible(bool visible) {
    // Sized before its first showing, so that the size the layout asks for does not win.
    if (visible && !fitted_) {
        fitted_ = true;
        // The screen it opens on is its main window's; the frame the desktop draws around it
        // is not known before it is shown.
        const QWidget* beside = parentWidget() != nullptr ? parentWidget() : this;
        const QRect room = beside->screen()->availableGeometry();
        const QSize frame(16, 48);
        resize(default_size_.boundedTo(room.size() - frame).expandedTo(minimumSizeHint()));
        QRect at(pos(), size() + frame);
        if (!room.contains(at)) {
            const int right = std::max(room.left(), room.right() - at.width() + 1);
            const int bottom = std::max(room.top(), room.bottom() - at.height() + 1);
            at.moveTopLeft({std::clamp(at.left(), room.left(), right),
                            std::clamp(at.top(), room.top(), bottom)});
            move(at.topLeft());
        }
    }
    PlotWindow::setVisible(visible);
    // The scene shows the items given to it (the legend among them) at its next turn of the
    // event loop, and the legend shown then asks for one more layout of the whole chart, after
    // the one its first showing made. Shown now, it asks for it together with what that first
    // layout asked for itself (the labels of every decade or every other, the bands under the
    // plot area), and the chart is laid out once more, not twice; and at once, before the
    // window system asks for the first picture, which would otherwise be painted twice, before
    // and after.
    if (visible && !polished_) {
        polished_ = true;
        QCoreApplication::sendPostedEvents(Chart_view->scene(), QEvent::MetaCall);
    }
    if (visible) QCoreApplication::sendPostedEvents(chart_, QEvent::LayoutRequest);
}

void FrmPlot::closeEvent(QCloseEvent* event) {
    // Kept hidden: a plot opened again shows without being built, laid out and drawn anew.
    closed_ = true;
    Show_band_tip(-1);
    if (QWidget* focused = focusWidget()) focused->clearFocus();  // a new window's is the first box
    PlotWindow::closeEvent(event);
}

bool FrmPlot::Forget_use(const CalcRequest& request) {
    closed_ = false;
    const bool curves = Chk_curve[0]->isChecked() || Chk_curve[1]->isChecked();
    for (QCheckBox* c : Chk_curve) c->setChecked(false);
    range_typed_ = false;
    last_folder_.clear();
    size_choice_.reset();
    tip_band_ = -1;
    fitted_ = false;  // sized and placed as a new window is
    // The default range is the request's pressure's: the same request, the same range.
    return curves || rows_.empty() || drawn_range_ != default_range_ ||
           !Same_request(request, request_);
}

QString FrmPlot::Unit_text() const { return U(Prs_unit_label(request_.Unit_prs)); }

QString FrmPlot::Title_text() const {
    auto name = [this](std::int16_t gas) {
        return QString::fromStdString(table_.records[static_cast<size_t>(gas)].Gas_name);
    };
    auto typed = [this](int box) {
        return QString::fromStdString(request_.input.text[box]).trimmed();
    };
    // The plot draws nothing of gas B (the diffusion coefficient is no curve of it), so the
    // title does not name it; the calculated pressure is the red point's.
    const QString gap = U("　");
    QString text = U(caption::kGasA) + name(request_.gas_a);
    text += gap + U(caption::kPressure) + typed(kBoxPressure) + QLatin1Char(' ') + Unit_text();
    text += gap + U(caption::kTemperature) + typed(kBoxTemperature) + QLatin1Char(' ') +
            U(Tmp_unit_label(request_.Unit_tmp));
    if (request_.knudsen_on)
        text += gap + U(caption::kLength) + typed(kBoxLength) + QStringLiteral(" m");
    return text;
}

bool FrmPlot::Show_calculation(const CalcRequest& request) {
    const CalcOutcome outcome = Calculate(table_, request);
    if (!outcome.ok()) {
        host_.Show_msg(outcome.refusal().message);
        return false;
    }
    // The regime changes are found before anything of the plot changes: a pressure beyond the
    // display format's range is the overflow message, as for one calculation.
    std::array<RegimeBoundary, 3> boundaries{};
    if (request.knudsen_on) {
        try {
            boundaries =
                Boundary_pressures(outcome.calculation().cndt,
                                   outcome.calculation().output.result.Rslt_kn, request.Unit_prs);
        } catch (const ArithmeticError& e) {
            host_.Show_msg(Message{msg::kTitleError, e.what()});
            return false;
        }
    }
    // A window closed since it was last shown is shown as a new one: what it holds of the user's
    // use goes, and its picture is drawn anew only where a new window's would differ.
    const bool reopened = closed_;
    const bool redraw = !reopened || Forget_use(request);
    boundaries_ = boundaries;
    const bool same_unit = request.Unit_prs == request_.Unit_prs;
    request_ = request;
    calculated_ = outcome.calculation();
    const std::string& name = table_.records[static_cast<size_t>(request.gas_a)].Gas_name;
    setWindowTitle(U(kAppTitle) + U(" - グラフ - ") + host_.Shown_name(name));
    host_.Set_caption(Lbl_unit_range, Unit_text());
    // The unit is part of what a screen reader says of each end; a name set again, even to
    // itself, is announced again.
    const std::array<QString, 2> names = {U("圧力の下限 (") + Unit_text() + U(")"),
                                          U("圧力の上限 (") + Unit_text() + U(")")};
    for (int i = 0; i < 2; ++i) {
        if (Txt_range[i]->accessibleName() != names[i]) Txt_range[i]->setAccessibleName(names[i]);
    }
    // Six decades on each side of the calculated pressure, as typed, within the box's range.
    const double p = Parse_float(request.input.text[kBoxPressure]).value;
    default_range_ = {Number(std::max(kPressureLowest, p * 1e-6)),
                      Number(std::min(kPressureHighest, p * 1e6)), QString::number(kDefaultPoints)};
    // A range the user drew stays while its unit does; a range in another unit would be
    // another range.
    range_typed_ = range_typed_ && same_unit;
    const std::array<QString, 3>& shown = range_typed_ ? drawn_range_ : default_range_;
    // A box given its own text again repaints and loses its cursor and undo, which a window
    // shown anew has not kept either.
    for (int i = 0; i < 3; ++i) {
        if (reopened || Txt_range[i]->text() != shown[i]) Txt_range[i]->setText(shown[i]);
    }
    Show_boundaries();
    if (!redraw) {
        drawing_->Line_pens(Chart_view->devicePixelRatioF());
        Clear_readout();
        return true;
    }
    return Draw_range();
}

}  // namespace velmora
