/*
 * Checks the parts shared by the market data providers: thinning of chart points, the answers a
 * provider inherits when it overrides little, and how endpoint addresses are chosen and joined.
 * The endpoint test changes process-wide hooks, reads the addresses once and then checks that
 * copy. It also builds the default providers to pin which ones exist, and in what order, when no
 * relay address is set.
 */
#include "markets/data/MarketDataProvider.h"

#include "common/TestHooks.h"
#include "markets/data/MarketDataRouter.h"
#include "markets/data/MarketEndpoints.h"
#include "markets/data/MarketListingCache.h"
#include "net/MarketHTTPClient.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "support/HttpTestSupport.h"
#include "support/QtPrinters.h"

#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace lumrik;
using namespace lumrik::test;

namespace {
const QDateTime kNow(QDate(2026, 3, 1), QTime(12, 0), QTimeZone::utc());
}

TEST(MarketHTTP, ThinnedChartPointsKeepTheLastPoint)
{
    // Prices equal their index, so a price in the result tells which point was kept.
    const auto series = [](int n) {
        QList<ChartDataPoint> points;
        for (int i = 0; i < n; ++i)
            points.push_back(ChartDataPoint(kNow.addSecs(i), double(i)));
        return points;
    };
    // The expected counts fit a step of the size divided by the limit, rounded up, and counted
    // back from the end. 1000 / 720 gives 2, which keeps 999, 997 down to 1: 500 points. 1441 /
    // 720 gives 3, which keeps 1440 down to 0: 481.
    auto thinned = thinnedChartPoints(series(1000), 720);
    ASSERT_EQ(thinned.size(), 500);
    EXPECT_EQ(thinned.first().price, 1);
    EXPECT_EQ(thinned.last().price, 999);
    EXPECT_EQ(thinnedChartPoints(series(720), 720).size(), 720);
    thinned = thinnedChartPoints(series(1441), 720);
    ASSERT_EQ(thinned.size(), 481);
    EXPECT_EQ(thinned.first().price, 0);
    EXPECT_EQ(thinned.last().price, 1440);
}

TEST(MarketHTTP, DefaultProviderMembersAnswerWithoutRequests)
{
    // Overrides only what this provider needs to compile, so chart, listings and search run their
    // base class versions.
    struct Bare final : MarketDataProvider {
        MarketProviderID id() const override { return {QStringLiteral("bare")}; }
        QString name() const override { return {}; }
        std::optional<bool> supports(const AssetID&) const override { return true; }
        Task<MarketResult<QList<MarketQuote>>> quotes(QList<AssetID>) override
        {
            co_return QList<MarketQuote>{};
        }
    } bare;
    const auto chart = runTask(bare.chart(*AssetID::fromSymbol(QStringLiteral("BTC")), TimeRange::OneDay));
    ASSERT_FALSE(chart);
    EXPECT_EQ(chart.error(), FetchError::from(MarketDataError::chartUnavailable()));
    EXPECT_TRUE(runTask(bare.listings())->isEmpty());
    EXPECT_TRUE(runTask(bare.search(QStringLiteral("btc")))->isEmpty());
}

TEST(MarketEndpointsTest, HookOverridesAndTheRelayStaysOffWithoutAnAddress)
{
    // The test programs point every address at a closed port; Coinbase's is emptied here to read its default.
    const QString coinbase = TestHooks::value(TestHook::coinbase);
    TestHooks::set(TestHook::coinbase, QString());
    TestHooks::set(TestHook::kraken, QStringLiteral("http://127.0.0.1:9/"));
    TestHooks::set(TestHook::relay, QString());
    const MarketEndpoints endpoints = MarketEndpoints::fromEnvironment();
    // The addresses were already read into endpoints, so these two hooks can be put back before
    // the checks.
    TestHooks::set(TestHook::coinbase, coinbase);
    TestHooks::set(TestHook::relay, std::nullopt);
    EXPECT_EQ(endpoints.kraken, QUrl(QStringLiteral("http://127.0.0.1:9/")));
    EXPECT_EQ(endpoints.coinbase, QUrl(QStringLiteral("https://api.coinbase.com")));
    // The base ends in a slash and the next one has no path at all; both must join with exactly
    // one slash.
    EXPECT_EQ(appendingPath(endpoints.kraken, QStringLiteral("0/public")).toString(),
              QStringLiteral("http://127.0.0.1:9/0/public"));
    EXPECT_EQ(appendingPath(endpoints.coinbase, QStringLiteral("api/v3/brokerage/market")).path(),
              QStringLiteral("/api/v3/brokerage/market"));

    // Runs only if the defaults carry no relay address, since with one the provider list could
    // differ.
    if (MarketEndpoints::defaults().relay.isEmpty()) {
        ManualClock clock;
        ManualScheduler scheduler{clock};
        QtMarketHTTPClient http{scheduler};
        QTemporaryDir folder;
        MarketListingCache cache{folder.path()};
        QStringList ids;
        for (const auto& provider : makeDefaultProviders(http, cache, clock, scheduler))
            ids << provider->id().rawValue;
        EXPECT_EQ(ids, (QStringList{QStringLiteral("coinbase"), QStringLiteral("kraken"),
                                    QStringLiteral("dexscreener")}));
    }
}
