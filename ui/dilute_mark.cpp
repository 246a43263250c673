/*
 * Puts a warning colour and its reason on a result's widget, and keeps a flag on the widget itself
 * so that unmarking leaves unmarked widgets alone.
 */
#include "ui/dilute_mark.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace velmora::forms {

namespace {

// A box paints its text in Text, a label in WindowText; the disabled group keeps its gray.
void Set_text_colour(QWidget* w, const QColor& text, const QColor& window_text) {
    // Starts from the widget's own palette, so background colours set on it survive the change of
    // text colour.
    QPalette pal = w->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(group, QPalette::Text, text);
        pal.setColor(group, QPalette::WindowText, window_text);
    }
    w->setPalette(pal);
}

const char* const kMarked = "velmora_dilute_mark";

}  // namespace

void Mark_dilute(QWidget* w, const QString& why) {
    Set_text_colour(w, kWarningText, kWarningText);
    w->setToolTip(why);
    w->setAccessibleDescription(why);
    w->setProperty(kMarked, true);
}

void Unmark_dilute(QWidget* w) {
    if (!Dilute_marked(w)) return;
    // Taken from the application, since the widget's own palette still holds the warning colour.
    const QPalette plain = QApplication::palette(w);
    Set_text_colour(w, plain.color(QPalette::Active, QPalette::Text),
                    plain.color(QPalette::Active, QPalette::WindowText));
    w->setToolTip(QString());
    w->setAccessibleDescription(QString());
    w->setProperty(kMarked, false);
}

// Before the first marking the property does not exist, and its invalid QVariant reads as false.
bool Dilute_marked(const QWidget* w) { return w->property(kMarked).toBool(); }

}  // namespace velmora::forms
