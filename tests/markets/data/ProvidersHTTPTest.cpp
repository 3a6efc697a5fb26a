// The real providers and router over the real client, against wire samples served on 127.0.0.1.
#include "support/CapturedLog.h"
#include "support/HttpTestSupport.h"

#include "markets/data/CoinbaseProvider.h"
#include "markets/data/DexScreenerProvider.h"
#include "markets/data/KrakenProvider.h"
#include "markets/data/LumrikRelayProvider.h"
#include "markets/data/MarketDataRouter.h"
#include "markets/data/MarketEndpoints.h"
#include "markets/data/MarketListingCache.h"
#include "support/QtPrinters.h"

#include <QTemporaryDir>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace lumrik;
using namespace lumrik::test;

namespace {
// The parsed result is dereferenced without a check, so pass only symbols that AssetID::fromSymbol
// accepts, in Latin-1.
AssetID listed(const char* symbol)
{
    return *AssetID::fromSymbol(QString::fromLatin1(symbol));
}
// Goes into both the served path and the asset ID in the DEX Screener test, so the request and the
// canned answer meet on the same address.
const QString kSolMint = QStringLiteral("So11111111111111111111111111111111111111112");
} // namespace

// Members depend on the ones declared above them: a scheduler on its clock, the client on its
// scheduler, the cache on the directory's path. Construction runs top down and destruction in
// reverse, so reordering them would hand out references to objects not yet built. GoogleTest
// builds a new fixture for each test, so the clocks, the request list and the cached listings
// don't carry over.
class ProvidersHTTPTest : public ::testing::Test {
protected:
    // The time that providers and router read. It moves through advance() in a test, or while
    // runTask drives the scheduler through a provider's wait.
    ManualClock clock;
    ManualScheduler scheduler{clock};
    FixtureServer server;
    // The client's time-outs run on a clock of their own that never moves; the providers' waits on the
    // manual scheduler that runTask drives.
    ManualClock clientClock;
    ManualScheduler clientScheduler{clientClock};
    QtMarketHTTPClient client{clientScheduler};
    // Declared before the cache so that the directory outlives it; QTemporaryDir removes the
    // directory when destroyed.
    QTemporaryDir dir;
    MarketListingCache cache{dir.path()};

    // The index counts requests in order of arrival since the last clearRequests(). Check the size
    // first, as at() requires an index within range.
    QUrlQuery queryOf(int index) const { return QUrlQuery(server.requests().at(index).url()); }
};

TEST_F(ProvidersHTTPTest, CoinbaseQuotesInBatchesOfFifty)
{
    CoinbaseProvider coinbase(client, cache, clock, server.origin());
    server.on(QStringLiteral("/api/v3/brokerage/market/products"),
              FixtureServer::json(wireSample(QStringLiteral("coinbase-products.json"))));
    // A token address is not something Coinbase can price here: the provider returns an empty
    // success, not an error, and sends nothing.
    EXPECT_TRUE(runTask(coinbase.quotes({*AssetID::parse(QStringLiteral("dex:base:0xabc"))}))->isEmpty());
    EXPECT_TRUE(server.requests().isEmpty());

    // BTC plus C0 to C49 makes 51 assets, one over the batch size. The first request carries BTC
    // and C0 to C48, the second C49 alone.
    QList<AssetID> assets{listed("BTC")};
    for (int i = 0; i < 50; ++i)
        assets.push_back(listed(QStringLiteral("C%1").arg(i).toLatin1().constData()));
    // No scheduler is passed, as this provider was built without one and has no spacing waits to
    // drive.
    const auto quotes = runTask(coinbase.quotes(assets));
    ASSERT_TRUE(quotes);
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(queryOf(0).allQueryItemValues(QStringLiteral("product_ids")).size(), 50);
    EXPECT_EQ(queryOf(0).allQueryItemValues(QStringLiteral("product_ids")).first(),
              QStringLiteral("BTC-USD"));
    EXPECT_EQ(queryOf(1).allQueryItemValues(QStringLiteral("product_ids")),
              QStringList{QStringLiteral("C49-USD")});
    // Rows from the batches are joined without merging duplicates, so BTC appears twice. Assets
    // that got no row are left out of the list and don't fail the call.
    EXPECT_EQ(quotes->size(), 2); // the sample answers BTC to each batch
    EXPECT_DOUBLE_EQ(quotes->first().priceUSD, 68925.98);
}

