// The style of the main window's frames: the application's style, whose group box frame is
// drawn from a picture loaded once.
#pragma once

class QStyle;

namespace velmora {

// One style for every frame of the process, made at the first call and kept until the
// application ends. Qt 6.4's Fusion style loads its frame picture by file name on every paint,
// and that lookup turns the picture's time into local time, which makes the C library look at
// the zone file again (TZ unset): on every repaint of a frame, so on every key typed into a box.
QStyle* Frame_style();

}  // namespace velmora
