// The SVG icon engine of the program's pictures. Qt's own SVG icon engine parses the file again
// for every pixmap it draws (a toolbar picture is asked for at several sizes and modes before
// the window first shows); this one parses it once and draws every pixmap from that parse the
// way Qt's engine does: a transparent picture of the size asked for, the original's aspect ratio
// kept, and for the disabled, active and selected modes the application style's version of the
// normal drawing.
#include "platform/svg_picture.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <memory>

namespace velmora {

namespace {

// The parsed original and the pixmaps drawn from it, shared by every copy of the icon.
struct SvgOriginal {
    explicit SvgOriginal(const QString& file) : renderer(file) {}

    QSvgRenderer renderer;
    QHash<quint64, QPixmap> drawn;
};

quint64 Drawn_key(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return quint64(quint32(size.width())) << 32 | quint64(quint32(size.height()) & 0xffffff) << 8 |
           quint64(mode) << 4 | quint64(state);
}

QPixmap Draw(QSvgRenderer& renderer, const QSize& size, QIcon::Mode mode) {
    QSize actual = renderer.defaultSize();
    if (!actual.isNull()) actual.scale(size, Qt::KeepAspectRatio);
    if (actual.isEmpty()) return QPixmap();
    QImage image(actual, QImage::Format_ARGB32_Premultiplied);
    image.fill(0x00000000);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    QPixmap pix = QPixmap::fromImage(image);
    // The grayed and highlighted pictures are the style's, made from the normal one with the
    // application's palette, as for every other icon of the program.
    if (mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QStyleOption option(0);
        option.palette = QGuiApplication::palette();
        const QPixmap styled = QApplication::style()->generatedIconPixmap(mode, pix, &option);
        if (!styled.isNull()) pix = styled;
    }
    return pix;
}

class SvgPictureEngine : public QIconEngine {
  public:
    explicit SvgPictureEngine(std::shared_ptr<SvgOriginal> original)
        : original_(std::move(original)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        QSize size = rect.size();
        if (painter->device() != nullptr) size *= painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(size, mode, state));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const quint64 key = Drawn_key(size, mode, state);
        auto found = original_->drawn.constFind(key);
        if (found != original_->drawn.constEnd()) return *found;
        QPixmap pix = Draw(original_->renderer, size, mode);
        if (!pix.isNull()) original_->drawn.insert(key, pix);
        return pix;
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const QPixmap pix = pixmap(size, mode, state);
        return pix.isNull() ? QSize() : pix.size();
    }
    QIconEngine* clone() const override { return new SvgPictureEngine(original_); }
    QString key() const override { return QStringLiteral("velmora-svg"); }

  private:
    std::shared_ptr<SvgOriginal> original_;
};

}  // namespace

QIcon Svg_picture(const QString& file) {
    auto original = std::make_shared<SvgOriginal>(file);
    if (!original->renderer.isValid()) return QIcon();
    return QIcon(new SvgPictureEngine(std::move(original)));
}

}  // namespace velmora
