/*
 * Builds tables of Ed25519 public keys and verifies signatures with them through OpenSSL. Built-in
 * rows and keys given as text both end as mask rows in trustedKeysFrom, which makes the key
 * objects. remoteTrustedKeys answers the replacement table once one is set, else the built-in one;
 * both are function-local statics, created at first use.
 */
#include "remote/TrustedKeys.h"

#include "common/Base64URL.h"

#include <QRegularExpression>

#include <openssl/evp.h>

namespace lumrik {

std::optional<Ed25519PublicKey> Ed25519PublicKey::fromRaw(QByteArrayView raw)
{
    if (raw.size() != 32)
        return std::nullopt;
    EVP_PKEY* key = EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                                reinterpret_cast<const unsigned char*>(raw.data()), 32);
    if (!key)
        return std::nullopt;
    Ed25519PublicKey result;
    // Copies of the key object share one EVP_PKEY, which this deleter frees when the last copy
    // goes.
    result.m_key = std::shared_ptr<void>(key, [](void* k) { EVP_PKEY_free(static_cast<EVP_PKEY*>(k)); });
    return result;
}

bool Ed25519PublicKey::verify(QByteArrayView message, QByteArrayView signature) const
{
    if (!m_key || signature.size() != 64)
        return false;
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    if (!context)
        return false;
    bool valid = false;
    // The digest argument is null because Ed25519 does its own hashing, and OpenSSL takes the
    // message for it in a single call. Only a result of 1 means a match; errors can be other
    // values than 0.
    if (EVP_DigestVerifyInit(context, nullptr, nullptr, nullptr, static_cast<EVP_PKEY*>(m_key.get())) == 1)
        valid = EVP_DigestVerify(context, reinterpret_cast<const unsigned char*>(signature.data()),
                                 static_cast<size_t>(signature.size()),
                                 reinterpret_cast<const unsigned char*>(message.data()),
                                 static_cast<size_t>(message.size())) == 1;
    EVP_MD_CTX_free(context);
    return valid;
}

TrustedKeys trustedKeysFrom(const std::vector<TrustedKeyMasks>& table)
{
    TrustedKeys keys;
    for (const TrustedKeyMasks& row : table) {
        // The loop below reads 32 bytes of each mask, so both lengths must be known first.
        if (row.first.size() != 32 || row.second.size() != 32)
            continue;
        QByteArray raw(32, '\0');
        for (int i = 0; i < 32; ++i)
            raw[i] = static_cast<char>(row.first[i] ^ row.second[i]);
        if (auto key = Ed25519PublicKey::fromRaw(raw))
            keys.insert(row.kid, *key);
    }
    return keys;
}

const TrustedKeys& builtInTrustedKeys()
{
    static const TrustedKeys keys = trustedKeysFrom({
#include "RemoteKeyTable.inc"
    });
    return keys;
}

namespace {
std::optional<TrustedKeys>& replacedKeys()
{
    static std::optional<TrustedKeys> keys;
    return keys;
}
} // namespace

const TrustedKeys& remoteTrustedKeys()
{
    return replacedKeys() ? *replacedKeys() : builtInTrustedKeys();
}

void replaceRemoteTrustedKeys(TrustedKeys keys)
{
    // A reference to the built-in table taken earlier does not switch to the new one, so this has
    // to run before the keys are first fetched.
    replacedKeys() = std::move(keys);
}

TrustedKeys trustedKeysFromText(const QString& text)
{
    std::vector<TrustedKeyMasks> table;
    static const QRegularExpression separators(QStringLiteral("[,;]"));
    for (const QString& item : text.split(separators, Qt::SkipEmptyParts)) {
        const qsizetype equals = item.indexOf(QLatin1Char('='));
        // Covers both an item without "=" (-1) and one with nothing before it (0).
        if (equals <= 0)
            continue;
        const std::optional<QByteArray> raw = decodeBase64URL(QStringView(item).mid(equals + 1).trimmed());
        if (!raw || raw->size() != 32)
            continue;
        // Exclusive-or with zero bytes changes nothing, so the decoded key passes through
        // trustedKeysFrom as it is.
        table.push_back({item.left(equals).trimmed(), *raw, QByteArray(32, '\0')});
    }
    return trustedKeysFrom(table);
}

} // namespace lumrik
