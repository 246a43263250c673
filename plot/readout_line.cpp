/*
 * The height follows the font alone, taken in the constructor and again on a font change, while
 * setText feeds only paintEvent and the accessible name.
 */
#include "plot/readout_line.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

namespace velmora {

ReadoutLine::ReadoutLine(QWidget* parent) : QWidget(parent) {
    // Ignored lets the layout set any width, so the zero width in the size hints never matters.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    height_ = 2 * fontMetrics().lineSpacing();
    setFixedHeight(height_);
}

void ReadoutLine::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    setAccessibleName(text_);  // what a screen reader says of it
    update();
}

QSize ReadoutLine::sizeHint() const { return {0, height_}; }
QSize ReadoutLine::minimumSizeHint() const { return {0, height_}; }

void ReadoutLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // Words wrap at the current width, and a third line is clipped.
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text_);
}

void ReadoutLine::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        height_ = 2 * fontMetrics().lineSpacing();
        setFixedHeight(height_);
    }
    QWidget::changeEvent(event);
}

}  // namespace velmora