TEST_F(ProvidersHTTPTest, CoinbaseChartsAndListings)
{
    CoinbaseProvider coinbase(client, cache, clock, server.origin());
    server.on(QStringLiteral("/api/v3/brokerage/market/products/BTC-USD/candles"),
              FixtureServer::json(wireSample(QStringLiteral("coinbase-candles.json"))));
    const auto chart = runTask(coinbase.chart(listed("BTC"), TimeRange::OneHour));
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->size(), 2);
    const QUrlQuery query = queryOf(0);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("granularity")), QStringLiteral("ONE_MINUTE"));
    // Both bounds are in seconds: one hour is 3600, or sixty one-minute candles.
    EXPECT_EQ(query.queryItemValue(QStringLiteral("end")).toLongLong() -
                  query.queryItemValue(QStringLiteral("start")).toLongLong(),
              3600);

    // A 404 for the product becomes "chart unavailable", not a general HTTP failure.
    server.on(QStringLiteral("/api/v3/brokerage/market/products/NOPE-USD/candles"),
              FixtureServer::json(wireSample(QStringLiteral("coinbase-error-404.json")), 404));
    EXPECT_EQ(runTask(coinbase.chart(listed("NOPE"), TimeRange::OneDay)).error(),
              FetchError::from(MarketDataError::chartUnavailable()));
    // The fields are status, body and headers, then two flags, the first of which drops the
    // connection. The Retry-After value of 9 has to come back inside the rate-limit error.
    server.on(QStringLiteral("/api/v3/brokerage/market/products/LIM-USD/candles"),
              {429, "{}", {{"Retry-After", "9"}}, false, false});
    EXPECT_EQ(runTask(coinbase.chart(listed("LIM"), TimeRange::OneDay)).error(),
              FetchError::from(MarketDataError::rateLimited(9)));

    // Quotes and listings share this path and differ in their query: product_ids for quotes,
    // product_type for listings.
    server.on(QStringLiteral("/api/v3/brokerage/market/products"),
              FixtureServer::json(wireSample(QStringLiteral("coinbase-products.json"))));
    const auto listings = runTask(coinbase.listings());
    ASSERT_TRUE(listings);
    EXPECT_EQ(listings->first().market, QStringLiteral("BTC-USD"));
    EXPECT_EQ(server.requests().last().url().query(), QStringLiteral("product_type=SPOT"));
    runTask(coinbase.listings());
    // The candle requests made earlier lie under the same prefix but aren't counted, since count()
    // goes by the full path.
    EXPECT_EQ(server.count(QStringLiteral("/api/v3/brokerage/market/products")), 1); // cached
}

