// How the main window's gas lists and grayed check boxes are drawn: a closed list as a flat box
// like the text boxes beside it, and the grayed state of a check box as a gray tick in a gray
// box ("on, fixed"), as the desktop the layout was designed for draws them.
#pragma once

#include <QColor>
#include <QProxyStyle>

namespace velmora {

// The tick and the box of a grayed check box.
inline const QColor kGrayedMark{96, 96, 96};
inline const QColor kGrayedBox{208, 208, 208};

class BoxStyle : public QProxyStyle {
  public:
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
};

}  // namespace velmora
