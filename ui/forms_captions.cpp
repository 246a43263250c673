// The forms layer's captions: a caption shown on its control and the name a screen reader says
// for it, set together.
#include "ui/forms.h"

#include "ui/accessibility.h"

#include <QAbstractButton>
#include <QLabel>

namespace velmora::forms {

QString Spoken(const QString& caption) {
    QString name = caption;
    while (name.endsWith(QChar(0xFF1A)) || name.endsWith(QLatin1Char(':')) ||
           name.endsWith(QLatin1Char(' '))) {
        name.chop(1);
    }
    return name;
}

void Set_caption(QLabel* label, const QString& text) {
    label->setText(text);
    label->setAccessibleName(Spoken(text));
    Caption_changed(label);
}

void Set_caption(QAbstractButton* button, const QString& text) {
    button->setText(text);
    button->setAccessibleName(Spoken(text));
    Caption_changed(button);
}

}  // namespace velmora::forms
