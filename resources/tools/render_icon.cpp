// Renders an SVG picture to a square PNG of the given side, for the icon theme.
// Usage: songe-render-icon input.svg side output.png

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s input.svg side output.png\n", argv[0]);
        return 2;
    }
    // The offscreen platform is set before the application is made and overrides the environment,
    // so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString input = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[3]);
    bool ok = false;
    // A side like "12px" or "0" fails here.
    const int side = QByteArray(argv[2]).toInt(&ok);
    if (!ok || side <= 0) {
        std::fprintf(stderr, "error: the side %s is not a positive number\n", argv[2]);
        return 2;
    }
    QSvgRenderer renderer(input);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "error: cannot read the SVG picture %s\n", argv[1]);
        return 1;
    }
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // The image starts fully transparent, so parts the picture leaves uncovered stay clear in the
    // PNG.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Without a target rectangle the whole picture is drawn to fill the square image, so a picture
    // that is not square gets stretched.
    renderer.render(&painter);
    // Painting is ended before saving, so the image holds the finished drawing.
    painter.end();
    if (!image.save(output, "PNG")) {
        std::fprintf(stderr, "error: cannot write the icon %s\n", argv[3]);
        return 1;
    }
    return 0;
}
