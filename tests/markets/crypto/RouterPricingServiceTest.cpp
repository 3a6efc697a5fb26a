// The price store's pricing interface over the router, the real providers and the real client, against
// wire samples served on 127.0.0.1.
#include "markets/MarketsTestSupport.h"
#include "support/HttpTestSupport.h"

#include "markets/crypto/RouterPricingService.h"
#include "markets/data/CoinbaseProvider.h"
#include "markets/data/DexScreenerProvider.h"
#include "markets/data/MarketDataRouter.h"
#include "markets/data/MarketListingCache.h"
#include "support/QtPrinters.h"

#include <QElapsedTimer>
#include <QNetworkReply>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lumrik;
using namespace lumrik::test;

namespace {
// The server picks its answer by path, so these must equal the paths that the Coinbase provider
// asks for.
const QString kProducts = QStringLiteral("/api/v3/brokerage/market/products");
const QString kCandles = QStringLiteral("/api/v3/brokerage/market/products/BTC-USD/candles");

// Everything a request answered; the test fails when it answers twice.
template <class Result> struct Answers {
    // Holds one entry once the request has answered. It stays a list so that a second answer can
    // be seen.
    std::vector<Result> results;
    // Starts the request's task, as a caller awaiting it would.
    void start(Task<Result> request)
    {
        // The callback keeps a pointer to this object, so an Answers must stay in place and
        // outlive the request it started.
        startTask<Result>(std::move(request), [this](Result result) {
            EXPECT_TRUE(results.empty()) << "answered twice";
            results.push_back(std::move(result));
        });
    }
    // Runs the event loop until the answer has come (the network runs in real time).
    const Result& wait()
    {
        // Waits at most 10 s of real time, in slices of up to 5 ms, because sockets do not follow
        // the manual clocks.
        QElapsedTimer timer;
        timer.start();
        while (results.empty() && timer.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // Without a result there is nothing to return a reference to, so the run ends here after
        // recording the failure.
        if (results.empty()) {
            ADD_FAILURE() << "no answer";
            std::abort();
        }
        // Later calls return the same stored answer at once, which is why the tests call wait
        // repeatedly on one request.
        return results.front();
    }
};
} // namespace

class RouterPricingServiceTest : public ::testing::Test {
protected:
    // Both providers get the local server's address as their origin, so their requests end there
    // and not at the public services.
    RouterPricingServiceTest()
    {
        MarketDataRouter::Providers providers;
        providers.push_back(std::make_unique<CoinbaseProvider>(client, cache, clock, server.origin()));
        providers.push_back(std::make_unique<DexScreenerProvider>(client, clock, server.origin()));
        MarketDataPolicy policy = MarketDataPolicy::defaults();
        // Coinbase is asked before DEX Screener; the store test at the end relies on this order
        // for the coin that Coinbase lacks.
        policy.providerOrder = {MarketProviderID::coinbase(), MarketProviderID::dexScreener()};
        router = std::make_unique<MarketDataRouter>(
            policy, std::move(providers), fx, clock, [] { return 0.0; }, nullptr);
        // The service is built on a reference to the router, so the router has to exist first and
        // go last.
        service = std::make_unique<RouterPricingService>(*router);
    }

