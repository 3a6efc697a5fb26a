// The router over scripted providers on a manual clock.
#include "support/CapturedLog.h"
#include "support/HttpTestSupport.h"

#include "markets/data/MarketDataRouter.h"
#include "support/QtPrinters.h"

#include <QNetworkReply>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace lumrik;
using namespace lumrik::test;

namespace {
// The symbol has to be one that fromSymbol accepts, because its result is dereferenced without a
// check.
AssetID listed(const char* symbol)
{
    return *AssetID::fromSymbol(QString::fromLatin1(symbol));
}
// The quote of an asset in an answer; stops the test when there is none.
MarketQuote quoteOf(const QHash<AssetID, MarketQuote>& quotes, const AssetID& asset)
{
    // The function returns by value, so a fatal gtest assertion cannot be used here. It records
    // the failure with the asset's description first and then aborts, which ends the whole test
    // process and not just the current test.
    const auto it = quotes.constFind(asset);
    if (it == quotes.constEnd()) {
        ADD_FAILURE() << "no quote for " << asset.description().toStdString();
        std::abort();
    }
    return *it;
}
// Given to providers and also compared with the final error, which shows that the router hands a
// connection failure through unchanged.
const FetchError kOffline = FetchError::network(QNetworkReply::HostNotFoundError);

// A provider whose replies are set through its public fields and whose calls are recorded for the
// assertions. Each request is recorded before the scripted error is looked at, so failed calls
// count too. The coroutines finish without waiting for anything outside the test.
class FakeProvider final : public MarketDataProvider {
public:
    enum class Serves { Listed, Dex };
    FakeProvider(QString id, Serves serves, const Clock& clock)
        : m_id{std::move(id)}, m_serves(serves), m_clock(clock)
    {}

    MarketProviderID id() const override { return m_id; }
    QString name() const override { return m_id.rawValue; }
    // The two kinds differ in what they say about an asset they do not cover. A Listed provider
    // gives a definite false for a DEX token, while a Dex provider gives nullopt for a listed
    // symbol, meaning it cannot tell. That open answer is what lets a symbol unknown to the
    // exchanges still reach it.
    std::optional<bool> supports(const AssetID& asset) const override
    {
        if (m_serves == Serves::Listed)
            return asset.isListed();
        return asset.isDex() ? std::optional<bool>(true) : std::nullopt;
    }
    Task<MarketResult<QList<MarketQuote>>> quotes(QList<AssetID> assets) override
    {
        asked.push_back(assets);
        if (failWith)
            co_return unexpected(*failWith);
        QList<MarketQuote> answer;
        // An asset without a scripted price is left out of the answer and causes no error. Asked
        // for ETH and SOL with only ETH priced, the reply is a successful list of one, and the
        // router has to find SOL elsewhere.
        for (const AssetID& asset : assets)
            if (const auto it = prices.constFind(asset.description()); it != prices.constEnd())
                answer.push_back(MarketQuote{asset, asset.description(), *it, change, high, std::nullopt,
                                             volume, std::nullopt, m_clock.now(), m_id, m_id.rawValue,
                                             false});
        co_return answer;
    }
    bool supportsCharts() const override { return charts; }
    // The time range is ignored, so the same points come back for every range.
    Task<MarketResult<QList<ChartDataPoint>>> chart(AssetID asset, TimeRange) override
    {
        chartAsked.push_back(asset.description());
        if (chartError)
            co_return unexpected(*chartError);
        // An asset without scripted points gives a successful but empty series, which is a
        // different case from chartError.
        co_return chartPoints.value(asset.description());
    }
    Task<MarketResult<QList<MarketListing>>> listings() override
    {
        ++listingCalls;
        if (listingError)
            co_return unexpected(*listingError);
        co_return listingAnswer;
    }
    Task<MarketResult<QList<MarketListing>>> search(QString query) override
    {
        // The query is only recorded; searchAnswer comes back whatever was typed, so a hit in a
        // result does not prove that the provider matched the text.
        searchAsked.push_back(query);
        if (searchError)
            co_return unexpected(*searchError);
        co_return searchAnswer;
    }

