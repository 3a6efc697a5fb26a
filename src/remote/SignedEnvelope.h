#pragma once

#include "platform/Expected.h"
#include "remote/RemoteConfigError.h"
#include "remote/TrustedKeys.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace lumrik {

// The maker's signed documents travel in one envelope: {"kid": key id, "payload": the document's JSON as
// base64url text, "sig": the Ed25519 signature as base64url text}, both fields without padding. The
// signature covers the document kind's prefix followed by the payload text as it stands in the envelope (not
// the bytes it encodes).
namespace SignedEnvelope {

inline constexpr qsizetype kMaxEnvelopeBytes = 65536;
// The signed-bytes prefixes: the configuration has none.
inline constexpr QByteArrayView kConfigPrefix = "";
inline constexpr QByteArrayView kNoticePrefix = "lumrik-notice/v1\n";
inline constexpr QByteArrayView kUpdatePrefix = "lumrik-update/v1\n";

// A verified envelope: its key id and its payload, read as a JSON object with an integer "v" of 1 and an
// integer "issuedAt".
struct Opened {
    QString kid;
    QJsonObject payload;
    qint64 issuedAt = 0;
};

// Checks envelope in this order, the first failure deciding: size, envelope JSON, empty payload, "sig" and
// "payload" base64url, key id, signature, payload JSON with "v" and "issuedAt" (and the members the caller
// lists in requiredIntegers), "v" of 1, rollback (issuedAt below minimumIssuedAt, unless allowRollback).
// Pure: no clock, file or setting.
Expected<Opened, RemoteConfigError> open(const QByteArray& envelope, QByteArrayView prefix,
                                         const TrustedKeys& keys, qint64 minimumIssuedAt, bool allowRollback,
                                         const QStringList& requiredIntegers = {});

// How far a document's issuedAt (seconds since 1970) may lie ahead of this computer's clock and still raise
// the floor below which older documents are refused. A document from further ahead is still used, but the
// floor stays where it was: a mistaken or forged far-future issue time must not shut out every later one.
inline constexpr qint64 kFloorFutureTolerance = 86400;
// The floor after a document of issuedAt was accepted at now (seconds since 1970), given the floor before.
qint64 raisedFloor(qint64 floor, qint64 issuedAt, qint64 now);

// A whole JSON number in the signed 64-bit range; nothing for anything else.
std::optional<qint64> integerMember(const QJsonObject& object, const QString& key);

} // namespace SignedEnvelope

} // namespace lumrik
