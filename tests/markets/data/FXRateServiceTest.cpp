// The exchange-rate service over scripted providers, on a manual clock.
#include "support/CapturedLog.h"
#include "support/HttpTestSupport.h"

#include "markets/data/FXRateService.h"

#include "platform/UserDefaults.h"
#include "support/QtPrinters.h"
#include "support/TestSupport.h"
#include <QNetworkReply>

#include <gtest/gtest.h>

#include <deque>

using namespace lumrik;
using namespace lumrik::test;

namespace {

// Gives every reference code except USD a rate, which is enough to count as complete. The source
// and the EUR rate are parameters so that a test can tell two sets apart. The fetch time equals
// the start of the fixture's clock, so such a set is of age zero when a test begins.
FXRateSet completeSet(const QString& source, double eur = 0.9)
{
    FXRateSet set;
    for (const QString& code : FXRateSet::referenceCodes())
        if (code != QLatin1String("USD"))
            set.unitsPerUSD.insert(code, 2);
    set.unitsPerUSD.insert(QStringLiteral("EUR"), eur);
    set.asOf = QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC);
    set.fetchedAt = QDateTime(QDate(2026, 1, 1), QTime(12, 0), Qt::UTC);
    set.source = source;
    return set;
}

// A provider answering from a script; with `held`, an answer waits until release().
class ScriptedProvider final : public FXRateProvider {
public:
    ScriptedProvider(QString id, QString name) : m_id(std::move(id)), m_name(std::move(name)) {}
    QString id() const override { return m_id; }
    QString name() const override { return m_name; }
    Task<MarketResult<FXRateSet>> fetchRates(QStringList currencies) override
    {
        // The request is noted before any waiting, so a held request is already counted.
        asked.push_back(currencies);
        // An empty script answers with a network error. The answer is copied out before the wait,
        // so a change to the script while it is held affects later requests alone.
        MarketResult<FXRateSet> answer =
            answers.empty() ? MarketResult<FXRateSet>(unexpected(FetchError::network(99))) : answers.front();
        // The last answer stays in the script and is repeated, so a test sets an answer once and
        // it holds for all later requests.
        if (!answers.empty() && answers.size() > 1)
            answers.pop_front();
        if (held) {
            // The coroutine stops here until release() calls the stored callback.
            co_await CallbackAwaitable<bool>([this](std::function<void(bool)> done) { m_release = done; });
        }
        co_return answer;
    }
    void release()
    {
        // The callback is taken out before it is called, so a second release() does nothing, and a
        // request started by the resumed code can store its own.
        if (auto done = std::exchange(m_release, {}))
            done(true);
    }

    std::deque<MarketResult<FXRateSet>> answers;
    QList<QStringList> asked;
    bool held = false;

private:
    QString m_id;
    QString m_name;
    std::function<void(bool)> m_release;
};

// Runs the event loop until done() holds (the refreshes here answer through it), within a generous limit.
bool waitUntilProcessed(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // Asks once more, so a condition met in the last pass still counts when the time is up.
    return done();
}

MarketResult<FXRateSet> failure(FetchError error)
{
    return unexpected(error);
}

// The service treats these two differently: being offline is nothing to report, while an answer
// with a server error is.
const FetchError kOffline = FetchError::network(QNetworkReply::HostNotFoundError);
const FetchError kServerError = FetchError::from(MarketDataError::unavailable(500));

} // namespace

// Holds a service with three scripted providers. The defaults and the clock are declared before
// the service, so they are still there when it is destroyed.
class FXRateServiceTest : public ::testing::Test {
protected:
    // Builds the service in the default order: relay, Frankfurter, currency API. Tests that need a
    // stored set put it into the defaults before this call. Calling it again would replace the
    // service and its providers, and references from the first call would dangle.
    FXRateService& make(FXPolicy policy = {})
    {
        FXRateService::Providers providers;
        auto add = [&](const char* id, const char* name) {
            auto provider =
                std::make_unique<ScriptedProvider>(QString::fromLatin1(id), QString::fromLatin1(name));
            // The service takes ownership of the provider, and moving the unique_ptr doesn't move
            // the object. The raw pointer therefore stays valid as long as the service lives.
            ScriptedProvider* raw = provider.get();
            providers.push_back(std::move(provider));
            return raw;
        };
        relay = add("lumrikRelay", "Lumrik");
        frankfurter = add("frankfurter", "Frankfurter");
        currencyAPI = add("currency-api", "Currency API");
        service = std::make_unique<FXRateService>(std::move(policy), std::move(providers), *defaults, clock,
                                                  [this] { ++allFailed; });
        return *service;
    }
    int askedCount() const
    {
        return relay->asked.size() + frankfurter->asked.size() + currencyAPI->asked.size();
    }

