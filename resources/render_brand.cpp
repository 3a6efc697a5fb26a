// Renders one of the brand SVGs to a PNG of the given pixel size, at build time.
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

// The exit status tells failures apart: 2 for a wrong argument count, 1 for a source that cannot
// be read or an output that cannot be written. The argument list includes the program's own name,
// so four operands make five.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 5) {
        std::fprintf(stderr, "usage: render_brand SOURCE.svg OUTPUT.png WIDTH HEIGHT\n");
        return 2;
    }
    QSvgRenderer renderer(args[1]);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "render_brand: cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    QImage image(args[3].toInt(), args[4].toInt(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so it is cleared before anything is drawn.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    // Painting ends before the image is saved.
    painter.end();
    if (!image.save(args[2], "PNG")) {
        std::fprintf(stderr, "render_brand: cannot write %s\n", qPrintable(args[2]));
        return 1;
    }
    return 0;
}
