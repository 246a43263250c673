// Where the main window goes when its saved position would leave it on no screen: a position
// from another set of monitors, or from a screen since unplugged, must not start the program
// where nobody can see or reach it.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

namespace velmora {

// The top-left corner for `window`: its own when a piece of it, as large as a caption one can
// take hold of (kOnScreen pixels each way, or the whole window if smaller), lies on one of
// `screens`; else centred in `primary` (at its top left when the window is larger).
QPoint On_a_screen(const QRect& window, const QList<QRect>& screens, const QRect& primary);

inline constexpr int kOnScreen = 50;

}  // namespace velmora
