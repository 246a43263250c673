// Where the options dialog and the about box appear: centred on the main window and pushed
// back inside the screen, reckoned in twips with 32-bit floats.
#pragma once

class QWidget;

namespace velmora {

struct DialogPlace {
    float left = 0.0f;
    float top = 0.0f;
};

// Every argument is an outer size or position in twips. The centre is computed in double
// precision and taken to the nearest float; then a negative edge becomes 0, and an edge that
// would leave the dialog sticking out at the right or bottom is pulled in. The second rule
// comes last, so a dialog larger than the screen ends at a negative position.
DialogPlace Place_dialog(float main_left, float main_top, float main_width, float main_height,
                         float dialog_width, float dialog_height, float screen_width,
                         float screen_height);

// Moves dialog to its place over main_window on the primary screen, through the forms layer's
// twips. Without a main window the screen itself stands in for it.
void Place_on_main(QWidget& dialog, const QWidget* main_window);

}  // namespace velmora
