// The flat gas lists and the grayed tick of the main window.
#include "ui/box_style.h"

#include <QStyleOption>

namespace velmora {

void BoxStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                  QPainter* painter, const QWidget* widget) const {
    const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (control != CC_ComboBox || combo == nullptr || combo->editable) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // The field is a text box's panel and frame, in the list's own background colour; the desktop
    // style would draw a closed list as a button, shaded and lighter when disabled.
    QStyleOptionFrame field;
    field.QStyleOption::operator=(*combo);
    field.lineWidth = proxy()->pixelMetric(PM_DefaultFrameWidth, combo, widget);
    field.midLineWidth = 0;
    field.state |= State_Sunken;
    field.state &= ~State_MouseOver;
    proxy()->drawPrimitive(PE_PanelLineEdit, &field, painter, widget);

    QStyleOption arrow(*combo);
    arrow.rect = proxy()->subControlRect(CC_ComboBox, combo, SC_ComboBoxArrow, widget);
    arrow.state &= ~(State_MouseOver | State_Sunken);
    // The arrow takes the colour of the list's text, so a disabled list still shows it.
    arrow.palette.setBrush(QPalette::WindowText, combo->palette.brush(QPalette::ButtonText));
    proxy()->drawPrimitive(PE_IndicatorArrowDown, &arrow, painter, widget);
}

void BoxStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                             QPainter* painter, const QWidget* widget) const {
    if (element == PE_IndicatorCheckBox && (option->state & State_NoChange)) {
        // The grayed state means "on, and cannot be switched": a tick, drawn in gray.
        QStyleOptionButton grayed;
        grayed.QStyleOption::operator=(*option);
        grayed.state &= ~State_NoChange;
        grayed.state |= State_On;
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            grayed.palette.setColor(group, QPalette::Base, kGrayedBox);
            grayed.palette.setColor(group, QPalette::Window, kGrayedBox);
            grayed.palette.setColor(group, QPalette::Text, kGrayedMark);
        }
        QProxyStyle::drawPrimitive(element, &grayed, painter, widget);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

}  // namespace velmora