    // Keyed by the asset's description: the plain symbol for a listed asset, as in "BTC".
    QHash<QString, double> prices;
    double change = 0;
    std::optional<double> high;
    std::optional<double> volume;
    // Stays in force for every later quote request until it is reset.
    std::optional<FetchError> failWith;
    QList<QList<AssetID>> asked;
    bool charts = true;
    QHash<QString, QList<ChartDataPoint>> chartPoints;
    std::optional<FetchError> chartError;
    QStringList chartAsked;
    QList<MarketListing> listingAnswer;
    std::optional<FetchError> listingError;
    int listingCalls = 0;
    QList<MarketListing> searchAnswer;
    std::optional<FetchError> searchError;
    QStringList searchAsked;

private:
    MarketProviderID m_id;
    Serves m_serves;
    // A reference, so the clock has to outlive the provider. Quotes are stamped with its time,
    // which is how advancing it makes them age.
    const Clock& m_clock;
};

// For a DEX id the symbol is everything after the second colon: "dex:base:btcdog" gives "btcdog".
// Any other id is its own symbol.
MarketListing listing(const QString& asset, const QString& name)
{
    return MarketListing{
        asset,        asset.startsWith(QLatin1String("dex:")) ? asset.section(QLatin1Char(':'), 2) : asset,
        name,         asset,
        std::nullopt, std::nullopt,
        std::nullopt, std::nullopt,
        std::nullopt};
}

// Spaces the prices evenly from the start: {10, 20, 30} with the default step lie at 0, 60 and 120
// seconds.
QList<ChartDataPoint> series(const QDateTime& start, std::initializer_list<double> prices, int step = 60)
{
    QList<ChartDataPoint> points;
    int i = 0;
    for (double price : prices)
        points.push_back(ChartDataPoint(start.addSecs(qint64(i++) * step), price));
    return points;
}
} // namespace

// Builds a fresh router over four fake providers for each test. The router owns the providers, and
// the raw pointers are kept to script and inspect them, so they are valid only while the router
// lives.
class RouterTest : public ::testing::Test {
protected:
    // Declared before the router and so destroyed after it; the providers inside the router refer
    // to this clock.
    ManualClock clock;
    FixedFXRateSource fx;
    // Read through a callback each time the router asks for it, so a test can change it between
    // two failures. In these tests 0 gives half of a back-off step and 1 the full step.
    double jitter = 0;
    // Ids passed to the router's report callback, in the order they arrived.
    QList<MarketProviderID> reported;
    FakeProvider* relay = nullptr;
    FakeProvider* coinbase = nullptr;
    FakeProvider* kraken = nullptr;
    FakeProvider* dex = nullptr;
    std::unique_ptr<MarketDataRouter> router;

    void SetUp() override
    {
        MarketDataRouter::Providers providers;
        // Takes the raw pointer before ownership moves into the list. The object itself stays
        // where it is on the heap, so the pointer remains good.
        const auto add = [&](const char* id, FakeProvider::Serves serves) {
            auto provider = std::make_unique<FakeProvider>(QString::fromLatin1(id), serves, clock);
            FakeProvider* raw = provider.get();
            providers.push_back(std::move(provider));
            return raw;
        };
        // The providers are registered in an order other than the default policy's, which puts the
        // relay first. Tests that see the relay asked first therefore show that the policy decides
        // and not this list.
        coinbase = add("coinbase", FakeProvider::Serves::Listed);
        kraken = add("kraken", FakeProvider::Serves::Listed);
        dex = add("dexscreener", FakeProvider::Serves::Dex);
        relay = add("lumrikRelay", FakeProvider::Serves::Listed);
        dex->charts = false;
        router = std::make_unique<MarketDataRouter>(
            MarketDataPolicy::defaults(), std::move(providers), fx, clock, [this] { return jitter; },
            [this](const MarketProviderID& id) { reported.push_back(id); });
    }

    MarketResult<QHash<AssetID, MarketQuote>> fetch(QList<AssetID> assets)
    {
        return runTask(router->fetchQuotes(std::move(assets)));
    }
    // Takes the relay out of the order while it stays registered, which turns it into the backup
    // that is tried after the others.
    void withoutRelayInOrder()
    {
        MarketDataPolicy policy = MarketDataPolicy::defaults();
        policy.providerOrder = {MarketProviderID::coinbase(), MarketProviderID::kraken(),
                                MarketProviderID::dexScreener()};
        router->updatePolicy(policy);
    }
    // Seconds from now until the provider may be asked again. It needs a health entry with a
    // blocked time, so call it only after a failure that set one.
    double blockedFor(const MarketProviderID& id)
    {
        return double(clock.now().msecsTo(*router->health(id)->blockedUntil)) / 1000.0;
    }
};

