#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace lumrik {

class LibCrypto;

// An Ed25519 public key (RFC 8032), checked with OpenSSL. The program holds public keys only.
class Ed25519PublicKey {
public:
    // Nothing for bytes that are not 32. Holding a key loads nothing: OpenSSL is opened by the first check.
    static std::optional<Ed25519PublicKey> fromRaw(QByteArrayView raw);
    // Whether signature (64 bytes; any other length fails) is this key's over message; false when OpenSSL
    // cannot be loaded (a signature that was not checked is never taken as a good one).
    bool verify(QByteArrayView message, QByteArrayView signature) const;
    // The same with that library (false without one).
    bool verify(QByteArrayView message, QByteArrayView signature, const LibCrypto* library) const;

private:
    QByteArray m_raw;
};

// Key id (a year and a month, "2026-10") to key.
using TrustedKeys = QHash<QString, Ed25519PublicKey>;

// One row of a key table: the key is the byte-wise exclusive-or of the two masks.
struct TrustedKeyMasks {
    QString kid;
    QByteArray first;
    QByteArray second;
};

// The keys of a table in table order: rows whose masks are not both 32 bytes are skipped without a word; a
// later row replaces an earlier one of the same key id.
TrustedKeys trustedKeysFrom(const std::vector<TrustedKeyMasks>& table);

// The keys the program was configured with (built once; empty in a source build).
const TrustedKeys& builtInTrustedKeys();

// The keys the remote documents are checked with: the built-in ones, unless a test build replaced them
// before first use.
const TrustedKeys& remoteTrustedKeys();
void replaceRemoteTrustedKeys(TrustedKeys keys);

// Keys from "kid=base64url" items separated by commas or semicolons; unreadable items are skipped. For the
// test builds' key table only: a release build reads no key from outside.
TrustedKeys trustedKeysFromText(const QString& text);

} // namespace lumrik
