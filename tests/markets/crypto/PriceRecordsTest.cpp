/*
 * Checks the value types and helper functions around crypto prices without a network or a running
 * store: JSON reading and writing, equality, Retry-After parsing, outage counting, staleness and
 * the snapshot file. Ages are measured against one fixed instant, kNow, handed in as the current
 * time, so limits such as 120 s and 121 s can be hit exactly. The JSON and snapshot tests share
 * fullPrice, and the NaN that toJson refuses comes back in the snapshot test as a save that must
 * leave the old file alone.
 */
#include "markets/crypto/CryptoPriceStore.h"
#include "markets/crypto/PriceSnapshotFile.h"
#include "markets/crypto/StalePrices.h"
#include "markets/data/CryptoPrice.h"
#include "net/MarketDataError.h"
#include "support/QtPrinters.h"

#include "markets/MarketsTestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <cmath>

using namespace lumrik;
using lumrik::test::makePrice;

namespace {

// Fixed in UTC so that the GMT dates in the Retry-After cases differ from it by whole, known
// amounts whatever the machine's time zone.
const QDateTime kNow(QDate(2026, 1, 1), QTime(12, 0), Qt::UTC);

// Fills the optionals that makePrice leaves absent and turns both flags on, so a field lost in
// writing or reading shows up as an inequality.
CryptoPrice fullPrice()
{
    CryptoPrice p = makePrice(QStringLiteral("BTC"), 64000.5);
    p.change = -1.25;
    p.previousPrice = 63000;
    p.image = QStringLiteral("https://example.invalid/btc.png");
    p.usdPrice = 64000.5;
    p.marketCap = 1.2e12;
    p.marketCapRank = 1;
    p.volume24h = 3.4e10;
    p.high24h = 65000;
    p.low24h = 62000;
    p.weeklyChange = 4.5;
    p.source = QStringLiteral("Coinbase");
    p.isApproximate = true;
    p.asOf = kNow.addSecs(-30);
    p.isStale = true;
    return p;
}

// Malformed text gives an empty object here, not an error, so a literal must be valid JSON for a
// refusal to prove what its test claims.
QJsonObject objectOf(const char* json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

} // namespace

TEST(CryptoPrice, JsonRoundTripKeepsEveryFieldAndAbsentOptionals)
{
    // One price has its optionals set and the other has them absent; a reader that turned an
    // absent value into 0 would fail on the second.
    for (const CryptoPrice& price : {fullPrice(), makePrice(QStringLiteral("dex:base:0xAbC"), 0.001)}) {
        auto object = price.toJson();
        ASSERT_TRUE(object);
        auto back = CryptoPrice::fromJson(*object);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, price);
    }
    auto minimal = makePrice(QStringLiteral("ETH"), 3000).toJson();
    EXPECT_FALSE(minimal->contains(QStringLiteral("usdPrice"))); // no JSON null is written
    EXPECT_FALSE(minimal->contains(QStringLiteral("asOf")));
}

TEST(CryptoPrice, ReadingRequiresTheRequiredKeysWithTheirTypes)
{
    // The text stops after a comma on purpose: each tail below supplies the last keys and the
    // closing brace.
    const char* base = R"({"coinId":"BTC","symbol":"BTC","price":1,"change":0,"quoteCurrency":"USD",)";
    struct Case {
        QByteArray tail;
        bool readable;
    };
    // An optional may be missing or null, but a present value of the wrong type rejects the whole
    // price. A fractional marketCapRank counts as a wrong type, while an unknown key is ignored.
    const Case cases[] = {
        {R"("isApproximate":false,"isStale":false})", true},
        {R"("isApproximate":false})", false}, // no isStale
        {R"("isStale":false})", false},       // no isApproximate
        {R"("isApproximate":false,"isStale":false,"usdPrice":null})", true},
        {R"("isApproximate":false,"isStale":false,"usdPrice":"1"})", false}, // wrong type of an optional
        {R"("isApproximate":false,"isStale":false,"marketCapRank":1.5})", false},
        {R"("isApproximate":false,"isStale":false,"unknown":[1,2]})", true},
    };
    for (const Case& c : cases) {
        const QByteArray json = QByteArray(base) + c.tail;
        EXPECT_EQ(CryptoPrice::fromJson(QJsonDocument::fromJson(json).object()).has_value(), c.readable)
            << json.data();
    }
    EXPECT_FALSE(CryptoPrice::fromJson(objectOf(
        R"({"coinId":"BTC","symbol":"BTC","price":"1","change":0,"quoteCurrency":"USD","isApproximate":false,"isStale":false})")));
    auto noUsd = CryptoPrice::fromJson(objectOf(
        R"({"coinId":"BTC","symbol":"BTC","price":1,"change":0,"quoteCurrency":"USD","isApproximate":false,"isStale":false})"));
    ASSERT_TRUE(noUsd);
    EXPECT_FALSE(noUsd->usdPrice);
}

