// The program's pictures where they come as PNG renderings of the SVG originals (the Windows
// build): at every scale factor the window uses, the toolbar and the window icon show the
// rendering made for that very size, not another one scaled; a picture without renderings
// gives no icon, so the drawn pictures are shown instead.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QString>

#include "platform/svg_picture.h"
#include "ui/pictures.h"

namespace velmora {
namespace {

QImage Rendering(const char* stem, int side) {
    return QImage(QStringLiteral(":/icons/png/%1-%2.png").arg(QLatin1String(stem)).arg(side))
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage Shown(const QIcon& icon, int side, qreal ratio) {
    return icon.pixmap(QSize(side, side), ratio)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST(PngPicture, TheToolbarShowsTheRenderingOfEachScaleFactor) {
    const QIcon shown = Toolbar_picture(Picture::Calculate);
    for (const auto& [ratio, pixels] : {std::pair{1.0, 16}, {1.5, 24}, {2.0, 32}}) {
        const QImage expected = Rendering("calculate", pixels);
        ASSERT_FALSE(expected.isNull()) << pixels;
        EXPECT_TRUE(Shown(shown, 16, ratio) == expected) << "at " << ratio;
    }
}

TEST(PngPicture, TheWindowIconHasARenderingForEverySizeAndScale) {
    const QIcon window = Window_picture();
    for (int side : {16, 32, 48}) {
        for (qreal ratio : {1.0, 1.5, 2.0}) {
            const int pixels = static_cast<int>(side * ratio);
            const QImage expected = Rendering("velmora", pixels);
            ASSERT_FALSE(expected.isNull()) << pixels;
            EXPECT_TRUE(Shown(window, pixels, 1.0) == expected) << pixels;
        }
    }
}

TEST(PngPicture, APictureWithoutRenderingsGivesNoIcon) {
    EXPECT_FALSE(Svg_picture(QStringLiteral(":/icons/help.svg")).isNull());
    EXPECT_TRUE(Svg_picture(QStringLiteral(":/icons/no-such-picture.svg")).isNull());
}

}  // namespace
}  // namespace velmora
