#include "clipboard/ClipboardItem.h"

#include "platform/GraphemeCount.h"
#include "platform/ImageDecoding.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QHash>
#include <QImageReader>
#include <QLocale>
#include <QTextBoundaryFinder>

namespace lumrik {

namespace {

size_t fingerprintOf(QStringView kind, QStringView content)
{
    return qHashMulti(QHashSeed::globalSeed(), kind, content);
}

// The first n grapheme clusters of text.
QString leftGraphemes(const QString& text, qsizetype n)
{
    if (text.size() <= n)
        return text;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype position = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const qsizetype next = finder.toNextBoundary();
        if (next == -1)
            return text;
        position = next;
    }
    return text.left(position);
}

bool isLineBreak(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x0A && u <= 0x0D) || u == 0x85 || u == 0x2028 || u == 0x2029;
}

QString fileName(const QUrl& url)
{
    return url.fileName(QUrl::FullyDecoded);
}

} // namespace

std::optional<HexColor> parseHexColor(const QString& text)
{
    if (text.toUtf8().size() > 12)
        return std::nullopt;
    const QString trimmed = text.trimmed();
    if (!trimmed.startsWith(u'#'))
        return std::nullopt;
    const QStringView digits = QStringView(trimmed).mid(1);
    if (digits.size() != 3 && digits.size() != 6 && digits.size() != 8)
        return std::nullopt;
    quint32 value = 0;
    for (QChar c : digits) {
        const char16_t u = c.unicode();
        int digit = -1;
        if (u >= u'0' && u <= u'9')
            digit = u - u'0';
        else if (u >= u'a' && u <= u'f')
            digit = u - u'a' + 10;
        else if (u >= u'A' && u <= u'F')
            digit = u - u'A' + 10;
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + static_cast<quint32>(digit);
    }
    const auto byte = [&](int shift) { return static_cast<double>((value >> shift) & 0xff) / 255.0; };
    if (digits.size() == 3) {
        const auto nibble = [&](int shift) {
            const quint32 n = (value >> shift) & 0xf;
            return static_cast<double>(n * 16 + n) / 255.0;
        };
        return HexColor{nibble(8), nibble(4), nibble(0), 1.0};
    }
    if (digits.size() == 6)
        return HexColor{byte(16), byte(8), byte(0), 1.0};
    return HexColor{byte(24), byte(16), byte(8), byte(0)};
}

ClipboardItem ClipboardItem::forUrl(const QUrl& url, const QDateTime& date)
{
    ClipboardItem item;
    item.id = QUuid::createUuid();
    item.kind = Kind::Url;
    item.url = url;
    item.fingerprint = fingerprintOf(u"url", url.toString(QUrl::FullyEncoded));
    item.date = date;
    return item;
}

ClipboardItem ClipboardItem::forText(const QString& text, const QDateTime& date)
{
    ClipboardItem item;
    item.id = QUuid::createUuid();
    item.kind = Kind::Text;
    item.text = text;
    item.fingerprint = fingerprintOf(u"text", text);
    item.date = date;
    return item;
}

ClipboardItem ClipboardItem::forTextOrLink(const QString& text, const QDateTime& date)
{
    if (const auto link = webLink(text))
        return forUrl(*link, date);
    return forText(text, date);
}

ClipboardItem ClipboardItem::forFiles(const QList<QUrl>& files, const QDateTime& date)
{
    ClipboardItem item;
    item.id = QUuid::createUuid();
    item.kind = Kind::Files;
    item.files = files;
    QStringList paths;
    for (const QUrl& url : files)
        paths.append(url.path(QUrl::FullyDecoded));
    item.fingerprint = fingerprintOf(u"files", paths.join(u'\n'));
    item.date = date;
    return item;
}

QByteArray ClipboardItem::pictureFormat(const QByteArray& bytes, const QString& type)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // Told from the content alone; the type only narrows it.
    const QByteArray format = QImageReader::imageFormat(&buffer).toLower();
    if (format != "png" && format != "tiff")
        return {};
    if (!type.isEmpty() &&
        type.compare(QLatin1String("image/") + QLatin1String(format), Qt::CaseInsensitive) != 0)
        return {};
    return format;
}

ClipboardItem::ImageInspection ClipboardItem::inspectImage(const QByteArray& bytes, const QString& type)
{
    ImageInspection result;
    result.fingerprint = qHashMulti(QHashSeed::globalSeed(), QStringView(u"image"), QByteArrayView(bytes));
    const QByteArray format = pictureFormat(bytes, type);
    if (format.isEmpty() || !ImageDecoding::pngChunksFit(bytes))
        return result;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
    reader.setAllocationLimit(kThumbnailAllocationLimitMiB);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (!size.isValid())
        return result;
    result.pixelSize = QSizeF(size);
    QSize scaled = size;
    if (std::max(size.width(), size.height()) > kThumbnailSide)
        scaled = size.scaled(kThumbnailSide, kThumbnailSide, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    reader.setScaledSize(scaled);
    QImage image;
    if (reader.read(&image))
        result.thumbnail = image;
    return result;
}

ClipboardItem ClipboardItem::forImage(const QByteArray& bytes, const QString& type,
                                      ImageInspection inspection, const QDateTime& date)
{
    ClipboardItem item;
    item.id = QUuid::createUuid();
    item.kind = Kind::Image;
    item.imageData = bytes;
    item.imageType = type;
    item.thumbnail = std::move(inspection.thumbnail);
    item.pixelSize = inspection.pixelSize;
    item.fingerprint = inspection.fingerprint;
    item.date = date;
    return item;
}

std::optional<QUrl> ClipboardItem::webLink(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    if (trimmed.size() > 2048 && graphemeCount(trimmed, 2048) > 2048)
        return std::nullopt;
    for (QChar c : trimmed)
        if (c.isSpace())
            return std::nullopt;
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if (scheme != u"http" && scheme != u"https")
        return std::nullopt;
    if (url.host().isEmpty())
        return std::nullopt;
    return url;
}

QString ClipboardItem::firstLine(const QString& text)
{
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = start;
        while (end < text.size() && !isLineBreak(text.at(end)))
            ++end;
        const QString line = text.mid(start, end - start).simplified();
        if (!line.isEmpty())
            return leftGraphemes(line, 200);
        start = end + 1;
    }
    return {};
}