// Each provider gets only the assets still without a quote. The relay serves BTC, coinbase serves
// ETH, and kraken is left with SOL, so its own ETH price of 11 is not used. With nothing left
// over, the DEX provider is not asked.
TEST_F(RouterTest, AsksProvidersInPolicyOrderAndOnlyForWhatIsLeft)
{
    relay->prices = {{QStringLiteral("BTC"), 100}};
    coinbase->prices = {{QStringLiteral("ETH"), 10}};
    kraken->prices = {{QStringLiteral("ETH"), 11}, {QStringLiteral("SOL"), 1}};
    const auto quotes = fetch({listed("BTC"), listed("ETH"), listed("BTC"), listed("SOL")});
    ASSERT_TRUE(quotes);
    EXPECT_EQ(quotes->size(), 3);
    EXPECT_EQ(quoteOf(*quotes, listed("ETH")).provider, MarketProviderID::coinbase());
    EXPECT_EQ(relay->asked.first().size(), 3); // BTC once
    EXPECT_EQ(coinbase->asked.first(), (QList<AssetID>{listed("ETH"), listed("SOL")}));
    EXPECT_EQ(kraken->asked.first(), (QList<AssetID>{listed("SOL")}));
    EXPECT_TRUE(dex->asked.isEmpty());

    // A new order applies to the next call.
    MarketDataPolicy policy = MarketDataPolicy::defaults();
    // The relay is missing from this order, which is why backupRelay returns it below.
    policy.providerOrder = {MarketProviderID::kraken(), MarketProviderID::coinbase()};
    router->updatePolicy(policy);
    EXPECT_EQ(router->orderedProviders().first()->id(), MarketProviderID::kraken());
    EXPECT_EQ(router->backupRelay(), relay);
    clock.advance(60);
    EXPECT_EQ(quoteOf(*fetch({listed("ETH")}), listed("ETH")).provider, MarketProviderID::kraken());
}

// A provider that answers without an asset is marked as lacking it and is passed over for that
// asset. The mark holds at 21599 seconds and is gone at exactly 21600. Kraken had a price, so it
// gets no mark and is asked both times.
TEST_F(RouterTest, MissingMarksSkipAProviderUntilTheyAgeOut)
{
    kraken->prices = {{QStringLiteral("PEPE"), 0.01}};
    dex->prices = {{QStringLiteral("UNKNOWN"), 5}};
    fetch({listed("PEPE")});
    EXPECT_EQ(relay->asked.size(), 1);
    EXPECT_EQ(coinbase->asked.size(), 1);
    EXPECT_TRUE(dex->asked.isEmpty());
    clock.advance(21599);
    fetch({listed("PEPE")});
    EXPECT_EQ(relay->asked.size(), 1);
    EXPECT_EQ(kraken->asked.size(), 2);
    clock.advance(1);
    fetch({listed("PEPE")});
    EXPECT_EQ(relay->asked.size(), 2);

    // A symbol nobody knows goes through every listed provider, then to DEX Screener in the same call.
    const auto unknown = fetch({listed("UNKNOWN")});
    EXPECT_EQ(dex->asked.last(), (QList<AssetID>{listed("UNKNOWN")}));
    EXPECT_EQ(quoteOf(*unknown, listed("UNKNOWN")).priceUSD, 5);
}

// The wait doubles with each failure in a row and is scaled by the jitter. With base 30 the first
// failure at jitter 0 gives 30 * 0.5 = 15 seconds, and the second at jitter 1 gives 30 * 2 = 60.
TEST_F(RouterTest, FailuresBackOffAndASuccessResetsHealth)
{
    test::CapturedLog log("com.quorvanta.app.Crypto");
    relay->failWith = FetchError::from(MarketDataError::unavailable(502));
    coinbase->prices = {{QStringLiteral("BTC"), 100}};
    EXPECT_TRUE(fetch({listed("BTC")}));
    // The log line keeps the status and the wait readable, while a further part of the error is
    // replaced by the private marker.
    EXPECT_EQ(log.levelOf(relay->id().rawValue +
                          QStringLiteral(" failed (unavailable(status: 502) <private>); skipped for 15 s")),
              QtCriticalMsg)
        << log.lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(router->health(relay->id())->failures, 1);
    EXPECT_DOUBLE_EQ(blockedFor(relay->id()), 15); // base 30, jitter 0: half a step
    // One failure is not reported; the second in a row is, as checked further down.
    EXPECT_TRUE(reported.isEmpty());

    clock.advance(14);
    fetch({listed("BTC")});
    EXPECT_EQ(relay->asked.size(), 1); // still backed off
    // Now exactly 15 seconds after the failure: the block ends at its boundary and not one second
    // later.
    clock.advance(1);
    jitter = 1;
    fetch({listed("BTC")});
    EXPECT_EQ(router->health(relay->id())->failures, 2);
    EXPECT_DOUBLE_EQ(blockedFor(relay->id()), 60);
    EXPECT_EQ(reported, (QList<MarketProviderID>{relay->id()}));

    // These bring the count to ten. Uncapped, the wait would be 30 * 2^9 = 15360 seconds.
    for (int i = 0; i < 8; ++i)
        router->recordProviderFailure(relay->id(), FetchError::from(MarketDataError::badResponse()));
    EXPECT_DOUBLE_EQ(blockedFor(relay->id()), 900); // capped
    clock.advance(900);
    relay->failWith.reset();
    relay->prices = {{QStringLiteral("BTC"), 101}};
    EXPECT_EQ(quoteOf(*fetch({listed("BTC")}), listed("BTC")).priceUSD, 101);
    // A success leaves a default entry behind and does not remove it. A provider that was never
    // recorded has no entry at all.
    EXPECT_EQ(router->health(relay->id()), MarketDataRouter::Health{});
}

