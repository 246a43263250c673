// Checks shared by the window and dialog tests: every control that takes the focus or shows a
// text is named for screen readers by the caption it shows, and the control with the focus
// looks different from the same control without it.
#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <string>
#include <vector>

#include "ui/forms.h"

namespace velmora::test {

// The caption a control shows; empty for boxes, lists and pictures.
inline QString Shown_caption(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w)) return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
    if (auto* frame = qobject_cast<const QGroupBox*>(w)) return frame->title();
    return {};
}

// The controls of `window` a screen reader lists: shown, and taking the focus or showing text.
inline std::vector<QWidget*> Listed_controls(QWidget* window) {
    std::vector<QWidget*> out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window)) continue;
        if (w->focusPolicy() != Qt::NoFocus || !Shown_caption(w).isEmpty()) out.push_back(w);
    }
    return out;
}

// What a screen reader hears: the interface's name, or for a list (whose name on Linux is its
// chosen item) a label of it that says the name.
inline bool Says_name(QWidget* w) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    if (face == nullptr) return false;
    // A box is said with the unit beside it: "圧力 (Torr)".
    const QString said = face->text(QAccessible::Name);
    if (said == w->accessibleName() || said.startsWith(w->accessibleName() + QStringLiteral(" (")))
        return true;
    for (const auto& [label, relation] : face->relations(QAccessible::Label)) {
        if (label->text(QAccessible::Name) == w->accessibleName()) return true;
    }
    return false;
}

// One line per control without a name, with a name other than its caption, or whose name the
// accessibility interface does not hand on.
inline std::vector<std::string> Name_faults(QWidget* window) {
    std::vector<std::string> faults;
    for (QWidget* w : Listed_controls(window)) {
        const std::string id =
            w->objectName().toStdString() + " (" + w->metaObject()->className() + ")";
        const QString name = w->accessibleName();
        if (name.isEmpty()) {
            faults.push_back(id + " has no accessible name");
            continue;
        }
        const QString caption = Shown_caption(w);
        if (!caption.isEmpty() && name != forms::Spoken(caption)) {
            faults.push_back(id + " is named \"" + name.toStdString() + "\" but shows \"" +
                             caption.toStdString() + "\"");
        }
        if (!Says_name(w)) {
            faults.push_back(id + ": the accessibility interface does not say \"" +
                             name.toStdString() + "\"");
        }
    }
    return faults;
}

// One line per enabled control that takes the focus but looks the same with and without it. The
// focus comes from code, as the Enter key's walk brings it, not from Tab. A default button wears
// the style's mark with or without the focus, and is left out.
inline std::vector<std::string> Focus_mark_faults(QWidget* window) {
    std::vector<std::string> faults;
    int checked = 0;
    for (QWidget* w : Listed_controls(window)) {
        if (w->focusPolicy() == Qt::NoFocus || !w->isEnabled()) continue;
        if (auto* button = qobject_cast<QPushButton*>(w); button && button->isDefault()) continue;
        w->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        if (!w->hasFocus()) {
            faults.push_back(w->objectName().toStdString() + " does not take the focus");
            continue;
        }
        const QImage focused = w->grab().toImage();
        w->clearFocus();
        QApplication::processEvents();
        if (w->grab().toImage() == focused) {
            faults.push_back(w->objectName().toStdString() + " shows no focus mark");
        }
        ++checked;
    }
    if (checked == 0) faults.push_back("no control to check takes the focus");
    return faults;
}

}  // namespace velmora::test
