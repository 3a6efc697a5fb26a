/*
 * Image bytes are decoded within limits, along two paths that both start with pngChunksFit() and
 * return a null image on failure. thumbnail() recognises the format from the content, checks it
 * against a list, and lets QImageReader scale while it reads. ownPng() goes through libpng
 * directly and then adds what that call does not pass on: the density from the pHYs chunk and the
 * pixel ratio from the file name. In both, the size in the header is checked before the pixels are
 * decoded.
 */
#include "platform/ImageDecoding.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>
#include <climits>
#include <cstring>
#include <optional>

#include <png.h>

namespace lumrik::ImageDecoding {

// An empty name, which QImageReader gives for unknown content, is not in the list and so is
// refused.
bool isDecodedFormat(const QByteArray& format)
{
    static const QList<QByteArray> allowed{"png", "jpeg", "jpg", "gif", "webp", "bmp", "ico"};
    return allowed.contains(format.toLower());
}

// Walks the chunk headers without decoding anything and fails if a chunk claims more bytes than
// are left. Data that is not a PNG passes, and so does whatever follows IEND.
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
        // The 12 are four bytes each of length, type and check sum. The sum is made in 64 bits, so
        // a length near the 32-bit limit cannot wrap round. An IHDR of 13 bytes at offset 8 moves
        // the walk to 33.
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
    // Known from the header, so an oversized picture is turned away before memory for its pixels
    // is needed.
    if (!size.isValid() || size.width() > largestSide || size.height() > largestSide)
        return {};
    QSize target = size;
    if (std::max(size.width(), size.height()) > thumbnailSide)
        target = size.scaled(thumbnailSide, thumbnailSide, Qt::KeepAspectRatio);
    // A very flat picture can scale to nothing: 4000 × 1 for a side of 256 gives 256 × 0, raised
    // here to 256 × 1. One of 4000 × 3000 becomes 256 × 192, and one already small enough keeps
    // its size.
    reader.setScaledSize(target.expandedTo(QSize(1, 1)));
    const QImage image = reader.read();
    if (image.isNull())
        return {};
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

namespace {

// The pixel density of a PNG's pHYs chunk, in dots per metre; nothing without one in metres.
std::optional<std::pair<int, int>> pngDensity(const QByteArray& data)
{
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    qsizetype at = 8;
    while (data.size() - at >= 12) {
        const quint32 length = qFromBigEndian<quint32>(bytes + at);
        // The loop condition guarantees 12 bytes, so the subtraction cannot go negative before the
        // cast.
        if (length > static_cast<quint64>(data.size() - at - 12))
            return std::nullopt;
        // The data is x at 8, y at 12 and the unit at 16, where 1 means metres. The length is
        // tested first, so the unit byte is known to exist when it is read. A density of 2835 is
        // about 72 dots per inch.
        if (std::memcmp(bytes + at + 4, "pHYs", 4) == 0 && length == 9 && bytes[at + 16] == 1) {
            const quint32 x = qFromBigEndian<quint32>(bytes + at + 8);
            const quint32 y = qFromBigEndian<quint32>(bytes + at + 12);
            // QImage takes the density as an int, so larger values are treated as absent.
            if (x == 0 || y == 0 || x > INT_MAX || y > INT_MAX)
                return std::nullopt;
            return std::pair{int(x), int(y)};
        }
        if (std::memcmp(bytes + at + 4, "IDAT", 4) == 0)
            return std::nullopt; // pHYs comes before the pixels
        at += static_cast<qsizetype>(length) + 12;
    }
    return std::nullopt;
}

} // namespace

QImage ownPng(const QByteArray& data, const QString& fileName, int largestSide)
{
    if (data.isEmpty() || !pngChunksFit(data))
        return {};
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data.constData(), static_cast<size_t>(data.size())))
        return {};
    if (png.width == 0 || png.height == 0 || png.width > static_cast<png_uint_32>(largestSide) ||
        png.height > static_cast<png_uint_32>(largestSide)) {
        png_image_free(&png);
        return {};
    }
    // ARGB32 is one 0xAARRGGBB word a pixel: B, G, R, A in memory on a little-endian machine.
    png.format = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    QImage image(static_cast<int>(png.width), static_cast<int>(png.height), QImage::Format_ARGB32);
    const bool read =
        !image.isNull() && png_image_finish_read(&png, nullptr, image.bits(),
                                                 static_cast<png_int_32>(image.bytesPerLine()), nullptr) != 0;
    // Needed when the QImage could not be allocated and the finishing call never ran; after that
    // call it has nothing left to free.
    png_image_free(&png);
    if (!read)
        return {};
    if (const auto density = pngDensity(data)) {
        image.setDotsPerMeterX(density->first);
        image.setDotsPerMeterY(density->second);
    }
    // "name@2x.png" is a picture for twice the density, as Qt's reader marks it.
    const QString base = QFileInfo(fileName).baseName();
    if (base.size() >= 3 && base.at(base.size() - 3) == u'@' && base.back() == u'x' &&
        base.at(base.size() - 2) >= u'2' && base.at(base.size() - 2) <= u'9')
        image.setDevicePixelRatio(base.at(base.size() - 2).unicode() - u'0');
    return image;
}

} // namespace lumrik::ImageDecoding
