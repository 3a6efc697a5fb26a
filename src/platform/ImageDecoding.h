#pragma once

#include <QByteArray>
#include <QImage>

namespace lumrik::ImageDecoding {

inline constexpr qint64 kLargestData = 2 * 1024 * 1024; // bytes
inline constexpr int kLargestSide = 4096;               // larger pictures are refused before decoding

// Whether an image format (as QImageReader names it) is decoded: png, jpeg, gif, webp, bmp and ico. Never
// svg, nor any other format that a plugin would interpret.
bool isDecodedFormat(const QByteArray& format);
// Whether every chunk of a PNG lies within the bytes. The PNG decoder allocates a chunk's whole claimed
// length before it reads it, so a chunk claiming more than the picture holds (up to 2 GiB) is refused
// before decoding. True for anything that is no PNG.
bool pngChunksFit(const QByteArray& data);

// The picture in data scaled down to fit thumbnailSide pixels: a null image for empty or oversized data,
// content of any other format (whatever the address said), a picture larger than largestSide a side
// (checked before decoding) or a broken one. Any thread: run it off the GUI thread.
QImage thumbnail(const QByteArray& data, int thumbnailSide, int largestSide = kLargestSide,
                 qint64 largestData = kLargestData);

} // namespace lumrik::ImageDecoding
