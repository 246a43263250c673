// An icon drawn from one SVG original that is parsed once: every size, mode and state the
// toolbar, the menus and the window system ask for is drawn from that one parse, as sharp as
// the screen's scale factor allows, and kept.
#pragma once

#include <QIcon>
#include <QString>

namespace velmora {

// The icon of the SVG file `file`; a null icon when the file cannot be read as SVG.
QIcon Svg_picture(const QString& file);

}  // namespace velmora
