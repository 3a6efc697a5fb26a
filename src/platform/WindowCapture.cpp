/*
 * Fits a window's size into a bound, then converts it to pixels.
 */
#include "platform/WindowCapture.h"

#include <algorithm>
#include <cmath>

namespace lumrik {

QSize WindowCapture::picturePixels(QSizeF window, QSizeF maxSize, double scale)
{
    if (window.width() <= 0 || window.height() <= 0)
        return {};
    // A 1000 × 500 window within 200 × 200 at scale 2 has k = 0.2 and gives 400 × 200.
    const double k = std::min({1.0, maxSize.width() / window.width(), maxSize.height() / window.height()});
    // std::lround rounds halves away from zero.
    return QSize(std::max(1L, std::lround(window.width() * k * scale)),
                 std::max(1L, std::lround(window.height() * k * scale)));
}

} // namespace lumrik
