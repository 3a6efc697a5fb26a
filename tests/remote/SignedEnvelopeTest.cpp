/*
 * Tests what the verifier accepts and which error it names when it refuses. Envelopes are made
 * with fresh keys from SigningKey, broken in one place or paired with a certain clock, floor or
 * key table, then given to RemoteConfig::verify, or to SignedEnvelope::open where the document
 * kind matters. errorOf turns a result into an optional error, so success compares as nullopt. One
 * test reads its envelope and key from fixture files instead.
 */
#include "RemoteSigning.h"
#include "remote/RemoteConfig.h"

#include <QFile>

#include <gtest/gtest.h>

namespace lumrik {
namespace {

using test::base64url;
using test::envelopeJson;
using test::json;
using test::signedEnvelope;
using test::SigningKey;

// Lies between the default issue and expiry times of payload(), 1790000000 and 1810000000, so a
// default document is current.
const QDateTime kNow = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);

QJsonObject payload(qint64 issuedAt = 1'790'000'000, qint64 expires = 1'810'000'000)
{
    return {{QStringLiteral("v"), 1},
            {QStringLiteral("issuedAt"), issuedAt},
            {QStringLiteral("expires"), expires}};
}

std::optional<RemoteConfigError> errorOf(const Expected<RemoteConfig, RemoteConfigError>& result)
{
    return result ? std::nullopt : std::optional(result.error());
}

// An envelope grown to exactly size bytes by a member the verifier ignores.
QByteArray padded(const QByteArray& envelope, qsizetype size)
{
    // Works on compact JSON ending in a brace: the brace is cut, a ten-byte tail with an empty pad
    // string is added, and the filling goes between its quotes, two bytes before the end. An
    // envelope of 300 bytes first becomes 309, then gets size - 309 letters. The size asked for
    // must be at least nine bytes above the original.
    QByteArray grown = envelope;
    grown.chop(1);
    grown += ",\"pad\":\"\"}";
    grown.insert(grown.size() - 2, QByteArray(size - grown.size(), 'x'));
    return grown;
}

TEST(SignedEnvelopeTest, VerificationTable)
{
    const SigningKey key;
    const SigningKey other;
    const QByteArray good = json(payload());
    const QByteArray goodText = base64url(good);
    const QByteArray goodSig = base64url(key.sign(goodText));
    QJsonObject v2 = payload();
    v2[QStringLiteral("v")] = 2;
    QJsonObject noExpiry = payload();
    noExpiry.remove(QStringLiteral("expires"));

    struct Case {
        const char* name;
        QByteArray envelope;
        std::optional<RemoteConfigError> expected;
        // With these defaults the expiry check runs but the floor can't refuse, so only the cases
        // about clock or rollback set them.
        std::optional<QDateTime> now = kNow;
        qint64 floor = 0;
        bool allowRollback = true;
    };
    // The expected errors fix the order of checks. Size comes first: 65537 opening braces are too
    // large, not malformed. Form comes before the signature, and the payload's content after it,
    // so unsigned garbage is a bad signature while signed garbage is malformed, and version 2 is
    // reported only when its signature holds. The floor is inclusive: issue time 1790000000 passes
    // at that floor and fails at 1790000001. A document expiring at the current second is already
    // expired. Without a clock, expiry isn't checked.
    const std::vector<Case> cases = {
        {"signed and current", signedEnvelope(key, good), std::nullopt},
        {"not JSON", "{\"kid\":", RemoteConfigError::Malformed},
        {"sig missing", "{\"kid\":\"2026-10\",\"payload\":\"" + goodText + "\"}",
         RemoteConfigError::Malformed},
        {"kid not a string", "{\"kid\":202610,\"payload\":\"" + goodText + "\",\"sig\":\"" + goodSig + "\"}",
         RemoteConfigError::Malformed},
        {"empty payload", envelopeJson(QStringLiteral("2026-10"), "", goodSig), RemoteConfigError::Malformed},
        {"padded payload", envelopeJson(QStringLiteral("2026-10"), goodText + "=", goodSig),
         RemoteConfigError::Malformed},
        {"padded sig", envelopeJson(QStringLiteral("2026-10"), goodText, goodSig + "=="),
         RemoteConfigError::Malformed},
        {"sig not base64url", envelopeJson(QStringLiteral("2026-10"), goodText, "ab+/"),
         RemoteConfigError::Malformed},
        {"unknown kid, valid signature", signedEnvelope(key, good, {}, QStringLiteral("2027-01")),
         RemoteConfigError::UnknownKey},
        {"kid with a trailing space", envelopeJson(QStringLiteral("2026-10 "), goodText, goodSig),
         RemoteConfigError::UnknownKey},
        {"another key's signature", signedEnvelope(other, good), RemoteConfigError::BadSignature},
        {"signed over the decoded payload",
         envelopeJson(QStringLiteral("2026-10"), goodText, base64url(key.sign(good))),
         RemoteConfigError::BadSignature},
        {"short signature",
         envelopeJson(QStringLiteral("2026-10"), goodText, base64url(key.sign(goodText).left(63))),
         RemoteConfigError::BadSignature},
        {"empty signature", envelopeJson(QStringLiteral("2026-10"), goodText, ""),
         RemoteConfigError::BadSignature},
        {"unsigned garbage payload", envelopeJson(QStringLiteral("2026-10"), base64url("not json"), goodSig),
         RemoteConfigError::BadSignature},
        {"signed garbage payload", signedEnvelope(key, "not json"), RemoteConfigError::Malformed},
        {"signed payload without expires", signedEnvelope(key, json(noExpiry)), RemoteConfigError::Malformed},
        {"signed v 2", signedEnvelope(key, json(v2)), RemoteConfigError::Unsupported},
        {"v 2 with a bad signature", signedEnvelope(other, json(v2)), RemoteConfigError::BadSignature},
        {"one below the floor", signedEnvelope(key, good), RemoteConfigError::Rollback, kNow, 1'790'000'001,
         false},
        {"at the floor", signedEnvelope(key, good), std::nullopt, kNow, 1'790'000'000, false},
        {"below the floor, rollback allowed", signedEnvelope(key, good), std::nullopt, kNow, 1'999'999'999,
         true},
        {"expires exactly now", signedEnvelope(key, json(payload(1, 1'800'000'000))),
         RemoteConfigError::Expired},
        {"expires a second after now", signedEnvelope(key, json(payload(1, 1'800'000'001))), std::nullopt},
        {"expired, no clock given", signedEnvelope(key, json(payload(1, 2))), std::nullopt, std::nullopt},
        {"oversized and malformed", QByteArray(65537, '{'), RemoteConfigError::TooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(errorOf(RemoteConfig::verify(c.envelope, key.keys(), c.now, c.floor, c.allowRollback)),
                  c.expected);
    }
}

TEST(SignedEnvelopeTest, SizeLimitIsExactlySixtyFourKiB)
{
    const SigningKey key;
    const QByteArray envelope = signedEnvelope(key, json(payload()));
    // 64 * 1024 = 65536 is still accepted. The signature stays good since the filling lies outside
    // the signed payload text, so size alone decides.
    const QByteArray largest = padded(envelope, 65536);
    ASSERT_EQ(largest.size(), 65536);
    EXPECT_TRUE(RemoteConfig::verify(largest, key.keys(), kNow, 0, true));
    const QByteArray over = padded(envelope, 65537);
    ASSERT_EQ(over.size(), 65537);
    EXPECT_EQ(errorOf(RemoteConfig::verify(over, key.keys(), kNow, 0, true)), RemoteConfigError::TooLarge);
}

TEST(SignedEnvelopeTest, EmptyKeyTableTrustsNothing)
{
    const SigningKey key;
    EXPECT_EQ(errorOf(RemoteConfig::verify(signedEnvelope(key, json(payload())), {}, kNow, 0, true)),
              RemoteConfigError::UnknownKey);
}

TEST(SignedEnvelopeTest, PrefixesSeparateTheDocumentKinds)
{
    const SigningKey key;
    QJsonObject feed{{QStringLiteral("v"), 1}, {QStringLiteral("issuedAt"), 5}};
    // Key, payload and signature stay the same below; only the prefix the reader expects changes.
    // It is part of the signed bytes, so a wrong one shows as a bad signature. No expires member
    // is needed at this level.
    const QByteArray notices = signedEnvelope(key, json(feed), SignedEnvelope::kNoticePrefix);
    EXPECT_TRUE(SignedEnvelope::open(notices, SignedEnvelope::kNoticePrefix, key.keys(), 0, true));
    // A notice feed is never taken for an update feed or a configuration, nor the other way round.
    const auto asUpdate = SignedEnvelope::open(notices, SignedEnvelope::kUpdatePrefix, key.keys(), 0, true);
    ASSERT_FALSE(asUpdate);
    EXPECT_EQ(asUpdate.error(), RemoteConfigError::BadSignature);
    const auto asConfig = SignedEnvelope::open(notices, SignedEnvelope::kConfigPrefix, key.keys(), 0, true);
    ASSERT_FALSE(asConfig);
    EXPECT_EQ(asConfig.error(), RemoteConfigError::BadSignature);
}

TEST(SignedEnvelopeTest, KeyTableJoinsItsMasks)
{
    const SigningKey key;
    const QByteArray raw = key.publicKey();
    QByteArray first(32, '\0');
    // A fixed pattern serves as the first mask; for i = 7 the value 270 keeps only its low byte,
    // 14.
    for (int i = 0; i < 32; ++i)
        first[i] = static_cast<char>(i * 37 + 11);
    QByteArray second(32, '\0');
    // XOR with the same mask twice gives the key back, so joining first and second yields raw.
    for (int i = 0; i < 32; ++i)
        second[i] = static_cast<char>(raw[i] ^ first[i]);
    // The 31-byte and 33-byte masks drop their own entries without spoiling the good one.
    const TrustedKeys keys = trustedKeysFrom({{QStringLiteral("2026-10"), first, second},
                                              {QStringLiteral("2026-11"), first.left(31), second},
                                              {QStringLiteral("2026-12"), first, second + "x"}});
    EXPECT_EQ(keys.keys(), QStringList{QStringLiteral("2026-10")});
    EXPECT_TRUE(RemoteConfig::verify(signedEnvelope(key, json(payload())), keys, kNow, 0, true));
}

// Made with the openssl command line (tests/fixtures/remote/README.md); its private key was not kept.
TEST(SignedEnvelopeTest, CommandLineFixtureVerifies)
{
    QFile keyFile(QStringLiteral(LUMRIK_FIXTURES_DIR "/remote/fixture-key.txt"));
    QFile envelopeFile(QStringLiteral(LUMRIK_FIXTURES_DIR "/remote/lumrik-config.json"));
    ASSERT_TRUE(keyFile.open(QIODevice::ReadOnly));
    ASSERT_TRUE(envelopeFile.open(QIODevice::ReadOnly));
    const TrustedKeys keys = trustedKeysFromText(QString::fromLatin1(keyFile.readAll()).trimmed());
    ASSERT_EQ(keys.size(), 1);
    const QByteArray envelope = envelopeFile.readAll();
    // No clock is passed, so the fixture doesn't fail once its expiry has gone by.
    const auto config = RemoteConfig::verify(envelope, keys, std::nullopt, 0, true);
    ASSERT_TRUE(config) << remoteConfigErrorName(config.error()).toStdString();
    EXPECT_EQ(config->kid, QStringLiteral("2026-10"));
    ASSERT_TRUE(config->notice);
    EXPECT_EQ(config->notice->id, QStringLiteral("fixture-notice"));
    // One changed byte of the signed text breaks it.
    QByteArray tampered = envelope;
    // The searched text is 11 bytes long, so adding 12 lands on the second character of the
    // payload. Writing A, or B where A stood, always changes it and stays in the base64url
    // alphabet; a character outside it would make the envelope malformed before its signature is
    // checked.
    const qsizetype at = tampered.indexOf("\"payload\":\"") + 12;
    tampered[at] = tampered[at] == 'A' ? 'B' : 'A';
    EXPECT_EQ(errorOf(RemoteConfig::verify(tampered, keys, std::nullopt, 0, true)),
              RemoteConfigError::BadSignature);
}

} // namespace
} // namespace lumrik
