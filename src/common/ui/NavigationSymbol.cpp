#include "common/ui/NavigationSymbol.h"

#include <QFile>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <cmath>
#include <numbers>

namespace lumrik::NavigationSymbol {

namespace {

QString resourcePath(const QString& name)
{
    return QStringLiteral(":/symbols/%1.svg").arg(name);
}

// How far each edge moves outwards for a weight, in units of the symbol's 24-unit box.
double widening(Weight weight)
{
    switch (weight) {
    case Weight::Regular:
        break;
    case Weight::Medium:
        return 0.15;
    case Weight::Semibold:
        return 0.3;
    }
    return 0;
}

// The symbol's coverage (alpha) in a side × side image, its edges moved outwards by radius device pixels:
// the picture drawn at its place and at eight places around a circle of that radius, keeping the greatest
// coverage of each pixel (a dilation by a disc, to the antialiasing's precision).
QImage coverage(QSvgRenderer& renderer, int side, double radius)
{
    const auto render = [&](QPointF offset) {
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(offset, QSizeF(side, side)));
        return image;
    };
    QImage result = render({0, 0});
    if (radius <= 0)
        return result;
    for (int step = 0; step < 8; ++step) {
        const double angle = step * std::numbers::pi / 4;
        const QImage moved = render({radius * std::cos(angle), radius * std::sin(angle)});
        for (int y = 0; y < side; ++y) {
            auto* kept = reinterpret_cast<QRgb*>(result.scanLine(y));
            const auto* other = reinterpret_cast<const QRgb*>(moved.constScanLine(y));
            for (int x = 0; x < side; ++x)
                if (qAlpha(other[x]) > qAlpha(kept[x]))
                    kept[x] = other[x];
        }
    }
    return result;
}

} // namespace

bool exists(const QString& name)
{
    return QFile::exists(resourcePath(name));
}

QPixmap pixmap(const QString& name, double pointSize, const QColor& color, double devicePixelRatio,
               Weight weight)
{
    // Views paint their symbols on every frame of an animation: each look is rendered once and then
    // taken from the pixmap cache.
    const int side = std::max(1, static_cast<int>(std::ceil(pointSize * devicePixelRatio)));
    const QString key = QStringLiteral("lumrik-symbol:%1:%2:%3:%4:%5")
                            .arg(name)
                            .arg(side)
                            .arg(color.rgba(), 8, 16, QLatin1Char('0'))
                            .arg(QString::number(devicePixelRatio, 'g', 6))
                            .arg(static_cast<int>(weight));
    if (QPixmap cached; QPixmapCache::find(key, &cached))
        return cached;
    QSvgRenderer renderer(resourcePath(name));
    if (!renderer.isValid())
        return {};
    QImage image = coverage(renderer, side, widening(weight) * side / 24.0);
    {
        // Tint: keep the symbol's coverage, take the colour.
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), color);
    }
    QPixmap result = QPixmap::fromImage(image);
    result.setDevicePixelRatio(devicePixelRatio);
    QPixmapCache::insert(key, result);
    return result;
}

} // namespace lumrik::NavigationSymbol