    // The order of these members matters. They are destroyed from the bottom up, so the service
    // goes before the router, and the router before the client, cache, server and clocks that it
    // or its providers were given.
    ManualClock clock;
    FixtureServer server;
    // The client's time-outs run on a manual scheduler of their own.
    ManualClock clientClock;
    // Separate from the router's clock: advancing one to pass a rate limit does not fire the
    // other's time-outs.
    ManualScheduler clientScheduler{clientClock};
    QtMarketHTTPClient client{clientScheduler};
    QTemporaryDir dir;
    MarketListingCache cache{dir.path()};
    FixedFXRateSource fx;
    std::unique_ptr<MarketDataRouter> router;
    std::unique_ptr<RouterPricingService> service;
};

TEST_F(RouterPricingServiceTest, PricesChartsAndSearchAnswerLaterWithTheRoutersValues)
{
    server.on(kProducts, FixtureServer::json(wireSample(QStringLiteral("coinbase-products.json"))));
    Answers<CryptoPricingService::PricesResult> prices;
    // The currency is asked for in lower case and comes back as USD in the quote below.
    prices.start(service->prices({QStringLiteral("BTC")}, QStringLiteral("usd"), {}));
    EXPECT_TRUE(prices.results.empty()); // never inside the call
    const auto& priced = prices.wait();
    ASSERT_TRUE(priced) << priced.error().summary.toStdString();
    ASSERT_EQ(priced->size(), 1u);
    EXPECT_EQ(priced->front().coinId, QStringLiteral("BTC"));
    EXPECT_DOUBLE_EQ(priced->front().price, 68925.98);
    EXPECT_EQ(priced->front().quoteCurrency, QStringLiteral("USD"));
    EXPECT_EQ(priced->front().source, QStringLiteral("Coinbase"));

    server.on(kCandles, FixtureServer::json(wireSample(QStringLiteral("coinbase-candles.json"))));
    Answers<CryptoPricingService::ChartResult> chart;
    chart.start(service->chart(QStringLiteral("BTC"), TimeRange::OneDay, QStringLiteral("USD"), {}));
    EXPECT_TRUE(chart.results.empty());
    // The first wait runs the event loop; the second only reads the stored answer.
    ASSERT_TRUE(chart.wait());
    EXPECT_EQ(chart.wait()->size(), 2u);

    // A DEX hit keeps every field of its listing.
    server.on(QStringLiteral("/latest/dex/search"),
              FixtureServer::json(wireSample(QStringLiteral("dexscreener-latest-dex-envelope.json"))));
    Answers<CryptoPricingService::SearchResult> search;
    search.start(service->search(QStringLiteral("dojo"), {}));
    const auto& hits = search.wait();
    ASSERT_TRUE(hits);
    ASSERT_EQ(hits->size(), 1u);
    const CoinSearchResult& hit = hits->front();
    // The id joins the prefix dex, the chain and the token address with colons.
    EXPECT_EQ(hit.id, QStringLiteral("dex:injective:inj19dtllzcquads0hu3ykda9m58llupksqwekkfnw"));
    EXPECT_EQ(hit.name, QStringLiteral("Baby DOJO Token"));
    EXPECT_EQ(hit.symbol, QStringLiteral("babyDOJO"));
    EXPECT_EQ(hit.thumbURL, QStringLiteral("https://dd.dexscreener.com/ds-data/tokens/injective/"
                                           "inj19dtllzcquads0hu3ykda9m58llupksqwekkfnw.png"));
    EXPECT_EQ(hit.liquidityUSD, 879284.45);
    EXPECT_TRUE(hit.detail.has_value());
    EXPECT_TRUE(hit.volume24hUSD.has_value());
    EXPECT_TRUE(hit.isEstablished.has_value());
}

TEST_F(RouterPricingServiceTest, WireFailuresBecomePricingErrors)
{
    // Rate limited: the provider's wait comes through.
    server.on(kProducts, {429, "{}", {{"Retry-After", "120"}}, false, false});
    Answers<CryptoPricingService::PricesResult> limited;
    limited.start(service->prices({QStringLiteral("BTC")}, QStringLiteral("USD"), {}));
    ASSERT_FALSE(limited.wait());
    EXPECT_EQ(limited.wait().error().kind, PricingError::Kind::RateLimited);
    // The number of seconds in the Retry-After header arrives unchanged.
    EXPECT_EQ(limited.wait().error().retryAfter, 120);

    // A dropped connection is a transport error of the failing host that means offline.
    clock.advance(121);
    // The fourth value makes the server drop the connection; the fifth, used in the time-out case
    // below, leaves the request hanging. The clock stands 121 s further on, one second past the
    // 120 s wait, so the rate limit no longer holds the request back.
    server.on(kProducts, {200, {}, {}, true, false});
    Answers<CryptoPricingService::PricesResult> offline;
    offline.start(service->prices({QStringLiteral("ETH")}, QStringLiteral("USD"), {}));
    const PricingError dropped = offline.wait().error();
    EXPECT_EQ(dropped.kind, PricingError::Kind::Transport);
    EXPECT_TRUE(dropped.isOffline);
    EXPECT_EQ(dropped.host, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(dropped.transportCode, QNetworkReply::RemoteHostClosedError);

    // No candles for the coin: the chart is unavailable.
    server.on(QStringLiteral("/api/v3/brokerage/market/products/NOPE-USD/candles"),
              FixtureServer::json(wireSample(QStringLiteral("coinbase-error-404.json")), 404));
    Answers<CryptoPricingService::ChartResult> missing;
    missing.start(service->chart(QStringLiteral("NOPE"), TimeRange::OneDay, QStringLiteral("USD"), {}));
    EXPECT_EQ(missing.wait().error().kind, PricingError::Kind::ChartUnavailable);

    // Our own time-out is a transport error that does not mean offline.
    server.on(kCandles, {200, {}, {}, false, true});
    Answers<CryptoPricingService::ChartResult> slow;
    slow.start(service->chart(QStringLiteral("BTC"), TimeRange::OneDay, QStringLiteral("USD"), {}));
    // The request must have reached the server before the manual time moves; otherwise the
    // time-out might not be running yet. The loop gives it at most 50 rounds of up to 20 ms, about
    // one second.
    for (int i = 0; i < 50 && server.count(kCandles) == 0; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Moves only the client's manual time, far enough to fire its time-out without a real wait.
    clientScheduler.advance(13);
    const PricingError timedOut = slow.wait().error();
    EXPECT_EQ(timedOut.kind, PricingError::Kind::Transport);
    EXPECT_FALSE(timedOut.isOffline);
    EXPECT_EQ(timedOut.transportCode, QNetworkReply::TimeoutError);
    EXPECT_EQ(timedOut.host, QStringLiteral("127.0.0.1"));
}

TEST_F(RouterPricingServiceTest, CancelledRequestsAnswerCancelledOnce)
{
    server.on(kProducts, FixtureServer::json(wireSample(QStringLiteral("coinbase-products.json"))));
    // Cancelled before the request is made: the answer still comes later through the event loop,
    // not inside the call.
    PricingCancellation early;
    early.cancel();
    Answers<CryptoPricingService::PricesResult> before;
    before.start(service->prices({QStringLiteral("BTC")}, QStringLiteral("USD"), early));
    EXPECT_TRUE(before.results.empty());
    EXPECT_EQ(before.wait().error().kind, PricingError::Kind::Cancelled);
    EXPECT_TRUE(server.requests().isEmpty()); // nothing was asked of the network

    // Cancelled after the start, while the request is under way. The priced answer that the server
    // has ready must not follow the cancelled one.
    PricingCancellation late;
    Answers<CryptoPricingService::PricesResult> during;
    during.start(service->prices({QStringLiteral("BTC")}, QStringLiteral("USD"), late));
    late.cancel();
    EXPECT_EQ(during.wait().error().kind, PricingError::Kind::Cancelled);
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5); // a second answer would fail the test
    EXPECT_EQ(during.results.size(), 1u);
}

TEST(RouterPricingService, MapsEveryFailure)
{
    struct Case {
        FetchError error;
        PricingError::Kind kind;
        bool offline;
        QString summary;
    };
    // Only the unknown host means offline here; a failed TLS handshake and a time-out are
    // transport errors with the network up. The number in a URLError summary is the value of the
    // QNetworkReply error: 3 for host not found, 4 for a time-out, 6 for the handshake.
    const Case cases[] = {
        {FetchError::cancelled(), PricingError::Kind::Cancelled, false, QStringLiteral("cancelled")},
        {FetchError::from(MarketDataError::rateLimited(42)), PricingError::Kind::RateLimited, false,
         QStringLiteral("rateLimited")},
        {FetchError::from(MarketDataError::chartUnavailable()), PricingError::Kind::ChartUnavailable, false,
         QStringLiteral("chartUnavailable")},
        {FetchError::network(QNetworkReply::HostNotFoundError).withHost(QStringLiteral("api.coinbase.com")),
         PricingError::Kind::Transport, true, QStringLiteral("URLError 3")},
        {FetchError::network(QNetworkReply::SslHandshakeFailedError), PricingError::Kind::Transport, false,
         QStringLiteral("URLError 6")},
        {FetchError::timedOut(), PricingError::Kind::Transport, false, QStringLiteral("URLError 4")},
        {FetchError::from(MarketDataError::blocked(403)), PricingError::Kind::Other, false,
         QStringLiteral("blocked(status: 403)")},
        {FetchError::from(MarketDataError::unavailable(0)), PricingError::Kind::Other, false,
         QStringLiteral("unavailable(status: 0)")},
        {FetchError::from(MarketDataError::badResponse()), PricingError::Kind::Other, false,
         QStringLiteral("badResponse")},
        {FetchError::badURL(), PricingError::Kind::Other, false, QStringLiteral("BadURL")},
    };
    for (const Case& c : cases) {
        const PricingError mapped = RouterPricingService::pricingError(c.error);
        EXPECT_EQ(mapped.kind, c.kind) << c.summary.toStdString();
        EXPECT_EQ(mapped.isOffline, c.offline) << c.summary.toStdString();
        EXPECT_EQ(mapped.summary, c.summary);
        // The host is carried over as it is, also for errors that were given none.
        EXPECT_EQ(mapped.host, c.error.host);
    }
    EXPECT_EQ(
        RouterPricingService::pricingError(FetchError::from(MarketDataError::rateLimited(42))).retryAfter,
        42);
}

// The price store over the router: a refresh shows the quoted coins, a rate limit holds the next try.
TEST_F(RouterPricingServiceTest, ThePriceStoreRefreshesOverTheRouter)
{
    // Declared inside the test, so the store is gone before the fixture's service, to which it
    // holds a plain pointer.
    PriceStoreHarness harness;
    CryptoPriceStore& store = harness.makeStore(std::nullopt, service.get());
    server.on(kProducts, FixtureServer::json(wireSample(QStringLiteral("coinbase-products.json"))));
    // DEX Screener, asked last for the coin Coinbase lacks, finds nothing.
    server.on(QStringLiteral("/latest/dex/search"),
              FixtureServer::json(R"({"schemaVersion":"1.0.0","pairs":[]})"));
    // Set by the refresh's callback; the loop below runs the event loop until then, for 10 s at
    // most.
    bool finished = false;
    store.refresh([&] { finished = true; });
    QElapsedTimer timer;
    timer.start();
    while (!finished && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    ASSERT_TRUE(finished);
    ASSERT_EQ(harness.shownIds(), QStringList{QStringLiteral("BTC")}); // the sample has no ETH
    EXPECT_DOUBLE_EQ(store.cryptos().front().price, 68925.98);

    clock.advance(1000); // past the lifetime of the last quote, which would stand in
    server.on(kProducts, {429, "{}", {{"Retry-After", "300"}}, false, false});
    // Reset before the second refresh, or the loop would end at once on the first one's result.
    finished = false;
    store.refresh([&] { finished = true; });
    timer.restart();
    while (!finished && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    ASSERT_TRUE(finished);
    ASSERT_TRUE(store.retryNotBefore().has_value());
    // The store counts from the harness's clock, which the 1000 s advance above did not touch, so
    // the difference is exactly the header's 300 s.
    EXPECT_EQ(harness.clock.now().secsTo(*store.retryNotBefore()), 300);
}
