// The program's pictures where no SVG renderer is at hand (the Windows build): the PNG
// renderings the build made of each SVG original at the sizes the window draws it at, from
// 16 to 48 pixels at scale factors 1, 1.5 and 2; the icon picks the one the screen asks for.
#include <QFile>
#include <QFileInfo>

#include "platform/svg_picture.h"

namespace velmora {

QIcon Svg_picture(const QString& file) {
    const QString stem = QFileInfo(file).completeBaseName();
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64, 72, 96}) {
        const QString png = QStringLiteral(":/icons/png/%1-%2.png").arg(stem).arg(side);
        if (QFile::exists(png)) icon.addFile(png, QSize(side, side));
    }
    return icon;
}

}  // namespace velmora
