/*
 * Keeps one record in one JSON file and reads it back. Saving makes the folder, encodes the record
 * and replaces the file; loading reads the file's bytes and decodes them. A record is taken whole
 * or not at all: a member of the wrong type gives nothing, while an absent envelope or entity tag
 * is a valid state. The object itself holds just the folder and the file name, so each load goes
 * to the disk again.
 */
#include "remote/RemoteDocumentStore.h"

#include "platform/AppPaths.h"
#include "remote/SignedEnvelope.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace lumrik {

namespace {
// Seconds between 1970-01-01 and 2001-01-01, the reference date of savedAt.
constexpr double kReferenceDateOffset = 978307200;
// Milliseconds of about 285,000 years either way: far inside what a qint64 holds.
constexpr double kLargestMs = 9e15;
// A record holds one envelope (64 KiB at most) in base64 and a few small fields.
constexpr qint64 kLargestRecordBytes = 256 * 1024;
} // namespace

RemoteDocumentStore::RemoteDocumentStore(QString folder, QString name)
    : m_folder(std::move(folder)), m_name(std::move(name))
{}

QString RemoteDocumentStore::defaultFolder()
{
    return AppPaths::productSupportPath(QStringLiteral("RemoteConfig"));
}

QString RemoteDocumentStore::path() const
{
    return QDir(m_folder).filePath(m_name);
}

std::optional<RemoteDocumentStore::Record> RemoteDocumentStore::load() const
{
    const auto bytes = readFileBytes(path(), kLargestRecordBytes);
    if (!bytes)
        return std::nullopt;
    return decode(*bytes);
}

Expected<void, FileError> RemoteDocumentStore::save(const Record& record) const
{
    if (!makeFolder(m_folder))
        return unexpected(
            FileError{FileError::Kind::WriteFailed, QStringLiteral("cannot create ") + m_folder});
    return replaceFile(path(), encode(record));
}

QByteArray RemoteDocumentStore::encode(const Record& record)
{
    // Absent members are left out, not written as null: decode takes a missing member as absent
    // but refuses null, which is not a string.
    QJsonObject object;
    if (record.envelope)
        object.insert(QLatin1String("envelope"), QString::fromLatin1(record.envelope->toBase64()));
    if (record.etag)
        object.insert(QLatin1String("etag"), *record.etag);
    object.insert(QLatin1String("issuedAt"), record.issuedAt);
    // For example, 2001-01-01T00:00:01.500Z is 978307201500 ms since 1970 and is stored as 1.5;
    // earlier times become negative.
    object.insert(QLatin1String("savedAt"),
                  static_cast<double>(record.savedAt.toMSecsSinceEpoch()) / 1000.0 - kReferenceDateOffset);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<RemoteDocumentStore::Record> RemoteDocumentStore::decode(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    Record record;
    if (const QJsonValue envelope = object.value(QLatin1String("envelope")); !envelope.isUndefined()) {
        if (!envelope.isString())
            return std::nullopt;
        // Without the abort option Qt skips characters that are not base64 and would return
        // altered bytes. A character outside Latin-1 becomes "?" in toLatin1, which is refused
        // here too.
        const auto decoded = QByteArray::fromBase64Encoding(envelope.toString().toLatin1(),
                                                            QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            return std::nullopt;
        record.envelope = *decoded;
    }
    if (const QJsonValue etag = object.value(QLatin1String("etag")); !etag.isUndefined()) {
        if (!etag.isString())
            return std::nullopt;
        record.etag = etag.toString();
    }
    const std::optional<qint64> issuedAt = SignedEnvelope::integerMember(object, QStringLiteral("issuedAt"));
    const QJsonValue savedAt = object.value(QLatin1String("savedAt"));
    if (!issuedAt || !savedAt.isDouble())
        return std::nullopt;
    // A time beyond what a date can hold (a damaged or hand-made record) makes the record unreadable.
    const double savedMs = (savedAt.toDouble() + kReferenceDateOffset) * 1000.0;
    // This must come before the cast below, which is undefined for a double outside the qint64
    // range. A stored 1e308, for example, turns into infinity when multiplied by 1000.
    if (!std::isfinite(savedMs) || std::abs(savedMs) > kLargestMs)
        return std::nullopt;
    record.issuedAt = *issuedAt;
    record.savedAt = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(savedMs), Qt::UTC);
    return record;
}

} // namespace lumrik
