#pragma once

#include <QImage>
#include <QRectF>

class QPainter;

namespace lumrik {

// The album artwork of the music page and of the flying cover: the image filling a rounded square (cut
// to it, its aspect kept) or, without one, a grey gradient with a note of noteSize points; a hairline of
// white at 0.1 × openness inside the edge and a soft shadow of black at 0.3 × openness, 2 points down.
void paintArtworkTile(QPainter& painter, const QRectF& box, double radius, const QImage& artwork,
                      double noteSize, double openness = 1);

} // namespace lumrik
