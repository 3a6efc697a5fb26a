/*
 * Serves exchange rates from a set held in memory and refreshes it from the providers once it is
 * stale. currentRates decides whether the held set will do; if not, joinRefresh starts a refresh
 * or joins the running one. fetchFromProviders tries the sources in policy order, and
 * finishRefresh stores a good set in memory and in the user defaults before it answers the
 * waiters. When no source delivers, callers get the set already held.
 */
#include "markets/data/FXRateService.h"

#include "markets/data/CurrencyAPIProvider.h"
#include "markets/data/FrankfurterProvider.h"
#include "markets/data/LumrikFXRelayProvider.h"
#include "markets/data/MarketDataRouter.h"
#include "markets/data/MarketEndpoints.h"
#include "net/MarketHTTPClient.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Scheduler.h"
#include "platform/UserDefaults.h"

#include <algorithm>

namespace lumrik {

// A running refresh and the callers waiting for its outcome.
struct FXRateService::Refresh {
    // Once this is set, a joiner is answered from result directly; the waiters list is no longer
    // read.
    bool done = false;
    std::optional<FXRateSet> result;
    std::vector<std::function<void(std::optional<FXRateSet>)>> waiters;
};

// The set starts from what the defaults hold, so there is an answer before the first fetch.
FXRateService::FXRateService(FXPolicy policy, Providers providers, UserDefaults& defaults, const Clock& clock,
                             std::function<void()> onAllFailed)
    : m_policy(std::move(policy)), m_providers(std::move(providers)), m_defaults(defaults), m_clock(clock),
      m_onAllFailed(std::move(onAllFailed)), m_current(FXRateSet::stored(defaults))
{}

FXRateService::~FXRateService() = default;

// The order of this list does not decide who is asked first; orderedProviders does that by id.
FXRateService::Providers FXRateService::defaultProviders(MarketHTTPClient& http, const Clock& clock,
                                                         const MarketEndpoints& endpoints)
{
    Providers providers;
    // Without a relay address there is no relay provider: nothing is ever sent to an empty address.
    if (!endpoints.relay.isEmpty())
        providers.push_back(std::make_unique<LumrikFXRelayProvider>(http, clock, endpoints.relay));
    providers.push_back(std::make_unique<FrankfurterProvider>(http, clock, endpoints.frankfurter));
    providers.push_back(std::make_unique<CurrencyAPIProvider>(
        http, clock, QList<QUrl>{endpoints.currencyAPI, endpoints.currencyAPIFallback}));
    return providers;
}

double FXRateService::secondsSince(const QDateTime& date) const
{
    return static_cast<double>(date.msecsTo(m_clock.now())) / 1000.0;
}

// An approximate set is stale at any age. With a refresh interval of 3600, a fetched set is fresh
// at 3599 seconds and stale at 3600.
bool FXRateService::isStale(const FXRateSet& set) const
{
    if (set.isApproximate)
        return true;
    const double age = secondsSince(set.fetchedAt);
    // A negative age means the clock was set back: the set's age is unknown, so it is refreshed.
    return age < 0 || age >= m_policy.refreshInterval;
}

Task<FXRateSet> FXRateService::currentRates()
{
    if (!isStale(m_current))
        co_return m_current;
    // Keeps failing sources from being asked on every call: with a retry interval of 60, a call 20
    // seconds after an attempt gets the held set. Attempts count from their start, so this also
    // answers callers during a running refresh without making them wait.
    if (m_lastAttempt) {
        const double sinceAttempt = secondsSince(*m_lastAttempt);
        // An attempt "in the future" (the clock was set back) does not hold refreshes off.
        if (sinceAttempt >= 0 && sinceAttempt < m_policy.retryInterval)
            co_return m_current;
    }
    // Named values only: g++ 12 mis-compiles lambda temporaries in a coroutine's awaited expressions.
    CallbackAwaitable<std::optional<FXRateSet>> outcome = joinRefresh();
    std::optional<FXRateSet> result = co_await outcome;
    if (result)
        co_return std::move(*result);
    co_return m_current;
}

CallbackAwaitable<std::optional<FXRateSet>> FXRateService::joinRefresh()
{
    if (!m_refresh) {
        m_lastAttempt = m_clock.now();
        auto refresh = std::make_shared<Refresh>();
        m_refresh = refresh;
        startTask<std::optional<FXRateSet>>(fetchFromProviders(),
                                            [this, refresh](std::optional<FXRateSet> result) {
                                                if (!refresh->done)
                                                    finishRefresh(refresh, std::move(result));
                                            });
    }
    return CallbackAwaitable<std::optional<FXRateSet>>(
        [refresh = m_refresh](std::function<void(std::optional<FXRateSet>)> done) {
            if (refresh->done)
                done(refresh->result);
            else
                refresh->waiters.push_back(std::move(done));
        });
}

// Settles one refresh. A failure leaves both the held and the stored set as they were.
void FXRateService::finishRefresh(const std::shared_ptr<Refresh>& refresh, std::optional<FXRateSet> result)
{
    // All state is updated before any waiter runs, because a waiter may call currentRates again
    // and must then find the new set and no running refresh.
    refresh->done = true;
    if (m_refresh == refresh)
        m_refresh.reset();
    if (result) {
        m_current = *result;
        // A set that cannot be encoded is still used in memory; the stored one then stays as it
        // was.
        if (const std::optional<QByteArray> bytes = m_current.encoded())
            m_defaults.set(FXRateSet::storeKey(), *bytes);
    }
    refresh->result = result ? std::optional<FXRateSet>(m_current) : std::nullopt;
    const auto waiters = std::move(refresh->waiters);
    for (const auto& waiter : waiters)
        waiter(refresh->result);
}

// The first complete set wins. An incomplete one counts as a failure and the next provider is
// tried, while a cancellation ends the round at once, without calling m_onAllFailed.
Task<std::optional<FXRateSet>> FXRateService::fetchFromProviders()
{
    // The order is fixed for the round, but the currencies are read again for each provider, so a
    // policy change in between affects only those.
    const std::vector<FXRateProvider*> providers = orderedProviders(m_providers, m_policy.providerOrder);
    bool failed = false;
    for (FXRateProvider* provider : providers) {
        const QString name = provider->name();
        auto result = co_await provider->fetchRates(m_policy.currencies);
        if (result) {
            if (isComplete(*result, m_policy.currencies))
                co_return std::move(*result);
            qCCritical(log::crypto).noquote() << name << "rates are missing currencies";
            failed = true;
            continue;
        }
        const FetchError error = result.error();
        if (isCancellationError(error))
            co_return std::nullopt;
        // Being offline says nothing about the sources: if that was the only kind of error,
        // m_onAllFailed is not called.
        if (!isOfflineError(error))
            failed = true;
        qCCritical(log::crypto).noquote()
            << name << "rates failed:" << errorSummary(error) << log::priv(errorSummary(error) + error.host);
    }
    if (failed && m_onAllFailed)
        m_onAllFailed();
    co_return std::nullopt;
}

void FXRateService::updatePolicy(const FXPolicy& policy)
{
    if (policy == m_policy)
        return;
    // Lifts the retry wait, since other sources or currencies may now succeed. A set that is still
    // fresh is served until it ages, and a change of intervals alone keeps the wait.
    if (policy.providerOrder != m_policy.providerOrder || policy.currencies != m_policy.currencies)
        m_lastAttempt.reset();
    m_policy = policy;
    qCInfo(log::crypto).noquote() << "FX policy updated:"
                                  << m_policy.providerOrder.join(QStringLiteral(", "));
}

// Unknown ids are skipped and repeats count once. The relay goes last if the order does not name
// it: order "a", "b", "a" with providers "b" and "lumrikRelay" gives "b", then "lumrikRelay". The
// pointers are borrowed and valid only while providers keeps its elements.
std::vector<FXRateProvider*> FXRateService::orderedProviders(const Providers& providers,
                                                             const QStringList& order)
{
    std::vector<FXRateProvider*> result;
    QSet<QString> seen;
    const auto find = [&providers](const QString& id) -> FXRateProvider* {
        for (const auto& provider : providers)
            if (provider->id() == id)
                return provider.get();
        return nullptr;
    };
    for (const QString& id : order) {
        if (seen.contains(id))
            continue;
        seen.insert(id);
        if (FXRateProvider* provider = find(id))
            result.push_back(provider);
    }
    const QString relay = QStringLiteral("lumrikRelay");
    if (!seen.contains(relay))
        if (FXRateProvider* provider = find(relay))
            result.push_back(provider);
    return result;
}

// A single missing code rejects the set, and an empty currency list accepts any set.
bool FXRateService::isComplete(const FXRateSet& set, const QStringList& currencies)
{
    // rate() gives US dollars 1 and refuses what no market could quote.
    return std::all_of(currencies.begin(), currencies.end(),
                       [&set](const QString& code) { return set.rate(code).has_value(); });
}

} // namespace lumrik