// Follows one quote call through its chain: load the pairs, ask for tickers, reload the pairs
// after the unknown-pair error, ask again, then fetch candles for the 24-hour reference.
TEST_F(ProvidersHTTPTest, KrakenQuotesWithReferencesAndARetryAfterAnUnknownPair)
{
    // Has to exist before the provider runs, or the error line checked further down would not be
    // captured.
    test::CapturedLog log("com.quorvanta.app.Crypto");
    KrakenProvider kraken(client, cache, clock, scheduler, server.origin(), 1.0);
    server.on(QStringLiteral("/0/public/AssetPairs"),
              FixtureServer::json(wireSample(QStringLiteral("kraken-assetpairs.json"))));
    // Answers are handed out in order: the first ticker request gets the error, the repeat gets
    // prices.
    server.onSequence(QStringLiteral("/0/public/Ticker"),
                      {FixtureServer::json(wireSample(QStringLiteral("kraken-error-unknown-pair.json"))),
                       FixtureServer::json(wireSample(QStringLiteral("kraken-ticker.json")))});
    server.on(QStringLiteral("/0/public/OHLC"),
              FixtureServer::json(wireSample(QStringLiteral("kraken-ohlc.json"))));

    const QDateTime start = clock.now();
    // Kraken waits on the manual scheduler between requests, so runTask needs it here to move the
    // clock past those waits.
    const auto quotes = runTask(kraken.quotes({listed("BTC"), listed("ETH")}), &scheduler);
    ASSERT_TRUE(quotes);
    // ETH was asked for too but gets no quote; a missing asset shortens the list and leaves the
    // call a success.
    ASSERT_EQ(quotes->size(), 1);
    const MarketQuote& btc = quotes->first();
    EXPECT_DOUBLE_EQ(btc.priceUSD, 30303.2);
    // 30303.2 over 30295.0 is about 1.00027, a rise of roughly 0.027 percent. The value is in
    // percent, not a fraction.
    EXPECT_NEAR(btc.change24h, (30303.2 / 30295.0 - 1) * 100, 1e-9); // against the newest candle's close
    // Volume arrives in coins and is turned into dollars with a price of its own from the sample,
    // not the last price of 30303.2: about 4412.7 coins at 30689.13 give some 135.4 million.
    EXPECT_DOUBLE_EQ(*btc.volume24hUSD, 4412.73601799 * 30689.13205);
    EXPECT_EQ(btc.high24hUSD, 31631.0);
    EXPECT_EQ(btc.provider, MarketProviderID::kraken());
    EXPECT_EQ(server.count(QStringLiteral("/0/public/AssetPairs")), 2); // reloaded after EQuery
    EXPECT_EQ(server.count(QStringLiteral("/0/public/Ticker")), 2);
    EXPECT_EQ(server.requests().last().url().path(), QStringLiteral("/0/public/OHLC"));
    EXPECT_EQ(QUrlQuery(server.requests().last().url()).queryItemValue(QStringLiteral("interval")),
              QStringLiteral("15"));
    // Measured on the manual clock, so the wait costs the test no real time.
    EXPECT_GE(start.secsTo(clock.now()), 1); // one request spacing before the candles
    EXPECT_EQ(log.levelOf(QStringLiteral("Kraken error: EQuery:Unknown asset pair")), QtCriticalMsg)
        << log.lines().join(QLatin1Char('\n')).toStdString();

    // The reference lasts 15 minutes: no new candle request within it.
    clock.advance(60);
    // Empties the request list so that the count below covers the second call alone.
    server.clearRequests();
    runTask(kraken.quotes({listed("BTC")}), &scheduler);
    EXPECT_EQ(server.count(QStringLiteral("/0/public/OHLC")), 0);

    const auto chart = runTask(kraken.chart(listed("BTC"), TimeRange::All), &scheduler);
    // Intervals are in minutes: 7 days of 1440 minutes are 10080, so the longest range uses weekly
    // candles.
    EXPECT_EQ(QUrlQuery(server.requests().last().url()).queryItemValue(QStringLiteral("interval")),
              QStringLiteral("10080"));
    EXPECT_EQ(chart->size(), 4); // within twenty years of the test clock
    EXPECT_EQ(runTask(kraken.chart(listed("DOGE"), TimeRange::OneDay), &scheduler).error(),
              FetchError::from(MarketDataError::chartUnavailable()));
}

