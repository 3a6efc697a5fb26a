/*
 * Checks the crypto price store against a fake pricing service, a hand-driven scheduler and a
 * hand-set clock, so minutes of polling pass without real waiting. A typical test builds the
 * store, registers a client, runs the due work to send a request, then answers or fails that
 * request and reads the store's state. Settings, suspension, randomness and alerts are plain
 * fixture members that a test changes to steer the next schedule. Changes to settings and alerts
 * reach the store on a later scheduler turn, so the tests call runDue before they check the
 * schedule or the requests that follow.
 */
#include "markets/crypto/CryptoPriceStore.h"
#include "markets/alerts/PriceAlertStore.h"
#include "platform/Clock.h"
#include "settings/SettingsManager.h"
#include "support/CapturedLog.h"
#include "support/TestSupport.h"

#include "markets/MarketsTestSupport.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace lumrik;
using lumrik::test::FakePricingService;
using lumrik::test::makePrice;

namespace {

QStringList ids(std::initializer_list<const char*> names)
{
    // QStringList compares element by element, so every check against this list also checks the
    // order of the coins.
    QStringList list;
    for (const char* name : names)
        list.push_back(QString::fromLatin1(name));
    return list;
}

// GoogleTest builds a new fixture object for each test, so the clock, queue, settings and
// collected notices of one test never leak into the next.
class PriceStoreTest : public ::testing::Test, public test::PriceStoreHarness {};

} // namespace

TEST_F(PriceStoreTest, PollsOnlyWhileAClientIsOnScreen)
{
    makeStore();
    EXPECT_EQ(scheduler.pendingCount(), 0); // nothing at construction
    store->registerClient(&client);
    store->registerClient(&client); // the same client schedules once
    scheduler.runDue();
    ASSERT_EQ(service.allPriceCalls.size(), 1u);
    EXPECT_EQ(service.allPriceCalls[0].ids, ids({"BTC", "ETH"}));
    EXPECT_EQ(service.allPriceCalls[0].currency, QStringLiteral("usd"));
    EXPECT_TRUE(store->isLoading());
    answer({{"BTC", 100}, {"ETH", 10}});
    EXPECT_FALSE(store->isLoading());
    EXPECT_EQ(shownIds(), ids({"BTC", "ETH"}));

    // The two steps add up to the 60 s default interval: no second request at 59.9 s, one at 60 s.
    scheduler.advance(59.9);
    EXPECT_EQ(service.allPriceCalls.size(), 1u);
    scheduler.advance(0.1);
    EXPECT_EQ(service.allPriceCalls.size(), 2u);
    answer({{"BTC", 101}, {"ETH", 10}});

    // One removal is enough although the client was registered twice, so registrations form a set
    // and are not counted.
    store->deregisterClient(&client);
    EXPECT_EQ(scheduler.pendingCount(), 0);
    store->deregisterClient(&client); // not registered: nothing happens
    scheduler.advance(600);
    EXPECT_EQ(service.allPriceCalls.size(), 2u);

    // Registering again times the request from the last attempt.
    store->registerClient(&client);
    // More than 600 s have passed since the last attempt, so the request is already due and no
    // time has to be advanced.
    scheduler.runDue();
    EXPECT_EQ(service.allPriceCalls.size(), 3u);
}

TEST_F(PriceStoreTest, IntervalBoundsAndPolicyMinimum)
{
    makeStore();
    struct Case {
        double chosen;
        double minimum;
        double expected;
    };
    // The chosen interval is held between 60 and 120 s, and the policy minimum can raise it. So 30
    // becomes 60, 300 becomes 120, 60 with a minimum of 90 becomes 90, and 90 stays as it is.
    const Case cases[] = {{30, 30, 60}, {300, 30, 120}, {60, 90, 90}, {90, 30, 90}};
    for (const Case& c : cases) {
        settings.cryptoRefreshInterval.set(c.chosen);
        minimumInterval = c.minimum;
        EXPECT_EQ(store->nextInterval(), c.expected) << c.chosen << " / " << c.minimum;
    }
}

