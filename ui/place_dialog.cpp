// The placement rule of the two dialogs, and its use on real widgets.
#include "ui/place_dialog.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "ui/forms.h"

namespace velmora {

DialogPlace Place_dialog(float main_left, float main_top, float main_width, float main_height,
                         float dialog_width, float dialog_height, float screen_width,
                         float screen_height) {
    DialogPlace place;
    // Half the spare width is added to the main window's left edge: a main window at 3000, 12000
    // wide, with a dialog of 6000 gives 6000 * 0.5 + 3000 = 6000. A dialog wider than the main
    // window makes the offset negative.
    place.left = static_cast<float>((static_cast<double>(main_width) - dialog_width) * 0.5 +
                                    static_cast<double>(main_left));
    place.top = static_cast<float>((static_cast<double>(main_height) - dialog_height) * 0.5 +
                                   static_cast<double>(main_top));
    if (place.left < 0.0f) place.left = 0.0f;
    if (place.top < 0.0f) place.top = 0.0f;
    // With a screen 12000 wide and a dialog of 15000, a left of 0 exceeds -3000 and becomes -3000,
    // so the right edges meet.
    if (place.left > screen_width - dialog_width) place.left = screen_width - dialog_width;
    if (place.top > screen_height - dialog_height) place.top = screen_height - dialog_height;
    return place;
}

void Place_on_main(QWidget& dialog, const QWidget* main_window) {
    // This size holds only when Qt reports no primary screen, so the limits still have numbers to
    // work with.
    QSize screen_px(800, 600);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        screen_px = screen->geometry().size();
    }
    const QRect main_px =
        main_window ? main_window->frameGeometry() : QRect(QPoint(0, 0), screen_px);
    // Before the first showing the frame is not known yet: the window's own size stands in.
    const QSize dialog_px = dialog.frameGeometry().size();
    const DialogPlace place =
        Place_dialog(forms::Twips(main_px.left()), forms::Twips(main_px.top()),
                     forms::Twips(main_px.width()), forms::Twips(main_px.height()),
                     forms::Twips(dialog_px.width()), forms::Twips(dialog_px.height()),
                     forms::Twips(screen_px.width()), forms::Twips(screen_px.height()));
    // For a window, move() places the frame's corner, which matches the outer sizes used above.
    dialog.move(forms::Px(place.left), forms::Px(place.top));
}

}  // namespace velmora