TEST(CryptoPrice, EqualityComparesEveryFieldAndNonFiniteCannotBeWritten)
{
    CryptoPrice a = fullPrice();
    CryptoPrice b = a;
    b.isStale = !a.isStale;
    EXPECT_NE(a, b);
    b = a;
    // NaN differs from itself, so b is unequal even to b. JSON has no way to write it, hence no
    // object comes back.
    b.price = std::nan("");
    EXPECT_NE(b, b);
    EXPECT_FALSE(b.toJson());
    // Starts again from the good copy, so that the infinite optional is the only reason for the
    // refusal.
    b = a;
    b.high24h = INFINITY;
    EXPECT_FALSE(b.toJson());
}

TEST(CryptoPrice, InputsCompareTheTrackedListInOrder)
{
    CryptoPriceStore::Inputs a{
        60, QStringLiteral("usd"), {QStringLiteral("BTC"), QStringLiteral("ETH")}, true, false};
    CryptoPriceStore::Inputs b = a;
    EXPECT_EQ(a, b);
    b.tracked = {QStringLiteral("ETH"), QStringLiteral("BTC")};
    EXPECT_NE(a, b);
    b = a;
    // Both intervals are NaN, so the inputs differ although the other fields match.
    a.interval = b.interval = std::nan("");
    EXPECT_NE(a, b);
}