QString ClipboardItem::ageText(const QDateTime& date, const QDateTime& now)
{
    const qint64 age = date.msecsTo(now) / 1000;
    if (age < 60)
        return QCoreApplication::translate("ClipboardItem", "now");
    if (age < 3600)
        return QCoreApplication::translate("ClipboardItem", "%1m").arg(age / 60);
    if (age < 86400)
        return QCoreApplication::translate("ClipboardItem", "%1h").arg(age / 3600);
    return QCoreApplication::translate("ClipboardItem", "%1d").arg(age / 86400);
}

QString ClipboardItem::title() const
{
    switch (kind) {
    case Kind::Text:
        return firstLine(text);
    case Kind::Url: {
        QString title = url.host(QUrl::FullyDecoded);
        if (title.isEmpty())
            return url.toString(QUrl::FullyEncoded);
        const QString path = url.path(QUrl::FullyDecoded);
        if (path.size() >= 2)
            title += path;
        return title;
    }
    case Kind::Image:
        if (!pixelSize.isEmpty())
            return QCoreApplication::translate("ClipboardItem", "Image %1 × %2")
                .arg(static_cast<qint64>(pixelSize.width()))
                .arg(static_cast<qint64>(pixelSize.height()));
        return QCoreApplication::translate("ClipboardItem", "Image");
    case Kind::Files:
        if (files.size() == 1)
            return fileName(files.first());
        if (files.size() > 1)
            return QCoreApplication::translate("ClipboardItem", "%1 + %2 more")
                .arg(fileName(files.first()))
                .arg(files.size() - 1);
        return QCoreApplication::translate("ClipboardItem", "Files");
    }
    return {};
}

QString ClipboardItem::kindLabel() const
{
    switch (kind) {
    case Kind::Text:
        return parseHexColor(text) ? QCoreApplication::translate("ClipboardItem", "Color")
                                   : QCoreApplication::translate("ClipboardItem", "Text");
    case Kind::Url:
        return QCoreApplication::translate("ClipboardItem", "Link");
    case Kind::Image:
        return QCoreApplication::translate("ClipboardItem", "Image");
    case Kind::Files:
        if (const int count = static_cast<int>(files.size()); count >= 2)
            return QCoreApplication::translate("ClipboardItem", "%n Item(s)", nullptr, count);
        if (files.size() == 1 && files.first().path().endsWith(u'/'))
            return QCoreApplication::translate("ClipboardItem", "Folder");
        return QCoreApplication::translate("ClipboardItem", "File");
    }
    return {};
}

QString ClipboardItem::rowTitle() const
{
    if (kind != Kind::Text)
        return title();
    const QString line = firstLine(leftGraphemes(text, 1000));
    return line.isEmpty() ? QCoreApplication::translate("ClipboardItem", "Text") : line;
}

std::optional<QString> ClipboardItem::detailLine() const
{
    switch (kind) {
    case Kind::Url:
        return url.scheme().toLower() == u"https"
                   ? QCoreApplication::translate("ClipboardItem", "Secure web link")
                   : QCoreApplication::translate("ClipboardItem", "Web link");
    case Kind::Image:
        if (pixelSize.isEmpty())
            return std::nullopt;
        return QStringLiteral("%1 × %2")
            .arg(static_cast<qint64>(pixelSize.width()))
            .arg(static_cast<qint64>(pixelSize.height()));
    case Kind::Files: {
        if (files.isEmpty())
            return std::nullopt;
        if (files.size() == 1) {
            QString path = files.first().path(QUrl::FullyDecoded);
            while (path.endsWith(u'/') && path.size() > 1)
                path.chop(1);
            const QString parent = path.left(path.lastIndexOf(u'/'));
            const QString folder = parent.mid(parent.lastIndexOf(u'/') + 1);
            if (folder.isEmpty())
                return std::nullopt;
            return QCoreApplication::translate("ClipboardItem", "in %1").arg(folder);
        }
        return QCoreApplication::translate("ClipboardItem", "%1 and %2 more")
            .arg(fileName(files.first()))
            .arg(files.size() - 1);
    }
    case Kind::Text:
        if (parseHexColor(text))
            return text.trimmed().toUpper();
        if (text.toUtf8().size() > 20000)
            return QCoreApplication::translate("ClipboardItem", "Long text");
        const qsizetype count = graphemeCount(text);
        const int characters = static_cast<int>(count);
        return QCoreApplication::translate("ClipboardItem", "%Ln character(s)", nullptr, characters);
    }
    return std::nullopt;
}

} // namespace lumrik
