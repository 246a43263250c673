// Renders each SVG original at each size asked for into OUT/STEM-SIZE.png, drawn as the
// program's own SVG picture engine draws it: transparent, the original's aspect ratio kept;
// or, with --ico, one original at every size into one Windows icon file (the programs' icons).
// Usage: velmora_render_icons OUT SIZES FILE.svg...        (SIZES: 16,24,32)
//        velmora_render_icons --ico OUT.ico SIZES FILE.svg
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>
#include <cstdio>

namespace {

QImage Render(QSvgRenderer& renderer, int side) {
    QSize size = renderer.defaultSize();
    size.scale(QSize(side, side), Qt::KeepAspectRatio);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(0x00000000);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

void Put16(QByteArray& out, quint16 v) {
    const quint16 le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char*>(&le), 2);
}
void Put32(QByteArray& out, quint32 v) {
    const quint32 le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char*>(&le), 4);
}

// One icon image as the ICO format holds it: a square image, centred; a 32-bit device
// independent bitmap (rows bottom up, the height doubled for the mask that follows) below 256
// pixels, where every version of Windows reads it, and PNG at 256, as Windows itself ships.
QByteArray Icon_image(const QImage& drawn, int side) {
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(0x00000000);
    QPainter painter(&image);
    painter.drawImage((side - drawn.width()) / 2, (side - drawn.height()) / 2, drawn);
    painter.end();
    QByteArray out;
    if (side >= 256) {
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return out;
    }
    const int mask_row = ((side + 31) / 32) * 4;
    Put32(out, 40);
    Put32(out, side);
    Put32(out, 2 * side);
    Put16(out, 1);
    Put16(out, 32);
    Put32(out, 0);  // no compression
    Put32(out, side * side * 4 + side * mask_row);
    for (int i = 0; i < 4; ++i) Put32(out, 0);
    for (int y = side - 1; y >= 0; --y) {
        for (int x = 0; x < side; ++x) Put32(out, image.pixel(x, y));  // B, G, R, A bytes
    }
    // The transparency is the alpha channel's; the mask marks no pixel.
    out.append(QByteArray(side * mask_row, '\0'));
    return out;
}

int Write_ico(const QString& path, const QString& sides, const QString& file) {
    QSvgRenderer renderer(file);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "velmora_render_icons: cannot read %s\n", qPrintable(file));
        return 1;
    }
    const QStringList list = sides.split(QLatin1Char(','));
    QList<QByteArray> images;
    for (const QString& side : list)
        images << Icon_image(Render(renderer, side.toInt()), side.toInt());
    QByteArray ico;
    Put16(ico, 0);
    Put16(ico, 1);  // an icon
    Put16(ico, static_cast<quint16>(images.size()));
    quint32 offset = 6 + 16 * images.size();
    for (int i = 0; i < images.size(); ++i) {
        const int side = list[i].toInt();
        ico.append(char(side >= 256 ? 0 : side));  // 0 stands for 256
        ico.append(char(side >= 256 ? 0 : side));
        ico.append('\0');  // no palette
        ico.append('\0');
        Put16(ico, 1);   // planes
        Put16(ico, 32);  // bits per pixel
        Put32(ico, images[i].size());
        Put32(ico, offset);
        offset += images[i].size();
    }
    for (const QByteArray& image : images) ico += image;
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(ico) != ico.size() || !out.flush()) {
        std::fprintf(stderr, "velmora_render_icons: cannot write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 5 && args[1] == QStringLiteral("--ico"))
        return Write_ico(args[2], args[3], args[4]);
    if (args.size() < 4) {
        std::fprintf(stderr,
                     "usage: velmora_render_icons OUT SIZES FILE.svg...\n"
                     "       velmora_render_icons --ico OUT.ico SIZES FILE.svg\n");
        return 2;
    }
    const QDir out(args[1]);
    QDir().mkpath(out.path());
    for (const QString& file : args.mid(3)) {
        QSvgRenderer renderer(file);
        if (!renderer.isValid()) {
            std::fprintf(stderr, "velmora_render_icons: cannot read %s\n", qPrintable(file));
            return 1;
        }
        for (const QString& side : args[2].split(QLatin1Char(','))) {
            const QImage image = Render(renderer, side.toInt());
            const QString name = QFileInfo(file).completeBaseName() + QLatin1Char('-') + side +
                                 QStringLiteral(".png");
            if (!image.save(out.filePath(name))) {
                std::fprintf(stderr, "velmora_render_icons: cannot write %s\n", qPrintable(name));
                return 1;
            }
        }
    }
    return 0;
}
