// The pictures from the program's resources: the SVG originals, each parsed once and drawn sharp
// at any scale factor (by the platform's picture back end: Qt Svg, or the build's PNG
// renderings of the originals where there is no SVG renderer).
#include "ui/pictures.h"

#include "platform/svg_picture.h"

#include <QCoreApplication>
#include <QIconEngine>
#include <QLatin1String>
#include <QPainter>
#include <QPixmap>
#include <iterator>

namespace velmora {

namespace {

QString Resource(const char* stem, const char* suffix) {
    return QStringLiteral(":/icons/") + QLatin1String(stem) + QLatin1String(suffix);
}

// The window icon hands the window system the sizes it shows icons at, drawn from the
// original; asked for no sizes, the window system would draw it at 16, 32, 64 and 128 pixels
// before the window first shows. Any other size is drawn from the original when asked for.
class WindowIconEngine : public QIconEngine {
  public:
    explicit WindowIconEngine(const QIcon& original) : original_(original) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        original_.paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return original_.pixmap(size, 1.0, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return original_.actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {QSize(16, 16), QSize(32, 32), QSize(48, 48)};
    }
    QIconEngine* clone() const override { return new WindowIconEngine(original_); }
    QString key() const override { return QStringLiteral("velmora-window"); }

  private:
    QIcon original_;
};

constexpr const char* kStems[] = {"save", "calculate", "clear", "database", "help"};

// Every picture is made once and shared by the toolbar, the menus and the window, so each is
// parsed once and each of its sizes and modes drawn once; the icons hold their drawings until the
// application ends.
struct Pictures {
    QIcon toolbar[std::size(kStems)];
    QIcon window;
};

Pictures Make_pictures() {
    Pictures made;
    for (size_t i = 0; i < std::size(kStems); ++i)
        made.toolbar[i] = Svg_picture(Resource(kStems[i], ".svg"));
    const QIcon window = Svg_picture(Resource("velmora", ".svg"));
    if (!window.isNull()) made.window = QIcon(new WindowIconEngine(window));
    return made;
}

Pictures* made_pictures = nullptr;

const Pictures& The_pictures() {
    if (made_pictures == nullptr) {
        made_pictures = new Pictures(Make_pictures());
        // Icons hold pixmaps, which must go before the application does.
        qAddPostRoutine([] {
            delete made_pictures;
            made_pictures = nullptr;
        });
    }
    return *made_pictures;
}

}  // namespace

QIcon Toolbar_picture(Picture picture) {
    return The_pictures().toolbar[static_cast<int>(picture) - 1];
}

QIcon Window_picture() { return The_pictures().window; }

}  // namespace velmora
