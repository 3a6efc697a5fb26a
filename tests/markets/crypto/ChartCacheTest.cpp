/*
 * Checks three things the crypto charts rely on: the text form of time ranges, the waits between
 * chart retries, and the disk cache that keeps one JSON file per chart. The cache tests run
 * against a real temporary folder and mostly save through one call, then read back through load or
 * look at the folder itself. Coin, range and currency together pick the file, so a test that
 * repeats the same three works on the same file. Some tests write that file by hand, at the path
 * the cache reports, to control exactly what load sees.
 */
#include "markets/crypto/CryptoChartDiskCache.h"
#include "markets/data/ChartRecords.h"
#include "markets/data/CryptoPrice.h"
#include "support/QtPrinters.h"

#include "markets/MarketsTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace lumrik;
using lumrik::test::makePoints;

namespace {

// One fixed UTC time for every built chart, so a fetch time read back from disk can be compared
// exactly.
const QDateTime kFetched(QDate(2026, 1, 1), QTime(12, 0), Qt::UTC);

CryptoDetailData chart(int points, const QString& currency = QStringLiteral("USD"),
                       TimeRange range = TimeRange::OneDay)
{
    return CryptoDetailData{makePoints(points), range, currency, kFetched, false};
}

// ASSERT_TRUE returns from this helper alone, which is why it must be void; the calling test goes
// on after a failed open. The file closes as the function ends, so the bytes can be read once it
// returns.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

TEST(TimeRange, RawValuesAreExact)
{
    EXPECT_EQ(TimeRanges::fromRawValue(QStringLiteral("ALL")), TimeRange::All);
    EXPECT_EQ(TimeRanges::fromRawValue(QStringLiteral("3M")), TimeRange::ThreeMonths);
    // Matching is case-sensitive: the lower-case form gives no range.
    EXPECT_FALSE(TimeRanges::fromRawValue(QStringLiteral("1y")));
    for (TimeRange range : TimeRanges::allCases)
        EXPECT_EQ(TimeRanges::fromRawValue(TimeRanges::rawValue(range)), range);
    EXPECT_EQ(TimeRanges::shortLabel(TimeRange::OneYear), QStringLiteral("1Y"));
}

TEST(ChartRetryPolicy, WaitsGrowCappedWithAFactorBetweenHalfAndOne)
{
    ChartRetryPolicy policy;
    struct Case {
        double random;
        std::vector<double> slowWaits;
    };
    // The wait doubles from 10 and is capped at 60 before the random factor, which runs from 0.5
    // at random 0 to 1 at random 1. Pass 4 with random 0 shows the order: 80 is capped to 60, then
    // halved to 30; halving first would give 40. Random values outside 0 to 1 act like the nearest
    // end.
    const Case cases[] = {
        {1.0, {10, 20, 40, 60, 60}},
        {0.0, {5, 10, 20, 30, 30}},
        {1.5, {10, 20, 40, 60, 60}},
        {-1.0, {5, 10, 20, 30, 30}},
    };
    for (const Case& c : cases) {
        policy.unitRandom = [r = c.random] { return r; };
        for (size_t pass = 1; pass <= c.slowWaits.size(); ++pass)
            EXPECT_DOUBLE_EQ(policy.delay(static_cast<int>(pass), policy.slowBase, policy.slowCap),
                             c.slowWaits[pass - 1])
                << "random " << c.random << " pass " << pass;
    }
    policy.unitRandom = [] { return 1.0; };
    // Passes count from 1; zero or less means no wait.
    EXPECT_EQ(policy.delay(0, 2, 4), 0);
    EXPECT_EQ(policy.delay(-3, 2, 4), 0);
    // The doubling stops by pass 31. Without that limit, pass 40 would reach the cap of 1e12,
    // while pass 31 gives 2 * 2^30, about 2.1e9.
    EXPECT_EQ(policy.delay(40, 2, 1e12), policy.delay(31, 2, 1e12));
    EXPECT_DOUBLE_EQ(policy.delay(1, policy.base, policy.cap), 2);
    EXPECT_DOUBLE_EQ(policy.delay(2, policy.base, policy.cap), 4);
    // The default source is random, so only its bounds can be checked; both ends are allowed.
    for (int i = 0; i < 200; ++i) {
        const double r = ChartRetryPolicy::defaultUnitRandom();
        ASSERT_GE(r, 0.0);
        ASSERT_LE(r, 1.0);
    }
}

TEST(CryptoChartDiskCache, FileNamesFollowCoinRangeAndUpperCaseCurrency)
{
    CryptoChartDiskCache cache(QStringLiteral("/charts"));
    const QString usd = cache.filePath(QStringLiteral("BTC"), TimeRange::OneDay, QStringLiteral("USD"));
    EXPECT_EQ(usd, cache.filePath(QStringLiteral("BTC"), TimeRange::OneDay, QStringLiteral("usd")));
    // Unlike the currency, the coin id keeps its case, so these are two different charts.
    EXPECT_NE(usd, cache.filePath(QStringLiteral("btc"), TimeRange::OneDay, QStringLiteral("USD")));
    EXPECT_NE(usd, cache.filePath(QStringLiteral("BTC"), TimeRange::OneWeek, QStringLiteral("USD")));
    // SHA-256 of "BTC\n1D\nUSD", first 16 bytes: the name the charts kept on disk already have.
    EXPECT_EQ(QFileInfo(usd).fileName(), QStringLiteral("chart-79bc0788fcd2bbc15951ae03cd6c555c.json"));
    EXPECT_TRUE(CryptoChartDiskCache(QString())
                    .filePath(QStringLiteral("BTC"), TimeRange::OneDay, QStringLiteral("USD"))
                    .isEmpty());
}

TEST(CryptoChartDiskCache, RoundTripKeepsTimesAndGivesNewIds)
{
    QTemporaryDir dir;
    // The nested folder does not exist yet; the save has to create it.
    CryptoChartDiskCache cache(dir.filePath(QStringLiteral("MarketData/charts")));
    // Saved as "usd" but loaded as "USD": the stored currency comes back in upper case.
    const CryptoDetailData saved = chart(3, QStringLiteral("usd"));
    cache.save(saved, QStringLiteral("BTC"));
    auto loaded = cache.load(QStringLiteral("BTC"), TimeRange::OneDay, QStringLiteral("USD"));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->quoteCurrency, QStringLiteral("USD"));
    EXPECT_EQ(loaded->fetchedAt, saved.fetchedAt);
    EXPECT_FALSE(loaded->isUnavailable);
    ASSERT_EQ(loaded->chartData.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(loaded->chartData[i].timestamp, saved.chartData[i].timestamp);
        EXPECT_EQ(loaded->chartData[i].price, saved.chartData[i].price);
        // Ids are not kept on disk, so a loaded point must not be matched to a saved one by id.
        EXPECT_NE(loaded->chartData[i].id, saved.chartData[i].id);
    }
}

