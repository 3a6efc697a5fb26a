// Pictures named by others: covers, coin and stock logos, copied pictures. Any bytes give a null image or a
// picture within the decoders' size limits, and a copied picture is png or tiff (never svg) whatever its type
// says.
#include "clipboard/ClipboardItem.h"
#include "common/ArtworkImage.h"
#include "platform/ImageDecoding.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace lumrik;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QImage logo = ImageDecoding::thumbnail(bytes, 64);
    if (!logo.isNull() && (logo.width() > 64 || logo.height() > 64))
        std::abort();
    const QImage cover = ArtworkImage::thumbnail(bytes);
    if (!cover.isNull() &&
        (cover.width() > ArtworkImage::kThumbnailSide || cover.height() > ArtworkImage::kThumbnailSide))
        std::abort();
    if (!cover.isNull())
        (void)ArtworkImage::tint(cover);
    for (const QString& type : {QStringLiteral("image/png"), QStringLiteral("image/tiff")}) {
        const auto inspection = ClipboardItem::inspectImage(bytes, type);
        const QByteArray format = ClipboardItem::pictureFormat(bytes, type);
        if (!inspection.thumbnail.isNull() &&
            (format.isEmpty() || inspection.thumbnail.width() > ClipboardItem::kThumbnailSide ||
             inspection.thumbnail.height() > ClipboardItem::kThumbnailSide))
            std::abort();
    }
    const QByteArray format = ClipboardItem::pictureFormat(bytes);
    if (!format.isEmpty() && format != "png" && format != "tiff")
        std::abort();
    return 0;
}
