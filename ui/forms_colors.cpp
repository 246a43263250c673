// The forms layer's background colours: a box or list painted white (its item on) or gray (off,
// or the lock), in every colour group, with a readable text while it is disabled.
#include "ui/forms.h"

#include <QComboBox>
#include <QPalette>
#include <QWidget>

namespace velmora::forms {

namespace {

// Background roles a box or list paints with; a closed drop-down list uses Button.
void Paint_roles(QPalette& pal, const QColor& color) {
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, color);
        pal.setColor(group, QPalette::Button, color);
        pal.setColor(group, QPalette::Window, color);
    }
    pal.setColor(QPalette::Disabled, QPalette::Text, kGrayText);
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, kGrayText);
}

}  // namespace

void Set_back_color(QWidget* w, const QColor& color) {
    QPalette pal = w->palette();
    Paint_roles(pal, color);
    w->setPalette(pal);
    if (auto* combo = qobject_cast<QComboBox*>(w)) combo->setAutoFillBackground(true);
}

QColor Back_color(const QWidget* w) { return w->palette().color(QPalette::Base); }

}  // namespace velmora::forms
