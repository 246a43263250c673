// The picture's size as its Save dialog offers it: the window's own picture, a few presets
// for slides and papers, or a width and height of one's own, in pixels or in centimetres at a
// resolution. The choice stays for the next picture.
#pragma once

#include <QSize>
#include <QWidget>
#include <optional>

#include "plot/plot_contract.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;

namespace velmora {

class PictureSizeChoice : public QWidget {
    Q_OBJECT

  public:
    // Its captions set through `host`, which outlives it.
    explicit PictureSizeChoice(const PlotHost& host, QWidget* parent = nullptr);

    // The window's own picture, the first choice: its pixels at the screen's resolution.
    void Set_screen(QSize pixels, double dpi);
    // The size chosen; nullopt for the window's own picture.
    std::optional<PictureSize> Chosen() const;

    QComboBox* Cmb_size = nullptr;        // the window's own, the presets, one's own
    QDoubleSpinBox* Txt_width = nullptr;  // in the unit of Cmb_unit
    QDoubleSpinBox* Txt_height = nullptr;
    QComboBox* Cmb_unit = nullptr;  // pixels, centimetres
    QSpinBox* Txt_dpi = nullptr;

    // The choices' positions in Cmb_size.
    static constexpr int kScreen = 0;
    static constexpr int kOwn = 4;

  private:
    void Preset_chosen(int index);
    void Unit_chosen(int unit);
    void Own_typed();
    void Show_size(double width_px, double height_px, double dpi);
    double Pixels(const QDoubleSpinBox* box) const;

    QSize screen_;
    double screen_dpi_ = 96.0;
    int unit_ = 0;          // the unit the boxes show
    bool showing_ = false;  // the boxes are being filled from a choice, not typed
};

}  // namespace velmora