    TempDefaults defaults;
    ManualClock clock{QDateTime(QDate(2026, 1, 1), QTime(12, 0), Qt::UTC)};
    ScriptedProvider* relay = nullptr;
    ScriptedProvider* frankfurter = nullptr;
    ScriptedProvider* currencyAPI = nullptr;
    std::unique_ptr<FXRateService> service;
    int allFailed = 0;
};

TEST_F(FXRateServiceTest, FreshStoredSetIsHandedOutWithoutARequestAndGoesStaleAtTheInterval)
{
    const FXRateSet stored = completeSet(QStringLiteral("Frankfurter"));
    defaults->set(FXRateSet::storeKey(), *stored.encoded());
    FXRateService& rates = make();
    EXPECT_EQ(runTask(rates.currentRates()), stored);
    // The set was fetched at the clock's start, so it is now 28799 seconds old, one second short
    // of the refresh interval of 28800.
    clock.advance(28799);
    EXPECT_EQ(runTask(rates.currentRates()), stored);
    EXPECT_EQ(askedCount(), 0);

    clock.advance(1); // exactly 28800 seconds old: stale
    // The other EUR rate makes this set differ from the stored one, so the comparison shows which
    // of them came back.
    const FXRateSet newer = completeSet(QStringLiteral("Lumrik"), 0.8);
    relay->answers = {newer};
    EXPECT_EQ(runTask(rates.currentRates()), newer);
    EXPECT_EQ(relay->asked.size(), 1);
    EXPECT_EQ(FXRateSet::stored(*defaults.reopen()), newer);
}

