// The main window's position in twips, as the settings file keeps it: read, moved to, kept on a
// screen that is there, and marked as a setting to write when the window moves.
#include <QGuiApplication>
#include <QMoveEvent>
#include <QScreen>
#include <cmath>

#include "ui/forms.h"
#include "ui/frm_main.h"
#include "ui/screen_place.h"

namespace velmora {

float FrmMain::Left_twips() const { return forms::Twips(pos().x()); }
float FrmMain::Top_twips() const { return forms::Twips(pos().y()); }
// A position a window cannot take (beyond the toolkit's coordinate range) is refused.
static bool Window_can_take(float twips) {
    const double px = twips / forms::Twips_per_pixel();
    return std::isfinite(px) && std::fabs(px) <= QWIDGETSIZE_MAX;
}

bool FrmMain::Move_left_twips(float left) {
    if (!Window_can_take(left)) return false;
    move(forms::Px(left), pos().y());
    return true;
}
bool FrmMain::Move_top_twips(float top) {
    if (!Window_can_take(top)) return false;
    move(pos().x(), forms::Px(top));
    return true;
}

void FrmMain::Keep_on_a_screen() {
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary == nullptr) return;
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens()) screens << screen->availableGeometry();
    const QPoint place =
        On_a_screen(QRect(pos(), frameGeometry().size()), screens, primary->availableGeometry());
    if (place != pos()) move(place);
}

void FrmMain::moveEvent(QMoveEvent* event) {
    settings_saved_ = false;  // the position is among the settings
    QMainWindow::moveEvent(event);
}

}  // namespace velmora