// A rate limit that names its wait uses that wait in place of the doubling step, so 120 gives 120
// although the base is 30. It has a ceiling of its own: 7200 is cut to 3600, above the 900 that
// limits ordinary failures.
TEST_F(RouterTest, BackOffRulesForRateLimitsAndBlocks)
{
    const MarketProviderID id = kraken->id();
    router->recordProviderFailure(id, FetchError::from(MarketDataError::rateLimited(120)));
    EXPECT_DOUBLE_EQ(blockedFor(id), 120);
    EXPECT_TRUE(router->health(id)->lastFailureWasRateLimit);
    router->recordProviderFailure(id, FetchError::from(MarketDataError::rateLimited(7200)));
    EXPECT_DOUBLE_EQ(blockedFor(id), 3600);
    // The third failure in a row for this provider. The list still holds the single report from
    // the second one, so a continuing outage is not reported again.
    router->recordProviderFailure(id, FetchError::from(MarketDataError::blocked(403)));
    EXPECT_EQ(reported, (QList<MarketProviderID>{id})); // the block of a public provider is not reported
    EXPECT_FALSE(router->health(id)->lastFailureWasRateLimit);

    router->recordProviderFailure(relay->id(), FetchError::from(MarketDataError::blocked(403)));
    router->recordProviderFailure(relay->id(), FetchError::from(MarketDataError::blocked(403)));
    // Only the latest report is checked, which leaves open whether the first or the second block
    // caused it.
    EXPECT_EQ(reported.last(), relay->id());

    MarketDataPolicy policy = MarketDataPolicy::defaults();
    // With a base of zero and a negative wait from the server, nothing is left to wait for, and
    // the provider stays available right after its failure.
    policy.backoffBase = 0;
    router->updatePolicy(policy);
    router->recordProviderFailure(coinbase->id(), FetchError::from(MarketDataError::rateLimited(-4)));
    EXPECT_TRUE(router->isAvailable(coinbase->id()));
}

// A remembered quote may replace a live one, marked as stale and with its price unchanged, but
// only up to some age. At 600 seconds it is accepted and at 1000 it is refused, so the limit lies
// between the two and is not pinned down here.
TEST_F(RouterTest, StaleQuotesStandInWhileEveryoneIsBackedOff)
{
    relay->prices = {{QStringLiteral("BTC"), 100}};
    fetch({listed("BTC")});
    clock.advance(600);
    for (FakeProvider* p : {relay, coinbase, kraken})
        p->failWith = FetchError::from(MarketDataError::unavailable(503));
    const auto stale = fetch({listed("BTC")});
    ASSERT_TRUE(stale);
    EXPECT_TRUE(quoteOf(*stale, listed("BTC")).isStale);
    EXPECT_EQ(quoteOf(*stale, listed("BTC")).priceUSD, 100);

    clock.advance(400); // the remembered quote is now 1000 s old; providers still backed off
    const auto failed = fetch({listed("BTC")});
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error(), FetchError::from(MarketDataError::unavailable(0)));
}

// When every listed provider is rate limited, the error carries the shortest wait, here 40 out of
// 40, 90 and 60, so the caller knows when a retry can first succeed.
TEST_F(RouterTest, AllRateLimitedGivesTheSoonestRetry)
{
    router->recordProviderFailure(relay->id(), FetchError::from(MarketDataError::rateLimited(40)));
    router->recordProviderFailure(coinbase->id(), FetchError::from(MarketDataError::rateLimited(90)));
    router->recordProviderFailure(kraken->id(), FetchError::from(MarketDataError::rateLimited(60)));
    EXPECT_EQ(fetch({listed("BTC")}).error(), FetchError::from(MarketDataError::rateLimited(40)));
    // Kraken's latest failure is no longer a rate limit. With mixed causes no retry time is
    // promised, and the error becomes a plain unavailable with status 0.
    router->recordProviderFailure(kraken->id(), FetchError::from(MarketDataError::badResponse()));
    EXPECT_EQ(fetch({listed("BTC")}).error(), FetchError::from(MarketDataError::unavailable(0)));
}

// A connection error at the relay alone does not stop the search, but one at a public provider
// does, since asking kraken as well would only fail the same way.
TEST_F(RouterTest, OfflineEndsTheLoopAfterAPublicProvider)
{
    relay->prices = {{QStringLiteral("BTC"), 100}};
    fetch({listed("BTC")});
    relay->failWith = kOffline;
    coinbase->failWith = kOffline;
    clock.advance(60);
    // A partial answer still counts as success: BTC comes from memory and ETH is just missing.
    // Asked for alone below, ETH has no remembered quote, so the connection error comes out.
    const auto stale = fetch({listed("BTC"), listed("ETH")});
    ASSERT_TRUE(stale);
    EXPECT_TRUE(quoteOf(*stale, listed("BTC")).isStale);
    EXPECT_TRUE(kraken->asked.isEmpty());
    EXPECT_EQ(router->health(relay->id()),
              MarketDataRouter::Health{}); // offline says nothing about the provider
    // Coinbase has no entry because it never had a recorded success or failure. The relay's
    // default entry dates from the first fetch.
    EXPECT_FALSE(router->health(coinbase->id()).has_value());

    const auto failed = fetch({listed("ETH")});
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error(), kOffline);
}

