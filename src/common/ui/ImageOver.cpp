#include "common/ui/ImageOver.h"

#include <algorithm>

namespace lumrik {

namespace {

// x's four channels times a / 255, rounded as the raster painter rounds them.
inline QRgb byteMul(QRgb x, uint a)
{
    uint t = (x & 0xff00ff) * a;
    t = ((t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    uint u = ((x >> 8) & 0xff00ff) * a;
    u = (u + ((u >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return u | t;
}

// A row of premultiplied pixels over another at the painter's opacity (out of 256).
void blendRow(QRgb* to, const QRgb* from, int count, int opacity)
{
    if (opacity >= 256) {
        for (int x = 0; x < count; ++x) {
            const QRgb s = from[x];
            if (s >= 0xff000000)
                to[x] = s;
            else if (s != 0)
                to[x] = s + byteMul(to[x], qAlpha(~s));
        }
        return;
    }
    const uint alpha = uint(opacity * 255) >> 8;
    for (int x = 0; x < count; ++x) {
        if (from[x] == 0)
            continue; // most of a wing: nothing drawn there
        const QRgb s = byteMul(from[x], alpha);
        to[x] = s + byteMul(to[x], qAlpha(~s));
    }
}

} // namespace

bool laysOver(const QImage& image, const QImage& picture)
{
    const QImage::Format format = image.format();
    return !image.isNull() && image.size() == picture.size() &&
           (format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_RGB32) &&
           picture.format() == QImage::Format_ARGB32_Premultiplied && image.devicePixelRatio() == 1 &&
           picture.devicePixelRatio() == 1;
}

void layOver(QImage& image, const QImage& picture, int lift, double opacity, const QRegion& parts)
{
    if (!laysOver(image, picture))
        return;
    // The painter keeps its opacity in 256ths, cut down.
    const int level = int(std::clamp(opacity, 0.0, 1.0) * 256);
    if (level <= 0)
        return;
    for (const QRect& rect : parts& image.rect()) {
        const int top = std::max(rect.top(), lift);
        const int bottom = std::min(rect.bottom(), picture.height() - 1 + lift);
        for (int y = top; y <= bottom; ++y) {
            blendRow(reinterpret_cast<QRgb*>(image.scanLine(y)) + rect.x(),
                     reinterpret_cast<const QRgb*>(picture.constScanLine(y - lift)) + rect.x(), rect.width(),
                     level);
        }
    }
}

} // namespace lumrik
