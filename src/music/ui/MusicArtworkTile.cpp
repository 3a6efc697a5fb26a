/*
 * Paints one artwork tile from back to front: shadow rings, then the picture or a grey gradient
 * with a note, then the hairline. One rounded path serves as clip, gradient fill and outline, so
 * their edges agree. The painter's state is saved first and restored last, so the caller gets it
 * back unchanged.
 */
#include "music/ui/MusicArtworkTile.h"

#include "common/ui/NavigationSymbol.h"

#include <QLinearGradient>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace lumrik {

void paintArtworkTile(QPainter& painter, const QRectF& box, double radius, const QImage& artwork,
                      double noteSize, double openness)
{
    if (box.isEmpty())
        return;
    // Half the shorter side is the largest radius: 40 on a 60 × 50 box becomes 25. The empty test
    // above keeps this upper bound above 0, as std::clamp needs.
    radius = std::clamp(radius, 0.0, std::min(box.width(), box.height()) / 2);
    QPainterPath tile;
    tile.addRoundedRect(box, radius, radius);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The soft shadow under the tile: a few widening rings, 2 points down.
    if (openness > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgbF(0, 0, 0, static_cast<float>(0.3 * openness * 0.2)));
        for (int ring = 4; ring >= 1; --ring)
            painter.drawRoundedRect(box.translated(0, 2).adjusted(-ring, -ring, ring, ring), radius + ring,
                                    radius + ring);
    }
    // The clip comes after the shadow, which lies outside the tile and would be cut away.
    // Intersecting keeps a clip the caller has set.
    painter.setClipPath(tile, Qt::IntersectClip);
    if (!artwork.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // A 200 × 100 image in a 50 × 50 box becomes 100 × 50 and, centred, loses 25 points on
        // either side.
        const QSizeF size = QSizeF(artwork.size()).scaled(box.size(), Qt::KeepAspectRatioByExpanding);
        painter.drawImage(QRectF(box.center().x() - size.width() / 2, box.center().y() - size.height() / 2,
                                 size.width(), size.height()),
                          artwork);
    } else {
        QLinearGradient grey(box.topLeft(), box.bottomLeft());
        grey.setColorAt(0, QColor::fromRgbF(0.24f, 0.24f, 0.24f));
        grey.setColorAt(1, QColor::fromRgbF(0.14f, 0.14f, 0.14f));
        painter.fillPath(tile, grey);
        const double dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
        const QPixmap note =
            NavigationSymbol::pixmap(QStringLiteral("music.note"), noteSize, QColor(255, 255, 255, 115), dpr);
        if (!note.isNull()) {
            const QSizeF size = QSizeF(note.size()) / note.devicePixelRatio();
            painter.drawPixmap(QRectF(box.center() - QPointF(size.width() / 2, size.height() / 2), size),
                               note, QRectF(note.rect()));
        }
    }
    // Stroked on the edge and cut to the tile: half a point inside.
    if (openness > 0) {
        painter.setPen(QPen(QColor::fromRgbF(1, 1, 1, static_cast<float>(0.1 * openness)), 1.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(tile);
    }
    painter.restore();
}

} // namespace lumrik