// Coinbase fails and kraken knows only ETH, so BTC is still open after the ordered providers. The
// relay is then asked for that remainder alone, and its success is recorded in its health as
// usual.
TEST_F(RouterTest, RelayIsTheSafetyNetWhenOutOfTheOrder)
{
    withoutRelayInOrder();
    coinbase->failWith = FetchError::from(MarketDataError::badResponse());
    kraken->prices = {{QStringLiteral("ETH"), 10}};
    relay->prices = {{QStringLiteral("BTC"), 100}};
    const auto quotes = fetch({listed("BTC"), listed("ETH")});
    ASSERT_TRUE(quotes);
    EXPECT_EQ(quoteOf(*quotes, listed("BTC")).provider, relay->id());
    EXPECT_EQ(relay->asked.last(), (QList<AssetID>{listed("BTC")}));
    EXPECT_EQ(router->health(relay->id()), MarketDataRouter::Health{});
}

// A cancelled request ends the whole fetch: the error comes straight back, the next provider is
// not tried, and the relay is not blamed with a failure.
TEST_F(RouterTest, CancellationPropagatesAndChangesNoHealth)
{
    relay->failWith = FetchError::cancelled();
    EXPECT_TRUE(isCancellationError(fetch({listed("BTC")}).error()));
    EXPECT_FALSE(router->health(relay->id()).has_value());
    EXPECT_TRUE(coinbase->asked.isEmpty());
}

// No quote for an asset is not an error. The DEX provider is asked for the token and has no price
// for it, so the result is a successful empty hash, just as for an empty request.
TEST_F(RouterTest, UnsupportedAssetsAreSimplyAbsent)
{
    const auto token = AssetID::parse(QStringLiteral("dex:base:0xabc"));
    const auto quotes = fetch({*token});
    ASSERT_TRUE(quotes);
    EXPECT_TRUE(quotes->isEmpty());
    EXPECT_EQ(dex->asked.size(), 1);
    EXPECT_TRUE(fetch({}).value().isEmpty());
}

TEST_F(RouterTest, PricesConvertIntoTheDisplayCurrency)
{
    relay->prices = {{QStringLiteral("BTC"), 50000}, {QStringLiteral("ETH"), 100}};
    relay->change = 10;
    relay->high = 110;
    relay->volume = 1000;
    // The three ids give one row: the repeated "ETH" is dropped and "eth" adds none. The currency
    // code, in contrast, is accepted in lower case and comes back as "USD".
    auto usd = runTask(router->prices({QStringLiteral("ETH"), QStringLiteral("eth"), QStringLiteral("ETH")},
                                      QStringLiteral("usd")));
    ASSERT_TRUE(usd);
    ASSERT_EQ(usd->size(), 1);
    EXPECT_EQ(usd->first().quoteCurrency, QStringLiteral("USD"));
    EXPECT_EQ(usd->first().price, 100);
    EXPECT_EQ(usd->first().high24h, 110);

    FXRateSet approximate;
    // At 0.9 EUR per USD the price of 100 becomes 90 and the volume of 1000 becomes 900. The
    // dollar price stays beside them unconverted, and the approximate flag of the rate set is
    // carried into the row.
    approximate.unitsPerUSD.insert(QStringLiteral("EUR"), 0.9);
    approximate.isApproximate = true;
    fx.setRates(approximate);
    const auto eur = runTask(router->prices({QStringLiteral("ETH")}, QStringLiteral("EUR")));
    EXPECT_DOUBLE_EQ(eur->first().price, 90);
    EXPECT_EQ(eur->first().usdPrice, 100);
    EXPECT_DOUBLE_EQ(*eur->first().volume24h, 900);
    EXPECT_TRUE(eur->first().isApproximate);
    // A currency without a rate fails the whole request; dollar amounts are not passed off under
    // another code.
    EXPECT_EQ(runTask(router->prices({QStringLiteral("ETH")}, QStringLiteral("XYZ"))).error(),
              FetchError::from(MarketDataError::unavailable(0)));

    // Bitcoin prices come from dividing by the BTC quote: 100 / 50000 = 0.002 for ETH. Against
    // itself BTC is 1 with a change of 0, although its dollar change is 10, and it has no daily
    // high.
    const auto btc =
        runTask(router->prices({QStringLiteral("BTC"), QStringLiteral("ETH")}, QStringLiteral("BTC")));
    ASSERT_EQ(btc->size(), 2);
    EXPECT_EQ(btc->at(0).price, 1);
    EXPECT_EQ(btc->at(0).change, 0);
    EXPECT_EQ(btc->at(0).high24h, std::nullopt);
    EXPECT_DOUBLE_EQ(btc->at(1).price, 0.002);

    // With no valid id left, the answer is empty before any exchange rates are requested.
    const int before = fx.requestCount();
    EXPECT_TRUE(runTask(router->prices({QStringLiteral("btc?")}, QStringLiteral("EUR")))->isEmpty());
    EXPECT_EQ(fx.requestCount(), before);
}

