#pragma once

#include "notch/NotchOutline.h"

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRectF>

#include <deque>

class QPainter;

namespace lumrik {

// The shadowed outline behind the notch: the outline filled black with a soft shadow around it. The
// layer is rendered into a cached image and drawn from there. Only the corners of the outline are
// rendered: the image holds the outline at the smallest width and height that keep its corners as they
// are, and the straight stretch in between is drawn by repeating one column and one row of it, so a
// size change of the animation renders a small image and a repaint of the same geometry renders none.
// GUI thread only.
class NotchShadowLayer {
public:
    struct Style {
        QColor color;       // the shadow's colour (transparent: the black outline alone)
        double radius = 0;  // blur radius
        double offsetY = 0; // vertical offset of the shadow
        double opacity = 1; // of the whole layer
        bool operator==(const Style&) const = default;
    };

    // Paints the layer for outline in rect (device pixels of painter, which must not be transformed).
    // While the outline moves, pass moving: its radii are then drawn to the nearest whole pixel and its
    // opacity is applied when the image is drawn, so the frames of one animation and of the next share
    // their images (at rest they are drawn exactly). Pass coveredInside when an opaque body is painted
    // over the outline afterwards: the middle of its inside is then left alone.
    void paint(QPainter& painter, const NotchOutline& outline, const QRectF& rect, const Style& style,
               bool moving = false, bool coveredInside = false);
    // The area the layer may touch for outline in rect.
    static QRectF bounds(const QRectF& rect, const Style& style);
    // Strokes and fills the layer directly: a few widening strokes of falling strength, then the
    // outline in black.
    static void paintDirect(QPainter& painter, const QPainterPath& outline, const Style& style);
    // Images rendered so far.
    int renderCount() const { return m_renders; }

private:
    struct Key {
        NotchOutline outline;
        QRectF rect; // the outline's reduced rect (same fractional origin as the drawn one)
        Style style;
        bool operator==(const Key& other) const;
    };
    struct Entry {
        Key key;
        QImage image;
        QPoint origin; // the image's top-left pixel, for the reduced rect
    };
    const Entry& entry(const Key& key);
    // The stretch's column of entry repeated kStripLength times across and its row as many times down:
    // the straight stretch is then drawn by plain copies, which the raster engine blends far faster
    // than it scales a single column. Kept for the image drawn last (frames of a motion share it).
    struct Strips {
        Key key;
        int column = -1;
        int row = -1;
        QImage across;
        QImage down;
    };
    const Strips& strips(const Entry& entry, int column, int row);
    static constexpr int kStripLength = 64;

    // Enough for the whole-pixel steps of the radii in an opening and a closing, with and without the
    // shadow (a few dozen images of some 30 KB each).
    static constexpr qsizetype kBudget = 3 * 1024 * 1024;
    std::deque<Entry> m_entries; // most recently used first
    Strips m_strips;
    qsizetype m_bytes = 0;
    int m_renders = 0;
};

} // namespace lumrik
