// Tasks started from ordinary code that still wait when the program ends: endDetachedTasks frees their
// frames and every task they await, and nothing they waited for resumes them afterwards.
#include "support/HttpTestSupport.h"

#include "common/Task.h"
#include "markets/data/CoinbaseProvider.h"
#include "markets/data/FXRateService.h"
#include "markets/data/MarketDataRouter.h"
#include "markets/data/MarketEndpoints.h"
#include "markets/data/MarketListingCache.h"
#include "markets/stocks/StockDataRouter.h"
#include "markets/stocks/StockRelayClient.h"
#include "support/QtPrinters.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace lumrik;
using namespace lumrik::test;

namespace {

// Something a frame holds, so that a test sees when the frame is freed.
struct Held {};

Task<int> waitForAnswer(std::shared_ptr<Held> held, std::function<void(int)>* answer)
{
    const int value = co_await CallbackAwaitable<int>(
        [answer](std::function<void(int)> reply) { *answer = std::move(reply); });
    co_return value + (held ? 1 : 0);
}

Task<int> nested(std::shared_ptr<Held> held, std::function<void(int)>* answer)
{
    co_return co_await waitForAnswer(std::move(held), answer);
}

Task<int> answeredAtOnce(std::shared_ptr<Held> held)
{
    co_return held ? 1 : 0;
}

bool spinUntil(const std::function<bool()>& condition, int limitMs = 20000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

} // namespace

TEST(DetachedTaskTest, EndingFreesWaitingFramesAndLateAnswersResumeNothing)
{
    auto held = std::make_shared<Held>();
    std::weak_ptr<Held> watch = held;
    std::function<void(int)> answer;
    bool done = false;
    startTask<int>(nested(std::move(held), &answer), [&done](int) { done = true; });
    ASSERT_TRUE(answer);
    EXPECT_EQ(runningDetachedTasks(), 1);

    endDetachedTasks();
    EXPECT_EQ(runningDetachedTasks(), 0);
    EXPECT_TRUE(watch.expired()) << "the frames of the task and the task it awaits are freed";
    answer(41); // the answer arrives after the end: it finds nobody waiting
    QCoreApplication::processEvents();
    EXPECT_FALSE(done);

    // Tasks started afterwards run as before.
    std::function<void(int)> second;
    int result = 0;
    startTask<int>(nested(std::make_shared<Held>(), &second), [&result](int value) { result = value; });
    second(41);
    ASSERT_TRUE(spinUntil([&] { return result != 0; }));
    EXPECT_EQ(result, 42);
    EXPECT_EQ(runningDetachedTasks(), 0);
}

TEST(DetachedTaskTest, AContinuationQueuedBeforeTheEndIsDropped)
{
    auto held = std::make_shared<Held>();
    std::weak_ptr<Held> watch = held;
    bool done = false;
    // The awaited task returns at once; the task awaiting it resumes on the next turn of the event loop,
    // which comes only after the end.
    startTask<int>(answeredAtOnce(std::move(held)), [&done](int) { done = true; });
    EXPECT_EQ(runningDetachedTasks(), 1);
    endDetachedTasks();
    EXPECT_TRUE(watch.expired());
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(done);
}

// The services' own fetches, each waiting on a server that never answers when the program ends.
TEST(DetachedTaskTest, ServicesWaitingOnAServerEndWithTheProgram)
{
    FixtureServer server;
    server.onPrefix(QStringLiteral("/"), FixtureServer::Reply{200, {}, {}, false, true});
    ManualClock clock;
    ManualClock clientClock;
    ManualScheduler clientScheduler{clientClock};
    QtMarketHTTPClient client{clientScheduler};
    QTemporaryDir dir;
    MarketListingCache cache{dir.path()};
    TempDefaults defaults;

    MarketEndpoints endpoints;
    endpoints.frankfurter = server.origin();
    endpoints.currencyAPI = appendingPath(server.origin(), QStringLiteral("cdn"));
    endpoints.currencyAPIFallback = appendingPath(server.origin(), QStringLiteral("pages"));
    FXRateService fx(FXPolicy{}, FXRateService::defaultProviders(client, clock, endpoints), *defaults, clock,
                     [] {});

    FixedFXRateSource fixedRates;
    MarketDataRouter::Providers providers;
    providers.push_back(std::make_unique<CoinbaseProvider>(client, cache, clock, server.origin()));
    MarketDataRouter prices(MarketDataPolicy::defaults(), std::move(providers), fixedRates, clock,
                            [] { return 0.0; }, {});

    YahooHosts hosts;
    hosts.chart = server.origin();
    hosts.search = server.origin();
    StockDataRouter stocks(
        client, StockRelayClient(client, QUrl()), hosts, clock, [] { return 0.0; }, [](const QString&) {});

    int answered = 0;
    const auto count = [&answered](auto) { ++answered; };
    startTask<FXRateSet>(fx.currentRates(), count);
    startTask<MarketResult<QList<CryptoPrice>>>(prices.prices({QStringLiteral("BTC")}, QStringLiteral("USD")),
                                                count);
    startTask<MarketResult<StockQuotesResult>>(stocks.quotes({QStringLiteral("AAPL")}, {}), count);
    startTask<MarketResult<std::vector<StockSearchResult>>>(stocks.search(QStringLiteral("app")), count);
    ASSERT_TRUE(spinUntil([&] { return server.requests().size() >= 4; })) << server.requests().size();
    // The FX service and the stock router start tasks of their own besides the four.
    EXPECT_GE(runningDetachedTasks(), 4);

    endDetachedTasks();
    EXPECT_EQ(runningDetachedTasks(), 0);
    // The connections close under the ended fetches: their replies finish with nobody waiting.
    client.cancelAll();
    for (int turn = 0; turn < 10; ++turn)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(answered, 0);
}
