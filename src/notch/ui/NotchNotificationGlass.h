#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace lumrik {

// The capsule surface under a notch banner: a dark translucent fill with a faint edge, or an opaque grey
// while transparency is reduced; a white edge is added while the desktop asks for increased contrast.
struct NotchNotificationGlass {
    bool reduceTransparency = false;
    bool increasedContrast = false;

    struct Surface {
        QColor fill;
        QColor border; // drawn 1 point wide inside the edge
        QColor shadow;
        qreal shadowRadius = 0;
        qreal shadowOffsetY = 0;
        bool contrastBorder = false;
    };
    Surface surface() const;
    void paint(QPainter& painter, const QRectF& rect) const;
};

} // namespace lumrik
