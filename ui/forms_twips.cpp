// The forms layer's twips: positions and sizes of the layout, 1440 to the inch, converted to
// pixels through the primary screen's logical DPI.
#include "ui/forms.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace velmora::forms {

double Twips_per_pixel() {
    double dpi = 96.0;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        dpi = screen->logicalDotsPerInchX();
    }
    if (dpi <= 0.0) dpi = 96.0;
    return 1440.0 / dpi;
}

int Px(double twips) { return static_cast<int>(std::lround(twips / Twips_per_pixel())); }

float Twips(int pixels) { return static_cast<float>(pixels * Twips_per_pixel()); }

QRect Twips_rect(double left, double top, double width, double height) {
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

}  // namespace velmora::forms
