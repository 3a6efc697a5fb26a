#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>

namespace lumrik::test {

// The encoded bytes of a plain picture of the given size.
inline QByteArray encodedImage(int width, int height, const char* format = "png")
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

} // namespace lumrik::test
