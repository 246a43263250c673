// svg_text: the SVG that Qt's generator writes, made fit for a report: each line of text one
// element that any renderer sets whole in place, in fonts that fall back where the Japanese
// ones are missing, without the generator's empty groups.
#pragma once

#include <QByteArray>

namespace velmora {

QByteArray Tidy_svg(const QByteArray& svg);

}  // namespace velmora
