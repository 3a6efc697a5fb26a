#pragma once

#include <QImage>
#include <QPainterPath>

class QPainter;

namespace lumrik {

// The surface under the switcher's panel and its search capsule. With a compositing manager the shape is
// smoked glass over the desktop (black from 66 % at the top to 56 % at the bottom over a frosted wash, a
// light rim inside the edge) with a soft drop shadow outside it; without one, or with transparency reduced,
// it is opaque. The desktop's high-contrast setting adds a 1-point outline. Nothing behind the glass is
// blurred: X11 gives a window no view of what lies under it.
class AltTabGlassSurface {
public:
    struct Look {
        bool translucent = false; // a compositing manager draws the window over the desktop
        bool reduceTransparency = false;
        bool increaseContrast = false;
        bool operator==(const Look&) const = default;
    };
    // The shadow: black at 45 %, blurred over 28 points, 14 points down.
    static constexpr double kShadowOpacity = 0.45;
    static constexpr double kShadowRadius = 28;
    static constexpr double kShadowOffset = 14;

    static Look current(bool translucent);
    // Whether the look has a shadow: only glass that shows through does.
    static bool hasShadow(const Look& look) { return look.translucent && !look.reduceTransparency; }

    // The drop shadow of shape, sized for a window of size: left outside the shape only, so the glass is
    // never darkened from behind. Null when the look has none.
    static QImage shadow(const QPainterPath& shape, QSize size, double pixelRatio, const Look& look);
    // The body of shape, then (for high contrast) its outline.
    static void paint(QPainter& painter, const QPainterPath& shape, const Look& look);
};

} // namespace lumrik
