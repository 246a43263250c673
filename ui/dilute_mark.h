// The mark of a result read outside the dilute-gas limit: a warning colour on the result's
// text, and why in its tool tip and in what a screen reader is told of it. The text itself
// stays the model's number.
#pragma once

#include <QColor>
#include <QString>

class QWidget;

namespace velmora::forms {

// Dark red: over 7:1 on the white of a box that is on.
inline const QColor kWarningText{168, 0, 0};

void Mark_dilute(QWidget* w, const QString& why);
void Unmark_dilute(QWidget* w);
bool Dilute_marked(const QWidget* w);

}  // namespace velmora::forms
