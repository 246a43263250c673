/*
 * Offers a picture's size as a row of boxes and reads the choice back as whole pixels and a
 * resolution. The size is held in the boxes alone: a preset fills them through Unit_chosen and
 * then Show_size, and Chosen reads them through Pixels. Every conversion goes by way of pixels,
 * with unit_ telling how the boxes' numbers are to be read. While showing_ is set, changes made by
 * the code are not taken for typing, which would move the choice to kOwn.
 */
#include "plot/picture_size_choice.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <cmath>

#include "ui/utf8.h"

namespace velmora {

namespace {

constexpr double kCm = 2.54;  // per inch

struct Preset {
    const char* caption;
    int width, height, dpi;  // width 0: in centimetres, `height` tenths of them
    double cm_width, cm_height;
};
// A slide's picture at twice the pixels of its layout, so that it stays sharp on a large
// screen; a paper's figure at a printer's resolution.
constexpr Preset kPresets[] = {
    {"1280 × 800 ピクセル (96 dpi)", 1280, 800, 96, 0, 0},
    {"スライド用 1920 × 1080 ピクセル (192 dpi)", 1920, 1080, 192, 0, 0},
    {"論文用 16 × 10 cm (300 dpi)", 0, 0, 300, 16.0, 10.0},
};

}  // namespace

PictureSizeChoice::PictureSizeChoice(const PlotHost& host, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Picture_size"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto label = [this, row, &host](const char* caption, QWidget* buddy) {
        auto* l = new QLabel(this);
        host.Set_caption(l, U(caption));
        l->setBuddy(buddy);
        row->addWidget(l);
        row->addWidget(buddy);
    };
    Cmb_size = new QComboBox(this);
    Cmb_size->setObjectName(QStringLiteral("Cmb_size"));
    Cmb_size->addItem(QString());  // the window's own, named by Set_screen
    // The presets must follow the screen's entry and come before one's own: Preset_chosen takes
    // entry i as kPresets[i - 1], and kOwn is 4 because there are three of them.
    for (const Preset& p : kPresets) Cmb_size->addItem(U(p.caption));
    Cmb_size->addItem(U("指定した大きさ"));
    label("画像の大きさ：", Cmb_size);
    auto box = [this](const char* name, const char* spoken) {
        auto* b = new QDoubleSpinBox(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAccessibleName(U(spoken));
        // The value is reported when the entry is finished, not at each digit, so a half-typed
        // number does not count as a size.
        b->setKeyboardTracking(false);
        return b;
    };
    Txt_width = box("Txt_width", "幅");
    Txt_height = box("Txt_height", "高さ");
    label("幅", Txt_width);
    label("×　高さ", Txt_height);
    Cmb_unit = new QComboBox(this);
    Cmb_unit->setObjectName(QStringLiteral("Cmb_unit"));
    Cmb_unit->setAccessibleName(U("大きさの単位"));
    Cmb_unit->addItems({U("ピクセル"), U("cm")});
    row->addWidget(Cmb_unit);
    Txt_dpi = new QSpinBox(this);
    Txt_dpi->setObjectName(QStringLiteral("Txt_dpi"));
    Txt_dpi->setRange(static_cast<int>(kPictureDpiMin), static_cast<int>(kPictureDpiMax));
    Txt_dpi->setSuffix(QStringLiteral(" dpi"));
    Txt_dpi->setKeyboardTracking(false);
    label("解像度", Txt_dpi);
    row->addStretch(1);

    // Emitted for the user's choice only, so setCurrentIndex in the code below does not come back
    // into these slots.
    connect(Cmb_size, &QComboBox::activated, this, &PictureSizeChoice::Preset_chosen);
    connect(Cmb_unit, &QComboBox::activated, this, &PictureSizeChoice::Unit_chosen);
    for (QDoubleSpinBox* b : {Txt_width, Txt_height})
        connect(b, &QDoubleSpinBox::valueChanged, this, &PictureSizeChoice::Own_typed);
    connect(Txt_dpi, &QSpinBox::valueChanged, this, &PictureSizeChoice::Own_typed);
    // Gives the boxes their pixel range first; under a spin box's default upper bound of 99.99 the
    // 900 that follows would be cut.
    Unit_chosen(0);
    Set_screen(QSize(900, 540), 96.0);
}

void PictureSizeChoice::Set_screen(QSize pixels, double dpi) {
    screen_ = pixels;
    screen_dpi_ = dpi;
    Cmb_size->setItemText(kScreen, U("画面と同じ ") + QString::number(pixels.width()) + U(" × ") +
                                       QString::number(pixels.height()) + U(" ピクセル (") +
                                       QString::number(std::lround(dpi)) + U(" dpi)"));
    // Another choice keeps its numbers when the screen's size changes.
    if (Cmb_size->currentIndex() == kScreen) Preset_chosen(kScreen);
}

void PictureSizeChoice::Show_size(double width_px, double height_px, double dpi) {
    showing_ = true;
    Txt_dpi->setValue(static_cast<int>(std::lround(dpi)));
    const double per_unit = unit_ == 0 ? 1.0 : dpi / kCm;
    Txt_width->setValue(width_px / per_unit);
    Txt_height->setValue(height_px / per_unit);
    showing_ = false;
}

// Choosing one's own size changes nothing, so the numbers last shown are the start for typing. The
// paper's 16 cm at 300 dpi go in as 1889.76 pixels and show as 16.00 cm.
void PictureSizeChoice::Preset_chosen(int index) {
    if (index == kScreen) {
        Unit_chosen(0);
        Show_size(screen_.width(), screen_.height(), screen_dpi_);
    } else if (index > kScreen && index < kOwn) {
        const Preset& p = kPresets[index - 1];
        if (p.width > 0) {
            Unit_chosen(0);
            Show_size(p.width, p.height, p.dpi);
        } else {
            Unit_chosen(1);  // a size given in centimetres is shown in them
            Show_size(p.cm_width / kCm * p.dpi, p.cm_height / kCm * p.dpi, p.dpi);
        }
    }
}

void PictureSizeChoice::Unit_chosen(int unit) {
    const double dpi = Txt_dpi->value();
    // Read before unit_ changes, while the numbers still mean the old unit: 1920 pixels at 192 dpi
    // then become 25.40 cm.
    const double w = Pixels(Txt_width), h = Pixels(Txt_height);
    unit_ = unit;
    showing_ = true;
    if (Cmb_unit->currentIndex() != unit) Cmb_unit->setCurrentIndex(unit);
    // Pixels whole; centimetres to a tenth of a millimetre, within the pixels' bounds.
    const double per_unit = unit == 0 ? 1.0 : dpi / kCm;
    for (QDoubleSpinBox* b : {Txt_width, Txt_height}) {
        b->setDecimals(unit == 0 ? 0 : 2);
        // The new range may cut the old unit's number, which is why Show_size fills the boxes
        // again from w and h.
        b->setRange(kPictureSideMin / per_unit, kPictureSideMax / per_unit);
        b->setSuffix(unit == 0 ? U(" px") : U(" cm"));
    }
    showing_ = false;
    Show_size(w, h, dpi);
}

void PictureSizeChoice::Own_typed() {
    if (showing_) return;
    if (sender() == Txt_dpi && unit_ == 1) {
        // A resolution changed under centimetres keeps the centimetres: the bounds follow.
        const double cm_w = Txt_width->value(), cm_h = Txt_height->value();
        Unit_chosen(1);
        // Unit_chosen leaves the flag cleared. With 16 cm kept, going from 300 to 192 dpi takes
        // the width from 1890 to 1209 pixels.
        showing_ = true;
        Txt_width->setValue(cm_w);
        Txt_height->setValue(cm_h);
        showing_ = false;
    }
    Cmb_size->setCurrentIndex(kOwn);
}

// Not rounded here; Chosen rounds once, at the end.
double PictureSizeChoice::Pixels(const QDoubleSpinBox* box) const {
    return unit_ == 0 ? box->value() : box->value() / kCm * Txt_dpi->value();
}

std::optional<PictureSize> PictureSizeChoice::Chosen() const {
    if (Cmb_size->currentIndex() == kScreen) return std::nullopt;
    return PictureSize{static_cast<int>(std::lround(Pixels(Txt_width))),
                       static_cast<int>(std::lround(Pixels(Txt_height))),
                       static_cast<double>(Txt_dpi->value())};
}

}  // namespace velmora