TEST_F(ProvidersHTTPTest, DexScreenerPricesTokensAndSearches)
{
    DexScreenerProvider dex(client, clock, server.origin());
    server.on(QStringLiteral("/tokens/v1/solana/") + kSolMint,
              FixtureServer::json(wireSample(QStringLiteral("dexscreener-tokens-v1.json"))));
    const auto token = *AssetID::parse(QStringLiteral("dex:solana:") + kSolMint);
    const auto quotes = runTask(dex.quotes({token}));
    ASSERT_TRUE(quotes);
    ASSERT_EQ(quotes->size(), 1);
    EXPECT_DOUBLE_EQ(quotes->first().priceUSD, 100.17);
    EXPECT_EQ(quotes->first().symbol, QStringLiteral("SOL"));
    EXPECT_EQ(quotes->first().source, QStringLiteral("DEX Screener"));

    server.on(QStringLiteral("/latest/dex/search"),
              FixtureServer::json(wireSample(QStringLiteral("dexscreener-latest-dex-envelope.json"))));
    // The space and the ampersand must be escaped in the URL. Sent raw, the ampersand would end
    // the parameter and the server would see "baby dojo" as the whole of q.
    const auto hits = runTask(dex.search(QStringLiteral("baby dojo&x")));
    ASSERT_TRUE(hits);
    ASSERT_EQ(hits->size(), 1);
    EXPECT_EQ(hits->first().asset,
              QStringLiteral("dex:injective:inj19dtllzcquads0hu3ykda9m58llupksqwekkfnw"));
    // The address is shortened to its first four and last four characters around an ellipsis,
    // behind the chain's name with a capital.
    EXPECT_EQ(hits->first().detail, QStringLiteral("Injective \u00B7 inj1\u2026kfnw"));
    EXPECT_EQ(
        QUrlQuery(server.requests().last().url()).queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded),
        QStringLiteral("baby dojo&x"));

    // A listed symbol the search cannot map is remembered for a day.
    server.clearRequests();
    // A listed symbol carries no token address, so the provider has to search for one first. The
    // miss gives an empty success, and the repeat at the same clock time must not search again.
    EXPECT_TRUE(runTask(dex.quotes({listed("PEPE")}))->isEmpty());
    EXPECT_TRUE(runTask(dex.quotes({listed("PEPE")}))->isEmpty());
    EXPECT_EQ(server.count(QStringLiteral("/latest/dex/search")), 1);
}

TEST_F(ProvidersHTTPTest, RelayKeepsItsSnapshotForThirtySeconds)
{
    LumrikRelayProvider relay(client, cache, clock, server.origin());
    server.on(QStringLiteral("/px/prices"),
              FixtureServer::json(R"({"v":1,"asOf":1767225600,"prices":{"BTC":{"usd":90000}}})"));
    // The snapshot holds no ETH, so ETH is left out and BTC still comes back.
    EXPECT_EQ(runTask(relay.quotes({listed("BTC"), listed("ETH")}))->size(), 1);
    clock.advance(29);
    runTask(relay.quotes({listed("BTC")}));
    EXPECT_EQ(server.count(QStringLiteral("/px/prices")), 1);
    // Brings the age to exactly 30 seconds, which already counts as expired; at 29 the snapshot
    // was still used.
    clock.advance(1);
    server.on(QStringLiteral("/px/prices"), FixtureServer::json(R"({"v":2})"));
    // An unknown version is refused as a bad response. The expired snapshot is not used in its
    // place, so the caller sees the error.
    EXPECT_EQ(runTask(relay.quotes({listed("BTC")})).error(),
              FetchError::from(MarketDataError::badResponse()));
    EXPECT_EQ(server.count(QStringLiteral("/px/prices")), 2);

    // The points are served newest first. Getting price 1 at the front shows that the provider
    // puts them in ascending time order.
    server.on(QStringLiteral("/px/chart/BTC/1W"), FixtureServer::json(R"({"v":1,"points":[[2,2],[1,1]]})"));
    EXPECT_EQ(runTask(relay.chart(listed("BTC"), TimeRange::OneWeek))->first().price, 1);
    EXPECT_EQ(runTask(relay.chart(listed("ETH"), TimeRange::OneWeek)).error(),
              FetchError::from(MarketDataError::chartUnavailable()));

    // An empty URL means not configured. Quotes then fail with an error, which a caller can tell
    // apart from an empty list.
    LumrikRelayProvider unconfigured(client, cache, clock, QUrl());
    EXPECT_FALSE(unconfigured.isConfigured());
    EXPECT_EQ(runTask(unconfigured.quotes({listed("BTC")})).error(),
              FetchError::from(MarketDataError::unavailable(0)));
}

