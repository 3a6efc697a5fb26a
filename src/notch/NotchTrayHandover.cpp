/*
 * Carries tray contents across a restart through a small JSON file. On the way out, of copies a
 * list into a Tray and save encodes and writes it; on the way in, take reads, decodes and deletes
 * the file, and restore puts a Tray back into a list. The caller supplies the path and the current
 * time, and the class itself keeps no state.
 */
#include "notch/NotchTrayHandover.h"

#include "notch/NotchTrayList.h"
#include "platform/JsonFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace lumrik {

QByteArray NotchTrayHandover::encode(const Trays& trays, const QDateTime& now)
{
    QJsonObject displays;
    for (const auto& [display, tray] : trays) {
        if (tray.files.isEmpty())
            continue;
        QJsonArray files;
        for (const QUrl& url : tray.files) {
            QJsonObject file{{QStringLiteral("url"), url.toString(QUrl::FullyEncoded)}};
            // Names are keyed by the plain local path, the same key NotchTrayList uses, so the
            // lookup has to use toLocalFile and not the encoded URL.
            if (const auto name = tray.preferredNames.constFind(url.toLocalFile());
                name != tray.preferredNames.cend())
                file.insert(QStringLiteral("name"), *name);
            files.append(file);
        }
        displays.insert(display, files);
    }
    // decode accepts only version 1, so a change of layout needs a new number in both places. The
    // time is written in UTC, which keeps the age check independent of the time zone.
    const QJsonObject root{{QStringLiteral("version"), 1},
                           {QStringLiteral("savedAt"), now.toUTC().toString(Qt::ISODateWithMs)},
                           {QStringLiteral("displays"), displays}};
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

std::optional<NotchTrayHandover::Trays> NotchTrayHandover::decode(const QByteArray& bytes,
                                                                  const QDateTime& now)
{
    if (bytes.size() > kMaximumBytes)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject root = document.object();
    if (root.value(QStringLiteral("version")).toInt() != 1)
        return std::nullopt;
    // A missing or malformed time gives an invalid date and is refused. A file 60 seconds old or 5
    // seconds ahead still passes; 61 or 6 does not.
    const QDateTime savedAt =
        QDateTime::fromString(root.value(QStringLiteral("savedAt")).toString(), Qt::ISODateWithMs);
    // Made within the last minute, and not ahead of the clock by more than a little.
    if (!savedAt.isValid() || savedAt.secsTo(now) > kFreshSeconds || now.secsTo(savedAt) > 5)
        return std::nullopt;
    Trays trays;
    const QJsonObject displays = root.value(QStringLiteral("displays")).toObject();
    for (auto it = displays.begin(); it != displays.end(); ++it) {
        Tray tray;
        for (const QJsonValue& value : it.value().toArray()) {
            // Counts accepted files only, so entries skipped below do not use up places.
            if (tray.files.size() >= NotchTrayList::kCapacity)
                break;
            // A value that is not an object becomes an empty one, whose empty URL is invalid and
            // skipped.
            const QJsonObject file = value.toObject();
            const QUrl url(file.value(QStringLiteral("url")).toString(), QUrl::StrictMode);
            if (!url.isValid() || !url.isLocalFile())
                continue;
            tray.files.append(url);
            if (const QString name = file.value(QStringLiteral("name")).toString(); !name.isEmpty())
                tray.preferredNames.insert(url.toLocalFile(), name);
        }
        if (!tray.files.isEmpty())
            trays.emplace(it.key(), std::move(tray));
    }
    // May be an empty map: the document was valid but held no usable file. Only a refused document
    // gives nullopt.
    return trays;
}

bool NotchTrayHandover::save(const QString& path, const Trays& trays, const QDateTime& now)
{
    bool any = false;
    for (const auto& [display, tray] : trays)
        any = any || !tray.files.isEmpty();
    // An earlier file is removed, so the next take cannot pick up trays that have since been
    // emptied.
    if (!any) {
        QFile::remove(path);
        return true;
    }
    return static_cast<bool>(writeFileAtomically(path, encode(trays, now)));
}

std::optional<NotchTrayHandover::Trays> NotchTrayHandover::take(const QString& path, const QDateTime& now)
{
    QFile file(path);
    if (!file.exists())
        return std::nullopt;
    std::optional<Trays> trays;
    // Reading one byte past the limit lets decode notice an oversized file by its length, instead
    // of parsing a text cut off at the limit.
    if (file.open(QIODevice::ReadOnly))
        trays = decode(file.read(kMaximumBytes + 1), now);
    file.close();
    // Removed whatever decode said, so a handover is used at most once and a damaged file is not
    // met again.
    QFile::remove(path);
    return trays;
}

NotchTrayHandover::Tray NotchTrayHandover::of(const NotchTrayList& list)
{
    return {list.files(), list.preferredNames()};
}

void NotchTrayHandover::restore(NotchTrayList& list, const Tray& tray)
{
    list.restore(tray.files, tray.preferredNames);
}

} // namespace lumrik
