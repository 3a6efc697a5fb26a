/*
 * Writes the history's entries as a CBOR list of maps and reads them back. encode stores the
 * fields common to all kinds plus the content of the entry's own kind; decode passes each map to
 * entryOf, which checks it against the default limits and rebuilds the item. An entry that fails a
 * check is dropped alone and the others keep their order. Both directions share the key names and
 * kindName, so a change to either has to be made on both sides.
 */
#include "clipboard/ClipboardHandover.h"

#include "platform/ClipboardMonitor.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QDateTime>
#include <QTimeZone>

namespace lumrik {

namespace {

// A longer list refuses the whole entry instead of being cut short.
constexpr int kMaximumFiles = 10000;

QString kindName(ClipboardItem::Kind kind)
{
    switch (kind) {
    case ClipboardItem::Kind::Text:
        return QStringLiteral("text");
    case ClipboardItem::Kind::Url:
        return QStringLiteral("url");
    case ClipboardItem::Kind::Image:
        return QStringLiteral("image");
    case ClipboardItem::Kind::Files:
        return QStringLiteral("files");
    }
    return {};
}

// One entry back, made as the history makes it, or none.
std::optional<ClipboardItem> entryOf(const QCborMap& entry)
{
    // A missing date reads as -1, which is itself a valid instant just before 1970; the isInteger
    // test below is what turns such an entry away.
    const QDateTime date =
        QDateTime::fromMSecsSinceEpoch(entry.value(QStringLiteral("date")).toInteger(-1), QTimeZone::utc());
    const QUuid id(entry.value(QStringLiteral("id")).toByteArray());
    if (!entry.value(QStringLiteral("date")).isInteger() || !date.isValid() || id.isNull())
        return std::nullopt;
    const QString kind = entry.value(QStringLiteral("kind")).toString();
    const ClipboardLimits limits;
    std::optional<ClipboardItem> item;
    if (kind == kindName(ClipboardItem::Kind::Text)) {
        const QString text = entry.value(QStringLiteral("text")).toString();
        // The size counts UTF-16 units, so an emoji outside the basic plane takes two.
        if (!text.trimmed().isEmpty() && text.size() <= limits.textUnits)
            item = ClipboardItem::forText(text, date);
    } else if (kind == kindName(ClipboardItem::Kind::Url)) {
        if (const auto link = ClipboardItem::webLink(entry.value(QStringLiteral("url")).toString()))
            item = ClipboardItem::forUrl(*link, date);
    } else if (kind == kindName(ClipboardItem::Kind::Files)) {
        QList<QUrl> files;
        const QCborArray listed = entry.value(QStringLiteral("files")).toArray();
        for (const QCborValue& value : listed) {
            const QUrl url(value.toString(), QUrl::StrictMode);
            // One bad or non-local URL drops the entire entry, so a file selection never comes
            // back with part of it gone.
            if (files.size() >= kMaximumFiles || !url.isValid() || !url.isLocalFile())
                return std::nullopt;
            files.append(url);
        }
        if (!files.isEmpty())
            item = ClipboardItem::forFiles(files, date);
    } else if (kind == kindName(ClipboardItem::Kind::Image)) {
        const QByteArray bytes = entry.value(QStringLiteral("image")).toByteArray();
        const QString type = entry.value(QStringLiteral("imageType")).toString();
        if (!bytes.isEmpty() && bytes.size() <= limits.imageBytes && type.startsWith(u"image/") &&
            type.size() <= 100) {
            // Filled in by hand with bytes, type and date only; whatever inspection of the picture
            // yields is left for later.
            ClipboardItem image;
            image.kind = ClipboardItem::Kind::Image;
            image.imageData = bytes;
            image.imageType = type;
            image.date = date;
            item = image;
        }
    }
    if (item) {
        // The forText, forUrl and forFiles calls get content and date only, so id and pin are put
        // back afterwards; without this an entry would lose its identity and its pinned place.
        item->id = id;
        item->isPinned = entry.value(QStringLiteral("pinned")).toBool();
    }
    return item;
}

} // namespace

QByteArray ClipboardHandover::encode(const QList<ClipboardItem>& items)
{
    QCborArray list;
    for (const ClipboardItem& item : items) {
        // Keeps the first 30 in list order; a 31st is left out.
        if (list.size() >= kMaximumItems)
            break;
        QCborMap entry;
        entry.insert(QStringLiteral("id"), item.id.toByteArray());
        entry.insert(QStringLiteral("kind"), kindName(item.kind));
        // Milliseconds since the epoch carry no zone, and entryOf reads them back as UTC.
        entry.insert(QStringLiteral("date"), item.date.toMSecsSinceEpoch());
        entry.insert(QStringLiteral("pinned"), item.isPinned);
        switch (item.kind) {
        case ClipboardItem::Kind::Text:
            entry.insert(QStringLiteral("text"), item.text);
            break;
        case ClipboardItem::Kind::Url:
            // Fully encoded, so spaces and non-ASCII characters travel as percent escapes; file
            // URLs need this for the strict parse in entryOf.
            entry.insert(QStringLiteral("url"), item.url.toString(QUrl::FullyEncoded));
            break;
        case ClipboardItem::Kind::Image:
            entry.insert(QStringLiteral("image"), item.imageData);
            entry.insert(QStringLiteral("imageType"), item.imageType);
            break;
        case ClipboardItem::Kind::Files: {
            QCborArray files;
            for (const QUrl& url : item.files)
                files.append(url.toString(QUrl::FullyEncoded));
            entry.insert(QStringLiteral("files"), files);
            break;
        }
        }
        list.append(entry);
    }
    return QCborValue(list).toCbor();
}

QList<ClipboardItem> ClipboardHandover::decode(const QByteArray& bytes)
{
    QCborParserError error;
    const QCborValue root = QCborValue::fromCbor(bytes, &error);
    QList<ClipboardItem> items;
    // Damaged bytes or a root that is no list give an empty result, the same as an empty history.
    if (error.error != QCborError::NoError || !root.isArray())
        return items;
    for (const QCborValue& value : root.toArray()) {
        // Counts the entries accepted so far, so refused ones do not use up a place.
        if (items.size() >= kMaximumItems)
            break;
        if (const auto item = value.isMap() ? entryOf(value.toMap()) : std::nullopt)
            items.append(*item);
    }
    return items;
}

} // namespace lumrik
