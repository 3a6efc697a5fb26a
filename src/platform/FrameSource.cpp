/*
 * Camera frames in four pixel layouts are turned into a small brightness image for analysis, by
 * lumaOf(), or a colour image for display, by imageOf(). Both first pass the frame through
 * isWellFormed(), which checks the sides, the stride and the length of the data, and return an
 * empty result if it fails. fromImage() goes the other way and wraps a QImage as a frame. Apart
 * from that, one replaceable factory decides which source make() creates.
 */
#include "platform/FrameSource.h"

#include <algorithm>
#include <cstring>

namespace lumrik {

namespace {

// A static inside the function exists from its first use, so a factory can be installed during
// static initialisation, in whatever order that runs.
FrameSource::Factory& factory()
{
    static FrameSource::Factory made;
    return made;
}

// The bytes a frame of this size and format needs.
qint64 neededBytes(const CameraFrame& frame)
{
    const qint64 rows = frame.height;
    switch (frame.format) {
    case CameraFrame::Format::nv12:
        // The chroma plane has half as many rows, rounded up: 640 × 480 with stride 640 needs 640
        // × (480 + 240) = 460800 bytes, and 5 rows of luma go with 3 of chroma.
        return frame.stride * (rows + (rows + 1) / 2);
    default:
        return frame.stride * rows;
    }
}

int minimumStride(const CameraFrame& frame)
{
    switch (frame.format) {
    case CameraFrame::Format::grey8:
    case CameraFrame::Format::nv12:
        return frame.width;
    case CameraFrame::Format::yuyv:
        return frame.width * 2;
    case CameraFrame::Format::rgb32:
        return frame.width * 4;
    }
    return 0;
}

bool isWellFormed(const CameraFrame& frame)
{
    if (frame.width <= 0 || frame.height <= 0 || frame.width > kFrameMaxSide || frame.height > kFrameMaxSide)
        return false;
    // YUYV stores two pixels in four bytes that share one U and one V, so an odd width would end
    // in half a group.
    if (frame.format == CameraFrame::Format::yuyv && frame.width % 2 != 0)
        return false;
    return frame.stride >= minimumStride(frame) && frame.data.size() >= neededBytes(frame);
}

unsigned char lumaOfRgb(quint32 pixel)
{
    const int r = static_cast<int>((pixel >> 16) & 0xff);
    const int g = static_cast<int>((pixel >> 8) & 0xff);
    const int b = static_cast<int>(pixel & 0xff);
    // The weights add up to 256, so the shift by 8 divides by their sum, and 128 rounds. White
    // gives (255 × 256 + 128) >> 8 = 255, pure green 149.
    return static_cast<unsigned char>((77 * r + 150 * g + 29 * b + 128) >> 8);
}

unsigned char rawLuma(const CameraFrame& frame, int x, int y)
{
    const auto* row = reinterpret_cast<const unsigned char*>(frame.data.constData()) +
                      static_cast<qint64>(y) * frame.stride;
    switch (frame.format) {
    case CameraFrame::Format::grey8:
    case CameraFrame::Format::nv12:
        return row[x];
    case CameraFrame::Format::yuyv:
        return row[2 * x];
    case CameraFrame::Format::rgb32: {
        quint32 pixel;
        // Copied rather than read through a pointer, as the stride need not keep rows on a
        // four-byte boundary.
        std::memcpy(&pixel, row + 4 * x, 4);
        return lumaOfRgb(pixel);
    }
    }
    return 0;
}

} // namespace

CameraFrame CameraFrame::fromImage(const QImage& image, double time)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    CameraFrame frame;
    frame.format = Format::rgb32;
    frame.width = rgb.width();
    frame.height = rgb.height();
    frame.stride = static_cast<int>(rgb.bytesPerLine());
    // A deep copy: the frame outlives the local image. A null image gives a frame of size 0, which
    // isWellFormed() rejects.
    frame.data = QByteArray(reinterpret_cast<const char*>(rgb.constBits()), rgb.sizeInBytes());
    frame.time = time;
    return frame;
}

