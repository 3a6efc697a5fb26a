#include "platform/FileThumbnails.h"

#include "platform/ImageDecoding.h"
#include "platform/VideoStills.h"

#include <QBuffer>

#include <QCryptographicHash>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QUrl>

#include <sys/stat.h>

namespace lumrik::FileThumbnails {

namespace {
// Pictures larger than this many megabytes decoded are refused (a small file can claim a huge size).
constexpr int kAllocationLimitMB = 64;
constexpr qint64 kMaxFileBytes = 256LL * 1024 * 1024;
constexpr qint64 kMaxPngBytes = 64LL * 1024 * 1024;

QImage fitted(QImage image, int side)
{
    if (image.isNull() || (image.width() <= side && image.height() <= side))
        return image;
    return image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
} // namespace

QImage cached(const QString& path, int side)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return {};
    const QByteArray uri = QUrl::fromLocalFile(path).toEncoded();
    const QString hash = QString::fromLatin1(QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex());
    const QString root = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                         QStringLiteral("/thumbnails/");
    for (const char* size : {"normal", "large"}) {
        const QString file = root + QLatin1String(size) + QLatin1Char('/') + hash + QStringLiteral(".png");
        QFile cache(file);
        if (cache.size() > 4 * 1024 * 1024 || !cache.open(QIODevice::ReadOnly))
            continue;
        QByteArray bytes = cache.read(4 * 1024 * 1024);
        // The decoder allocates what a chunk claims before reading it: claims beyond the file are refused.
        if (!ImageDecoding::pngChunksFit(bytes))
            continue;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "png");
        reader.setAllocationLimit(16);
        const QImage image = reader.read();
        if (image.isNull())
            continue;
        // Only a thumbnail made from this very file as it is now.
        if (image.text(QStringLiteral("Thumb::URI")).toUtf8() != uri ||
            image.text(QStringLiteral("Thumb::MTime")) != QString::number(qint64(info.st_mtime)))
            continue;
        return fitted(image, side);
    }
    return {};
}

QImage decoded(const QString& path, int side)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kMaxFileBytes)
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The PNG decoder allocates what a chunk claims before reading it: a PNG is read whole (up to a bound)
    // and refused when a chunk claims more than the file holds.
    QByteArray png;
    QBuffer buffer(&png);
    QIODevice* source = &file;
    if (file.peek(8) == QByteArray("\x89PNG\r\n\x1a\n", 8)) {
        if (file.size() > kMaxPngBytes)
            return {};
        png = file.read(kMaxPngBytes);
        if (!ImageDecoding::pngChunksFit(png))
            return {};
        buffer.open(QIODevice::ReadOnly);
        source = &buffer;
    }
    QImageReader reader(source);
    reader.setAllocationLimit(kAllocationLimitMB);
    reader.setAutoTransform(true);
    if (!reader.canRead())
        return {};
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > side || size.height() > side))
        reader.setScaledSize(size.scaled(side, side, Qt::KeepAspectRatio));
    return fitted(reader.read(), side);
}

QImage typeIcon(const QString& path, int side)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    QIcon icon = QIcon::fromTheme(type.iconName());
    if (icon.isNull())
        icon = QIcon::fromTheme(type.genericIconName());
    if (icon.isNull())
        return {};
    return icon.pixmap(side, side).toImage();
}

QImage videoFrame(const QString& path, int side)
{
    if (!QMimeDatabase().mimeTypeForFile(path).name().startsWith(QLatin1String("video/")))
        return {};
    return VideoStills::still(path, side);
}

QImage load(const QString& path, int side)
{
    QImage image = cached(path, side);
    if (image.isNull())
        image = videoFrame(path, side);
    if (image.isNull())
        image = decoded(path, side);
    return image;
}

} // namespace lumrik::FileThumbnails
