#pragma once

#include <QImage>
#include <QSizeF>

namespace lumrik {

// A picture of the open notch for the share card: the image's pixels are size × scale, each side rounded.
struct ShareNotchImage {
    QImage image;
    QSizeF size;
    double scale = 1;
};

} // namespace lumrik
