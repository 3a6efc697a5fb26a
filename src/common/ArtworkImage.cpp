/*
 * Decodes cover art within fixed limits and derives an accent colour from it: tint averages the
 * picture's samples, then moves that average into a readable range, and passes on the empty result
 * of a picture without visible samples.
 */
#include "common/ArtworkImage.h"

#include "platform/ImageDecoding.h"

#include <algorithm>

namespace lumrik::ArtworkImage {

QImage thumbnail(const QByteArray& data)
{
    return ImageDecoding::thumbnail(data, kThumbnailSide, kLargestSource, kLargestData);
}

std::optional<QColor> averageColor(const QImage& image)
{
    if (image.isNull())
        return std::nullopt;
    // At most 64 samples are weighed, whatever the picture's size.
    const QImage small = image.scaled(8, 8, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    double sumW = 0;
    double sumR = 0;
    double sumG = 0;
    double sumB = 0;
    for (int y = 0; y < small.height(); ++y) {
        const uchar* row = small.constScanLine(y);
        for (int x = 0; x < small.width(); ++x) {
            const uchar* p = row + x * 4;
            const double a = p[3] / 255.0;
            if (a <= 0.05)
                continue;
            // Undoes the premultiplied alpha; the cap catches rounding above 1.
            const double r = std::min(1.0, p[0] / 255.0 / a);
            const double g = std::min(1.0, p[1] / 255.0 / a);
            const double b = std::min(1.0, p[2] / 255.0 / a);
            const double chroma = std::max({r, g, b}) - std::min({r, g, b});
            // An opaque grey weighs 0.15 and a pure red 2.15, so a small vivid area outweighs much
            // grey.
            const double w = (2 * chroma + 0.15) * a;
            sumW += w;
            sumR += w * r;
            sumG += w * g;
            sumB += w * b;
        }
    }
    if (sumW <= 0)
        return std::nullopt;
    return QColor::fromRgbF(static_cast<float>(sumR / sumW), static_cast<float>(sumG / sumW),
                            static_cast<float>(sumB / sumW));
}

QColor normalizedTint(const QColor& color)
{
    float h = 0;
    float s = 0;
    float v = 0;
    color.toHsv().getHsvF(&h, &s, &v);
    // Below 0.12 the saturation stays, so greys gain no hue; 0.3 becomes 0.345 and is lifted to
    // 0.45.
    if (s >= 0.12f)
        s = std::min(std::max(1.15f * s, 0.45f), 0.8f);
    v = std::min(std::max(v, 0.7f), 0.95f);
    // Qt reports hue -1 for greys, which fromHsvF does not accept.
    return QColor::fromHsvF(std::max(h, 0.0f), s, v);
}

std::optional<QColor> tint(const QImage& image)
{
    const auto average = averageColor(image);
    if (!average)
        return std::nullopt;
    return normalizedTint(*average);
}

} // namespace lumrik::ArtworkImage