std::optional<LumaImage> lumaOf(const CameraFrame& frame)
{
    if (!isWellFormed(frame))
        return std::nullopt;
    int step = 1;
    // Both sides share one step, a power of two: 1920 × 1080 is still too wide at 2 (960 × 540)
    // and fits at 4 as 480 × 270. The loop below takes the top left pixel of each block and does
    // not average.
    while (frame.width / step > kLumaMaxWidth || frame.height / step > kLumaMaxHeight)
        step *= 2;
    LumaImage luma;
    luma.width = frame.width / step;
    luma.height = frame.height / step;
    luma.pixels.resize(static_cast<size_t>(luma.width) * static_cast<size_t>(luma.height));
    for (int y = 0; y < luma.height; ++y) {
        for (int x = 0; x < luma.width; ++x)
            luma.pixels[static_cast<size_t>(y) * static_cast<size_t>(luma.width) + static_cast<size_t>(x)] =
                rawLuma(frame, x * step, y * step);
    }
    return luma;
}

QImage imageOf(const CameraFrame& frame)
{
    if (!isWellFormed(frame))
        return {};
    const auto* bytes = reinterpret_cast<const unsigned char*>(frame.data.constData());
    switch (frame.format) {
    case CameraFrame::Format::rgb32:
        // The QImage made from the raw pointer borrows the frame's bytes; copy() gives the result
        // its own, so it stays valid once the frame is gone.
        return QImage(bytes, frame.width, frame.height, frame.stride, QImage::Format_RGB32).copy();
    case CameraFrame::Format::grey8:
        return QImage(bytes, frame.width, frame.height, frame.stride, QImage::Format_Grayscale8).copy();
    case CameraFrame::Format::nv12:
    case CameraFrame::Format::yuyv:
        break;
    }
    QImage image(frame.width, frame.height, QImage::Format_RGB32);
    for (int y = 0; y < frame.height; ++y) {
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        const unsigned char* row = bytes + static_cast<qint64>(y) * frame.stride;
        // The chroma plane starts after height rows of luma, and each of its rows serves two rows
        // of pixels.
        const unsigned char* chroma = frame.format == CameraFrame::Format::nv12
                                          ? bytes + static_cast<qint64>(frame.height) * frame.stride +
                                                static_cast<qint64>(y / 2) * frame.stride
                                          : nullptr;
        for (int x = 0; x < frame.width; ++x) {
            int luma;
            int u;
            int v;
            if (chroma) {
                luma = row[x];
                // U and V alternate, one pair for two pixels: pixel 5 of row 3 reads bytes 4 and 5
                // of chroma row 1.
                u = chroma[x & ~1];
                v = chroma[(x & ~1) + 1];
            } else {
                // In YUYV, pixel 5 has its luma in byte 10 and belongs to the group starting at
                // byte 8, so U is byte 9 and V byte 11.
                luma = row[2 * x];
                u = row[4 * (x / 2) + 1];
                v = row[4 * (x / 2) + 3];
            }
            // BT.601 in 8-bit fixed point with luma from 16 to 235: with neutral chroma, 16 gives
            // 0 and 235 gives (298 × 219 + 128) >> 8 = 255. Values outside that range overshoot,
            // hence the clamp.
            const int c = luma - 16;
            const int d = u - 128;
            const int e = v - 128;
            auto clamp = [](int value) { return std::clamp((value + 128) >> 8, 0, 255); };
            out[x] =
                qRgb(clamp(298 * c + 409 * e), clamp(298 * c - 100 * d - 208 * e), clamp(298 * c + 516 * d));
        }
    }
    return image;
}

std::unique_ptr<FrameSource> FrameSource::make()
{
    // Null until a factory is installed, and again after an empty one is set, so callers must
    // check.
    return factory() ? factory()() : nullptr;
}

void FrameSource::setFactory(Factory made)
{
    factory() = std::move(made);
}

} // namespace lumrik
