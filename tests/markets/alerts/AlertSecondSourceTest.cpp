// A fresh crossing is confirmed by the router's second source: the coin was priced by Coinbase, the
// confirming quote comes from Kraken, both served from the wire samples on 127.0.0.1.
#include "support/HttpTestSupport.h"

#include "markets/alerts/PriceAlertCenter.h"
#include "markets/data/CoinbaseProvider.h"
#include "markets/data/KrakenProvider.h"
#include "markets/data/MarketDataRouter.h"
#include "markets/data/MarketListingCache.h"
#include "settings/SettingsManager.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lumrik;
using namespace lumrik::test;

// The router first prices BTC from Coinbase, and that reading goes to the alert center, where it
// crosses both alerts. The center then asks the router for a second opinion, and only the alert
// Kraken agrees with may fire.
TEST(AlertSecondSource, TheRoutersOtherProviderConfirmsAPendingCrossing)
{
    FixtureServer server;
    server.on(QStringLiteral("/api/v3/brokerage/market/products"),
              FixtureServer::json(wireSample(QStringLiteral("coinbase-products.json"))));
    server.on(QStringLiteral("/0/public/AssetPairs"),
              FixtureServer::json(wireSample(QStringLiteral("kraken-assetpairs.json"))));
    server.on(QStringLiteral("/0/public/Ticker"),
              FixtureServer::json(wireSample(QStringLiteral("kraken-ticker.json"))));
    server.on(QStringLiteral("/0/public/OHLC"),
              FixtureServer::json(wireSample(QStringLiteral("kraken-ohlc.json"))));

    // The client gets a clock and scheduler of its own, so advancing the router's time for
    // Kraken's spacing does not run the client's timers as well.
    ManualClock clock;
    ManualScheduler scheduler{clock};
    ManualClock clientClock;
    ManualScheduler clientScheduler{clientClock};
    QtMarketHTTPClient client{clientScheduler};
    QTemporaryDir dir;
    MarketListingCache cache{dir.path()};
    FixedFXRateSource fx;
    MarketDataRouter::Providers providers;
    providers.push_back(std::make_unique<CoinbaseProvider>(client, cache, clock, server.origin()));
    providers.push_back(
        std::make_unique<KrakenProvider>(client, cache, clock, scheduler, server.origin(), 0.0));
    MarketDataPolicy policy = MarketDataPolicy::defaults();
    // Coinbase comes first and so gives the opening price, which leaves Kraken as the other source
    // for the confirmation.
    policy.providerOrder = {MarketProviderID::coinbase(), MarketProviderID::kraken()};
    MarketDataRouter router(
        policy, std::move(providers), fx, clock, [] { return 0.0; }, nullptr);

    const auto prices = runTask(router.prices({QStringLiteral("BTC")}, QStringLiteral("USD")), &scheduler);
    ASSERT_TRUE(prices);
    ASSERT_EQ(prices->size(), 1);
    const CryptoPrice btc = prices->first(); // 68925.98 from Coinbase; Kraken's sample says 30303.2

    TempDefaults defaults;
    SettingsManager settings(*defaults);
    PriceAlertStore store(*defaults);
    PriceAlert above(QStringLiteral("6F1D2C3B-4A59-4E68-9C7B-8A9D0E1F2A3B"), true, QStringLiteral("BTC"),
                     QStringLiteral("BTC"));
    // Kraken's 30303.2 is 36.80 under the target, about 0.12 %, and so counts as agreeing.
    above.targetPrice = 30340; // Kraken's price lies within 0.15 % under it
    above.currency = QStringLiteral("USD");
    PriceAlert out = above;
    out.id = QStringLiteral("7A1D2C3B-4A59-4E68-9C7B-8A9D0E1F2A3B");
    // The gap here is 96.80, about 0.32 %, which is too much, though Coinbase's price is far above
    // both targets.
    out.targetPrice = 30400; // too far above Kraken's price
    store.setAlerts({above, out});

    std::vector<FiredAlert> fired;
    PriceAlertCenter::Environment env{.store = store, .settings = settings, .clock = clock, .fxSource = fx};
    env.rates = FXRateSet::builtIn();
    env.secondOpinion = [&router](AssetID asset) { return router.quote(std::move(asset)); };
    env.announce = [&](const FiredAlert& f) { fired.push_back(f); };
    env.prepareNotifier = [] {};
    PriceAlertCenter center(env);
    // Forgets the requests made for the first price, so the counts below cover the confirmation
    // alone.
    server.clearRequests();
    center.receive({btc}, QStringLiteral("USD"));

    // Kraken spaces its requests on the manual scheduler: run it whenever nothing else happens.
    ASSERT_TRUE(waitUntil([&] {
        // Jumps exactly to the next planned step, on every pass of the wait, so the spacing costs
        // no real time.
        if (scheduler.pendingCount() > 0 && scheduler.nextDelay() >= 0)
            scheduler.advance(scheduler.nextDelay());
        return !fired.empty();
    }));
    // Both alerts are waiting on the same coin and share one answer.
    EXPECT_EQ(server.count(QStringLiteral("/0/public/Ticker")), 1) << "one request for the coin";
    EXPECT_EQ(fired.front().alert.id, above.id);
    EXPECT_EQ(fired.front().price, btc.price) << "the first reading's price";
    EXPECT_FALSE(store.alerts()[0].isActive);
    EXPECT_TRUE(store.alerts()[1].pendingSince) << "a disagreeing source leaves it pending";
    EXPECT_EQ(fired.size(), 1u);
    // A second store on the same settings sees only what was written there, not what the first one
    // holds in memory.
    EXPECT_TRUE(PriceAlertStore(*defaults).alerts()[0].triggeredAt) << "the firing was saved";
}