TEST_F(PriceStoreTest, BackOffGrowsWithFailuresInARow)
{
    settings.cryptoRefreshInterval.set(120);
    makeStore();
    store->registerClient(&client);
    scheduler.runDue();
    struct Step {
        int failures;
        double random;
        double expected;
    };
    // The values fit a ceiling that doubles from the 120 s interval and stops at 900 s, with
    // random picking a point between half the ceiling and all of it. Two failures give a ceiling
    // of 240, hence 120 to 240. Five would give 120 × 16 = 1920, capped to 900, hence 450 to 900.
    // Forty failures check that the cap still holds when the doubling would be enormous.
    const Step steps[] = {{1, 1.0, 120}, {2, 0.0, 120}, {2, 1.0, 240},
                          {5, 0.0, 450}, {5, 1.0, 900}, {40, 0.0, 450}};
    int failed = 0;
    for (const Step& step : steps) {
        while (failed < step.failures) {
            // The first failure uses the request already sent by runDue above; later ones must
            // first wait out the back-off before there is a request to fail.
            if (service.pendingPrices.empty())
                scheduler.advance(scheduler.nextDelay());
            fail(PricingError::other(QStringLiteral("unavailable 503")));
            ++failed;
        }
        // Set after the failures, because nextInterval draws its random value when it is called
        // below.
        random = step.random;
        EXPECT_EQ(store->consecutiveFailures(), step.failures);
        EXPECT_DOUBLE_EQ(store->nextInterval(), step.expected) << step.failures << " failures";
    }
    // The loop waits that long after the last failure.
    random = 0.0;
    scheduler.advance(scheduler.nextDelay());
    const auto calls = service.allPriceCalls.size();
    answer({{"BTC", 1}});
    EXPECT_EQ(store->consecutiveFailures(), 0);
    // The success cleared the back-off, so the normal 120 s interval applies again and 119 s is
    // just too early.
    scheduler.advance(119);
    EXPECT_EQ(service.allPriceCalls.size(), calls);
}

TEST_F(PriceStoreTest, OfflineNoticeAfterTwoFailuresOncePerOutage)
{
    test::CapturedLog log("com.quorvanta.app.Crypto");
    makeStore();
    store->registerClient(&client);
    scheduler.runDue();
    answer({{"BTC", 100}, {"ETH", 10}});

    // Advancing by exactly the scheduled delay keeps the test independent of how long the back-off
    // happens to be.
    auto nextRequest = [&] { scheduler.advance(scheduler.nextDelay()); };
    nextRequest();
    fail(offline());
    // The unavailable flag flips on the first failure, while the notice waits for the second, so a
    // single dropped request does not disturb the user.
    EXPECT_TRUE(store->pricesUnavailable());
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(shownIds(), ids({"BTC", "ETH"})); // old prices kept
    nextRequest();
    fail(offline());
    ASSERT_EQ(notices.size(), 1u);
    // Each failure at error level, the notice at the default level.
    EXPECT_EQ(log.levelOf(QStringLiteral("Price fetch failed: URLError ")), QtCriticalMsg)
        << log.lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(log.levelOf(QStringLiteral("Prices offline: notifying after 2 failed updates")), QtInfoMsg);
    EXPECT_EQ(notices[0].key(), QStringLiteral("crypto-prices-offline"));
    EXPECT_EQ(notices[0].duration, std::chrono::seconds(7));
    EXPECT_EQ(notices[0].sound, NotchNotification::Sound::None);
    EXPECT_TRUE(notices[0].pausesOnHover);
    nextRequest();
    fail(offline());
    EXPECT_EQ(notices.size(), 1u);
    // Prices older than 120 s are now marked stale.
    EXPECT_TRUE(store->cryptos()[0].isStale);

    nextRequest();
    // A success ends the outage and resets its count, so the next notice again needs two failures
    // in a row.
    answer({{"BTC", 100}, {"ETH", 10}});
    EXPECT_FALSE(store->pricesUnavailable());
    EXPECT_FALSE(store->cryptos()[0].isStale);
    nextRequest();
    fail(offline());
    nextRequest();
    fail(offline());
    EXPECT_EQ(notices.size(), 2u);
}

TEST_F(PriceStoreTest, AnOtherFailureWithNoPricesNotifiesAtOnce)
{
    test::CapturedLog log("com.quorvanta.app.Crypto");
    makeStore();
    store->registerClient(&client);
    scheduler.runDue();
    // No prices have arrived yet, so there is nothing old to show, and a single failure is enough
    // for the notice.
    fail(PricingError::other(QStringLiteral("badResponse")));
    EXPECT_EQ(log.levelOf(QStringLiteral("Price fetch failed: badResponse via ")), QtCriticalMsg)
        << log.lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(notices.size(), 1u);
    EXPECT_TRUE(store->pricesUnavailable());
}

