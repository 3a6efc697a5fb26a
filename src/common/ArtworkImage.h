#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>

#include <optional>

namespace lumrik {

// Covers: a decoded picture no larger than 256 pixels a side, and the accent colour drawn from it.
namespace ArtworkImage {

inline constexpr int kThumbnailSide = 256;
inline constexpr int kLargestSource = 4096;             // larger pictures are refused before decoding
inline constexpr qint64 kLargestData = 2 * 1024 * 1024; // bytes

// The thumbnail of encoded image data (png, jpeg, gif, webp, bmp or ico); a null image for empty, broken,
// oversized or other data. Any thread.
QImage thumbnail(const QByteArray& data);
// The weighted average colour of the picture, vivid opaque areas counting most; nothing when every
// sample is transparent.
std::optional<QColor> averageColor(const QImage& image);
// The average moved into a range that reads well on black: greys stay grey.
QColor normalizedTint(const QColor& color);
// Both steps.
std::optional<QColor> tint(const QImage& image);

} // namespace ArtworkImage

} // namespace lumrik
