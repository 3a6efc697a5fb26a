#pragma once

#include <QImage>

namespace lumrik {

// A soft shadow's blur of a premultiplied 32-bit image, in place: three box passes each way come close to a
// Gaussian blur of the given radius (in pixels).
void blurImage(QImage& image, double radius);

} // namespace lumrik
