#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace lumrik {

// The formats a tray file can be converted to.
enum class ConversionTarget { Jpeg, Png, Heic, Tiff, Pdf, Mp4, M4a };

namespace ConversionTargets {
QList<ConversionTarget> all();
// "jpeg", "png", "heic", "tiff", "pdf", "mp4", "m4a".
QString rawValue(ConversionTarget target);
std::optional<ConversionTarget> fromRawValue(const QString& raw);
// The extension written: "jpg" for JPEG, else the raw value.
QString fileExtension(ConversionTarget target);
// The MIME type of the result.
QString mimeType(ConversionTarget target);
} // namespace ConversionTargets

// Why a conversion failed; the tray page says so in its own words. The last three: it stopped at its
// budget (too many pages, too long, too large a result).
enum class TrayConversionError {
    Unsupported,
    Unreadable,
    WriteFailed,
    NoAudio,
    ExportFailed,
    TooManyPages,
    TookTooLong,
    TooLarge
};

QString conversionErrorName(TrayConversionError error);

} // namespace lumrik
