#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <optional>

namespace lumrik {

// Components of a colour text (#RGB, #RRGGBB, #RRGGBBAA), each 0...1, sRGB.
struct HexColor {
    double red = 0, green = 0, blue = 0, alpha = 1;
    bool operator==(const HexColor&) const = default;
};
// The colour a text stands for: at most 12 UTF-8 bytes, "#" and 3, 6 or 8 hexadecimal digits once trimmed.
std::optional<HexColor> parseHexColor(const QString& text);

// One entry of the clipboard history: a copied text, web link, image or set of files. Items are values
// kept in memory only; their fingerprint is seeded per process and never stored.
struct ClipboardItem {
    enum class Kind { Text, Url, Image, Files };

    QUuid id;
    Kind kind = Kind::Text;
    QString text;         // Text: exactly as copied
    QUrl url;             // Url: http or https with a host
    QByteArray imageData; // Image: the copied bytes
    QString imageType;    // Image: their MIME type (image/png, image/tiff)
    QImage thumbnail;     // Image: at most 160 pixels on its longer side; null when undecodable
    QSizeF pixelSize;     // Image: 0 by 0 when unknown
    QList<QUrl> files;    // Files: in the order they were offered
    size_t fingerprint = 0;
    QDateTime date;
    bool isPinned = false;

    bool operator==(const ClipboardItem&) const = default;

    static ClipboardItem forUrl(const QUrl& url, const QDateTime& date);
    static ClipboardItem forText(const QString& text, const QDateTime& date);
    // A link item when the text is one web link, else a text item of the text as it came.
    static ClipboardItem forTextOrLink(const QString& text, const QDateTime& date);
    static ClipboardItem forFiles(const QList<QUrl>& files, const QDateTime& date);

    // The inspection of copied image bytes (off the GUI thread): fingerprint, thumbnail and pixel size.
    struct ImageInspection {
        size_t fingerprint = 0;
        QImage thumbnail;
        QSizeF pixelSize;
    };
    // Only the format the copy's MIME type names is decoded, and only png and tiff: content of another format
    // (svg above all, whose renderer would read the files it names) gets a fingerprint alone.
    static ImageInspection inspectImage(const QByteArray& bytes, const QString& type);
    // The image format (as QImageReader names it) of copied picture bytes when it is png or tiff and, given a
    // MIME type, the one it names; empty otherwise.
    static QByteArray pictureFormat(const QByteArray& bytes, const QString& type = {});
    static ClipboardItem forImage(const QByteArray& bytes, const QString& type, ImageInspection inspection,
                                  const QDateTime& date);

    // The web link a copied text stands for: trimmed, at most 2048 characters, no inner whitespace,
    // http or https in any case, with a host.
    static std::optional<QUrl> webLink(const QString& text);
    // The first line that holds a word, its words joined by single blanks, at most 200 characters.
    static QString firstLine(const QString& text);
    // The short age: "now" under a minute (and for dates ahead), then minutes, hours, days.
    static QString ageText(const QDateTime& date, const QDateTime& now);

    // The short tag of an item in log lines: its fingerprint's low 16 bits in hexadecimal, no leading zeros.
    static QString logID(size_t fingerprint) { return QString::number(fingerprint & 0xffff, 16); }

    // One line naming the item (may be empty for a blank text).
    QString title() const;
    // "Text", "Color", "Link", "Image", "Folder", "File", "%n Items".
    QString kindLabel() const;
    // The row's title; never empty for a text item.
    QString rowTitle() const;
    // The preview card's description line, if any.
    std::optional<QString> detailLine() const;

    // Image bytes larger than this get no thumbnail (QImageReader's allocation limit, in MiB).
    static constexpr int kThumbnailAllocationLimitMiB = 128;
    static constexpr int kThumbnailSide = 160;
};

} // namespace lumrik
