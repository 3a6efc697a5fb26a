/*
 * Gives small JSON payloads to the configuration parser and checks which members survive, without
 * signatures, files or a clock. Optional members that cannot be used are left out without failing
 * the rest, and refresh times outside their range are moved to the nearest bound. The last test
 * covers the version comparison that decides whether an update is recommended.
 */
#include "remote/RemoteConfig.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace lumrik {
namespace {

// Takes the optional members as raw JSON without the outer braces and adds the required ones. The
// comma is written only when there is something to follow it, since a trailing comma is invalid
// JSON. Malformed text would give an empty object and no error, so a typing slip in a test shows
// up as missing members.
RemoteConfig fromJson(const char* members)
{
    const QByteArray text =
        QByteArray("{\"v\":1,\"issuedAt\":10,\"expires\":20") + (*members ? "," : "") + members + "}";
    return RemoteConfig::fromPayload(QStringLiteral("2026-10"), QJsonDocument::fromJson(text).object());
}

TEST(RemoteConfigPayloadTest, RequiredMembersAloneGiveAnEmptyConfiguration)
{
    // A member the parser does not know is ignored and does not spoil the document.
    const RemoteConfig config = fromJson("\"extra\":{\"any\":[1]}");
    EXPECT_EQ(config.issuedAt, 10);
    EXPECT_EQ(config.expires, 20);
    EXPECT_FALSE(config.marketProviderOrder);
    EXPECT_FALSE(config.marketMinimumRefresh);
    EXPECT_FALSE(config.fxProviderOrder);
    EXPECT_FALSE(config.fxRefreshInterval);
    EXPECT_TRUE(config.flags.isEmpty());
    EXPECT_FALSE(config.notice);
    EXPECT_FALSE(config.minAppVersion);
}

TEST(RemoteConfigPayloadTest, ProvidersAreFilteredAndClamped)
{
    const RemoteConfig config = fromJson(
        R"("crypto":{"providerOrder":["kraken","Kraken","binance","kraken","coinbase"],"minRefreshSeconds":1,"x":1},)"
        R"("fx":{"providerOrder":["frankfurter"],"minRefreshSeconds":1000000})");
    ASSERT_TRUE(config.marketProviderOrder);
    // Names must match exactly and the first occurrence counts: "Kraken" and "binance" are
    // dropped, as is the second "kraken", which leaves kraken and coinbase.
    EXPECT_EQ(*config.marketProviderOrder,
              (QList<MarketProviderID>{MarketProviderID::kraken(), MarketProviderID::coinbase()}));
    // Market refresh times are held between 5 and 600 seconds, so 1 becomes 5 and, further down,
    // 3600 becomes 600. Exchange rates have a range of 900 to 172800 seconds.
    EXPECT_EQ(config.marketMinimumRefresh, 5.0);
    EXPECT_EQ(config.fxProviderOrder, QStringList{QStringLiteral("frankfurter")});
    EXPECT_EQ(config.fxRefreshInterval, 172800.0);

    EXPECT_EQ(
        fromJson(R"("crypto":{"minRefreshSeconds":3600},"fx":{"minRefreshSeconds":60})").marketMinimumRefresh,
        600.0);
    EXPECT_EQ(fromJson(R"("fx":{"minRefreshSeconds":60})").fxRefreshInterval, 900.0);
    // No known provider: no order, not an empty one.
    EXPECT_FALSE(fromJson(R"("crypto":{"providerOrder":["binance"]})").marketProviderOrder);
    // A number in the order loses the whole member, the valid refresh beside it too.
    const RemoteConfig broken = fromJson(R"("crypto":{"providerOrder":["kraken",5],"minRefreshSeconds":60})");
    EXPECT_FALSE(broken.marketProviderOrder);
    EXPECT_FALSE(broken.marketMinimumRefresh);
}

TEST(RemoteConfigPayloadTest, FlagsKeepTheirBooleans)
{
    // Only real booleans count. The text "yes" is not converted, and its entry is left out while
    // its neighbours stay.
    const RemoteConfig config = fromJson(R"("flags":{"a":true,"b":"yes","c":false})");
    EXPECT_EQ(config.flags,
              (QHash<QString, bool>{{QStringLiteral("a"), true}, {QStringLiteral("c"), false}}));
    EXPECT_TRUE(fromJson(R"("flags":[true])").flags.isEmpty());
}

TEST(RemoteConfigPayloadTest, NoticeIsNormalised)
{
    // A blank title or id loses the whole notice. A link that is not https, as in the cases below,
    // loses only the link.
    EXPECT_FALSE(fromJson(R"("notice":{"id":"n","title":"   ","body":""})").notice);
    EXPECT_FALSE(fromJson(R"("notice":{"id":" \t","title":"T","body":""})").notice);
    const RemoteConfig plain =
        fromJson(R"("notice":{"id":" n ","title":"T","body":"","url":"http://example.org/"})");
    ASSERT_TRUE(plain.notice);
    EXPECT_EQ(plain.notice->id, QStringLiteral(" n ")); // kept as received
    EXPECT_FALSE(plain.notice->url);
    EXPECT_FALSE(fromJson(R"("notice":{"id":"n","title":"T","body":"","url":"mailto:a@b.c"})").notice->url);
    const RemoteConfig secure =
        fromJson(R"("notice":{"id":"n","title":"T","body":"b","url":"HTTPS://Example.org/x"})");
    ASSERT_TRUE(secure.notice && secure.notice->url);
    // The scheme is accepted in capitals, and QUrl gives the host in lower case.
    EXPECT_EQ(secure.notice->url->host(), QStringLiteral("example.org"));
}

TEST(RemoteConfigPayloadTest, MinimumVersionIsKeptAsWritten)
{
    // An empty expectation means that the member is dropped, not that parsing fails.
    struct Case {
        const char* json;
        std::optional<QString> expected;
    };
    // One to three numeric parts are accepted, and only as a string. Spaces around them are
    // tolerated but not removed, so whoever reads the value must allow for them.
    const std::vector<Case> cases = {
        {R"("minAppVersion":"2.1")", QStringLiteral("2.1")},
        {R"("minAppVersion":" 2.1 ")", QStringLiteral(" 2.1 ")},
        {R"("minAppVersion":"2.1.0.4")", std::nullopt},
        {R"("minAppVersion":"2.x")", std::nullopt},
        {R"("minAppVersion":"2..1")", std::nullopt},
        {R"("minAppVersion":"")", std::nullopt},
        {R"("minAppVersion":"v2")", std::nullopt},
        {R"("minAppVersion":2)", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(fromJson(c.json).minAppVersion, c.expected);
    }
}

TEST(RemoteConfigPayloadTest, VersionsCompareNumerically)
{
    // As text, "1.10" would sort before "1.9"; as numbers, 9 is lower than 10.
    EXPECT_TRUE(versionIsLower(QStringLiteral("1.9"), QStringLiteral("1.10")));
    EXPECT_FALSE(versionIsLower(QStringLiteral("1.10"), QStringLiteral("1.9")));
    // Missing parts count as zero, so 2 equals 2.0.0 and is not lower.
    EXPECT_FALSE(versionIsLower(QStringLiteral("2"), QStringLiteral("2.0.0")));
    // A version that cannot be read never makes the other one lower, so it cannot lead to an
    // update notice.
    EXPECT_FALSE(versionIsLower(QStringLiteral("1"), QStringLiteral("latest")));
    EXPECT_TRUE(versionIsLower(QStringLiteral("+1.2"), QStringLiteral("1.3")));
    EXPECT_FALSE(versionComponents(QStringLiteral("-1.2")));
    // This number is too large for a 64-bit integer, so it is refused and not cut down or wrapped
    // round.
    EXPECT_FALSE(versionComponents(QStringLiteral("99999999999999999999")));
}

} // namespace
} // namespace lumrik
