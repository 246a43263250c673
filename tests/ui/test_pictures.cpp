// The program's SVG pictures against Qt's own SVG icon engine: the same pixels at every scale
// factor, in every mode, whether asked for as a pixmap or painted; a file that is not SVG gives
// no icon.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QString>

#include "platform/svg_picture.h"
#include "ui/pictures.h"

namespace velmora {
namespace {

// Stems of the pictures under :/icons/; a stem added here goes through every scale, mode and size
// below.
const char* const kOriginals[] = {"save", "calculate", "clear", "database", "help", "velmora"};
const QIcon::Mode kModes[] = {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected};

QString Original(const char* stem) {
    return QStringLiteral(":/icons/") + QLatin1String(stem) + QStringLiteral(".svg");
}

// Paints at a fractional place as well as at whole pixels: at ratio 1.25 the 40 by 30 image has 50
// by 38 device pixels, and the left edge 3 falls at 3.75.
QImage Painted(const QIcon& icon, qreal ratio, QIcon::Mode mode) {
    QImage image(QSize(40, 30) * ratio, QImage::Format_ARGB32_Premultiplied);
    // Set before the painter opens, so that the rectangle below counts in logical units.
    image.setDevicePixelRatio(ratio);
    // A new QImage holds undefined pixels; without the fill, two equal paintings could compare
    // unequal.
    image.fill(Qt::white);
    QPainter painter(&image);
    icon.paint(&painter, QRect(3, 2, 24, 20), Qt::AlignCenter, mode);
    painter.end();
    return image;
}

TEST(SvgPicture, DrawsAsQtsSvgEngineAtEveryScaleAndMode) {
    for (const char* stem : kOriginals) {
        const QIcon ours = Svg_picture(Original(stem));
        // The reference: QIcon picks its engine by the file's suffix, here Qt's SVG one.
        const QIcon qts(Original(stem));
        ASSERT_FALSE(ours.isNull()) << stem;
        for (qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
            for (QIcon::Mode mode : kModes) {
                for (int side : {16, 32, 48}) {
                    // The side is in logical units: 16 at ratio 1.25 asks for 20 device pixels.
                    const QPixmap mine = ours.pixmap(QSize(side, side), ratio, mode);
                    const QPixmap theirs = qts.pixmap(QSize(side, side), ratio, mode);
                    EXPECT_EQ(mine.size(), theirs.size()) << stem << " " << ratio << " " << side;
                    // Checked by itself, since comparing the images below leaves the ratio out.
                    EXPECT_EQ(mine.devicePixelRatio(), theirs.devicePixelRatio()) << stem;
                    EXPECT_TRUE(mine.toImage() == theirs.toImage())
                        << stem << " at " << ratio << ", " << side << " px, mode " << mode;
                }
                EXPECT_TRUE(Painted(ours, ratio, mode) == Painted(qts, ratio, mode))
                    << stem << " painted at " << ratio << ", mode " << mode;
                EXPECT_EQ(ours.actualSize(QSize(16, 16), mode),
                          qts.actualSize(QSize(16, 16), mode));
            }
        }
    }
}

TEST(SvgPicture, TheToolbarShowsTheOriginals) {
    const QIcon qts(Original("calculate"));
    const QIcon shown = Toolbar_picture(Picture::Calculate);
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
        EXPECT_TRUE(shown.pixmap(QSize(16, 16), 1.5, mode).toImage() ==
                    qts.pixmap(QSize(16, 16), 1.5, mode).toImage());
    }
}

TEST(SvgPicture, AFileThatIsNotSvgGivesNoIcon) {
    // Read from the source tree, so the test needs that folder at run time; the next path names no
    // resource at all.
    EXPECT_TRUE(Svg_picture(QStringLiteral(VELMORA_SOURCE_DIR "/data/icons/velmora.png")).isNull());
    EXPECT_TRUE(Svg_picture(QStringLiteral(":/icons/no-such-picture.svg")).isNull());
}

}  // namespace
}  // namespace velmora
