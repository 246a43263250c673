// The pictures of the main window: the five toolbar images and the window icon, as scalable
// icons so they stay sharp at every scale factor.
#pragma once

#include <QIcon>

namespace velmora {

enum class Picture { Save = 1, Calculate, Clear, Database, Help };

QIcon Toolbar_picture(Picture picture);  // 16 x 16
QIcon Window_picture();

}  // namespace velmora