TEST_F(ProvidersHTTPTest, RouterFallsBackOverRealProviders)
{
    FixedFXRateSource fx;
    MarketDataRouter::Providers providers;
    // The providers are added one by one because a braced list would have to copy its elements,
    // and unique_ptr can't be copied.
    providers.push_back(std::make_unique<LumrikRelayProvider>(client, cache, clock, server.origin()));
    providers.push_back(std::make_unique<CoinbaseProvider>(client, cache, clock, server.origin()));
    providers.push_back(
        std::make_unique<KrakenProvider>(client, cache, clock, scheduler, server.origin(), 1.0));
    providers.push_back(std::make_unique<DexScreenerProvider>(client, clock, server.origin()));
    // The router takes over the providers here, so from now on the test sees their state through
    // router.health().
    MarketDataRouter router(MarketDataPolicy::defaults(), std::move(providers), fx, clock, [] { return 0.0; },
                            {});

    // The relay is rate limited, so the price has to come from Coinbase, and the relay stays
    // blocked for the 120 seconds it asked for.
    server.on(QStringLiteral("/px/prices"), {429, "{}", {{"Retry-After", "120"}}, false, false});
    server.on(QStringLiteral("/api/v3/brokerage/market/products"),
              FixtureServer::json(wireSample(QStringLiteral("coinbase-products.json"))));
    auto prices = runTask(router.prices({QStringLiteral("BTC")}, QStringLiteral("USD")), &scheduler);
    ASSERT_TRUE(prices);
    EXPECT_EQ(prices->first().source, QStringLiteral("Coinbase"));
    EXPECT_TRUE(router.health(MarketProviderID::relay())->lastFailureWasRateLimit);
    EXPECT_EQ(QDateTime(clock.now()).secsTo(*router.health(MarketProviderID::relay())->blockedUntil), 120);

    // Blocked, unavailable and a bad body each back their provider off; the last good quote stands in.
    clock.advance(121);
    // The clock now stands one second past the relay's 120-second block, so the relay is asked
    // again and this 403 reaches it.
    server.on(QStringLiteral("/px/prices"), FixtureServer::json("{}", 403));
    server.on(QStringLiteral("/api/v3/brokerage/market/products"), FixtureServer::json("{}", 503));
    server.on(QStringLiteral("/0/public/AssetPairs"), FixtureServer::json("not json"));
    prices = runTask(router.prices({QStringLiteral("BTC")}, QStringLiteral("USD")), &scheduler);
    ASSERT_TRUE(prices);
    EXPECT_TRUE(prices->first().isStale);
    // The relay counts two failures, the earlier 429 and this 403. Coinbase and Kraken have failed
    // once each.
    EXPECT_EQ(router.health(MarketProviderID::relay())->failures, 2);
    EXPECT_EQ(router.health(MarketProviderID::coinbase())->failures, 1);
    EXPECT_EQ(router.health(MarketProviderID::kraken())->failures, 1);

    // Offline: the relay's drop is passed over, Coinbase's ends the loop.
    clock.advance(3600);
    // The fourth field drops the connection, so the 200 before it never reaches the client.
    server.on(QStringLiteral("/px/prices"), {200, {}, {}, true, false});
    server.on(QStringLiteral("/api/v3/brokerage/market/products"), {200, {}, {}, true, false});
    // Asks for ETH because BTC has an earlier quote that could stand in and hide the error; ETH
    // was never priced in this test.
    const auto offline = runTask(router.prices({QStringLiteral("ETH")}, QStringLiteral("USD")), &scheduler);
    ASSERT_FALSE(offline);
    EXPECT_TRUE(isOfflineError(offline.error()));
}

