/*
 * Tests the window's overlap with one screen at a time, so pieces on two screens are never added
 * together.
 */
#include "ui/screen_place.h"

#include <algorithm>

namespace velmora {

QPoint On_a_screen(const QRect& window, const QList<QRect>& screens, const QRect& primary) {
    const int need_x = std::min(kOnScreen, window.width());
    const int need_y = std::min(kOnScreen, window.height());
    for (const QRect& screen : screens) {
        const QRect seen = screen.intersected(window);
        if (seen.width() >= need_x && seen.height() >= need_y) return window.topLeft();
    }
    // A 1000-wide window on a 1920-wide primary is offset by 460; a 2000-wide one would get -40,
    // which max raises to 0.
    return {primary.x() + std::max(0, (primary.width() - window.width()) / 2),
            primary.y() + std::max(0, (primary.height() - window.height()) / 2)};
}

}  // namespace velmora