// Changes combine as ratios, not by subtraction: SOL up 10% against BTC up 5% is 1.10 / 1.05 - 1,
// about 4.762%, and not 5%.
TEST_F(RouterTest, BitcoinChangeIsRelative)
{
    QHash<AssetID, MarketQuote> quotes;
    const auto quote = [&](const char* s, double price, double change) {
        quotes.insert(listed(s), MarketQuote{listed(s),
                                             QString::fromLatin1(s),
                                             price,
                                             change,
                                             std::nullopt,
                                             std::nullopt,
                                             std::nullopt,
                                             std::nullopt,
                                             clock.now(),
                                             relay->id(),
                                             {},
                                             false});
    };
    quote("BTC", 50000, 5);
    quote("SOL", 100, 10);
    const auto sol =
        MarketDataRouter::makeCryptoPrice(listed("SOL"), quotes, QStringLiteral("BTC"), std::nullopt);
    EXPECT_NEAR(sol->change, 4.762, 0.001);
    // Inserting replaces the earlier BTC quote. A bitcoin price of zero cannot be divided by, so
    // there is no result.
    quote("BTC", 0, 5);
    EXPECT_FALSE(
        MarketDataRouter::makeCryptoPrice(listed("SOL"), quotes, QStringLiteral("BTC"), std::nullopt));
}

// Gives the price from a provider other than the one that last served the asset, so it has nothing
// to compare until a fetch has happened. Coinbase serves 100, hence the second opinion is kraken's
// 101.
TEST_F(RouterTest, SecondSourceQuote)
{
    coinbase->prices = {{QStringLiteral("BTC"), 100}};
    kraken->prices = {{QStringLiteral("BTC"), 101}};
    EXPECT_EQ(runTask(router->quote(listed("BTC"))), std::nullopt); // never served
    fetch({listed("BTC")});                                         // relay lacks it: coinbase serves
    EXPECT_EQ(runTask(router->quote(listed("BTC"))), 101.0);
    const auto token = *AssetID::parse(QStringLiteral("dex:base:0xabc"));
    EXPECT_EQ(runTask(router->quote(token)), std::nullopt);
    kraken->prices.clear();
    // Counted from here, only the first of the two calls below reaches kraken. Its empty answer
    // leaves a missing mark, which the second call respects.
    const qsizetype asked = kraken->asked.size();
    EXPECT_EQ(runTask(router->quote(listed("BTC"))), std::nullopt);
    EXPECT_EQ(runTask(router->quote(listed("BTC"))), std::nullopt); // kraken now marked missing
    EXPECT_EQ(kraken->asked.size(), asked + 1);
}

TEST_F(RouterTest, ChartsAreCachedAndConverted)
{
    const QDateTime t0 = clock.now();
    // The BTC points lie at -30, 30, 90 and 150 seconds, so every ETH point at 0, 60 and 120 falls
    // exactly between two of them and the later one is used each time.
    relay->chartPoints = {{QStringLiteral("ETH"), series(t0, {10, 20, 30})},
                          {QStringLiteral("BTC"), series(t0.addSecs(-30), {5, 0, 10, 20}, 60)}};
    const auto usd = runTask(router->chart(QStringLiteral("ETH"), TimeRange::OneDay, QStringLiteral("usd")));
    ASSERT_TRUE(usd);
    EXPECT_EQ(usd->size(), 3);
    // Only the case of the currency differs from the call before, and it is answered from the
    // cache.
    runTask(router->chart(QStringLiteral("ETH"), TimeRange::OneDay, QStringLiteral("USD")));
    EXPECT_EQ(relay->chartAsked.size(), 1);

    // ETH at t0 lies halfway between BTC points at -30 s and +30 s: the later one (price 0) is used and the
    // point is dropped; the others take the nearest bitcoin price.
    const auto inBtc =
        runTask(router->chart(QStringLiteral("ETH"), TimeRange::OneDay, QStringLiteral("BTC")));
    ASSERT_TRUE(inBtc);
    ASSERT_EQ(inBtc->size(), 2);
    EXPECT_DOUBLE_EQ(inBtc->at(0).price, 2);   // 20 / 10
    EXPECT_DOUBLE_EQ(inBtc->at(1).price, 1.5); // 30 / 20
    const auto btcInBtc =
        runTask(router->chart(QStringLiteral("BTC"), TimeRange::OneDay, QStringLiteral("BTC")));
    EXPECT_TRUE(std::all_of(btcInBtc->begin(), btcInBtc->end(),
                            [](const ChartDataPoint& p) { return p.price == 1.0; }));

    // An unknown currency, an id in the wrong case and a token whose provider has no charts all
    // end in the same error, unlike the price request, where an unknown currency reports
    // unavailable.
    EXPECT_EQ(runTask(router->chart(QStringLiteral("ETH"), TimeRange::OneDay, QStringLiteral("XYZ"))).error(),
              FetchError::from(MarketDataError::chartUnavailable()));
    EXPECT_EQ(runTask(router->chart(QStringLiteral("eth"), TimeRange::OneDay, QStringLiteral("USD"))).error(),
              FetchError::from(MarketDataError::chartUnavailable()));
    EXPECT_EQ(
        runTask(router->chart(QStringLiteral("dex:base:0xabc"), TimeRange::OneDay, QStringLiteral("USD")))
            .error(),
        FetchError::from(MarketDataError::chartUnavailable()));

    clock.advance(300);
    runTask(router->chart(QStringLiteral("ETH"), TimeRange::OneDay, QStringLiteral("USD")));
    // Counted by asset, since the bitcoin conversion also asked the relay for BTC. After 300
    // seconds the cached series is no longer used.
    EXPECT_EQ(relay->chartAsked.count(QStringLiteral("ETH")), 2);
}

