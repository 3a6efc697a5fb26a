#include "platform/ImageDecoding.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace lumrik::ImageDecoding {

bool isDecodedFormat(const QByteArray& format)
{
    static const QList<QByteArray> allowed{"png", "jpeg", "jpg", "gif", "webp", "bmp", "ico"};
    return allowed.contains(format.toLower());
}

bool pngChunksFit(const QByteArray& data)
{
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    if (!data.startsWith(signature))
        return true;
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    qsizetype at = signature.size();
    // A chunk: its length, its type, its data and a check sum.
    while (data.size() - at >= 8) {
        const quint64 length = qFromBigEndian<quint32>(bytes + at);
        if (length + 12 > static_cast<quint64>(data.size() - at))
            return false;
        if (std::memcmp(bytes + at + 4, "IEND", 4) == 0)
            return true;
        at += static_cast<qsizetype>(length) + 12;
    }
    return true;
}

QImage thumbnail(const QByteArray& data, int thumbnailSide, int largestSide, qint64 largestData)
{
    if (data.isEmpty() || data.size() > largestData || !pngChunksFit(data))
        return {};
    QByteArray bytes = data;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // The format is told from the content alone, and only the listed ones are decoded.
    const QByteArray format = QImageReader::imageFormat(&buffer).toLower();
    if (!isDecodedFormat(format))
        return {};
    buffer.seek(0);
    QImageReader reader(&buffer, format);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > largestSide || size.height() > largestSide)
        return {};
    QSize target = size;
    if (std::max(size.width(), size.height()) > thumbnailSide)
        target = size.scaled(thumbnailSide, thumbnailSide, Qt::KeepAspectRatio);
    reader.setScaledSize(target.expandedTo(QSize(1, 1)));
    const QImage image = reader.read();
    if (image.isNull())
        return {};
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace lumrik::ImageDecoding
