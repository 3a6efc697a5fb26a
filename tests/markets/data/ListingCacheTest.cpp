/*
 * Drives MarketListingCache through its life: first load, fresh hits, expiry, shared loads,
 * restart from disk, failed refresh and invalidation. The tests pass the current time in, so days
 * go by without waiting, and a scripted loader counts its runs and gives either a ready answer or
 * one the test releases later. The fixture gives each test its own temporary folder, so files
 * don't leak from one to the next. The loader's call count is what tells a cached answer from a
 * loaded one.
 */
#include "support/CapturedLog.h"
#include "support/HttpTestSupport.h"

#include "markets/data/MarketListingCache.h"
#include "support/QtPrinters.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace lumrik;
using namespace lumrik::test;

namespace {
const MarketProviderID kKraken = MarketProviderID::kraken();
const QDateTime kT0(QDate(2026, 3, 1), QTime(12, 0), QTimeZone::utc());

// Three fields repeat the symbol and the fourth adds USD, so "BTC" gives "BTCUSD"; the optional
// ones stay empty.
MarketListing listing(const char* symbol)
{
    const QString s = QString::fromLatin1(symbol);
    return MarketListing{
        s,           s, s, s + QStringLiteral("USD"), std::nullopt, std::nullopt, std::nullopt, std::nullopt,
        std::nullopt};
}

// A loader whose answers are handed out by the test, possibly later.
struct ScriptedLoader {
    int calls = 0;
    // Read when a load runs, not when the loader is handed out, so a test can change the answer
    // between two asks. While it is unset, loads wait in pending.
    std::optional<MarketResult<QList<MarketListing>>> immediate;
    std::vector<std::function<void(MarketResult<QList<MarketListing>>)>> pending;

    MarketListingCache::Loader loader()
    {
        // The lambda is not a coroutine itself; it only starts run(), whose frame refers to this
        // struct and not to the lambda's captures. The struct must therefore outlive a load in
        // progress.
        return [this]() -> Task<MarketResult<QList<MarketListing>>> { return run(); };
    }
    Task<MarketResult<QList<MarketListing>>> run()
    {
        ++calls;
        if (immediate)
            co_return *immediate;
        // Suspends the load and keeps its completion callback, so the test decides when the answer
        // arrives by calling the entry in pending.
        CallbackAwaitable<MarketResult<QList<MarketListing>>> later(
            [this](std::function<void(MarketResult<QList<MarketListing>>)> done) {
                pending.push_back(std::move(done));
            });
        auto result = co_await later;
        co_return result;
    }
};
} // namespace

class ListingCacheTest : public ::testing::Test {
protected:
    // Must stay above the cache, which takes its path from it during construction.
    QTemporaryDir dir;
    MarketListingCache cache{dir.path()};
    ScriptedLoader loader;

    MarketResult<QList<MarketListing>> ask(MarketListingCache& c, const QDateTime& now)
    {
        return runTask(c.listings(kKraken, now, loader.loader()));
    }
};

TEST_F(ListingCacheTest, FreshForSevenDaysThenReloaded)
{
    loader.immediate = QList<MarketListing>{listing("BTC")};
    EXPECT_EQ(ask(cache, kT0)->size(), 1);
    // Seven days are 604800 s. At an age of 604799 the list is still fresh; at exactly 604800 it
    // is loaded again.
    EXPECT_EQ(ask(cache, kT0.addSecs(604799))->size(), 1);
    EXPECT_EQ(loader.calls, 1);
    loader.immediate = QList<MarketListing>{listing("BTC"), listing("ETH")};
    EXPECT_EQ(ask(cache, kT0.addSecs(604800))->size(), 2);
    EXPECT_EQ(loader.calls, 2);
    EXPECT_TRUE(QFile::exists(cache.filePath(kKraken)));
    EXPECT_TRUE(cache.filePath(kKraken).endsWith(QStringLiteral("listings-kraken.json")));
}