// With two providers backed off, kraken's series of a single point is not accepted as a chart, so
// the outage is what gets reported.
TEST_F(RouterTest, ChartFallBackAndOutageErrors)
{
    router->recordProviderFailure(relay->id(), FetchError::from(MarketDataError::badResponse()));
    router->recordProviderFailure(coinbase->id(), FetchError::from(MarketDataError::badResponse()));
    kraken->chartPoints = {{QStringLiteral("BTC"), series(clock.now(), {1})}};
    EXPECT_EQ(runTask(router->chart(QStringLiteral("BTC"), TimeRange::OneDay, QStringLiteral("USD"))).error(),
              FetchError::from(MarketDataError::unavailable(0)));

    clock.advance(3600);
    withoutRelayInOrder();
    coinbase->chartError = FetchError::from(MarketDataError::badResponse());
    kraken->chartError = FetchError::from(MarketDataError::chartUnavailable());
    // Leaves a failure on the relay whose block has run out after the next advance. The successful
    // chart below then shows that charts reset health too.
    router->recordProviderFailure(relay->id(), FetchError::from(MarketDataError::badResponse()));
    clock.advance(3600);
    relay->chartPoints = {{QStringLiteral("BTC"), series(clock.now(), {1, 2, 3, 4, 5})}};
    const auto points =
        runTask(router->chart(QStringLiteral("BTC"), TimeRange::OneWeek, QStringLiteral("USD")));
    ASSERT_TRUE(points);
    EXPECT_EQ(points->size(), 5);
    EXPECT_EQ(router->health(relay->id()), MarketDataRouter::Health{});

    relay->chartPoints.clear();
    clock.advance(3600);
    // The relay's series is now empty. Of the failures met, coinbase's bad response is returned
    // and not kraken's milder chartUnavailable.
    EXPECT_EQ(
        runTask(router->chart(QStringLiteral("BTC"), TimeRange::OneYear, QStringLiteral("USD"))).error(),
        FetchError::from(MarketDataError::badResponse()));
}

// Listings are ranked by how well they match, and hits from the text search follow. A query of one
// letter after trimming gives an empty success without asking for the listings.
TEST_F(RouterTest, SearchRanksListingsThenAppendsTextHits)
{
    EXPECT_TRUE(runTask(router->search(QStringLiteral(" b ")))->isEmpty());
    EXPECT_EQ(relay->listingCalls, 0);

    relay->listingAnswer = {listing(QStringLiteral("BCH"), QStringLiteral("Bitcoin Cash")),
                            listing(QStringLiteral("WBTC"), QStringLiteral("Wrapped Bitcoin")),
                            listing(QStringLiteral("BTC"), QStringLiteral("Bitcoin")),
                            listing(QStringLiteral("USDC"), QStringLiteral("USD Coin"))};
    dex->searchAnswer = {listing(QStringLiteral("dex:base:usdc"), QStringLiteral("Fake USDC")),
                         listing(QStringLiteral("dex:base:btcdog"), QStringLiteral("Btc Dog"))};
    auto hits = runTask(router->search(QStringLiteral("btc")));
    ASSERT_TRUE(hits);
    QStringList ids;
    for (const CoinSearchResult& hit : *hits)
        ids << hit.id;
    // The DEX "usdc" shares the symbol of a listed coin that did not even match: it is dropped.
    EXPECT_EQ(
        ids, (QStringList{QStringLiteral("BTC"), QStringLiteral("WBTC"), QStringLiteral("dex:base:btcdog")}));
    EXPECT_EQ(coinbase->listingCalls, 0); // the relay answered: no other listings asked

    // The exact name comes first, then the name that starts with the query, then the one that only
    // contains it. Only the first three ids are compared, because the text search returns its
    // scripted hits for any query.
    hits = runTask(router->search(QStringLiteral("bitcoin")));
    ids.clear();
    for (const CoinSearchResult& hit : *hits)
        ids << hit.id;
    EXPECT_EQ(ids.mid(0, 3),
              (QStringList{QStringLiteral("BTC"), QStringLiteral("BCH"), QStringLiteral("WBTC")}));

    dex->searchAnswer = {listing(QStringLiteral("dex:base:usdc2"), QStringLiteral("x"))};
    // The helper made the symbol "usdc2" from the id. Set to "usdc", it collides with the listed
    // USDC despite the different case.
    dex->searchAnswer.first().symbol = QStringLiteral("usdc");
    hits = runTask(router->search(QStringLiteral("usd")));
    EXPECT_EQ(hits->size(), 1); // the DEX hit shares a listed symbol
}

