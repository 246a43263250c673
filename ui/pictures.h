// The pictures of the main window: the five toolbar images and the window icon, drawn in
// code so the program needs no image plug-in.
#pragma once

#include <QIcon>

namespace velmora {

enum class Picture { Save = 1, Calculate, Clear, Database, Help };

QIcon Toolbar_picture(Picture picture);  // 16 x 16
QIcon Window_picture();

}  // namespace velmora