TEST_F(PriceStoreTest, RateLimitWaitsAndNeverNotifies)
{
    makeStore();
    store->registerClient(&client);
    scheduler.runDue();
    {
        test::CapturedLog log("com.quorvanta.app.Crypto");
        fail(PricingError::rateLimited(600));
        EXPECT_EQ(log.levelOf(QStringLiteral("Price fetch rate limited; next try in 600 s")), QtCriticalMsg);
    }
    EXPECT_TRUE(notices.empty());
    // Two separate counts are kept: a rate limit adds to the failures in a row but not to the
    // outage count, and so it raises no notice.
    EXPECT_EQ(store->consecutiveFailures(), 1);
    EXPECT_EQ(store->outage().failuresInARow, 0);
    ASSERT_TRUE(store->retryNotBefore());
    EXPECT_EQ(clock.now().secsTo(*store->retryNotBefore()), 600);
    // Only a lower bound is checked, which leaves room for a delay somewhat longer than the server
    // asked for.
    EXPECT_GE(scheduler.nextDelay(), 600);
    // A new schedule respects the wait too.
    store->scheduleRefresh(true, false);
    EXPECT_GE(scheduler.nextDelay(), 600);
    // An absurd retry time is bounded by the one-week clamp.
    scheduler.advance(scheduler.nextDelay());
    fail(PricingError::rateLimited(INFINITY));
    // 604800 s is 7 × 86400. The check also proves that the infinite retry time did not reach the
    // scheduler.
    EXPECT_LE(scheduler.nextDelay(), 604800);
}

TEST_F(PriceStoreTest, ACancelledRequestCountsNeitherAsFailureNorAttempt)
{
    makeStore();
    store->registerClient(&client);
    scheduler.runDue();
    answer({{"BTC", 100}});
    const auto firstAttempt = store->lastAttempt();
    scheduler.advance(scheduler.nextDelay());
    ASSERT_EQ(service.pendingPrices.size(), 1u);
    EXPECT_NE(store->lastAttempt(), firstAttempt);
    // Rescheduling cancels the request in flight and puts the last attempt back to its earlier
    // value. Without that, the next request would be timed from one that never finished.
    store->scheduleRefresh(false, false);
    EXPECT_TRUE(service.pendingPrices.front().cancellation.isCancelled());
    EXPECT_EQ(store->lastAttempt(), firstAttempt);
    EXPECT_FALSE(store->isLoading());
    // The fake keeps the cancelled request in its queue, so it can still be completed here.
    fail(PricingError::cancelled()); // a late answer is ignored
    EXPECT_EQ(store->consecutiveFailures(), 0);
    EXPECT_TRUE(notices.empty());
}

