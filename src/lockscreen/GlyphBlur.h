#pragma once

#include <QRectF>

#include <functional>

class QPainter;

namespace lumrik {

// A soft blur for short moments of the lock-screen glyphs (a glyph coming in, the picture going): what draw
// paints inside area is drawn small into an image and stretched back smoothly, so its edges spread by about
// radius points. Radius 0 or less draws straight through.
void paintBlurred(QPainter& painter, const QRectF& area, double radius,
                  const std::function<void(QPainter&)>& draw);

} // namespace lumrik
