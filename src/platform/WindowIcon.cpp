/*
 * Walks the list once, icon by icon, remembering only where the best one starts and its larger
 * side, then copies that icon's pixels into an image of its own.
 */
#include "platform/WindowIcon.h"

#include <algorithm>

namespace lumrik::WindowIcon {

QImage choose(const std::uint32_t* values, std::size_t count, int size)
{
    if (!values || count > kMaxValues)
        return {};
    std::size_t best = count;
    std::uint32_t bestSide = 0;
    for (std::size_t at = 0; at + 2 <= count;) {
        const std::uint32_t width = values[at];
        const std::uint32_t height = values[at + 1];
        if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide)
            break;
        const std::size_t pixels = std::size_t(width) * height;
        // The loop condition keeps at + 2 within count, so this subtraction cannot wrap.
        if (pixels > count - at - 2)
            break;
        const std::uint32_t side = std::max(width, height);
        const auto wanted = static_cast<std::uint32_t>(std::max(size, 1));
        // best == count stands for none yet. For size 32 and sides 16, 64 and 48, 64 replaces 16,
        // which was too small, then 48 replaces 64 as the closer fit.
        const bool better =
            best == count || (bestSide < wanted ? side > bestSide : side >= wanted && side < bestSide);
        if (better) {
            best = at;
            bestSide = side;
        }
        at += 2 + pixels;
    }
    if (best == count)
        return {};
    const int width = int(values[best]);
    const int height = int(values[best + 1]);
    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull())
        return {};
    const std::uint32_t* pixels = values + best + 2;
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = QRgb(pixels[std::size_t(y) * width + x]);
    }
    return image;
}

} // namespace lumrik::WindowIcon