TEST_F(ListingCacheTest, ConcurrentCallersShareOneLoad)
{
    std::optional<MarketResult<QList<MarketListing>>> first, second;
    startTask<MarketResult<QList<MarketListing>>>(cache.listings(kKraken, kT0, loader.loader()),
                                                  [&](auto r) { first.emplace(std::move(r)); });
    startTask<MarketResult<QList<MarketListing>>>(cache.listings(kKraken, kT0, loader.loader()),
                                                  [&](auto r) { second.emplace(std::move(r)); });
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    // Checked before the answer is released, so both callers are waiting at this point and the
    // second has not started a load of its own.
    ASSERT_EQ(loader.calls, 1);
    ASSERT_EQ(loader.pending.size(), 1u);
    loader.pending.front()(QList<MarketListing>{listing("SOL")});
    for (int i = 0; i < 10 && !(first && second); ++i)
        QCoreApplication::processEvents();
    ASSERT_TRUE(first && second);
    // The first star opens the optional, the second the result; both callers must hold the same
    // list.
    EXPECT_EQ(**first, **second);
    EXPECT_EQ((*first)->first().symbol, QStringLiteral("SOL"));
}

TEST_F(ListingCacheTest, ARestartReadsTheFileAndMalformedFilesAreIgnored)
{
    loader.immediate = QList<MarketListing>{listing("BTC")};
    ask(cache, kT0);
    MarketListingCache restarted(dir.path());
    // The loader would now fail, so a good answer can only come from the file. The call count
    // staying at 1 confirms it.
    loader.immediate = unexpected(FetchError::from(MarketDataError::unavailable(503)));
    EXPECT_EQ(ask(restarted, kT0.addSecs(3600))->first().symbol, QStringLiteral("BTC"));
    EXPECT_EQ(loader.calls, 1);

    QFile file(cache.filePath(kKraken));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(R"({"listings":[]})");
    file.close();
    // Needs a new cache, since the earlier ones could answer from memory without opening the
    // damaged file.
    MarketListingCache again(dir.path());
    const auto result = ask(again, kT0);
    // The file counts as absent, so the cache asks the loader. That fails, and with no old list to
    // fall back on the error reaches the caller.
    ASSERT_FALSE(result);
    EXPECT_EQ(loader.calls, 2);
    loader.immediate = QList<MarketListing>{listing("ETH")};
    EXPECT_EQ(ask(again, kT0)->first().symbol, QStringLiteral("ETH"));
    EXPECT_EQ(ask(*std::make_unique<MarketListingCache>(dir.path()), kT0)->first().symbol,
              QStringLiteral("ETH"));
}

TEST_F(ListingCacheTest, FailedRefreshKeepsAnOldListButNotAnEmptyOne)
{
    loader.immediate = QList<MarketListing>{listing("BTC")};
    ask(cache, kT0);
    loader.immediate = unexpected(FetchError::from(MarketDataError::unavailable(503)));
    const QDateTime later = kT0.addSecs(700000);
    // Set up before the ask, because the message is logged while the refresh fails.
    test::CapturedLog log("com.quorvanta.app.Crypto");
    EXPECT_EQ(ask(cache, later)->first().symbol, QStringLiteral("BTC"));
    EXPECT_EQ(log.levelOf(QStringLiteral("kraken listings refresh failed; keeping the old list")),
              QtCriticalMsg);
    EXPECT_EQ(ask(cache, later)->first().symbol, QStringLiteral("BTC"));
    EXPECT_EQ(loader.calls, 3); // the old list stays stale: every call tries again

    MarketListingCache empty(QString{});
    loader.immediate = QList<MarketListing>{};
    EXPECT_TRUE(ask(empty, kT0)->isEmpty());
    loader.immediate = unexpected(FetchError::from(MarketDataError::unavailable(503)));
    EXPECT_TRUE(ask(empty, kT0.addSecs(10))->isEmpty()); // an empty list is served while fresh
    // At 700000 s the empty list is stale, and unlike a filled one it does not hide the refresh
    // error.
    EXPECT_EQ(ask(empty, later).error(), FetchError::from(MarketDataError::unavailable(503)));
}

TEST_F(ListingCacheTest, InvalidateForcesAReloadWithTheOldListAsFallBack)
{
    cache.invalidate(kKraken); // nothing to invalidate
    loader.immediate = QList<MarketListing>{listing("BTC")};
    ask(cache, kT0);
    cache.invalidate(kKraken);
    loader.immediate = unexpected(FetchError::network(3));
    // One second after loading the list would still be fresh, so the second call comes from
    // invalidate(). The old list survives it and covers the failed load.
    EXPECT_EQ(ask(cache, kT0.addSecs(1))->first().symbol, QStringLiteral("BTC"));
    EXPECT_EQ(loader.calls, 2);
}
