/*
 * Makes signed documents for the tests with OpenSSL: a SigningKey hands out its public half as a
 * key table for the verifier, and signedEnvelope encodes a payload, signs prefix plus encoded text
 * and wraps the result in JSON. The single steps can be called too, so that tests can build
 * envelopes with one part broken.
 */
#pragma once

#include "remote/SignedEnvelope.h"
#include "remote/TrustedKeys.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <openssl/evp.h>

namespace lumrik::test {

// An Ed25519 key pair made for one test run: documents are signed at run time, no private key is stored.
class SigningKey {
public:
    SigningKey() { m_key = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"); }
    ~SigningKey() { EVP_PKEY_free(m_key); }
    // The destructor frees the raw key, so a copy would free it twice.
    SigningKey(const SigningKey&) = delete;
    SigningKey& operator=(const SigningKey&) = delete;

    QByteArray publicKey() const
    {
        QByteArray raw(32, '\0');
        // OpenSSL reads size as the buffer's capacity and writes back the length used.
        size_t size = 32;
        EVP_PKEY_get_raw_public_key(m_key, reinterpret_cast<unsigned char*>(raw.data()), &size);
        return raw;
    }
    // The default kid equals that of signedEnvelope; the two must agree, or verification ends at
    // an unknown key.
    TrustedKeys keys(const QString& kid = QStringLiteral("2026-10")) const
    {
        return {{kid, *Ed25519PublicKey::fromRaw(publicKey())}};
    }
    QByteArray sign(const QByteArray& message) const
    {
        QByteArray signature(64, '\0');
        size_t size = 64;
        EVP_MD_CTX* context = EVP_MD_CTX_new();
        // No digest is named because Ed25519 hashes inside its own scheme, and it signs the whole
        // message in one call instead of in updates.
        EVP_DigestSignInit(context, nullptr, nullptr, nullptr, m_key);
        EVP_DigestSign(context, reinterpret_cast<unsigned char*>(signature.data()), &size,
                       reinterpret_cast<const unsigned char*>(message.constData()), message.size());
        EVP_MD_CTX_free(context);
        return signature;
    }

private:
    EVP_PKEY* m_key = nullptr;
};

inline QByteArray base64url(const QByteArray& bytes)
{
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

// Puts the texts in unchecked, so callers can pass padded or empty ones.
inline QByteArray envelopeJson(const QString& kid, const QByteArray& payloadText, const QByteArray& sigText)
{
    QJsonObject object{{QStringLiteral("kid"), kid},
                       {QStringLiteral("payload"), QString::fromLatin1(payloadText)},
                       {QStringLiteral("sig"), QString::fromLatin1(sigText)}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// An envelope of payload signed by key over prefix + the payload's base64url text.
inline QByteArray signedEnvelope(const SigningKey& key, const QByteArray& payload,
                                 QByteArrayView prefix = SignedEnvelope::kConfigPrefix,
                                 const QString& kid = QStringLiteral("2026-10"))
{
    const QByteArray text = base64url(payload);
    return envelopeJson(kid, text, base64url(key.sign(prefix.toByteArray() + text)));
}

inline QByteArray json(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace lumrik::test