TEST_F(PriceStoreTest, AnAnswerAfterTheStoreIsGoneTouchesNothing)
{
    makeStore();
    store->registerClient(&client);
    scheduler.runDue();
    ASSERT_EQ(service.pendingPrices.size(), 1u);
    // Destroying the store cancels its request, but the completion is still queued in the fake.
    // Answering it afterwards checks that the callback does not reach into the destroyed store.
    store.reset();
    EXPECT_TRUE(service.pendingPrices.front().cancellation.isCancelled());
    answer({{"BTC", 100}, {"ETH", 10}});
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

TEST_F(PriceStoreTest, SuspensionCancelsThePendingScheduleAndWakingJitters)
{
    makeStore();
    store->registerClient(&client);
    scheduler.runDue();
    answer({{"BTC", 100}, {"ETH", 10}});
    EXPECT_EQ(scheduler.pendingCount(), 1);
    suspended.set(true);
    EXPECT_EQ(scheduler.pendingCount(), 0);
    scheduler.advance(3600);
    EXPECT_EQ(service.allPriceCalls.size(), 1u);
    // Must be set before waking, since the delay is drawn as soon as suspension ends: 1 + 0.5 × (3
    // − 1) = 2 s.
    random = 0.5;
    suspended.set(false);
    EXPECT_DOUBLE_EQ(scheduler.nextDelay(), 2.0); // overdue, so the 1…3 s jitter decides
    scheduler.advance(2);
    EXPECT_EQ(service.allPriceCalls.size(), 2u);
}

TEST_F(PriceStoreTest, FeatureSwitchesAndAlertsDecideWhetherToPoll)
{
    makeStore();
    store->registerClient(&client);
    scheduler.runDue();
    answer({{"BTC", 100}, {"ETH", 10}});
    // With both switches off, the registered client alone no longer keeps the polling going.
    settings.cryptoEnabled.set(false);
    settings.converterEnabled.set(false);
    scheduler.runDue(); // the inputs change arrives on the next turn
    EXPECT_EQ(scheduler.pendingCount(), 0);

    // Arming an alert polls at once, with no view on screen.
    store->deregisterClient(&client);
    alerts.setAlerts({PriceAlert(QStringLiteral("a"), true, QStringLiteral("SOL"), QStringLiteral("SOL"))});
    scheduler.runDue();
    ASSERT_EQ(service.allPriceCalls.size(), 2u);
    // The request joins the watchlist with the coins that have armed alerts. The shown list below
    // stays limited to the watchlist, while the received list carries all three prices.
    EXPECT_EQ(service.allPriceCalls[1].ids, ids({"BTC", "ETH", "SOL"}));
    answer({{"BTC", 100}, {"ETH", 10}, {"SOL", 5}});
    EXPECT_EQ(shownIds(), ids({"BTC", "ETH"}));
    ASSERT_FALSE(received.empty());
    EXPECT_EQ(received.back().size(), 3u);
    EXPECT_EQ(scheduler.pendingCount(), 1);

    // The alert was the last reason to poll, so turning alerts off clears the schedule.
    settings.priceAlertsEnabled.set(false);
    scheduler.runDue();
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

TEST_F(PriceStoreTest, WatchlistChanges)
{
    makeStore();
    store->registerClient(&client);
    scheduler.runDue();
    answer({{"BTC", 100}, {"ETH", 10}});
    const quint64 changesBefore = store->priceChanges();

    // Reordering rebuilds and re-posts the list but keeps the timing.
    settings.trackedCryptoIds.set(ids({"ETH", "BTC"}));
    scheduler.runDue();
    EXPECT_EQ(shownIds(), ids({"ETH", "BTC"}));
    EXPECT_EQ(store->priceChanges() - changesBefore, 1u);
    EXPECT_EQ(service.allPriceCalls.size(), 1u);
    // No time has passed since the first request, so the full 60 s interval is still left; a
    // restarted or immediate schedule would show here.
    EXPECT_NEAR(scheduler.nextDelay(), 60, 0.01);

    // Adding a coin refreshes at once.
    settings.trackedCryptoIds.set(ids({"ETH", "BTC", "SOL"}));
    scheduler.runDue();
    EXPECT_EQ(service.allPriceCalls.size(), 2u);
    answer({{"BTC", 100}, {"ETH", 10}, {"SOL", 1}});

    // Emptying the watchlist empties the list once and stops polling.
    const quint64 changesBeforeEmptying = store->priceChanges();
    settings.trackedCryptoIds.set({});
    scheduler.runDue();
    EXPECT_TRUE(store->cryptos().empty());
    EXPECT_FALSE(store->hasPrices());
    EXPECT_EQ(store->priceChanges() - changesBeforeEmptying, 1u);
    EXPECT_EQ(scheduler.pendingCount(), 0);

    // Only the first 30 of a long watchlist are followed.
    QStringList many;
    for (int i = 0; i < 35; ++i)
        many.push_back(QStringLiteral("C%1").arg(i));
    settings.trackedCryptoIds.set(many);
    // The setting holds 35 ids, and the limit shows in trackedIds without waiting for a scheduler
    // turn.
    EXPECT_EQ(store->trackedIds().size(), 30);
}

TEST_F(PriceStoreTest, CurrencyAndMissingCoins)
{
    makeStore();
    store->registerClient(&client);
    scheduler.runDue();
    answer({{"BTC", 100}, {"ETH", 10}});
    EXPECT_EQ(store->cryptos()[0].usdPrice, 100);

    // A coin missing from the answer stays with its old price, stale once older than 120 s.
    scheduler.advance(scheduler.nextDelay() + 70);
    // The request goes out at 60 s but is answered at 130 s. ETH's price dates from the start, so
    // it is 130 s old and past the 120 s limit.
    answer({{"BTC", 101}});
    ASSERT_EQ(shownIds(), ids({"BTC", "ETH"}));
    EXPECT_EQ(store->cryptos()[0].previousPrice, 100);
    EXPECT_TRUE(store->cryptos()[1].isStale);
    // A partial answer still counts as a success, not as an outage.
    EXPECT_FALSE(store->pricesUnavailable());

    // A new currency: lower case request, upper case display, no previous prices across currencies.
    settings.cryptoCurrency.set(QStringLiteral("eur"));
    scheduler.runDue();
    ASSERT_EQ(service.allPriceCalls.back().currency, QStringLiteral("eur"));
    service.answerPrices(
        std::vector<CryptoPrice>{makePrice(QStringLiteral("BTC"), 90, QStringLiteral("eur"))});
    EXPECT_EQ(store->displayCurrencyCode(), QStringLiteral("EUR"));
    // Unlike the missing coin above, ETH is dropped here, because its old price is in dollars and
    // cannot stand in a list of euro prices.
    ASSERT_EQ(shownIds(), ids({"BTC"}));
    EXPECT_EQ(store->cryptos()[0].quoteCurrency, QStringLiteral("EUR"));
    EXPECT_FALSE(store->cryptos()[0].previousPrice);
    EXPECT_EQ(receivedCurrency, QStringLiteral("EUR"));
}

TEST_F(PriceStoreTest, AnswerWithoutTrackedCoinsAndUnchangedAnswers)
{
    makeStore();
    store->registerClient(&client);
    scheduler.runDue();
    // An answer without any tracked coin is treated like a failure to get prices, even though the
    // request itself succeeded.
    answer({});
    EXPECT_TRUE(store->pricesUnavailable());
    EXPECT_TRUE(store->cryptos().empty());

    scheduler.advance(scheduler.nextDelay());
    CryptoPrice btc = makePrice(QStringLiteral("BTC"), 100);
    service.answerPrices(std::vector<CryptoPrice>{btc});
    // Read after the first BTC price, so the difference below covers only the two answers that
    // follow.
    const quint64 changesBefore = store->priceChanges();
    scheduler.advance(scheduler.nextDelay());
    btc.previousPrice = 100;
    service.answerPrices(std::vector<CryptoPrice>{btc});
    scheduler.advance(scheduler.nextDelay());
    const auto updated = store->lastUpdated();
    service.answerPrices(std::vector<CryptoPrice>{btc});
    EXPECT_EQ(store->priceChanges() - changesBefore,
              1u); // the second answer only set previousPrice; the third changed nothing
    // The update time moves even when the prices are the same, since it records when they were
    // last confirmed.
    EXPECT_NE(store->lastUpdated(), updated);
    // Matches the four answers given, including the empty one and the one that changed nothing.
    EXPECT_EQ(received.size(), 4u);
}

TEST_F(PriceStoreTest, SnapshotSurvivesARestart)
{
    QTemporaryDir dir;
    // The test never creates the subfolders, so the successful load below also shows that they are
    // made on saving.
    PriceSnapshotFile file(dir.filePath(QStringLiteral("Lumrik/MarketData/last-prices.json")));
    makeStore(file);
    store->registerClient(&client);
    scheduler.runDue();
    answer({{"BTC", 100}, {"ETH", 10}});
    ASSERT_TRUE(file.load());
    store.reset();

    // One minute later the prices come back fresh; ten minutes later stale.
    clock.advance(60);
    makeStore(file);
    // No client is registered and no request is sent, so these prices can only come from the
    // snapshot.
    EXPECT_EQ(shownIds(), ids({"BTC", "ETH"}));
    EXPECT_FALSE(store->cryptos()[0].isStale);
    EXPECT_EQ(store->displayCurrencyCode(), QStringLiteral("USD"));
    EXPECT_TRUE(store->lastUpdated());
    clock.advance(540);
    makeStore(file);
    // The snapshot is now 60 + 540 = 600 s old, well past the 120 s limit.
    EXPECT_TRUE(store->cryptos()[0].isStale);

    // Coins no longer on the watchlist restore nothing.
    settings.trackedCryptoIds.set(ids({"SOL"}));
    makeStore(file);
    EXPECT_TRUE(store->cryptos().empty());
    // With no price restored, the store must not claim an update time either.
    EXPECT_FALSE(store->lastUpdated());
}