TEST(CryptoChartDiskCache, CorruptOrMismatchingFilesAreIgnored)
{
    QTemporaryDir dir;
    CryptoChartDiskCache cache(dir.path());
    const QString path = cache.filePath(QStringLiteral("BTC"), TimeRange::OneDay, QStringLiteral("USD"));
    // Left open on purpose: each case adds its own points and closing brace.
    const QByteArray head = R"({"v":1,"coinId":"BTC","range":"1D","currency":"USD","fetchedAt":788961600,)";
    struct Case {
        QByteArray bytes;
        bool loads;
    };
    // Version, coin and currency inside the file must match the request exactly, even the
    // currency's case. An entry with a missing or non-numeric value does not count as a point, and
    // at least two valid points are needed. The entry with three numbers does not spoil the two
    // good pairs before it.
    const Case cases[] = {
        {head + R"("points":[[1700000000,1],[1700000060,2]]})", true},
        {QByteArray(R"({"v":2,"coinId":"BTC","range":"1D","currency":"USD","fetchedAt":788961600,)") +
             R"("points":[[1700000000,1],[1700000060,2]]})",
         false},
        {QByteArray(R"({"v":1,"coinId":"BTC","range":"1D","currency":"usd","fetchedAt":788961600,)") +
             R"("points":[[1700000000,1],[1700000060,2]]})",
         false},
        {QByteArray(R"({"v":1,"coinId":"ETH","range":"1D","currency":"USD","fetchedAt":788961600,)") +
             R"("points":[[1700000000,1],[1700000060,2]]})",
         false},
        {head + R"("points":[[1700000000,1],[1700000060]]})", false}, // one valid point left
        {head + R"("points":[[1700000000,1],[1700000060,2],[1700000120,2,3]]})", true},
        {head + R"("points":[[1700000000,1],[1700000060,"2"]]})", false},
        {head + R"("points":[[1700000000,1],[1700000060,2]])", false}, // truncated
        {QByteArray("not json"), false},
        {head + R"("points":{}})", false},
    };
    for (const Case& c : cases) {
        // Every case overwrites the same path, so the content alone decides whether it loads.
        writeFile(path, c.bytes);
        EXPECT_EQ(cache.load(QStringLiteral("BTC"), TimeRange::OneDay, QStringLiteral("USD")).has_value(),
                  c.loads)
            << c.bytes.data();
    }
    // A missing file is an ordinary miss, reported as an empty result.
    QFile::remove(path);
    EXPECT_FALSE(cache.load(QStringLiteral("BTC"), TimeRange::OneDay, QStringLiteral("USD")));
}

