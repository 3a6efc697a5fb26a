/*
 * Renders a named SVG symbol from the program's resources into a square pixmap of one colour,
 * using only the shape's coverage, and gives an empty pixmap when the symbol cannot be loaded.
 */
#include "notch/ui/NavigationSymbol.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace lumrik::NavigationSymbol {

namespace {

QString resourcePath(const QString& name)
{
    return QStringLiteral(":/symbols/%1.svg").arg(name);
}

} // namespace

bool exists(const QString& name)
{
    return QFile::exists(resourcePath(name));
}

QPixmap pixmap(const QString& name, double pointSize, const QColor& color, double devicePixelRatio)
{
    QSvgRenderer renderer(resourcePath(name));
    if (!renderer.isValid())
        return {};
    // Rounded up so the picture is never short of pixels: 13 points at ratio 1.5 is 19.5, so 20.
    // The minimum of 1 keeps the image paintable at tiny sizes.
    const int side = std::max(1, static_cast<int>(std::ceil(pointSize * devicePixelRatio)));
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, side, side));
        // Tint: keep the symbol's coverage, take the colour.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), color);
    }
    QPixmap result = QPixmap::fromImage(image);
    result.setDevicePixelRatio(devicePixelRatio);
    return result;
}

} // namespace lumrik::NavigationSymbol