TEST_F(ProvidersHTTPTest, KrakenRefreshesAtMostThreeReferencesPerCall)
{
    KrakenProvider kraken(client, cache, clock, scheduler, server.origin(), 1.0);
    // The keys are the pair names that ticker and candle requests use, while wsname ties each pair
    // to its symbol: "DUSD" belongs to DDD.
    server.on(QStringLiteral("/0/public/AssetPairs"), FixtureServer::json(R"({"error":[],"result":{
        "AUSD":{"wsname":"AAA/USD","quote":"ZUSD"},"BUSD":{"wsname":"BBB/USD","quote":"ZUSD"},
        "CUSD":{"wsname":"CCC/USD","quote":"ZUSD"},"DUSD":{"wsname":"DDD/USD","quote":"ZUSD"}}})"));
    // In these rows "c" holds the last price and "o" the open. DUSD alone has an open, as it is
    // the pair left without a reference after the first call.
    server.on(QStringLiteral("/0/public/Ticker"), FixtureServer::json(R"({"error":[],"result":{
        "AUSD":{"c":["1"]},"BUSD":{"c":["2"]},"CUSD":{"c":["3"]},"DUSD":{"c":["4"],"o":"2"}}})"));
    server.on(QStringLiteral("/0/public/OHLC"),
              FixtureServer::json(wireSample(QStringLiteral("kraken-ohlc.json"))));
    // Order matters: the three references of the first call go to AAA, BBB and CCC, which leaves
    // DDD for the next.
    const QList<AssetID> assets{listed("AAA"), listed("BBB"), listed("CCC"), listed("DDD")};
    const auto quotes = runTask(kraken.quotes(assets), &scheduler);
    ASSERT_EQ(quotes->size(), 4);
    EXPECT_EQ(server.count(QStringLiteral("/0/public/OHLC")), 3);
    EXPECT_EQ(kraken.references().size(), 3);
    // A last price of 4 against an open of 2 is a rise of 100 percent.
    EXPECT_DOUBLE_EQ(quotes->last().change24h, 100); // no reference yet: against the ticker's open
    // The first three references are still fresh, so this call spends its allowance on the missing
    // one: the total goes from 3 to 4.
    runTask(kraken.quotes(assets), &scheduler);
    EXPECT_EQ(server.count(QStringLiteral("/0/public/OHLC")), 4);
    EXPECT_EQ(QUrlQuery(server.requests().last().url()).queryItemValue(QStringLiteral("pair")),
              QStringLiteral("DUSD"));
}

// A reference whose candles fail is logged with its pair at error level, as the failed request is; the
// quote still comes, against the ticker's open.
TEST_F(ProvidersHTTPTest, AFailedKrakenReferenceIsLoggedAtErrorLevel)
{
    test::CapturedLog log("com.quorvanta.app.Crypto");
    KrakenProvider kraken(client, cache, clock, scheduler, server.origin(), 1.0);
    server.on(QStringLiteral("/0/public/AssetPairs"), FixtureServer::json(R"({"error":[],"result":{
        "AUSD":{"wsname":"AAA/USD","quote":"ZUSD"}}})"));
    server.on(QStringLiteral("/0/public/Ticker"),
              FixtureServer::json(R"({"error":[],"result":{"AUSD":{"c":["3"],"o":"2"}}})"));
    server.on(QStringLiteral("/0/public/OHLC"), {500, "{}", {}, false, false});
    const auto quotes = runTask(kraken.quotes({listed("AAA")}), &scheduler);
    ASSERT_EQ(quotes->size(), 1);
    // The candle request fails, so the change falls back to the open: 3 against 2 is 50 percent.
    EXPECT_DOUBLE_EQ(quotes->first().change24h, 50);
    EXPECT_EQ(log.levelOf(QStringLiteral("Kraken 24h reference for AUSD failed")), QtCriticalMsg)
        << log.lines().join(QLatin1Char('\n')).toStdString();
}

