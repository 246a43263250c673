// Renders each SVG original at each size asked for into OUT/STEM-SIZE.png, drawn as the
// program's own SVG picture engine draws it: transparent, the original's aspect ratio kept.
// Usage: velmora_render_icons OUT SIZES FILE.svg...   (SIZES: 16,24,32)
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: velmora_render_icons OUT SIZES FILE.svg...\n");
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
            QSize size = renderer.defaultSize();
            size.scale(QSize(side.toInt(), side.toInt()), Qt::KeepAspectRatio);
            QImage image(size, QImage::Format_ARGB32_Premultiplied);
            image.fill(0x00000000);
            QPainter painter(&image);
            renderer.render(&painter);
            painter.end();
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
