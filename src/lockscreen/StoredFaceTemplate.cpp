/*
 * Turns a stored face record into a parsed face and back. decode tries the envelope first and
 * hands whatever does not look like one whole to FaceTemplate::fromJson, so both forms end in the
 * same struct. Each path keeps the parsed bytes beside the face and encode writes those bytes, so
 * a record in the older form becomes an envelope when it is encoded again.
 */
#include "lockscreen/StoredFaceTemplate.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace lumrik {

namespace {

// The Base64 of a template grows by a third; the envelope adds little.
constexpr qsizetype kMaxStoredBytes = FaceTemplate::kMaxDocumentBytes / 3 * 4 + 4096;

// A missing or null key gives nothing and leaves wrongType alone; a value that is no string or no
// Base64 sets it. The flag is never cleared here, so one flag can gather several calls.
std::optional<QByteArray> base64Field(const QJsonObject& object, const QString& key, bool& wrongType)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (!value.isString()) {
        wrongType = true;
        return std::nullopt;
    }
    // Without the abort option Qt skips characters outside the alphabet, and a damaged value would
    // decode to other bytes.
    const auto decoded =
        QByteArray::fromBase64Encoding(value.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
        wrongType = true;
        return std::nullopt;
    }
    return *decoded;
}

} // namespace

StoredFaceTemplate StoredFaceTemplate::of(const FaceTemplate& face)
{
    return {face, face.toJson(), std::nullopt, std::nullopt};
}

std::optional<StoredFaceTemplate> StoredFaceTemplate::decode(const QByteArray& stored)
{
    if (stored.isEmpty() || stored.size() > kMaxStoredBytes)
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(stored, &error);
    const QJsonObject envelope = document.object();
    const QJsonValue binding = envelope.value(QStringLiteral("binding"));
    const QJsonValue data = envelope.value(QStringLiteral("template"));
    const bool isEnvelope = error.error == QJsonParseError::NoError && document.isObject() &&
                            binding.isDouble() && data.isString();
    if (!isEnvelope) {
        // The older form: the template itself.
        auto face = FaceTemplate::fromJson(stored);
        if (!face)
            return std::nullopt;
        return StoredFaceTemplate{std::move(*face), stored, std::nullopt, std::nullopt};
    }
    // Compared as a double, so 1.5 is refused rather than cut down to 1.
    if (binding.toDouble() != kBinding)
        return std::nullopt;
    bool wrongType = false;
    const auto templateData = base64Field(envelope, QStringLiteral("template"), wrongType);
    auto salt = base64Field(envelope, QStringLiteral("salt"), wrongType);
    auto mac = base64Field(envelope, QStringLiteral("mac"), wrongType);
    // Salt and MAC may be absent, but one that is present and does not decode refuses the whole
    // record: taken as absent, it would be lost at the next encode.
    if (wrongType || !templateData)
        return std::nullopt;
    auto face = FaceTemplate::fromJson(*templateData);
    if (!face)
        return std::nullopt;
    return StoredFaceTemplate{std::move(*face), *templateData, std::move(salt), std::move(mac)};
}

QByteArray StoredFaceTemplate::encode() const
{
    // Written by hand to keep the documented key order (Base64 needs no escaping).
    QByteArray out = QByteArrayLiteral("{\"binding\":") + QByteArray::number(kBinding) +
                     QByteArrayLiteral(",\"template\":\"") + templateData.toBase64() + '"';
    if (salt)
        out += QByteArrayLiteral(",\"salt\":\"") + salt->toBase64() + '"';
    if (mac)
        out += QByteArrayLiteral(",\"mac\":\"") + mac->toBase64() + '"';
    out += '}';
    return out;
}

} // namespace lumrik