TEST_F(ProvidersHTTPTest, KrakenReferenceRefreshEndsOnceTheCallerGivesUp)
{
    KrakenProvider kraken(client, cache, clock, scheduler, server.origin(), 1.0);
    server.on(QStringLiteral("/0/public/AssetPairs"), FixtureServer::json(R"({"error":[],"result":{
        "AUSD":{"wsname":"AAA/USD","quote":"ZUSD"},"BUSD":{"wsname":"BBB/USD","quote":"ZUSD"},
        "CUSD":{"wsname":"CCC/USD","quote":"ZUSD"}}})"));
    server.on(QStringLiteral("/0/public/Ticker"), FixtureServer::json(R"({"error":[],"result":{
        "AUSD":{"c":["1"]},"BUSD":{"c":["2"]},"CUSD":{"c":["3"]}}})"));
    server.on(QStringLiteral("/0/public/OHLC"),
              FixtureServer::json(wireSample(QStringLiteral("kraken-ohlc.json"))));
    // The caller gives up once the first reference was asked for: the refresh ends after its next spacing
    // wait, and the quotes are still built.
    auto task = kraken.quotes({listed("AAA"), listed("BBB"), listed("CCC")});
    // Set before the task is moved into runTask. The condition turns true as soon as the first
    // candle request reaches the server.
    task.setCancellation([this] { return server.count(QStringLiteral("/0/public/OHLC")) > 0; });
    const auto quotes = runTask(std::move(task), &scheduler);
    ASSERT_TRUE(quotes);
    // BBB and CCC have neither a reference nor an open in their ticker rows, yet they are quoted:
    // a missing change doesn't drop an asset.
    EXPECT_EQ(quotes->size(), 3);
    EXPECT_EQ(server.count(QStringLiteral("/0/public/OHLC")), 1);
    // The request already under way when the caller gave up is completed and its reference kept.
    EXPECT_EQ(kraken.references().size(), 1);
}

TEST_F(ProvidersHTTPTest, DexScreenerBatchesThirtyAddressesPerChainInOrder)
{
    DexScreenerProvider dex(client, clock, server.origin());
    // Registered by prefix because the chain and the joined addresses are part of the path and
    // differ per batch.
    server.onPrefix(QStringLiteral("/tokens/v1/"), FixtureServer::json("[]"));
    QList<AssetID> assets;
    // Numbers are padded to two decimal digits, giving 0x00 to 0x30. The thirtieth address is
    // therefore 0x29, and 0x30 falls into a batch of its own.
    for (int i = 0; i < 31; ++i)
        assets.push_back(
            *AssetID::parse(QStringLiteral("dex:ethereum:0x%1").arg(i, 2, 10, QLatin1Char('0'))));
    assets.push_back(*AssetID::parse(QStringLiteral("dex:base:0xbb")));
    EXPECT_TRUE(runTask(dex.quotes(assets))->isEmpty());
    ASSERT_EQ(server.requests().size(), 3);
    // The base token was added last but is asked for first, so requests don't follow the order in
    // which chains appear in the input.
    EXPECT_EQ(server.requests()[0].url().path(), QStringLiteral("/tokens/v1/base/0xbb"));
    EXPECT_TRUE(server.requests()[1].url().path().endsWith(QStringLiteral(",0x29")));
    EXPECT_EQ(server.requests()[2].url().path(), QStringLiteral("/tokens/v1/ethereum/0x30"));
}

TEST_F(ProvidersHTTPTest, CoinbaseAllRangeStopsAtTheFirstEmptyWindow)
{
    CoinbaseProvider coinbase(client, cache, clock, server.origin());
    // The third answer is there to catch a loop that runs on: going past the empty window would
    // add a third request and more candles, and both size checks would fail.
    server.onSequence(QStringLiteral("/api/v3/brokerage/market/products/BTC-USD/candles"),
                      {FixtureServer::json(wireSample(QStringLiteral("coinbase-candles.json"))),
                       FixtureServer::json(R"({"candles":[]})"),
                       FixtureServer::json(wireSample(QStringLiteral("coinbase-candles.json")))});
    const auto chart = runTask(coinbase.chart(listed("BTC"), TimeRange::All));
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->size(), 2);
    ASSERT_EQ(server.requests().size(), 2);
    const qint64 firstEnd =
        QUrlQuery(server.requests()[0].url()).queryItemValue(QStringLiteral("end")).toLongLong();
    const qint64 secondEnd =
        QUrlQuery(server.requests()[1].url()).queryItemValue(QStringLiteral("end")).toLongLong();
    EXPECT_EQ(firstEnd, clock.now().toSecsSinceEpoch()); // newest window first
    // The second window ends before the first one did, so the walk goes back in time from now.
    EXPECT_LT(secondEnd, firstEnd);
}
