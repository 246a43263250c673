// The options dialog: its layout in twips, Form_Load, the list of default gases, and the three
// ways out (OK, Cancel, the close box).
#include "ui/frm_option.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>

#include "engine/physics/units.h"
#include "ui/accessibility.h"
#include "ui/forms.h"
#include "ui/frame_style.h"
#include "ui/place_dialog.h"

namespace velmora {

namespace {

template <class W>
W* Make(QWidget* parent, const char* name, const QString& caption, double left, double top,
        double width, double height) {
    auto* w = new W(caption, parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setAccessibleName(caption);
    w->setGeometry(forms::Twips_rect(left, top, width, height));
    return w;
}

// As on the desktop, Tab enters an option group at its selected button; the arrow keys move
// inside the group. A group with nothing selected is entered at its first button.
template <std::size_t N>
void Tab_to_selected(const std::array<QRadioButton*, N>& group) {
    QRadioButton* entry = group[0];
    for (QRadioButton* b : group) {
        if (b->isChecked()) entry = b;
    }
    for (QRadioButton* b : group) {
        const int policy =
            b == entry ? (b->focusPolicy() | Qt::TabFocus) : (b->focusPolicy() & ~Qt::TabFocus);
        b->setFocusPolicy(static_cast<Qt::FocusPolicy>(policy));
    }
}

// Several option buttons of the layout are lower (12 px at 96 dpi) than the desktop style's
// round mark (14 px), which would lose its top and bottom: the mark is drawn no taller than
// its button instead.
class FittingMarkStyle : public QProxyStyle {
  public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        const int size = QProxyStyle::pixelMetric(metric, option, widget);
        const bool mark =
            metric == PM_ExclusiveIndicatorWidth || metric == PM_ExclusiveIndicatorHeight;
        return mark && widget && widget->height() < size ? widget->height() : size;
    }
};

struct OptionSpec {
    const char* caption;
    double left, top, width, height;
};

}  // namespace

FrmOption::FrmOption(AppState& state, OptionHost host, QWidget* parent)
    : QDialog(parent), state_(state), host_(std::move(host)) {
    setObjectName(QStringLiteral("frm_option"));
    setWindowTitle(QStringLiteral("オプション"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    if (host_.main_window) setWindowIcon(host_.main_window->windowIcon());
    setFont(forms::Form_font());
    setFixedSize(forms::Px(6015), forms::Px(3975));
    Build_controls();
    forms::Show_focus_always(this);
}

void FrmOption::Build_controls() {
    // Created first, so it lies behind everything: a raised panel under the frames.
    Cmd_bg = Make<QPushButton>(this, "Cmd_bg", QString(), 120, 120, 5775, 3135);
    Cmd_bg->setEnabled(false);
    Cmd_bg->setFocusPolicy(Qt::NoFocus);
    Cmd_bg->setAutoDefault(false);

    Frame[0] =
        Make<QGroupBox>(this, "Frame1", QStringLiteral("圧力単位の選択"), 360, 480, 2655, 735);
    Frame[1] =
        Make<QGroupBox>(this, "Frame2", QStringLiteral("温度単位の選択"), 3240, 480, 2415, 735);
    Frame[2] = Make<QGroupBox>(this, "Frame3", QStringLiteral("クリアボタンの設定"), 360, 1680,
                               2655, 1095);
    Frame[3] = Make<QGroupBox>(this, "Frame4", QStringLiteral("気体のデフォルト設定"), 3240, 1680,
                               2415, 1095);
    for (QGroupBox* frame : Frame) frame->setStyle(Frame_style());  // as the main window's

    const OptionSpec prs[] = {
        {"Pa", 240, 360, 615, 180}, {"Torr", 960, 360, 735, 180}, {"atm", 1690, 360, 735, 195}};
    const OptionSpec tmp[] = {{"K", 240, 360, 615, 195}, {"℃", 840, 330, 615, 255}};
    const OptionSpec clr[] = {{"結果のみを消去する", 240, 360, 2055, 180},
                              {"条件と結果を消去する", 240, 720, 2175, 255}};
    auto* mark_style = new FittingMarkStyle;
    mark_style->setParent(this);
    auto fill = [mark_style](QGroupBox* frame, const char* name, const OptionSpec* specs,
                             auto& group) {
        for (std::size_t i = 0; i < group.size(); ++i) {
            const OptionSpec& s = specs[i];
            const QByteArray object = QByteArray(name) + '_' + QByteArray::number(int(i));
            group[i] = Make<QRadioButton>(frame, object.constData(), QString::fromUtf8(s.caption),
                                          s.left, s.top, s.width, s.height);
            group[i]->setStyle(mark_style);
        }
    };
    fill(Frame[0], "Opt_unit_prs", prs, Opt_unit_prs);
    fill(Frame[1], "Opt_unit_tmp", tmp, Opt_unit_tmp);
    fill(Frame[2], "Opt_clr_btn", clr, Opt_clr_btn);

    Label1 =
        Make<QLabel>(Frame[3], "Label1", QStringLiteral("再起動後に有効です"), 240, 360, 2055, 255);
    // A reader says a dialog's loose labels only when one holds three or more words with
    // blanks between them, which this note does not: the dialog tells it itself.
    setAccessibleDescription(Label1->text());
    Cmb_gas_def = new QComboBox(Frame[3]);
    Cmb_gas_def->setObjectName(QStringLiteral("Cmb_gas_def"));
    Cmb_gas_def->setAccessibleName(QStringLiteral("気体のデフォルト設定"));
    forms::Expose(Cmb_gas_def, forms::Exposed::List);
    forms::Describe_by(Cmb_gas_def, Label1);  // the note is about this choice
    Cmb_gas_def->setGeometry(forms::Twips_rect(240, 600, 1455, 315));

    Cmd_ok = Make<QPushButton>(this, "Cmd_ok", QStringLiteral("OK"), 2760, 3480, 1455, 375);
    Cmd_cancel =
        Make<QPushButton>(this, "Cmd_cancel", QStringLiteral("キャンセル"), 4440, 3480, 1455, 375);
    // Neither is the default or cancel button; QDialog would otherwise make the first one the
    // default when it is shown.
    Cmd_ok->setAutoDefault(false);
    Cmd_cancel->setAutoDefault(false);

    QWidget* order[] = {Opt_unit_prs[0], Opt_unit_prs[1], Opt_unit_prs[2], Opt_unit_tmp[0],
                        Opt_unit_tmp[1], Opt_clr_btn[0],  Opt_clr_btn[1],  Cmb_gas_def,
                        Cmd_ok,          Cmd_cancel};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);

    connect(Cmb_gas_def, &QComboBox::activated, this, &FrmOption::Cmb_gas_def_Click);
    connect(Cmd_ok, &QPushButton::clicked, this, &FrmOption::Cmd_ok_Click);
    connect(Cmd_cancel, &QPushButton::clicked, this, &FrmOption::Cmd_cancel_Click);
}

void FrmOption::Form_Load() {
    Place_on_main(*this, host_.main_window);

    // A value from a hand-edited file outside its group selects nothing; Apply_option then
    // keeps it unless the user picks a button.
    const Settings& s = state_.settings;
    if (Prs_unit(s.Unit_prs)) Opt_unit_prs[s.Unit_prs]->setChecked(true);
    if (Tmp_unit(s.Unit_tmp)) Opt_unit_tmp[s.Unit_tmp]->setChecked(true);
    if (s.Clr_mode >= 0 && s.Clr_mode < 2) Opt_clr_btn[s.Clr_mode]->setChecked(true);
    Tab_to_selected(Opt_unit_prs);
    Tab_to_selected(Opt_unit_tmp);
    Tab_to_selected(Opt_clr_btn);

    Cmb_gas_def->clear();
    for (int i = 0; i < state_.gas.Gas_count; ++i) {
        Cmb_gas_def->addItem(forms::Shown_name(state_.gas.records[i].Gas_name));
    }
    gas_def_org_ = s.Gas_def;
    Cmb_gas_def->setCurrentIndex(state_.gas.Valid_index(s.Gas_def) ? s.Gas_def : -1);
}

void FrmOption::Cmb_gas_def_Click(int index) {
    state_.settings.Gas_def = static_cast<std::int16_t>(index);
}

void FrmOption::Apply_option() {
    Settings& s = state_.settings;
    for (int i = 0; i < 3; ++i) {
        if (Opt_unit_prs[i]->isChecked()) s.Unit_prs = static_cast<std::int16_t>(i);
    }
    if (Prs_unit(s.Unit_prs) && host_.set_unit_prs_caption) {
        host_.set_unit_prs_caption(QString::fromUtf8(Prs_unit(s.Unit_prs)->label));
    }
    for (int i = 0; i < 2; ++i) {
        if (Opt_unit_tmp[i]->isChecked()) s.Unit_tmp = static_cast<std::int16_t>(i);
    }
    if (Tmp_unit(s.Unit_tmp) && host_.set_unit_tmp_caption) {
        host_.set_unit_tmp_caption(QString::fromUtf8(Tmp_unit(s.Unit_tmp)->label));
    }
    for (int i = 0; i < 2; ++i) {
        if (Opt_clr_btn[i]->isChecked()) s.Clr_mode = static_cast<std::int16_t>(i);
    }
    const int picked = Cmb_gas_def->currentIndex();
    s.Gas_def = (picked < 0 || picked > state_.gas.Gas_count - 1)
                    ? gas_def_org_
                    : static_cast<std::int16_t>(picked);
}

void FrmOption::Cmd_ok_Click() {
    Apply_option();
    if (host_.write_ini) host_.write_ini();
    accept();
}

void FrmOption::Cmd_cancel_Click() { reject(); }

void FrmOption::reject() {
    state_.settings.Gas_def = gas_def_org_;
    QDialog::reject();
}

void FrmOption::keyPressEvent(QKeyEvent* event) {
    // Enter and Esc mean nothing to the dialog as a whole; Enter presses a focused button.
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (auto* button = qobject_cast<QPushButton*>(focusWidget())) button->click();
            event->accept();
            return;
        case Qt::Key_Escape:
            event->accept();
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

}  // namespace velmora
