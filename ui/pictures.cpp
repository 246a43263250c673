// The pictures from the program's resources: the SVG originals, each parsed once and drawn sharp
// at any scale factor; their PNG renderings when the originals cannot be read;
// simple line drawings (a floppy disk, a calculator, an eraser, a database drum, a question
// mark, three molecules) when the resources are not built in.
#include "ui/pictures.h"

#include "platform/svg_picture.h"

#include <QCoreApplication>
#include <QFile>
#include <QIconEngine>
#include <QLatin1String>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <iterator>

namespace velmora {

namespace {

QPixmap Canvas(int size) {
    QPixmap pix(size, size);
    pix.fill(Qt::transparent);
    return pix;
}

void Draw_save(QPainter& p) {
    p.setPen(QColor(20, 40, 90));
    p.setBrush(QColor(60, 100, 180));
    p.drawRect(1, 1, 13, 13);
    p.setBrush(QColor(230, 230, 230));
    p.drawRect(4, 1, 7, 5);
    p.setBrush(QColor(255, 255, 255));
    p.drawRect(3, 9, 9, 5);
    p.fillRect(9, 2, 1, 3, QColor(20, 40, 90));
}

void Draw_calculate(QPainter& p) {
    p.setPen(QColor(50, 50, 50));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(2, 0, 11, 15);
    p.setBrush(QColor(170, 220, 170));
    p.drawRect(4, 2, 7, 3);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) p.fillRect(4 + c * 3, 7 + r * 3, 2, 2, QColor(40, 40, 40));
    }
}

void Draw_clear(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath body;
    body.moveTo(2, 11);
    body.lineTo(9, 4);
    body.lineTo(14, 9);
    body.lineTo(9, 14);
    body.lineTo(5, 14);
    body.closeSubpath();
    p.setPen(QColor(120, 30, 30));
    p.setBrush(QColor(240, 130, 140));
    p.drawPath(body);
    p.setBrush(QColor(255, 255, 255));
    p.drawPolygon(QPolygonF(
        {QPointF(2, 11), QPointF(5.5, 7.5), QPointF(10.5, 12.5), QPointF(9, 14), QPointF(5, 14)}));
}

void Draw_database(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(90, 60, 10));
    p.setBrush(QColor(240, 190, 80));
    p.drawRect(QRectF(2, 3, 12, 10));
    p.drawEllipse(QRectF(2, 10, 12, 5));
    p.fillRect(QRectF(2.5, 3, 11, 9.5), QColor(240, 190, 80));
    p.drawLine(QPointF(2, 3.5), QPointF(2, 12.5));
    p.drawLine(QPointF(14, 3.5), QPointF(14, 12.5));
    p.setBrush(QColor(250, 220, 140));
    p.drawEllipse(QRectF(2, 1, 12, 5));
}

void Draw_help(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(20, 60, 140));
    p.setBrush(QColor(70, 130, 220));
    p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(12);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
}

QString Resource(const char* stem, const char* suffix) {
    return QStringLiteral(":/icons/") + QLatin1String(stem) + QLatin1String(suffix);
}

QIcon Drawn_toolbar_picture(Picture picture, const char* stem) {
    if (QFile::exists(Resource(stem, ".png"))) return QIcon(Resource(stem, ".png"));
    QPixmap pix = Canvas(16);
    QPainter p(&pix);
    switch (picture) {
        case Picture::Save:
            Draw_save(p);
            break;
        case Picture::Calculate:
            Draw_calculate(p);
            break;
        case Picture::Clear:
            Draw_clear(p);
            break;
        case Picture::Database:
            Draw_database(p);
            break;
        case Picture::Help:
            Draw_help(p);
            break;
    }
    p.end();
    return QIcon(pix);
}

QIcon Drawn_window_picture() {
    if (QFile::exists(Resource("velmora", ".png"))) {
        QIcon icon;
        for (const char* file :
             {":/icons/velmora-16.png", ":/icons/velmora.png", ":/icons/velmora-48.png"}) {
            icon.addFile(QString::fromLatin1(file));
        }
        return icon;
    }
    QPixmap pix = Canvas(32);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(30, 50, 100));
    const QColor colours[] = {QColor(80, 140, 230), QColor(230, 110, 90), QColor(110, 190, 110)};
    const QPointF centres[] = {QPointF(10, 11), QPointF(22, 9), QPointF(16, 22)};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(colours[i]);
        p.drawEllipse(centres[i], 7, 7);
    }
    p.end();
    return QIcon(pix);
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
    // Where the SVG originals cannot be read, the toolbar shows their PNG renderings.
    QIcon first = Svg_picture(Resource(kStems[0], ".svg"));
    const bool svg = !first.isNull();
    for (size_t i = 0; i < std::size(kStems); ++i) {
        if (!svg) {
            made.toolbar[i] = Drawn_toolbar_picture(static_cast<Picture>(i + 1), kStems[i]);
        } else {
            made.toolbar[i] = i == 0 ? first : Svg_picture(Resource(kStems[i], ".svg"));
        }
    }
    QIcon window = svg ? Svg_picture(Resource("velmora", ".svg")) : QIcon();
    made.window = window.isNull() ? Drawn_window_picture() : QIcon(new WindowIconEngine(window));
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
