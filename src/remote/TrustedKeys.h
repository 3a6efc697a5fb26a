#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace lumrik {

// An Ed25519 public key (RFC 8032), held by OpenSSL. The program holds public keys only.
class Ed25519PublicKey {
public:
    // Nothing for bytes that are not 32 or that OpenSSL does not take as a key.
    static std::optional<Ed25519PublicKey> fromRaw(QByteArrayView raw);
    // Whether signature (64 bytes; any other length fails) is this key's over message.
    bool verify(QByteArrayView message, QByteArrayView signature) const;

private:
    std::shared_ptr<void> m_key; // EVP_PKEY
};

// Key id (a year and a month, "2026-10") to key.
using TrustedKeys = QHash<QString, Ed25519PublicKey>;

// One row of a key table: the key is the byte-wise exclusive-or of the two masks.
struct TrustedKeyMasks {
    QString kid;
    QByteArray first;
    QByteArray second;
};

// The keys of a table in table order: rows whose masks are not both 32 bytes, or whose key OpenSSL refuses,
// are skipped without a word; a later row replaces an earlier one of the same key id.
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
