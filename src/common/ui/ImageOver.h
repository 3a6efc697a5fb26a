#pragma once

#include <QImage>
#include <QRegion>

namespace lumrik {

// Whether layOver() takes these images: of one size, one pixel per point, picture premultiplied ARGB32
// and image that or RGB32.
bool laysOver(const QImage& image, const QImage& picture);

// Lays picture over image, lift pixels down (up when negative), at opacity, over parts (in image's
// coordinates) only, with the pixels a QPainter's drawImage(QPoint(0, lift), picture) at that opacity gives,
// but without a painter (the cost of beginning one is most of a small frame's). Images laysOver() takes.
void layOver(QImage& image, const QImage& picture, int lift, double opacity, const QRegion& parts);

} // namespace lumrik
