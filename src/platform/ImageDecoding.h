#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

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

// A PNG of the program's own (its brand pictures) read by libpng itself: Qt's reader first asks every image
// plugin whether it reads the format, which loads them all, and the JPEG library under one, though the PNG
// is then Qt's own to decode. 8-bit ARGB32 with straight alpha (as Qt reads an RGBA PNG), its pHYs density,
// and the device pixel ratio of an "@2x" name as Qt gives it. A null image for anything that is no whole PNG,
// or a picture larger than largestSide a side (checked before decoding).
QImage ownPng(const QByteArray& data, const QString& fileName = {}, int largestSide = kLargestSide);

} // namespace lumrik::ImageDecoding