TEST(CryptoChartDiskCache, UnwritableChartsLeaveTheStoredFile)
{
    QTemporaryDir dir;
    CryptoChartDiskCache cache(dir.path());
    cache.save(chart(3), QStringLiteral("BTC"));
    // A one-point chart could not be loaded again, so saving it must leave the good three-point
    // file for the same key in place.
    auto one = chart(1);
    cache.save(one, QStringLiteral("BTC"));
    auto unavailable = chart(0);
    unavailable.isUnavailable = true;
    cache.save(unavailable, QStringLiteral("BTC"));
    auto loaded = cache.load(QStringLiteral("BTC"), TimeRange::OneDay, QStringLiteral("USD"));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->chartData.size(), 3u);
    // The refused saves leave no extra file behind either.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
    EXPECT_TRUE(CryptoChartDiskCache(QString()).load(QStringLiteral("BTC"), TimeRange::OneDay,
                                                     QStringLiteral("USD")) == std::nullopt);
}

TEST(CryptoChartDiskCache, KeepsAtMostSixtyFourChartFiles)
{
    QTemporaryDir dir;
    CryptoChartDiskCache cache(dir.path());
    // Saves in a quick loop could share a modification time, so each file gets its own, a minute
    // apart. The last, C63, lies 63 minutes after a base one day ago, which leaves NEW clearly the
    // newest and C0 the oldest.
    const QDateTime base = QDateTime::currentDateTimeUtc().addDays(-1);
    for (int i = 0; i < 64; ++i) {
        const QString coin = QStringLiteral("C%1").arg(i);
        cache.save(chart(2), coin);
        QFile file(cache.filePath(coin, TimeRange::OneDay, QStringLiteral("USD")));
        // ReadWrite keeps the saved content, and the file must be open for its time to be set.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.setFileTime(base.addSecs(i * 60), QFileDevice::FileModificationTime);
    }
    // Files that are not charts neither count towards the limit nor get removed. If they counted,
    // the next save would make 67 files and push out C0, C1 and C2; C1 is checked below.
    writeFile(dir.filePath(QStringLiteral("notes.txt")), "keep me");
    writeFile(dir.filePath(QStringLiteral("other.json")), "{}");
    // The 65th chart goes over the limit, so the one with the oldest modification time, C0, is
    // deleted.
    cache.save(chart(2), QStringLiteral("NEW"));
    const QStringList charts = QDir(dir.path()).entryList({QStringLiteral("chart-*.json")}, QDir::Files);
    EXPECT_EQ(charts.size(), 64);
    EXPECT_FALSE(
        QFile::exists(cache.filePath(QStringLiteral("C0"), TimeRange::OneDay, QStringLiteral("USD"))));
    EXPECT_TRUE(
        QFile::exists(cache.filePath(QStringLiteral("C1"), TimeRange::OneDay, QStringLiteral("USD"))));
    EXPECT_TRUE(
        QFile::exists(cache.filePath(QStringLiteral("NEW"), TimeRange::OneDay, QStringLiteral("USD"))));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("notes.txt"))));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("other.json"))));
}
