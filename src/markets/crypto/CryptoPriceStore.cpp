/*
 * Keeps the list of coin prices fresh by polling a pricing service while someone needs it. Changes
 * of settings, alerts, clients or system activity lead to scheduleRefresh(), which drops the
 * pending timer and request and plans pollOnce(). That runs performRefresh() and awaitPrices(),
 * whose answer goes to handleSuccess() or handleFailure(), and the finished request plans the next
 * poll. At most one request is in flight, held in m_inFlight and matched by id, so late answers
 * are ignored. Failures lengthen the interval, mark old prices stale and may raise an offline
 * notice.
 */
#include "markets/crypto/CryptoPriceStore.h"

#include "common/ClampedInterval.h"
#include "markets/alerts/PriceAlertStore.h"
#include "markets/data/ChartRecords.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "settings/SettingsManager.h"

#include <QCoreApplication>
#include <QSet>
#include <QThreadPool>

#include <algorithm>
#include <cmath>

namespace lumrik {

namespace {

// The watchlist's share and the alerts' share add up to at most 50 ids, below the request limit.
constexpr int kMaxTrackedIds = 30;
constexpr int kMaxRequestIds = 100;
constexpr int kMaxAlertIds = 20;
constexpr double kMaxBackoffSeconds = 900;
// Far enough ahead for any retry time; keeps date arithmetic in range for absurd "Retry-After" values.
constexpr double kMaxRetrySeconds = 100.0 * 365 * 86400;

double boundedInterval(double seconds)
{
    // std::clamp would pass NaN through, so it is replaced first. Otherwise 30 becomes 60 and 300
    // becomes 120.
    if (std::isnan(seconds))
        return 60;
    return std::clamp(seconds, 60.0, 120.0);
}

QDateTime addSeconds(const QDateTime& time, double seconds)
{
    const double bounded = std::clamp(seconds, -kMaxRetrySeconds, kMaxRetrySeconds);
    return time.addMSecs(static_cast<qint64>(bounded * 1000.0));
}

double secondsBetween(const QDateTime& from, const QDateTime& to)
{
    return static_cast<double>(from.msecsTo(to)) / 1000.0;
}

QStringList activeAlertCoinIds(const SettingsManager& settings, const PriceAlertStore& alerts)
{
    QStringList ids;
    if (!settings.priceAlertsEnabled())
        return ids;
    for (const PriceAlert& alert : alerts.alerts()) {
        // Inactive alerts are passed over before counting, so they use up none of the places.
        if (!alert.isActive)
            continue;
        ids.push_back(alert.coinId);
        if (ids.size() >= kMaxAlertIds)
            break;
    }
    return ids;
}

bool alertsArmed(const SettingsManager& settings, const PriceAlertStore& alerts)
{
    if (!settings.priceAlertsEnabled())
        return false;
    const auto& list = alerts.alerts();
    return std::any_of(list.begin(), list.end(), [](const PriceAlert& alert) { return alert.isActive; });
}

} // namespace

// Wraps a callback so that it does nothing once the store is gone, which the weak pointer to
// m_lifetime tells. The shared_ptr makes the wrapper copyable, as std::function requires, even
// when f can only be moved.
template <class F> auto CryptoPriceStore::guarded(F f)
{
    return [weak = std::weak_ptr<int>(m_lifetime), f = std::make_shared<F>(std::move(f))](auto&&... args) {
        if (weak.lock())
            (*f)(std::forward<decltype(args)>(args)...);
    };
}

CryptoPriceStore::CryptoPriceStore(CryptoPricingService& pricingService, Environment environment)
    : m_service(pricingService), m_env(std::move(environment))
{
    if (!m_env.unitRandom)
        m_env.unitRandom = &ChartRetryPolicy::defaultUnitRandom;
    if (!m_env.minimumRefreshInterval)
        m_env.minimumRefreshInterval = [] { return 30.0; };
    if (!m_env.alertCoinIds) {
        // Captures the settings and alerts rather than the store, so the default function does not
        // depend on the store's address.
        SettingsManager* settings = &m_env.settings;
        PriceAlertStore* alerts = &m_env.alerts;
        m_env.alertCoinIds = [settings, alerts] { return activeAlertCoinIds(*settings, *alerts); };
    }
    if (!m_env.runInBackground)
        m_env.runInBackground = [](std::function<void()> work) {
            QThreadPool::globalInstance()->start(std::move(work));
        };
    restoreSnapshot();
}

CryptoPriceStore::~CryptoPriceStore()
{
    // Tells the service to stop; the waiting coroutine then finds m_lifetime expired and returns
    // without touching the store.
    if (m_inFlight)
        m_inFlight->cancellation.cancel();
}

QDateTime CryptoPriceStore::now() const
{
    return m_env.clock.now();
}

bool CryptoPriceStore::isSuspended() const
{
    return m_env.isSuspended();
}

void CryptoPriceStore::restoreSnapshot()
{
    if (!m_env.snapshots)
        return;
    auto snapshot = m_env.snapshots->load();
    if (!snapshot)
        return;
    // The saved prices go in as the previous list with nothing fetched, so they pass the same
    // merge as after a live update, dated by when they were saved. An empty result leaves the
    // store in its initial state.
    auto merged = mergePrices({}, snapshot->prices, trackedIds(), snapshot->savedAt, now());
    if (merged.empty())
        return;
    setCryptos(std::move(merged));
    m_lastUpdated.set(snapshot->savedAt);
    m_displayCurrencyCode.set(snapshot->currency);
}

QStringList CryptoPriceStore::trackedIds() const
{
    return m_env.settings.trackedCryptoIds().mid(0, kMaxTrackedIds);
}

// Run inside observation tracking, so whatever is read here can trigger inputsChanged(); a setting
// that should affect polling must be read here. The short-circuit in needsPrices is harmless to
// that: a skipped operand cannot alter the result until one that was read changes.
CryptoPriceStore::Inputs CryptoPriceStore::currentInputs() const
{
    const SettingsManager& settings = m_env.settings;
    Inputs inputs;
    inputs.interval = boundedInterval(settings.cryptoRefreshInterval());
    inputs.currency = settings.cryptoCurrency();
    inputs.tracked = trackedIds();
    inputs.alertsArmed = alertsArmed(settings, m_env.alerts);
    inputs.needsPrices = settings.cryptoEnabled() || inputs.alertsArmed ||
                         (settings.converterEnabled() && !settings.trackedCryptoIds().isEmpty());
    return inputs;
}

bool CryptoPriceStore::shouldPoll() const
{
    if (isSuspended())
        return false;
    const SettingsManager& settings = m_env.settings;
    const bool armed = alertsArmed(settings, m_env.alerts);
    const bool needsPrices = settings.cryptoEnabled() || armed ||
                             (settings.converterEnabled() && !settings.trackedCryptoIds().isEmpty());
    if (!needsPrices)
        return false;
    // Armed alerts keep the polling going with no view registered; otherwise at least one client
    // is needed.
    return armed || !m_clients.empty();
}

void CryptoPriceStore::attach()
{
    if (m_isAttached)
        return;
    m_isAttached = true;
    // Taken before the observer starts, so that systemActivityChanged() has a state to compare
    // with.
    m_wasSuspended = isSuspended();
    observeInputs();
    m_activity.followChanges([this] { (void)isSuspended(); }, [this] { systemActivityChanged(); });
}

// Records the inputs and arms tracking for their next change. inputsChanged() calls this again
// each time, which keeps the chain going.
void CryptoPriceStore::observeInputs()
{
    Inputs inputs;
    m_inputsTracking = withObservationTracking(
        [&] { inputs = currentInputs(); }, guarded([this] {
            // Once per change, on a later turn of the event loop.
            m_inputsTask = ScheduledTask(m_env.scheduler,
                                         m_env.scheduler.schedule(0, guarded([this] { inputsChanged(); })));
        }));
    m_inputs = std::move(inputs);
}

void CryptoPriceStore::inputsChanged()
{
    // Copied first, because observeInputs() overwrites m_inputs.
    const std::optional<Inputs> old = m_inputs;
    observeInputs();
    const Inputs& current = *m_inputs;
    if (!old || *old == current)
        return;
    if (old->tracked != current.tracked)
        rebuildList();
    // Compared as sets: turning BTC, ETH into ETH, BTC only reorders the list above and asks for
    // no immediate fetch, while adding a coin does.
    const QSet<QString> oldSet(old->tracked.begin(), old->tracked.end());
    const QSet<QString> newSet(current.tracked.begin(), current.tracked.end());
    const bool immediate = old->currency != current.currency || oldSet != newSet ||
                           old->needsPrices != current.needsPrices ||
                           (!old->alertsArmed && current.alertsArmed);
    scheduleRefresh(immediate, false);
}

void CryptoPriceStore::systemActivityChanged()
{
    const bool suspended = isSuspended();
    if (suspended == m_wasSuspended)
        return;
    m_wasSuspended = suspended;
    // On suspension this cancels timer and request, and shouldPoll() then stops it from planning
    // more. On waking, the jitter delays the poll.
    scheduleRefresh(false, !suspended);
}

void CryptoPriceStore::registerClient(const void* client)
{
    attach();
    // The pointer serves only as an identity. Registering the same client twice changes nothing
    // and does not disturb the schedule.
    if (m_clients.insert(client).second)
        scheduleRefresh(false, false);
}

void CryptoPriceStore::deregisterClient(const void* client)
{
    attach();
    if (m_clients.erase(client) != 0)
        scheduleRefresh(false, false);
}

// Unlike deregisterClient(), does not start the observation when it is not yet running.
void CryptoPriceStore::removeClient(const void* client)
{
    if (m_clients.erase(client) != 0)
        scheduleRefresh(false, false);
}

void CryptoPriceStore::scheduleRefresh(bool immediate, bool jitter)
{
    m_refreshTask.cancel();
    // Must come before the delay is worked out, because cancelling puts m_lastAttempt back to the
    // value from before the dropped request.
    cancelRequest();
    // Marks completions of earlier polls as outdated, so that they do not plan a second timer
    // beside the new one.
    ++m_scheduleGeneration;
    if (m_env.settings.trackedCryptoIds().isEmpty())
        clearPrices();
    if (!shouldPoll())
        return;
    const QDateTime current = now();
    double delay = 0;
    // Counts from the last attempt, not from now: with an interval of 60 s and an attempt 20 s
    // ago, 40 s remain.
    if (!immediate && m_lastAttempt)
        delay = secondsBetween(current, addSeconds(*m_lastAttempt, nextInterval()));
    // Holds for immediate refreshes too: a changed watchlist does not override the wait a rate
    // limit asked for.
    if (m_retryNotBefore)
        delay = std::max(delay, secondsBetween(current, *m_retryNotBefore));
    // Adds a floor of 1 to 3 seconds; a random value of 0.5 gives 2 seconds.
    if (jitter)
        delay = std::max(delay, 1.0 + 2.0 * std::clamp(m_env.unitRandom(), 0.0, 1.0));
    delay = clampedInterval(delay, 0);
    m_refreshTask =
        ScheduledTask(m_env.scheduler, m_env.scheduler.schedule(delay, guarded([this] { pollOnce(); })));
}

void CryptoPriceStore::pollOnce()
{
    const quint64 generation = m_scheduleGeneration;
    performRefresh([this, generation](bool requested) {
        // The request has ended without being cancelled: wait for the next one, unless the schedule was
        // replaced meanwhile. With nothing to ask for the loop ends; a change of the watchlist or of the
        // alerts schedules it again.
        if (generation != m_scheduleGeneration || !requested)
            return;
        const double wait = clampedInterval(nextInterval(), m_env.minimumRefreshInterval());
        m_refreshTask =
            ScheduledTask(m_env.scheduler, m_env.scheduler.schedule(wait, guarded([this] { pollOnce(); })));
    });
}

double CryptoPriceStore::nextInterval() const
{
    double base = boundedInterval(m_env.settings.cryptoRefreshInterval());
    const double minimum = m_env.minimumRefreshInterval();
    if (std::isfinite(minimum))
        base = std::max(base, minimum);
    double interval = base;
    // The backoff doubles with each failure, is capped, then scaled by a random factor from 0.5 to
    // 1. With a base of 60 s, three failures give 240 s and so a wait of 120 to 240 s; five give
    // 960 s, capped to 900, so 450 to 900 s. After one failure the base still wins.
    if (m_consecutiveFailures >= 1) {
        const int exponent = static_cast<int>(std::min<qint64>(m_consecutiveFailures, 31)) - 1;
        const double u = std::clamp(m_env.unitRandom(), 0.0, 1.0);
        double backoff =
            std::min(std::max(base, 0.0) * std::pow(2.0, exponent), kMaxBackoffSeconds) * (0.5 + 0.5 * u);
        if (!(backoff > 0))
            backoff = 0;
        interval = std::max(base, backoff);
    }
    if (m_retryNotBefore)
        interval = std::max(interval, secondsBetween(now(), *m_retryNotBefore));
    return interval;
}

void CryptoPriceStore::clearPrices()
{
    // An empty watchlist is not an outage, so the flag is dropped even when there were no prices
    // to clear.
    m_pricesUnavailable.set(false);
    if (!m_cryptos.peek().empty()) {
        setCryptos({});
        countPriceChange();
    }
}

// Applies a new watchlist to the prices already held: dropped coins go and the rest take the new
// order at once. Added coins show up only with a later fetch.
void CryptoPriceStore::rebuildList()
{
    const QStringList tracked = trackedIds();
    QHash<QString, int> position;
    for (int i = 0; i < tracked.size(); ++i) {
        // A repeated id keeps its first position.
        if (!position.contains(tracked.at(i)))
            position.insert(tracked.at(i), i);
    }
    std::vector<CryptoPrice> list;
    for (const CryptoPrice& price : m_cryptos.peek()) {
        if (position.contains(price.coinId))
            list.push_back(price);
    }
    std::stable_sort(list.begin(), list.end(), [&](const CryptoPrice& a, const CryptoPrice& b) {
        return position.value(a.coinId) < position.value(b.coinId);
    });
    if (list != m_cryptos.peek()) {
        setCryptos(std::move(list));
        countPriceChange();
    }
}

// Joins both lists in order without empty or repeated ids. The first list has priority at the
// limit: [a, b] and [b, c] give a, b, c, but with a limit of 2 only a, b.
QStringList CryptoPriceStore::uniqueCoinIds(const QStringList& first, const QStringList& second, int limit)
{
    QStringList ids;
    if (limit <= 0)
        return ids;
    QSet<QString> taken;
    for (const QStringList* list : {&first, &second}) {
        for (const QString& id : *list) {
            if (id.isEmpty() || taken.contains(id))
                continue;
            taken.insert(id);
            ids.push_back(id);
            if (ids.size() >= limit)
                return ids;
        }
    }
    return ids;
}

void CryptoPriceStore::refresh(std::function<void()> done)
{
    performRefresh([done = std::move(done)](bool) {
        if (done)
            done();
    });
}

void CryptoPriceStore::performRefresh(std::function<void(bool requested)> done)
{
    const QStringList tracked = trackedIds();
    const QStringList ids = uniqueCoinIds(tracked, m_env.alertCoinIds(), kMaxRequestIds);
    const QString currency = m_env.settings.cryptoCurrency();
    Request request;
    request.requestCurrency = currency.toLower();
    request.displayCurrency = currency.toUpper();
    request.tracking = !tracked.isEmpty();
    if (tracked.isEmpty())
        clearPrices();
    // With no prices on show the currency can switch at once. Otherwise it waits for
    // handleSuccess(), so that the old figures are not labelled with the new currency.
    if (m_cryptos.peek().empty() && m_displayCurrencyCode.peek() != request.displayCurrency)
        m_displayCurrencyCode.set(request.displayCurrency);
    if (ids.isEmpty()) {
        done(false);
        return;
    }
    // Has to precede the lines below: it resets m_lastAttempt, which is saved as previousAttempt
    // and then replaced.
    if (m_inFlight)
        cancelRequest();
    request.id = m_nextRequestId++;
    request.previousAttempt = m_lastAttempt;
    request.done = std::move(done);
    m_lastAttempt = now();
    m_isLoading.set(true);
    // The id and cancellation are copied out before request is moved away.
    const quint64 id = request.id;
    PricingCancellation cancellation = request.cancellation;
    // Stored before the coroutine starts, since awaitPrices() accepts an answer only if its id
    // matches m_inFlight.
    m_inFlight = std::move(request);
    awaitPrices(ids, m_inFlight->requestCurrency, id, std::move(cancellation));
}

// The parameters are taken by value so that they live in the coroutine's frame; references could
// outlive the caller's locals or m_inFlight.
detail::DetachedTask CryptoPriceStore::awaitPrices(QStringList ids, QString currency, quint64 id,
                                                   PricingCancellation cancellation)
{
    // Taken before the suspension. After it no member may be touched until this pointer has been
    // checked.
    const std::weak_ptr<int> alive = m_lifetime;
    CryptoPricingService::PricesResult result =
        co_await m_service.prices(ids, currency, std::move(cancellation));
    // The store is gone, or the request was cancelled meanwhile: the answer is no longer wanted.
    if (alive.expired() || !m_inFlight || m_inFlight->id != id)
        co_return;
    // Moved out and cleared before the handlers run, so a refresh started from them or from done
    // does not find this finished request and cancel it.
    Request finished = std::move(*m_inFlight);
    m_inFlight.reset();
    if (result)
        handleSuccess(finished, std::move(*result));
    else
        handleFailure(finished, result.error());
    finished.done(true);
}

// Undoes performRefresh(): the attempt time goes back, so a dropped request does not postpone the
// next poll. Its callback is discarded without being called.
void CryptoPriceStore::cancelRequest()
{
    if (!m_inFlight)
        return;
    m_inFlight->cancellation.cancel();
    m_lastAttempt = m_inFlight->previousAttempt;
    m_inFlight.reset();
    m_isLoading.set(false);
}

void CryptoPriceStore::handleSuccess(const Request& request, std::vector<CryptoPrice> fetched)
{
    m_consecutiveFailures = 0;
    m_retryNotBefore.reset();
    m_outage.recordSuccess();

    const QString& display = request.displayCurrency;
    // Prices in another currency are left out, so neither the merge nor previousPrice compares,
    // say, euros with dollars.
    std::vector<CryptoPrice> previous;
    for (const CryptoPrice& price : m_cryptos.peek()) {
        if (price.quoteCurrency.toUpper() == display)
            previous.push_back(price);
    }
    QHash<QString, double> previousPrice;
    for (const CryptoPrice& price : previous) {
        if (!previousPrice.contains(price.coinId))
            previousPrice.insert(price.coinId, price.price);
    }
    for (CryptoPrice& price : fetched) {
        if (auto it = previousPrice.constFind(price.coinId); it != previousPrice.constEnd())
            price.previousPrice = *it;
        else
            price.previousPrice.reset();
        price.quoteCurrency = display;
        if (request.requestCurrency == QLatin1String("usd"))
            price.usdPrice = price.price;
    }
    // Must run before m_lastUpdated moves to now, because the merge needs the time that belongs to
    // the previous prices.
    auto merged = mergePrices(fetched, previous, trackedIds(), m_lastUpdated.peek(), now());
    // An empty result counts as unavailable only if tracked coins were requested, not when the
    // request was for alerts alone.
    m_pricesUnavailable.set(request.tracking && merged.empty());
    m_lastUpdated.set(now());
    if (m_displayCurrencyCode.peek() != display)
        m_displayCurrencyCode.set(display);
    if (merged != m_cryptos.peek()) {
        setCryptos(std::move(merged));
        countPriceChange();
        saveSnapshot();
    }
    // Alerts get the fetched list rather than the merged one, as it can include alert coins
    // outside the watchlist. It runs even if the visible list did not change.
    m_env.receiveAlerts(fetched, m_displayCurrencyCode.peek());
    m_isLoading.set(false);
}

void CryptoPriceStore::handleFailure(const Request& request, const PricingError& error)
{
    // A cancellation is not a failure: the count, the backoff and the outage state stay untouched.
    if (error.kind == PricingError::Kind::Cancelled || request.cancellation.isCancelled()) {
        m_lastAttempt = request.previousAttempt;
        m_isLoading.set(false);
        return;
    }
    ++m_consecutiveFailures;
    PriceFailureKind kind = PriceFailureKind::Other;
    switch (error.kind) {
    case PricingError::Kind::RateLimited: {
        // A missing or negative wait becomes zero, leaving only the ordinary backoff.
        const double seconds = std::isnan(error.retryAfter) ? 0.0 : std::max(0.0, error.retryAfter);
        m_retryNotBefore = addSeconds(now(), seconds);
        // The cap also keeps the cast to long long in range when the wait is infinite.
        qCCritical(log::crypto, "Price fetch rate limited; next try in %lld s",
                   static_cast<long long>(std::min(seconds, kMaxRetrySeconds)));
        kind = PriceFailureKind::RateLimited;
        break;
    }
    case PricingError::Kind::Transport: {
        const QString host = error.host.isEmpty() ? QStringLiteral("unknown host") : error.host;
        qCCritical(log::crypto, "Price fetch failed: URLError %d from %s (%lld in a row)",
                   error.transportCode, qUtf8Printable(host), static_cast<long long>(m_consecutiveFailures));
        kind = error.isOffline ? PriceFailureKind::Offline : PriceFailureKind::Other;
        break;
    }
    default:
        qCCritical(log::crypto, "Price fetch failed: %s via %s (%lld in a row) %s",
                   qUtf8Printable(log::escaped(error.summary)), qUtf8Printable(m_service.serviceName()),
                   static_cast<long long>(m_consecutiveFailures), qUtf8Printable(log::priv(error.detail)));
        break;
    }
    applyStaleness();
    handleOutage(kind, request.tracking);
    m_isLoading.set(false);
}

void CryptoPriceStore::applyStaleness()
{
    // Compared before storing, so that repeated failures do not count a price change when no mark
    // changed.
    auto list = markStalePrices(m_cryptos.peek(), m_lastUpdated.peek(), now());
    if (list != m_cryptos.peek()) {
        setCryptos(std::move(list));
        countPriceChange();
    }
}

void CryptoPriceStore::handleOutage(PriceFailureKind kind, bool tracking)
{
    if (!tracking)
        return;
    // Set before the rate-limit check: such a failure shows prices as unavailable but does not
    // count towards the offline notice.
    m_pricesUnavailable.set(true);
    if (kind == PriceFailureKind::RateLimited)
        return;
    if (m_outage.recordFailure(kind, m_hasPrices.peek())) {
        qCInfo(log::crypto, "Prices offline: notifying after %lld failed updates",
               static_cast<long long>(m_outage.failuresInARow));
        m_env.notify(offlineNotice());
    }
}

NotchNotification CryptoPriceStore::outageNotice(const QString& key, const QString& symbol,
                                                 const QString& title, int durationSeconds,
                                                 bool pausesOnHover)
{
    NotchNotification notice(key);
    notice.icon = NotchNotification::SymbolIcon{symbol, QColor(255, 149, 0)};
    notice.title = title;
    notice.subtitle = QCoreApplication::translate("CryptoPriceStore", "Lumrik will keep trying.");
    notice.subtitleLineLimit = 1;
    notice.showsCloseButton = true;
    notice.onTap = NotchNotification::Dismiss{};
    notice.duration = std::chrono::seconds(durationSeconds);
    notice.pausesOnHover = pausesOnHover;
    notice.priority = NotchNotification::Priority::Normal;
    notice.sound = NotchNotification::Sound::None;
    return notice;
}

NotchNotification CryptoPriceStore::offlineNotice()
{
    return outageNotice(QStringLiteral("crypto-prices-offline"), QStringLiteral("wifi.exclamationmark"),
                        QCoreApplication::translate("CryptoPriceStore", "Prices are offline"), 7, true);
}

void CryptoPriceStore::saveSnapshot()
{
    if (!m_env.snapshots || m_cryptos.peek().empty())
        return;
    PriceSnapshotFile::Snapshot snapshot;
    snapshot.version = 1;
    // Relies on handleSuccess() having set the update time and currency before it calls this.
    snapshot.savedAt = m_lastUpdated.peek().value_or(now());
    snapshot.currency = m_displayCurrencyCode.peek();
    snapshot.prices = m_cryptos.peek();
    // The file object and the snapshot are captured by value, so the background work reads nothing
    // from the store and may outlast it.
    m_env.runInBackground([file = *m_env.snapshots, snapshot = std::move(snapshot)] { file.save(snapshot); });
}

// Replaces the list and keeps m_hasPrices in step with it; writing m_cryptos directly would let
// the two drift apart.
void CryptoPriceStore::setCryptos(std::vector<CryptoPrice> list)
{
    const bool nonEmpty = !list.empty();
    m_cryptos.set(std::move(list));
    m_hasPrices.set(nonEmpty);
}

void CryptoPriceStore::countPriceChange()
{
    // peek() reads without tracking, so code that observes its own reads does not come to depend
    // on the counter it is raising.
    m_priceChanges.set(m_priceChanges.peek() + 1);
}

} // namespace lumrik
