#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>

#include <array>

class QPainter;

namespace lumrik {

class DesktopSettingsMonitor;

// The surface under the switcher's panel and its search capsule. Behind the content the shape gets a tinted
// body: with a compositing manager black from 66 % at the top to 56 % at the bottom over a frosted wash;
// without one, or with transparency reduced, opaque. Over the content two hairlines run inside the edge, and
// with a compositing manager a soft drop shadow lies outside the shape; both are stronger in the dark colour
// scheme than in the light one. The desktop's high-contrast setting adds an outline. Nothing behind the glass
// is blurred: X11 gives a window no view of what lies under it.
class AltTabGlassSurface {
public:
    struct Look {
        bool translucent = false; // a compositing manager draws the window over the desktop
        bool reduceTransparency = false;
        bool increaseContrast = false;
        bool dark = false; // the desktop's colour scheme
        bool operator==(const Look&) const = default;
    };
    // The shadow: black, blurred over 28 points, 14 points down.
    static constexpr double kShadowRadius = 28;
    static constexpr double kShadowOffset = 14;
    static double shadowOpacity(const Look& look) { return look.dark ? 0.45 : 0.2; }

    // A hairline stroked inside the shape's edge.
    struct Border {
        QColor color;
        double width = 0;
    };
    // The two hairlines, in the order they are drawn: a light one 1 point wide, then a dark one of half that.
    static std::array<Border, 2> borders(const Look& look);

    // The look for the desktop's current settings.
    static Look current(bool translucent, const DesktopSettingsMonitor& desktop);
    // Whether the look has a shadow: only a window drawn over the desktop can show one.
    static bool hasShadow(const Look& look) { return look.translucent; }

    // The drop shadow of shape, sized for a window of size: left outside the shape only, so the glass is
    // never darkened from behind. Null when the look has none.
    static QImage shadow(const QPainterPath& shape, QSize size, double pixelRatio, const Look& look);
    // The body of shape, drawn behind the content.
    static void paintBody(QPainter& painter, const QPainterPath& shape, const Look& look);
    // The hairlines and (for high contrast) the outline, drawn over the content.
    static void paintEdge(QPainter& painter, const QPainterPath& shape, const Look& look);
};

} // namespace lumrik