// Failed sources do not matter as long as something matches: kraken's ETH is returned although two
// listings and the text search failed.
TEST_F(RouterTest, SearchErrorsCountOnlyWithoutHits)
{
    relay->listingError = FetchError::from(MarketDataError::unavailable(503));
    coinbase->listingError = FetchError::from(MarketDataError::blocked(403));
    kraken->listingAnswer = {listing(QStringLiteral("ETH"), QStringLiteral("Ethereum"))};
    dex->searchError = FetchError::from(MarketDataError::rateLimited(30));
    EXPECT_EQ(runTask(router->search(QStringLiteral("eth")))->size(), 1);
    EXPECT_TRUE(router->health(dex->id())->lastFailureWasRateLimit);

    // Backed off: DEX Screener is skipped; with no match the listing error surfaces.
    EXPECT_EQ(runTask(router->search(QStringLiteral("zzz"))).error(),
              FetchError::from(MarketDataError::blocked(403)));
    // Past the 30 seconds of the rate limit, so the text search is asked again. Its own error now
    // takes precedence over the listing error.
    clock.advance(60);
    dex->searchError = FetchError::from(MarketDataError::unavailable(500));
    EXPECT_EQ(runTask(router->search(QStringLiteral("zzz"))).error(),
              FetchError::from(MarketDataError::unavailable(500)));

    // All four names equal the query, so the match is a tie and the symbols decide alphabetically,
    // with ETH ahead of the longer ETHW.
    const QList<MarketListing> same{listing(QStringLiteral("ETHW"), QStringLiteral("x")),
                                    listing(QStringLiteral("ABD"), QStringLiteral("x")),
                                    listing(QStringLiteral("ABC"), QStringLiteral("x")),
                                    listing(QStringLiteral("ETH"), QStringLiteral("x"))};
    const auto ranked = MarketDataRouter::rankListings(same, QStringLiteral("x"));
    QStringList order;
    for (const MarketListing& l : ranked)
        order << l.symbol;
    EXPECT_EQ(order, (QStringList{QStringLiteral("ABC"), QStringLiteral("ABD"), QStringLiteral("ETH"),
                                  QStringLiteral("ETHW")}));
}

// Setting an equal policy does nothing and logs nothing. A changed order is logged once, at info
// level, with the new order spelled out.
TEST_F(RouterTest, PolicyUpdatesOnlyOnChange)
{
    test::CapturedLog log("com.quorvanta.app.Crypto");
    const MarketDataPolicy same = MarketDataPolicy::defaults();
    router->updatePolicy(same);
    EXPECT_EQ(router->policy(), same);
    EXPECT_TRUE(log.lines().isEmpty());
    MarketDataPolicy reordered = same;
    std::reverse(reordered.providerOrder.begin(), reordered.providerOrder.end());
    router->updatePolicy(reordered);
    EXPECT_EQ(log.lines(), QStringList{QStringLiteral(
                               "Market data policy updated: dexscreener, kraken, coinbase, lumrikRelay")});
    EXPECT_EQ(log.levelOf(QStringLiteral("Market data policy updated")), QtInfoMsg);
    router->updatePolicy(same);
    EXPECT_EQ(same.orderDescription(), QStringLiteral("lumrikRelay, coinbase, kraken, dexscreener"));
    // The relay is back in the order, so there is no separate backup.
    EXPECT_EQ(router->backupRelay(), nullptr);
    // With no providers to check, the condition holds trivially.
    EXPECT_TRUE(router->isMissingEverywhere(listed("BTC"), {}));
    EXPECT_EQ(MarketDataRouter::uniqued({listed("BTC"), listed("ETH"), listed("BTC")}),
              (QList<AssetID>{listed("BTC"), listed("ETH")}));
}
