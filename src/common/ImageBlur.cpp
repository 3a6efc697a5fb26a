#include "common/ImageBlur.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace lumrik {

namespace {

// One pass of a box blur along rows (horizontal) or columns, over premultiplied pixels.
void boxBlurPass(QImage& image, int radius, bool horizontal)
{
    const int w = image.width();
    const int h = image.height();
    const int lines = horizontal ? h : w;
    const int length = horizontal ? w : h;
    std::vector<std::array<int, 4>> source(static_cast<size_t>(length));
    const int window = 2 * radius + 1;
    for (int line = 0; line < lines; ++line) {
        auto pixel = [&](int i) -> QRgb& {
            const int x = horizontal ? i : line;
            const int y = horizontal ? line : i;
            return reinterpret_cast<QRgb*>(image.scanLine(y))[x];
        };
        for (int i = 0; i < length; ++i) {
            const QRgb value = pixel(i);
            source[static_cast<size_t>(i)] = {qAlpha(value), qRed(value), qGreen(value), qBlue(value)};
        }
        std::array<int, 4> sum{};
        for (int i = -radius; i <= radius; ++i) {
            if (i >= 0 && i < length)
                for (size_t c = 0; c < 4; ++c)
                    sum[c] += source[static_cast<size_t>(i)][c];
        }
        for (int i = 0; i < length; ++i) {
            pixel(i) = qRgba(sum[1] / window, sum[2] / window, sum[3] / window, sum[0] / window);
            const int out = i - radius;
            const int in = i + radius + 1;
            for (size_t c = 0; c < 4; ++c) {
                if (out >= 0)
                    sum[c] -= source[static_cast<size_t>(out)][c];
                if (in < length)
                    sum[c] += source[static_cast<size_t>(in)][c];
            }
        }
    }
}

} // namespace

void blurImage(QImage& image, double radius)
{
    const int box = std::max(1, static_cast<int>(std::lround(radius / 2)));
    for (int pass = 0; pass < 3; ++pass) {
        boxBlurPass(image, box, true);
        boxBlurPass(image, box, false);
    }
}

} // namespace lumrik
