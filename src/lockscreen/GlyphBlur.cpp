/*
 * Blurs by drawing small and stretching back, which costs far less than filtering at full size.
 * draw runs once, either on the caller's painter or on a fresh one over the small image, so it
 * should set the pen, brush and other state it needs itself.
 */
#include "lockscreen/GlyphBlur.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace lumrik {

void paintBlurred(QPainter& painter, const QRectF& area, double radius,
                  const std::function<void(QPainter&)>& draw)
{
    if (radius <= 0.25 || area.isEmpty()) {
        draw(painter);
        return;
    }
    // Room for the spread, at a scale that takes radius points down to about one pixel.
    const QRectF padded = area.adjusted(-radius, -radius, radius, radius);
    // Radius 3 gives a scale of 1/4: an area of 40 by 20 is padded to 46 by 26 and drawn into 12
    // by 7 pixels.
    const double scale = 1 / (1 + radius);
    const QSize size(std::max(1, static_cast<int>(std::ceil(padded.width() * scale))),
                     std::max(1, static_cast<int>(std::ceil(padded.height() * scale))));
    QImage small(size, QImage::Format_ARGB32_Premultiplied);
    small.fill(Qt::transparent);
    {
        // The inner painter has to end before the image is drawn, hence the block.
        QPainter inner(&small);
        inner.setRenderHint(QPainter::Antialiasing);
        inner.scale(scale, scale);
        inner.translate(-padded.topLeft());
        draw(inner);
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(padded, small);
    painter.restore();
}

} // namespace lumrik
