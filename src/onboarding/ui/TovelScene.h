#pragma once

#include "onboarding/TovelPose.h"

#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QSizeF>

class QPainter;

namespace lumrik {

// Draws one pose of the bird picture: the wire with its lit part behind the bird, the step symbols on it,
// the glint, the bird and, while it cheers, two rising notes. Pure: everything comes from the arguments.
namespace TovelScene {

struct Wire {
    QSizeF size;
    double sagX = 0;
    double sag = 0;
    double twang = 0;

    double left() const { return 14; }
    double right() const { return size.width() - 14; }
    // The sag point, kept on the wire.
    double sagPoint() const;
    // The wire's height at x: its baseline, the V of the sag and the bow of a twang.
    double y(double x) const;
    // A polyline with a vertex every 4 units and one exactly at the sag point.
    QPainterPath path(double from, double to) const;
};

void paint(QPainter& painter, const QSizeF& size, const TovelPose& pose, const QList<TovelGlyph>& glyphs,
           bool showsProgress, const QImage* bird);

// Where a glyph stands and how it looks for a pose (also what the tests check).
struct GlyphLook {
    double lift = 0; // above its resting point, 2 units over the wire
    double scale = 1;
    double tint = 0; // 0 cream … 1 light red
    double opacity = 0;
};
GlyphLook glyphLook(const TovelPose& pose, double glyphX, int reversePosition);

} // namespace TovelScene

} // namespace lumrik
