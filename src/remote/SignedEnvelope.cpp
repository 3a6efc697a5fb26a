/*
 * Opens a signed JSON envelope and gives its payload once every check has passed. The outer object
 * is parsed first, then the signature is verified over the prefix and the payload text, and after
 * that the decoded payload is parsed and its numbers read through integerMember. No state is kept
 * here: the caller passes the floor to open, and raisedFloor works out the next one.
 */
#include "remote/SignedEnvelope.h"

#include "common/Base64URL.h"

#include <QJsonDocument>
#include <QJsonValue>

#include <limits>

namespace lumrik::SignedEnvelope {

std::optional<qint64> integerMember(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    if (!value.isDouble())
        return std::nullopt;
    // toInteger answers its default for a number that is not whole or out of range: two defaults tell it.
    const qint64 a = value.toInteger(0);
    // 1.5 answers 0 and then 1, so it is refused; 7 answers 7 twice, and a real 0 answers 0 twice.
    const qint64 b = value.toInteger(1);
    if (a != b)
        return std::nullopt;
    return a;
}

qint64 raisedFloor(qint64 floor, qint64 issuedAt, qint64 now)
{
    // The first comparison of now keeps the addition from overflowing near the top of the range.
    // With a floor of 1000 and now at 100000, an issuedAt of 186400 raises the floor and 186401
    // leaves it.
    if (issuedAt <= floor || (now < std::numeric_limits<qint64>::max() - kFloorFutureTolerance &&
                              issuedAt > now + kFloorFutureTolerance))
        return floor;
    return issuedAt;
}

Expected<Opened, RemoteConfigError> open(const QByteArray& envelope, QByteArrayView prefix,
                                         const TrustedKeys& keys, qint64 minimumIssuedAt, bool allowRollback,
                                         const QStringList& requiredIntegers)
{
    if (envelope.size() > kMaxEnvelopeBytes)
        return unexpected(RemoteConfigError::TooLarge);
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(envelope, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return unexpected(RemoteConfigError::Malformed);
    const QJsonObject object = document.object();
    const QJsonValue kid = object.value(QLatin1String("kid"));
    const QJsonValue payloadText = object.value(QLatin1String("payload"));
    const QJsonValue sigText = object.value(QLatin1String("sig"));
    if (!kid.isString() || !payloadText.isString() || !sigText.isString())
        return unexpected(RemoteConfigError::Malformed);
    const QString payload = payloadText.toString();
    if (payload.isEmpty())
        return unexpected(RemoteConfigError::Malformed);
    const std::optional<QByteArray> signature = decodeBase64URL(sigText.toString());
    if (!signature)
        return unexpected(RemoteConfigError::Malformed);
    // Decoded before the signature check because the Latin-1 conversion below relies on the text
    // being base64url; the bytes are not parsed until the signature holds.
    const std::optional<QByteArray> payloadBytes = decodeBase64URL(payload);
    if (!payloadBytes)
        return unexpected(RemoteConfigError::Malformed);
    const auto key = keys.constFind(kid.toString());
    if (key == keys.constEnd())
        return unexpected(RemoteConfigError::UnknownKey);
    // The payload text is base64url, so its UTF-8 bytes are its Latin-1 bytes.
    QByteArray signedBytes = prefix.toByteArray();
    // The prefix ties a signature to one kind of document: a payload signed as a notice does not
    // verify under the update prefix.
    signedBytes += payload.toLatin1();
    if (!key->verify(signedBytes, *signature))
        return unexpected(RemoteConfigError::BadSignature);

    const QJsonDocument payloadDocument = QJsonDocument::fromJson(*payloadBytes, &parseError);
    if (parseError.error != QJsonParseError::NoError || !payloadDocument.isObject())
        return unexpected(RemoteConfigError::Malformed);
    Opened opened;
    opened.kid = kid.toString();
    opened.payload = payloadDocument.object();
    const std::optional<qint64> version = integerMember(opened.payload, QStringLiteral("v"));
    const std::optional<qint64> issuedAt = integerMember(opened.payload, QStringLiteral("issuedAt"));
    if (!version || !issuedAt)
        return unexpected(RemoteConfigError::Malformed);
    // This runs before the version test, so a document with "v" of 2 that lacks one of these
    // members is Malformed, not Unsupported.
    for (const QString& member : requiredIntegers)
        if (!integerMember(opened.payload, member))
            return unexpected(RemoteConfigError::Malformed);
    if (*version != 1)
        return unexpected(RemoteConfigError::Unsupported);
    // An issue time equal to the floor passes, so the document that set the floor can be opened
    // again.
    if (!allowRollback && *issuedAt < minimumIssuedAt)
        return unexpected(RemoteConfigError::Rollback);
    opened.issuedAt = *issuedAt;
    return opened;
}

} // namespace lumrik::SignedEnvelope
