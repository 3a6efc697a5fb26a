#include "remote/TrustedKeys.h"

#include "common/Base64URL.h"
#include "remote/LibCrypto.h"

#include <QRegularExpression>

namespace lumrik {

std::optional<Ed25519PublicKey> Ed25519PublicKey::fromRaw(QByteArrayView raw)
{
    if (raw.size() != 32)
        return std::nullopt;
    Ed25519PublicKey result;
    result.m_raw = raw.toByteArray();
    return result;
}

bool Ed25519PublicKey::verify(QByteArrayView message, QByteArrayView signature) const
{
    return verify(message, signature, LibCrypto::shared());
}

bool Ed25519PublicKey::verify(QByteArrayView message, QByteArrayView signature,
                              const LibCrypto* library) const
{
    return library && library->verifyEd25519(m_raw, message, signature);
}

TrustedKeys trustedKeysFrom(const std::vector<TrustedKeyMasks>& table)
{
    TrustedKeys keys;
    for (const TrustedKeyMasks& row : table) {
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
    replacedKeys() = std::move(keys);
}

TrustedKeys trustedKeysFromText(const QString& text)
{
    std::vector<TrustedKeyMasks> table;
    static const QRegularExpression separators(QStringLiteral("[,;]"));
    for (const QString& item : text.split(separators, Qt::SkipEmptyParts)) {
        const qsizetype equals = item.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        const std::optional<QByteArray> raw = decodeBase64URL(QStringView(item).mid(equals + 1).trimmed());
        if (!raw || raw->size() != 32)
            continue;
        table.push_back({item.left(equals).trimmed(), *raw, QByteArray(32, '\0')});
    }
    return trustedKeysFrom(table);
}

} // namespace lumrik