TEST(ParseRetryAfter, ReadsSecondsAndHttpDates)
{
    struct Case {
        std::optional<QString> value;
        std::optional<double> seconds;
    };
    // Spaces and tabs around the value are trimmed, a line feed is not. A date counts from kNow:
    // 12:01:30 is 90 s after 12:00:00, and 11:00:00 is already past, so it gives 0 like the
    // negative number.
    const Case cases[] = {
        {QStringLiteral("120"), 120.0},
        {QStringLiteral("  45 \t"), 45.0},
        {QStringLiteral("1.5"), 1.5},
        {QStringLiteral("2e1"), 20.0},
        {QStringLiteral("-5"), 0.0},
        {QStringLiteral("45\n"), std::nullopt},
        {QStringLiteral("Thu, 01 Jan 2026 12:01:30 GMT"), 90.0},
        {QStringLiteral("Thu, 01 Jan 2026 11:00:00 GMT"), 0.0},
        {QStringLiteral("soon"), std::nullopt},
        {QString(), std::nullopt},
        {QStringLiteral("   "), std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseRetryAfter(c.value, kNow), c.seconds)
            << c.value.value_or(QStringLiteral("<none>")).toStdString();
}

TEST(PriceOutageMonitor, NotifiesOncePerOutage)
{
    PriceOutageMonitor monitor;
    // With true as the second argument the first failure stays silent, the second notifies, and
    // later ones in the same run are silent again.
    EXPECT_FALSE(monitor.recordFailure(PriceFailureKind::Offline, true));
    EXPECT_TRUE(monitor.recordFailure(PriceFailureKind::Offline, true));
    EXPECT_FALSE(monitor.recordFailure(PriceFailureKind::Offline, true));
    monitor.recordSuccess();
    // The success ended the run, so counting starts over. Failures of different kinds add up:
    // Other is the first, Offline the second.
    EXPECT_FALSE(monitor.recordFailure(PriceFailureKind::Other, true));
    EXPECT_TRUE(monitor.recordFailure(PriceFailureKind::Offline, true));

    PriceOutageMonitor empty;
    // With false as the second argument the very first failure already notifies.
    EXPECT_TRUE(empty.recordFailure(PriceFailureKind::Other, false));

    PriceOutageMonitor limited;
    // Rate limits neither notify nor count, however many come in a row.
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(limited.recordFailure(PriceFailureKind::RateLimited, false));
    EXPECT_EQ(limited.failuresInARow, 0);
    EXPECT_FALSE(limited.recordFailure(PriceFailureKind::Offline, true));
    // A rate limit does not end a run either: the count stays at the 1 left by the offline
    // failure.
    EXPECT_FALSE(limited.recordFailure(PriceFailureKind::RateLimited, true));
    EXPECT_EQ(limited.failuresInARow, 1);
}

TEST(StalePrices, AgeRulesOfMarkAndMerge)
{
    auto timed = [](const QString& id, int secondsAgo, bool stale) {
        CryptoPrice p = makePrice(id, 1);
        p.asOf = kNow.addSecs(-secondsAgo);
        p.isStale = stale;
        return p;
    };
    // Exactly 120 s is not stale; 121 s is; a stale mark stays.
    auto marked =
        markStalePrices({timed(QStringLiteral("A"), 120, false), timed(QStringLiteral("B"), 121, false),
                         timed(QStringLiteral("C"), 5, true)},
                        std::nullopt, kNow);
    EXPECT_FALSE(marked[0].isStale);
    EXPECT_TRUE(marked[1].isStale);
    EXPECT_TRUE(marked[2].isStale);
    // Without its own time a price takes the fall-back time, else now.
    auto untimed = markStalePrices({makePrice(QStringLiteral("D"), 1)}, kNow.addSecs(-600), kNow);
    // The fall-back time is 600 s old, beyond the 120 s limit.
    EXPECT_TRUE(untimed[0].isStale);
    EXPECT_FALSE(markStalePrices({makePrice(QStringLiteral("D"), 1)}, std::nullopt, kNow)[0].isStale);

    // A fresh price marked stale by its provider but recent comes out fresh; a previous stale price stays
    // stale; repeats in the order yield one entry; untracked previous prices are dropped; the first of a
    // repeated fresh id wins.
    const auto merged = mergePrices({timed(QStringLiteral("A"), 30, true), makePrice(QStringLiteral("B"), 2),
                                     makePrice(QStringLiteral("B"), 3)},
                                    {timed(QStringLiteral("C"), 10, true), makePrice(QStringLiteral("Z"), 9)},
                                    {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("A"),
                                     QStringLiteral("C"), QStringLiteral("X")},
                                    std::nullopt, kNow);
    // The order asks for A, B, A, C, X. The second A adds nothing, X has no price in either list,
    // and Z is not asked for, which leaves A, B and C.
    ASSERT_EQ(merged.size(), 3u);
    EXPECT_EQ(merged[0].coinId, QStringLiteral("A"));
    EXPECT_FALSE(merged[0].isStale);
    EXPECT_EQ(merged[1].price, 2);
    EXPECT_EQ(merged[2].coinId, QStringLiteral("C"));
    EXPECT_TRUE(merged[2].isStale);
}

TEST(StalePrices, RelativeAgeText)
{
    // A time 5 s in the future reads as now, not as a negative age.
    EXPECT_EQ(relativeAgeText(kNow.addSecs(5), kNow), QStringLiteral("now"));
    EXPECT_EQ(relativeAgeText(kNow.addSecs(-300), kNow), QStringLiteral("5 min. ago"));
    EXPECT_EQ(relativeAgeText(kNow.addSecs(-86400 - 10), kNow), QStringLiteral("yesterday"));
}

TEST(PriceSnapshotFile, RoundTripAndRejectedFiles)
{
    QTemporaryDir dir;
    PriceSnapshotFile file(dir.filePath(QStringLiteral("Lumrik/MarketData/last-prices.json")));
    PriceSnapshotFile::Snapshot snapshot{
        1, kNow, QStringLiteral("EUR"), {fullPrice(), makePrice(QStringLiteral("ETH"), 2)}};
    file.save(snapshot); // creates the missing folders
    auto loaded = file.load();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, snapshot);

    const QByteArray good = [&] {
        QFile f(file.path());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    // The ASSERT inside leaves only this lambda, not the test that calls it.
    auto overwrite = [&](const QByteArray& bytes) {
        QFile f(file.path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    // The replacements match the compact form without a space after the colon. If save wrote
    // another layout they would change nothing, and the good file would then load.
    const QByteArray rejected[] = {
        QByteArray(good).replace("\"version\":1", "\"version\":2"),
        QByteArray(good).replace("\"currency\"", "\"kurrency\""),
        good.left(good.size() / 2),
        QByteArray("[1,2,3]"),
        QByteArray(),
    };
    for (const QByteArray& bytes : rejected) {
        overwrite(bytes);
        EXPECT_FALSE(file.load()) << bytes.left(60).data();
    }

    // A snapshot that cannot be encoded leaves the previous file as it was.
    overwrite(good);
    auto broken = snapshot;
    // One unwritable price is enough to make the whole snapshot unwritable.
    broken.prices[0].price = std::nan("");
    file.save(broken);
    EXPECT_EQ(*file.load(), snapshot);
}

TEST(PriceSnapshotFile, AFolderThatCannotBeCreatedFailsQuietly)
{
    QTemporaryDir dir;
    // An ordinary file takes the folder's name, so the folder cannot be created.
    QFile blocker(dir.filePath(QStringLiteral("MarketData")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.write("a file where the folder should be");
    blocker.close();
    PriceSnapshotFile file(dir.filePath(QStringLiteral("MarketData/last-prices.json")));
    file.save({1, kNow, QStringLiteral("USD"), {makePrice(QStringLiteral("BTC"), 1)}});
    EXPECT_FALSE(file.load());
    // Reading the blocker back shows that the failed save did not replace it.
    blocker.open(QIODevice::ReadOnly);
    EXPECT_EQ(blocker.readAll(), QByteArray("a file where the folder should be"));
}
