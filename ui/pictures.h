// The pictures of the main window: the five toolbar images and the window icon, as scalable
// icons so they stay sharp at every scale factor. Each is made once, at its first use, and
// shared by every caller (toolbar, menus, window, dialogs).
#pragma once

#include <QIcon>

namespace velmora {

enum class Picture { Save = 1, Calculate, Clear, Database, Help };

QIcon Toolbar_picture(Picture picture);  // 16 x 16
QIcon Window_picture();

}  // namespace velmora