TEST_F(FXRateServiceTest, FallsThroughProvidersAndWaitsOutTheRetryIntervalAfterAFailure)
{
    FXRateService& rates = make();
    // With nothing stored, the service starts from the built-in rates, and these also remain the
    // answer when a refresh fails.
    EXPECT_EQ(rates.current(), FXRateSet::builtIn());
    // One missing code is enough to pass over a set, even though the request itself succeeded.
    FXRateSet incomplete = completeSet(QStringLiteral("Lumrik"));
    incomplete.unitsPerUSD.remove(QStringLiteral("ZAR"));
    relay->answers = {incomplete};
    frankfurter->answers = {failure(kServerError)};
    currencyAPI->answers = {failure(FetchError::timedOut())}; // our own time-out moves on too
    {
        // Each provider that lets the rates down says so at the error level, which a run without
        // --verbose prints.
        test::CapturedLog log("com.quorvanta.app.Crypto");
        EXPECT_EQ(runTask(rates.currentRates()), FXRateSet::builtIn());
        EXPECT_EQ(log.levelOf(relay->name() + QStringLiteral(" rates are missing currencies")), QtCriticalMsg)
            << log.lines().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(
            log.levelOf(frankfurter->name() + QStringLiteral(" rates failed: unavailable(status: 500)")),
            QtCriticalMsg)
            << log.lines().join(QLatin1Char('\n')).toStdString();
        // One shown line for each of the three providers, and none beyond that.
        EXPECT_EQ(log.shownLines().size(), 3) << log.lines().join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_EQ(askedCount(), 3);
    EXPECT_EQ(allFailed, 1);
    // Neither the incomplete set nor the built-in one may be stored, or a later start would take
    // it for fetched rates.
    EXPECT_FALSE(defaults->contains(FXRateSet::storeKey()));

    // Ten minutes after the failure the service is still waiting, so it answers without asking
    // anyone.
    clock.advance(600);
    EXPECT_EQ(runTask(rates.currentRates()), FXRateSet::builtIn());
    EXPECT_EQ(askedCount(), 3);

    clock.advance(360); // 16 minutes after the failed attempt
    const FXRateSet frankfurterSet = completeSet(QStringLiteral("Frankfurter"));
    frankfurter->answers = {frankfurterSet};
    EXPECT_EQ(runTask(rates.currentRates()), frankfurterSet);
    // The relay's script still repeats the incomplete set, so it is asked a second time and passed
    // over again. Frankfurter then answers, and the currency API stays at its one earlier request.
    EXPECT_EQ(relay->asked.size(), 2);
    EXPECT_EQ(frankfurter->asked.size(), 2);
    EXPECT_EQ(currencyAPI->asked.size(), 1);
    EXPECT_EQ(frankfurter->asked.last(), FXRateSet::referenceCodes());
}

TEST_F(FXRateServiceTest, OfflineEverywhereIsNoFailureToReportAndCancellationEndsSilently)
{
    FXRateService& rates = make();
    for (ScriptedProvider* provider : {relay, frankfurter, currencyAPI})
        provider->answers = {failure(kOffline)};
    runTask(rates.currentRates());
    EXPECT_EQ(allFailed, 0);

    // 900 seconds are enough for the next attempt. The relay and the currency API still repeat
    // that they are offline, and a single server error among them makes the failure one to report.
    clock.advance(900);
    frankfurter->answers = {failure(kServerError)};
    runTask(rates.currentRates());
    EXPECT_EQ(allFailed, 1);

    clock.advance(900);
    relay->answers = {failure(FetchError::cancelled())};
    const int before = askedCount();
    EXPECT_EQ(runTask(rates.currentRates()), FXRateSet::builtIn());
    // A cancelled request ends the whole refresh: just the relay is asked, and no other provider
    // follows. Nothing is reported, but the attempt still counts, so the retry interval starts
    // from here.
    EXPECT_EQ(askedCount(), before + 1);
    EXPECT_EQ(allFailed, 1);
    EXPECT_EQ(rates.lastAttempt(), clock.now());
}

TEST_F(FXRateServiceTest, ClockSetBackNeverFreezesRefreshes)
{
    FXRateSet stored = completeSet(QStringLiteral("Frankfurter"));
    stored.fetchedAt = clock.now().addSecs(3600); // fetched "in the future"
    defaults->set(FXRateSet::storeKey(), *stored.encoded());
    FXRateService& rates = make();
    relay->answers = {failure(kServerError)};
    frankfurter->answers = {failure(kServerError)};
    currencyAPI->answers = {failure(kServerError)};
    runTask(rates.currentRates());
    EXPECT_EQ(askedCount(), 3); // a negative age is stale

    // The clock goes back two hours, so the time since the last attempt is -7200 seconds.
    // Comparing that with the retry interval alone would hold back requests until the clock had
    // caught up.
    clock.setNow(clock.now().addSecs(-7200)); // the last attempt now lies ahead
    const FXRateSet fresh = completeSet(QStringLiteral("Lumrik"));
    relay->answers = {fresh};
    EXPECT_EQ(runTask(rates.currentRates()), fresh);
}

TEST_F(FXRateServiceTest, CallersShareOneRefresh)
{
    FXRateService& rates = make();
    const FXRateSet fresh = completeSet(QStringLiteral("Lumrik"));
    relay->answers = {fresh};
    // The relay's answer waits for release(), which keeps the first refresh open while the other
    // callers arrive.
    relay->held = true;
    std::optional<FXRateSet> first;
    std::optional<FXRateSet> second;
    startTask<FXRateSet>(rates.currentRates(), [&](FXRateSet set) { first = set; });
    // The attempt is noted when a refresh starts, not when it ends. This second caller therefore
    // falls within the retry interval and doesn't wait.
    startTask<FXRateSet>(rates.currentRates(), [&](FXRateSet set) { second = set; });
    EXPECT_TRUE(waitUntilProcessed([&] { return second.has_value(); }));
    EXPECT_EQ(second, FXRateSet::builtIn()); // within the retry interval: the held set at once
    EXPECT_FALSE(first);

    clock.advance(1000); // an overdue refresh is waited for
    std::optional<FXRateSet> third;
    // 1000 seconds are past the retry interval, so this caller wants fresh rates. It joins the
    // refresh that is still running, which is why the relay ends up with a single request.
    startTask<FXRateSet>(rates.currentRates(), [&](FXRateSet set) { third = set; });
    relay->release();
    EXPECT_TRUE(waitUntilProcessed([&] { return first && third; }));
    EXPECT_EQ(first, fresh);
    EXPECT_EQ(third, fresh);
    EXPECT_EQ(relay->asked.size(), 1);
}

TEST_F(FXRateServiceTest, OrdersProvidersAndAppendsTheRelay)
{
    make();
    // An id listed twice counts once, and an unknown one is skipped. The relay is appended when it
    // isn't listed, and keeps its place when it is. In the last row the capitalized Frankfurter is
    // not recognized, so the relay comes first and the later lower-case entry second.
    const struct {
        QStringList order;
        QStringList asked;
    } cases[] = {
        {{QStringLiteral("frankfurter")}, {QStringLiteral("frankfurter"), QStringLiteral("lumrikRelay")}},
        {{QStringLiteral("currency-api"), QStringLiteral("currency-api"), QStringLiteral("nope")},
         {QStringLiteral("currency-api"), QStringLiteral("lumrikRelay")}},
        {{}, {QStringLiteral("lumrikRelay")}},
        {{QStringLiteral("Frankfurter"), QStringLiteral("lumrikRelay"), QStringLiteral("frankfurter")},
         {QStringLiteral("lumrikRelay"), QStringLiteral("frankfurter")}},
    };
    FXRateService::Providers none;
    FXRateService::Providers all;
    for (const char* id : {"lumrikRelay", "frankfurter", "currency-api"})
        all.push_back(std::make_unique<ScriptedProvider>(QString::fromLatin1(id), QString()));
    for (const auto& c : cases) {
        QStringList ids;
        for (FXRateProvider* provider : FXRateService::orderedProviders(all, c.order))
            ids.push_back(provider->id());
        EXPECT_EQ(ids, c.asked) << c.order.join(QLatin1Char(',')).toStdString();
    }
    // The order can just pick from the providers it is given: without any, the result is empty,
    // and no relay is added.
    EXPECT_TRUE(FXRateService::orderedProviders(none, {QStringLiteral("frankfurter")}).empty());
}

TEST_F(FXRateServiceTest, CompletenessAndPolicyChanges)
{
    FXRateSet noUSD = completeSet(QStringLiteral("x"));
    // The set has no USD rate and is still complete, since USD is the unit the other rates refer
    // to.
    EXPECT_TRUE(FXRateService::isComplete(noUSD, FXRateSet::referenceCodes()));
    // The codes asked for are matched without regard to case, and asking for none is met by an
    // empty set.
    EXPECT_TRUE(FXRateService::isComplete(noUSD, {QStringLiteral("eur")}));
    EXPECT_TRUE(FXRateService::isComplete(FXRateSet{}, {}));
    // A rate of zero counts as missing, because nothing could be converted with it.
    noUSD.unitsPerUSD.insert(QStringLiteral("EUR"), 0);
    EXPECT_FALSE(FXRateService::isComplete(noUSD, {QStringLiteral("EUR")}));

    FXRateService& rates = make();
    relay->answers = {failure(kServerError)};
    frankfurter->answers = {failure(kServerError)};
    currencyAPI->answers = {failure(kServerError)};
    runTask(rates.currentRates());
    const std::optional<QDateTime> attempt = rates.lastAttempt();
    ASSERT_TRUE(attempt);

    // Neither an equal policy nor another refresh interval clears the last attempt, so such an
    // update can't be used to ask the providers again early.
    rates.updatePolicy(FXPolicy{});
    EXPECT_EQ(rates.lastAttempt(), attempt);
    FXPolicy shorter;
    shorter.refreshInterval = 3600;
    rates.updatePolicy(shorter);
    EXPECT_EQ(rates.policy().refreshInterval, 3600);
    EXPECT_EQ(rates.lastAttempt(), attempt);

    // A new provider order clears the last attempt, since the providers now in front may succeed
    // where the earlier ones failed.
    FXPolicy reordered = shorter;
    reordered.providerOrder = {QStringLiteral("currency-api")};
    test::CapturedLog log("com.quorvanta.app.Crypto");
    rates.updatePolicy(reordered);
    EXPECT_EQ(log.lines(), QStringList{QStringLiteral("FX policy updated: currency-api")});
    EXPECT_EQ(log.levelOf(QStringLiteral("FX policy updated")), QtInfoMsg);
    EXPECT_FALSE(rates.lastAttempt());
    const FXRateSet fresh = completeSet(QStringLiteral("Currency API"));
    currencyAPI->answers = {fresh};
    // Ten seconds are far below the retry interval, so this request gets through just because the
    // attempt was cleared.
    clock.advance(10);
    EXPECT_EQ(runTask(rates.currentRates()), fresh);
}
