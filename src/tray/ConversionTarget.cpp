/*
 * Maps the conversion formats and conversion errors to fixed strings, and for the formats back
 * again. rawValue is the base: fromRawValue searches for the string it gives, and fileExtension
 * returns it for all formats but JPEG. The functions keep no state, so they can be called in any
 * order.
 */
#include "tray/ConversionTarget.h"

namespace lumrik {

QList<ConversionTarget> ConversionTargets::all()
{
    // fromRawValue tries just the formats in this list, so a new enumerator has to be added here
    // as well as in the switches.
    return {ConversionTarget::Jpeg, ConversionTarget::Png, ConversionTarget::Heic, ConversionTarget::Tiff,
            ConversionTarget::Pdf,  ConversionTarget::Mp4, ConversionTarget::M4a};
}

QString ConversionTargets::rawValue(ConversionTarget target)
{
    switch (target) {
    case ConversionTarget::Jpeg:
        return QStringLiteral("jpeg");
    case ConversionTarget::Png:
        return QStringLiteral("png");
    case ConversionTarget::Heic:
        return QStringLiteral("heic");
    case ConversionTarget::Tiff:
        return QStringLiteral("tiff");
    case ConversionTarget::Pdf:
        return QStringLiteral("pdf");
    case ConversionTarget::Mp4:
        return QStringLiteral("mp4");
    case ConversionTarget::M4a:
        return QStringLiteral("m4a");
    }
    // Reached only with a value that is no enumerator; the result is then a null string, not an
    // error.
    return {};
}

std::optional<ConversionTarget> ConversionTargets::fromRawValue(const QString& raw)
{
    // The match is exact: "jpeg" gives Jpeg, while "JPEG", "jpg" and an empty string match no
    // format and give nullopt.
    for (const ConversionTarget target : all())
        if (rawValue(target) == raw)
            return target;
    return std::nullopt;
}

QString ConversionTargets::fileExtension(ConversionTarget target)
{
    return target == ConversionTarget::Jpeg ? QStringLiteral("jpg") : rawValue(target);
}

QString ConversionTargets::mimeType(ConversionTarget target)
{
    switch (target) {
    case ConversionTarget::Jpeg:
        return QStringLiteral("image/jpeg");
    case ConversionTarget::Png:
        return QStringLiteral("image/png");
    case ConversionTarget::Heic:
        return QStringLiteral("image/heif");
    case ConversionTarget::Tiff:
        return QStringLiteral("image/tiff");
    case ConversionTarget::Pdf:
        return QStringLiteral("application/pdf");
    case ConversionTarget::Mp4:
        return QStringLiteral("video/mp4");
    // An M4A file is an MP4 container with sound, hence audio/mp4 and not a type named after the
    // extension.
    case ConversionTarget::M4a:
        return QStringLiteral("audio/mp4");
    }
    return {};
}

QString conversionErrorName(TrayConversionError error)
{
    switch (error) {
    case TrayConversionError::Unsupported:
        return QStringLiteral("unsupported");
    case TrayConversionError::Unreadable:
        return QStringLiteral("unreadable");
    case TrayConversionError::WriteFailed:
        return QStringLiteral("writeFailed");
    case TrayConversionError::NoAudio:
        return QStringLiteral("noAudio");
    case TrayConversionError::ExportFailed:
        return QStringLiteral("exportFailed");
    case TrayConversionError::TooManyPages:
        return QStringLiteral("tooManyPages");
    case TrayConversionError::TookTooLong:
        return QStringLiteral("tookTooLong");
    case TrayConversionError::TooLarge:
        return QStringLiteral("tooLarge");
    }
    return {};
}

} // namespace lumrik
