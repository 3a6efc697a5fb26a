/*
 * Keeps quotes and charts of the followed and alerted stocks up to date and shows them through
 * observable values. attach reads the disk cache and follows the settings and the suspension; a
 * relevant change goes to scheduleRefresh, which ends the current pass by raising m_generation and
 * arms one timer. runPass awaits refresh, which applies and saves the answer and evaluates alerts,
 * and then arms the next pass. Charts of chosen ranges load apart from this through fetchChart,
 * with one running load per key in m_chartLoads. Delayed callbacks hold m_self weakly and end
 * quietly once the store is gone.
 */
#include "markets/stocks/StockQuoteStore.h"

#include "common/ClampedInterval.h"
#include "markets/alerts/AlertBanner.h"
#include "markets/alerts/PriceAlertStore.h"
#include "markets/data/FXRateSet.h"
#include "markets/stocks/ExchangeSchedule.h"
#include "markets/stocks/StockCatalog.h"
#include "markets/stocks/StockDataRouter.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "settings/SettingsManager.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace lumrik {

namespace {
// Keeps fractions (1500 ms is 1.5) and is negative when to lies before from.
double seconds(const QDateTime& from, const QDateTime& to)
{
    return static_cast<double>(from.msecsTo(to)) / 1000.0;
}

const QString kOneDay = QStringLiteral("1D");

// "AAPL" with "1D" gives "AAPL|1D", the key form shared by the chart maps and sets.
QString keyOf(const QString& symbol, const QString& code)
{
    return symbol + QLatin1Char('|') + code;
}

// Runs f only while the store behind weak still exists.
template <class F> auto guardedBy(std::weak_ptr<StockQuoteStore*> weak, F f)
{
    // The shared pointer lets the wrapper be copied into a std::function, with all copies sharing
    // one f and its state. Once the store is gone f is not called at all, nor is a done callback
    // inside it.
    return [weak = std::move(weak), f = std::make_shared<F>(std::move(f))](auto&&... args) {
        if (weak.lock())
            (*f)(std::forward<decltype(args)>(args)...);
    };
}
} // namespace

StockQuoteStore::StockQuoteStore() : StockQuoteStore(Environment{})
{}

// m_self is the store's sign of life: callbacks keep weak pointers to it, and the destructor
// resets it. It doesn't own the store.
StockQuoteStore::StockQuoteStore(Environment env)
    : m_env(std::move(env)), m_self(std::make_shared<StockQuoteStore*>(this))
{
    // Without a number source in the environment the retry policy keeps the one it has.
    if (m_env.unitRandom)
        m_chartRetry.unitRandom = m_env.unitRandom;
}

StockQuoteStore::~StockQuoteStore()
{
    // Raised before m_self goes, so a pass that still compares generations also sees itself as
    // ended.
    ++m_generation;
    m_self.reset();
}

QDateTime StockQuoteStore::now() const
{
    return m_env.clock ? m_env.clock->now() : QDateTime::currentDateTimeUtc();
}

double StockQuoteStore::unitRandom() const
{
    return m_env.unitRandom ? m_env.unitRandom() : QRandomGenerator::global()->generateDouble();
}

double StockQuoteStore::minimumRefreshInterval() const
{
    const double p = m_env.minimumRefreshInterval ? m_env.minimumRefreshInterval() : 30;
    // The limit is 30 s when the environment sets none; a negative, infinite or NaN value becomes
    // 0, which means no limit.
    return std::isfinite(p) && p >= 0 ? p : 0;
}

bool StockQuoteStore::stocksEnabled() const
{
    return m_env.settings && m_env.settings->effectiveStocksEnabled();
}

bool StockQuoteStore::suspended() const
{
    return m_env.isSuspended && m_env.isSuspended();
}

QString StockQuoteStore::chartKey(const QString& symbol, TimeRange range)
{
    return keyOf(symbol, TimeRanges::rawValue(range));
}

std::optional<StockChart> StockQuoteStore::chart(const QString& symbol, TimeRange range) const
{
    const auto it = charts().constFind(chartKey(symbol, range));
    if (it == charts().constEnd())
        return std::nullopt;
    return *it;
}

// The stored list is cut to its first kMaxFollowed entries on reading and is not changed.
QStringList StockQuoteStore::symbols() const
{
    if (!m_env.settings)
        return {};
    return m_env.settings->trackedStockSymbols.get().mid(0, kMaxFollowed);
}

// In the order of the followed list. A followed stock without a quote yet is skipped, and a quote
// held just for an alert does not appear.
std::vector<StockQuote> StockQuoteStore::orderedQuotes() const
{
    std::vector<StockQuote> list;
    const auto& held = quotes();
    for (const QString& symbol : symbols())
        if (const auto it = held.constFind(symbol); it != held.constEnd())
            list.push_back(*it);
    return list;
}

QStringList StockQuoteStore::alertSymbols() const
{
    if (!m_env.settings || !m_env.alerts || !m_env.settings->priceAlertsEnabled.get() || !stocksEnabled())
        return {};
    QStringList result;
    int active = 0;
    for (const PriceAlert& alert : m_env.alerts->alerts()) {
        if (!alert.isActive)
            continue;
        // Active alerts of every kind count towards the limit, coins included, because the count
        // comes before the prefix test.
        if (++active > kMaxAlerts)
            break;
        // The prefix has six characters, so "stock:AAPL" gives "AAPL". A stock with two alerts
        // appears twice here; refreshSymbols removes the repeat.
        if (alert.coinId.startsWith(QLatin1String("stock:")))
            result.append(alert.coinId.mid(6));
    }
    return result;
}

CryptoPrice StockQuoteStore::alertPrice(const StockQuote& quote)
{
    CryptoPrice price;
    price.coinId = QStringLiteral("stock:") + quote.symbol;
    price.symbol = quote.symbol;
    price.price = quote.price;
    // A previous close of 200 and a price of 210 give 5 percent. With no close, or one of zero or
    // less, the change stays unset and nothing is divided by zero.
    if (quote.previousClose && *quote.previousClose > 0)
        price.change = (quote.price - *quote.previousClose) / *quote.previousClose * 100;
    price.previousPrice = quote.previousClose;
    price.quoteCurrency = quote.currency;
    // Filled for quotes in dollars alone; no conversion takes place here.
    if (quote.currency == QLatin1String("USD"))
        price.usdPrice = quote.price;
    price.volume24h = quote.volume;
    price.high24h = quote.dayHigh;
    price.low24h = quote.dayLow;
    price.source = QStringLiteral("stocks");
    return price;
}

std::vector<CryptoPrice> StockQuoteStore::alertPrices() const
{
    std::vector<CryptoPrice> prices;
    for (const StockQuote& quote : orderedQuotes())
        prices.push_back(alertPrice(quote));
    return prices;
}

StockQuoteStatus StockQuoteStore::status(const StockQuote& quote) const
{
    // The same limits as in refreshInterval, without the environment's minimum: a setting of 30 is
    // judged as 60.
    const double interval =
        m_env.settings ? std::clamp(m_env.settings->stocksRefreshInterval.get(), 60.0, 120.0) : 60;
    return StockStatus::evaluate(quote, now(), interval);
}

// When the selected stock has no quote or is no longer followed, the first quote stands in. The
// stored selection stays as it is and counts again once its quote arrives.
std::optional<StockQuote> StockQuoteStore::selectedQuote() const
{
    const std::vector<StockQuote> list = orderedQuotes();
    if (list.empty())
        return std::nullopt;
    const auto& selected = selectedSymbol();
    if (selected)
        for (const StockQuote& quote : list)
            if (quote.symbol == *selected)
                return quote;
    return list.front();
}

void StockQuoteStore::selectAdjacent(int step)
{
    const std::vector<StockQuote> list = orderedQuotes();
    if (list.empty())
        return;
    // A list with an entry makes selectedQuote return a value, so it can be read without a check.
    const QString current = selectedQuote()->symbol;
    const int count = static_cast<int>(list.size());
    int index = 0;
    for (int i = 0; i < count; ++i)
        if (list[static_cast<size_t>(i)].symbol == current) {
            index = i;
            break;
        }
    // The remainder of a negative number is negative in C++, hence the added count: from index 0
    // of 3, step −1 gives −1, then 2, the last quote.
    const int next = ((index + step) % count + count) % count;
    setSelectedSymbol(list[static_cast<size_t>(next)].symbol);
}

bool StockQuoteStore::add(const StockInfo& info)
{
    // Recorded first, so the catalog learns of the stock even when the list turns out to be full.
    if (m_env.catalog)
        m_env.catalog->record(info);
    if (!m_env.settings)
        return false;
    QStringList list = m_env.settings->trackedStockSymbols.get();
    if (!list.contains(info.symbol)) {
        // A full list refuses a new stock and leaves the selection alone. A stock already followed
        // skips this test, so it is selected and reported as added even then.
        if (list.size() >= kMaxFollowed)
            return false;
        list.append(info.symbol);
        m_env.settings->trackedStockSymbols.set(list);
    }
    setSelectedSymbol(info.symbol);
    return true;
}

// Also deletes the stock's alerts; otherwise refreshSymbols would go on asking for it.
void StockQuoteStore::remove(const QString& symbol)
{
    if (m_env.settings) {
        QStringList list = m_env.settings->trackedStockSymbols.get();
        list.removeAll(symbol);
        m_env.settings->trackedStockSymbols.set(list);
    }
    if (selectedSymbol() == symbol)
        setSelectedSymbol(std::nullopt);
    if (m_env.alerts)
        m_env.alerts->removeAlerts(QStringLiteral("stock:") + symbol);
    // The quote itself may stay in m_quotes until the settings change reaches dropUnused, but
    // orderedQuotes and saveQuotes go by the followed list and already leave it out.
    updateHasQuotes();
    countQuoteChange();
    saveQuotes();
}

void StockQuoteStore::updateHasQuotes()
{
    m_hasQuotes.set(!orderedQuotes().empty());
}

void StockQuoteStore::countQuoteChange()
{
    m_quoteChanges.set(m_quoteChanges.peek() + 1);
}

void StockQuoteStore::dropUnused()
{
    QSet<QString> keep;
    for (const QString& symbol : refreshSymbols())
        keep.insert(symbol);
    // The selected stock need not be followed or alerted, yet its quote and charts stay.
    if (const auto& selected = selectedSymbol())
        keep.insert(*selected);
    QHash<QString, StockQuote> quotesKept = m_quotes.peek();
    quotesKept.removeIf([&keep](const auto& entry) { return !keep.contains(entry.key()); });
    QHash<QString, StockChart> chartsKept = m_charts.peek();
    // Chart keys also contain the range, so the test goes by the symbol inside the chart.
    chartsKept.removeIf([&keep](const auto& entry) { return !keep.contains(entry.value().symbol); });
    m_quotes.set(std::move(quotesKept));
    m_charts.set(std::move(chartsKept));
}

// Tells whether the set of clients changed. It does not schedule anything itself, so a caller that
// gets true must call scheduleRefresh for the change to take effect.
bool StockQuoteStore::setOnScreenClient(const void* client, bool onScreen)
{
    if (m_onScreenClients.contains(client) == onScreen)
        return false;
    if (onScreen)
        m_onScreenClients.insert(client);
    else
        m_onScreenClients.remove(client);
    return true;
}

// A second call does nothing. This arms no refresh of its own: the timer starts with a later
// change of inputs or activity, or with a call of scheduleRefresh.
void StockQuoteStore::attach()
{
    if (m_isAttached)
        return;
    m_isAttached = true;
    loadFromDisk();
    // Read before the following starts, as the state that activityChanged compares with.
    m_wasSuspended = suspended();
    trackInputs();
    m_activity.followChanges([this] { (void)suspended(); }, [this] { activityChanged(); });
}

StockQuoteStore::Inputs StockQuoteStore::currentInputs() const
{
    Inputs inputs;
    inputs.enabled = stocksEnabled();
    inputs.interval =
        m_env.settings ? std::clamp(m_env.settings->stocksRefreshInterval.get(), 60.0, 120.0) : 60;
    inputs.symbols = symbols();
    // Alerts enter as armed or not. A further alert on another stock therefore schedules nothing
    // new, and its symbol joins at the next pass, when refresh asks refreshSymbols again.
    inputs.alertsArmed = !alertSymbols().isEmpty();
    return inputs;
}

// Stores the current inputs and watches the settings read while doing so. inputsChanged calls it
// again, which renews both the stored values and the watch.
void StockQuoteStore::trackInputs()
{
    std::weak_ptr<StockQuoteStore*> weak = m_self;
    m_inputsTracking =
        withObservationTracking([this] { m_inputs = currentInputs(); },
                                [weak] {
                                    // The new values are read on the next turn, once stored.
                                    const auto self = weak.lock();
                                    if (!self || !(*self)->m_env.scheduler)
                                        return;
                                    StockQuoteStore* store = *self;
                                    store->m_inputsTask = ScheduledTask(
                                        *store->m_env.scheduler, store->m_env.scheduler->schedule(0, [weak] {
                                            if (const auto alive = weak.lock())
                                                (*alive)->inputsChanged();
                                        }));
                                });
}

void StockQuoteStore::inputsChanged()
{
    // Copied first, because trackInputs overwrites m_inputs with the new values.
    const std::optional<Inputs> old = m_inputs;
    trackInputs();
    if (!old || !m_inputs || *old == *m_inputs)
        return;
    const Inputs& current = *m_inputs;
    // A mere reordering comes here too, since the lists are compared with their order: the quotes
    // shown change places even though none is new.
    if (old->symbols != current.symbols) {
        dropUnused();
        updateHasQuotes();
        countQuoteChange();
    }
    // Sets ignore the order, so going from A, B to B, A does not refresh at once. Neither does a
    // new interval; both just arm the timer again with the rest of the wait.
    const QSet<QString> before(old->symbols.begin(), old->symbols.end());
    const QSet<QString> after(current.symbols.begin(), current.symbols.end());
    const bool immediate =
        before != after || (!old->enabled && current.enabled) || (!old->alertsArmed && current.alertsArmed);
    scheduleRefresh(immediate, false);
}

void StockQuoteStore::activityChanged()
{
    const bool now = suspended();
    if (now == m_wasSuspended)
        return;
    m_wasSuspended = now;
    // On suspension this call cancels the timer and arms none. On waking the refresh is staggered,
    // so it does not start in the same instant.
    scheduleRefresh(false, !now);
}

double StockQuoteStore::refreshInterval() const
{
    const double base =
        m_env.settings ? std::clamp(m_env.settings->stocksRefreshInterval.get(), 60.0, 120.0) : 60;
    // The setting is held between 60 and 120 s, but the environment's minimum may lift it: a
    // minimum of 300 gives 300.
    return std::max(base, minimumRefreshInterval());
}

double StockQuoteStore::nextRefreshDelay() const
{
    const double interval = refreshInterval();
    if (m_consecutiveFailures < 1)
        return interval;
    // With an interval of 60 s, four failures in a row give 60 × 8 = 480 s; growth stops at 900 s.
    const double grown =
        std::min(900.0, std::max(interval, 0.0) * std::exp2(std::min(m_consecutiveFailures - 1, 30)));
    // The random share takes between half and all of that, so 0.5 turns 480 s into 360 s.
    double backoff = (0.5 + 0.5 * std::clamp(unitRandom(), 0.0, 1.0)) * grown;
    // Written as a negation so that NaN ends up as 0 too; the interval then decides.
    if (!(backoff > 0))
        backoff = 0;
    return std::max(interval, backoff);
}

// Followed stocks first, then those that are here for an alert alone, each once.
QStringList StockQuoteStore::refreshSymbols() const
{
    QStringList list;
    const QStringList followed = symbols();
    const QStringList alerted = alertSymbols();
    for (const QStringList* source : {&followed, &alerted})
        for (const QString& symbol : *source)
            if (!list.contains(symbol))
                list.append(symbol);
    return list;
}

// Whatever waits or runs is ended first, so the early return below leaves no pass behind when
// stocks are off, the app is suspended, or there is neither a client on screen nor an alert.
void StockQuoteStore::scheduleRefresh(bool immediate, bool staggered)
{
    ++m_refreshSchedules;
    m_refreshTimer.cancel();
    ++m_generation; // a refresh in flight ends as cancelled
    // Cleared here because the ended pass stops at its generation check and leaves the flag alone.
    m_refreshRunning = false;
    // Nothing to ask for, none waits: following a first stock or arming an alert on one asks at once.
    if (!m_env.scheduler || !m_env.source || !stocksEnabled() || suspended() ||
        (m_onScreenClients.isEmpty() && alertSymbols().isEmpty()) || refreshSymbols().isEmpty())
        return;
    double delay = 0;
    // Before the first attempt there is nothing to wait for, so the delay stays 0.
    if (!immediate && m_lastAttempt) {
        // With a wait of 60 s and an attempt 20 s ago, 40 s remain. If the clock went back an
        // hour, the difference would give about 3660 s, and the minimum keeps it at 60.
        const double next = nextRefreshDelay();
        // A clock set back never pushes the refresh further than one full wait.
        delay = std::min(next, next - seconds(*m_lastAttempt, now()));
    }
    // One to three seconds, as a lower bound: a longer remaining wait is not extended.
    if (staggered)
        delay = std::max(delay, 1 + 2 * std::clamp(unitRandom(), 0.0, 1.0));
    startPass(clampedInterval(delay, 0));
}

// Needs m_env.scheduler, which scheduleRefresh checks before the first pass. The generation is
// captured with the timer, so one that fires after a new schedule does nothing.
void StockQuoteStore::startPass(double delay)
{
    std::weak_ptr<StockQuoteStore*> weak = m_self;
    const quint64 generation = m_generation;
    m_refreshTimer = ScheduledTask(*m_env.scheduler, m_env.scheduler->schedule(delay, [weak, generation] {
        const auto self = weak.lock();
        if (self && (*self)->m_generation == generation)
            (*self)->runPass();
    }));
}

void StockQuoteStore::runPass()
{
    std::weak_ptr<StockQuoteStore*> weak = m_self;
    const quint64 generation = m_generation;
    m_refreshRunning = true;
    Task<bool> pass = refresh();
    // The pass counts as cancelled once another schedule has begun or the store is gone; refresh
    // asks for this after its request.
    pass.setCancellation([weak, generation] {
        const auto self = weak.lock();
        return !self || (*self)->m_generation != generation;
    });
    startTask<bool>(std::move(pass), [weak, generation](bool) {
        const auto self = weak.lock();
        // A newer schedule has a timer of its own. Going on here would arm a second one and leave
        // two chains of passes.
        if (!self || (*self)->m_generation != generation)
            return;
        StockQuoteStore* store = *self;
        store->m_refreshRunning = false;
        // The next wait starts at the end of this pass, after m_consecutiveFailures was updated,
        // so a failure already lengthens it.
        store->startPass(clampedInterval(store->nextRefreshDelay(), store->minimumRefreshInterval()));
    });
}

// Gives false when there was nothing to ask or nobody to ask, and true once a request was made,
// even if it failed or was cancelled.
Task<bool> StockQuoteStore::refresh()
{
    // Does nothing after the first time; it is here for a refresh that comes before attach.
    loadFromDisk();
    if (!m_env.source)
        co_return false;
    const QDateTime t0 = now();
    QStringList quoteSymbols;
    QStringList sparkSymbols;
    const auto& held = quotes();
    for (const QString& symbol : refreshSymbols()) {
        const auto it = held.constFind(symbol);
        const std::optional<StockQuote> quote = it == held.constEnd() ? std::nullopt : std::optional(*it);
        // Sorts each symbol by what it lacks: a full quote, the lighter spark data, or nothing. If
        // none lacks anything, no request goes out and m_lastAttempt stays.
        switch (evaluateRefreshNeed(quote, t0)) {
        case StockRefreshNeed::Quote:
            quoteSymbols.append(symbol);
            break;
        case StockRefreshNeed::Spark:
            sparkSymbols.append(symbol);
            break;
        case StockRefreshNeed::None:
            break;
        }
    }
    if (quoteSymbols.isEmpty() && sparkSymbols.isEmpty())
        co_return false;

    const std::optional<QDateTime> previous = m_lastAttempt;
    // Set before the request, so a schedule made while it runs counts its wait from the start of
    // this attempt.
    m_lastAttempt = t0;
    m_isRefreshing.set(true);
    std::weak_ptr<StockQuoteStore*> weak = m_self;
    MarketResult<StockQuotesResult> answer = co_await m_env.source->quotes(quoteSymbols, sparkSymbols);
    // The store may have been destroyed during the wait, so no member may be used before this
    // check.
    if (weak.expired())
        co_return true;
    const bool cancelled = co_await taskIsCancelled();
    // An answer that arrives after cancellation is not applied, even a good one.
    if (answer && !cancelled) {
        applyRefresh(answer->quotes, answer->sparks, now());
        m_consecutiveFailures = 0;
        // The order of the test matters: a cancelled pass may hold a good answer, which has no
        // error to read.
        m_lastRefreshFailed.set(false);
    } else if (cancelled || isCancellationError(answer.error())) {
        // A cancelled attempt counts neither as an attempt nor as a failure, so it does not delay
        // the next refresh.
        m_lastAttempt = previous;
    } else {
        ++m_consecutiveFailures;
        m_lastRefreshFailed.set(true);
        qCCritical(log::stocks).noquote() << QStringLiteral("Stock refresh failed (%1 in a row): %2")
                                                 .arg(m_consecutiveFailures)
                                                 .arg(errorSummary(answer.error()));
    }
    m_isRefreshing.set(false);
    co_return true;
}

// Works on copies of both maps and sets each once at the end, so observers don't see a
// half-applied answer.
void StockQuoteStore::applyRefresh(const QHash<QString, StockQuoteUpdate>& updates,
                                   const QHash<QString, StockSparkUpdate>& sparks, const QDateTime& time)
{
    QHash<QString, StockQuote> q = m_quotes.peek();
    QHash<QString, StockChart> c = m_charts.peek();
    QStringList touched;
    std::vector<StockQuote> changed;
    const auto putDayChart = [&](const QString& symbol, const std::vector<StockChartPoint>& points) {
        // One point draws no line; a chart already held is then left in place.
        if (points.size() < 2)
            return;
        c.insert(keyOf(symbol, kOneDay), StockChart{symbol, kOneDay, points, time});
        if (!touched.contains(symbol))
            touched.append(symbol);
    };
    for (auto it = updates.constBegin(); it != updates.constEnd(); ++it) {
        const auto previous = q.constFind(it.key());
        // Compared before the insert below replaces the old quote. A quote with a new price or
        // market time counts as changed, other fields don't.
        const bool differs = previous == q.constEnd() || previous->marketTime != it->quote.marketTime ||
                             previous->price != it->quote.price;
        q.insert(it.key(), it->quote);
        if (m_env.catalog)
            m_env.catalog->recordQuote(it->quote);
        if (differs)
            changed.push_back(it->quote);
        putDayChart(it.key(), it->dayPoints);
    }
    // Runs after the full quotes, so a spark can build on one that came in the same answer.
    // Without a held quote there is nothing to apply it to, and it is skipped.
    for (auto it = sparks.constBegin(); it != sparks.constEnd(); ++it) {
        const auto held = q.find(it.key());
        if (held == q.end())
            continue;
        StockQuote updated = held->applying(*it, time);
        // Must come before the assignment, since held points at the quote about to be replaced.
        const bool differs = updated.marketTime != held->marketTime || updated.price != held->price;
        *held = updated;
        if (differs)
            changed.push_back(updated);
        putDayChart(it.key(), it->points);
    }
    if (m_quotes.set(std::move(q))) {
        updateHasQuotes();
        countQuoteChange();
    }
    m_charts.set(std::move(c));
    // An answer with neither quotes nor sparks leaves the time of the last success as it was.
    if (!updates.isEmpty() || !sparks.isEmpty())
        m_lastSuccess.set(time);
    // A stock may have been removed while the request ran; its data leaves memory before the
    // saving.
    dropUnused();
    saveQuotes();
    for (const QString& symbol : touched)
        saveCharts(symbol);
    // Comes last, so what an announcement reads from the store is already the new state. Unchanged
    // quotes are left out.
    evaluateAlerts(changed);
}

void StockQuoteStore::evaluateAlerts(const std::vector<StockQuote>& changed)
{
    if (changed.empty() || !m_env.alerts || !m_env.settings || !m_env.settings->priceAlertsEnabled.get())
        return;
    // Each list is read in one currency: the quotes go by theirs. An alert in another currency waits.
    QHash<QString, std::vector<CryptoPrice>> byCurrency;
    for (const StockQuote& quote : changed)
        byCurrency[quote.currency.toUpper()].push_back(alertPrice(quote));
    // One time for all currencies, so alerts that fire in the same pass are judged at the same
    // moment.
    const double at = referenceSeconds(now());
    for (auto it = byCurrency.constBegin(); it != byCurrency.constEnd(); ++it) {
        const PriceAlertStore::Evaluation result =
            m_env.alerts->evaluate(it.value(), it.key(), std::nullopt, at);
        // Alerts are evaluated even when no announce function is set; those that fired are then
        // just not announced.
        if (m_env.announce)
            for (const FiredAlert& fired : result.fired)
                m_env.announce(fired);
    }
}

void StockQuoteStore::loadFromDisk()
{
    if (m_didLoadDisk)
        return;
    // Set before reading, so an absent or empty cache is not tried again.
    m_didLoadDisk = true;
    if (!m_env.cache)
        return;
    const std::vector<StockQuote> stored = m_env.cache->loadQuotes();
    // Without stored quotes the charts are not read either.
    if (stored.empty())
        return;
    QHash<QString, StockQuote> q = m_quotes.peek();
    // What is already in memory wins over the file, here and for the charts below.
    for (const StockQuote& quote : stored)
        if (!q.contains(quote.symbol))
            q.insert(quote.symbol, quote);
    QHash<QString, StockChart> c = m_charts.peek();
    const QStringList followed = m_env.settings ? m_env.settings->trackedStockSymbols.get() : QStringList();
    for (const QString& symbol : followed)
        for (const StockChart& chart : m_env.cache->loadCharts(symbol)) {
            const QString key = keyOf(chart.symbol, chart.range);
            if (!c.contains(key))
                c.insert(key, chart);
        }
    m_quotes.set(std::move(q));
    m_charts.set(std::move(c));
    updateHasQuotes();
    countQuoteChange();
}

void StockQuoteStore::saveQuotes()
{
    if (!m_env.cache || !m_env.settings)
        return;
    const QStringList followedList = m_env.settings->trackedStockSymbols.get();
    const QSet<QString> followed(followedList.begin(), followedList.end());
    std::vector<StockQuote> list;
    // Quotes held for an alert or a selection alone are not written.
    for (const StockQuote& quote : m_quotes.peek())
        if (followed.contains(quote.symbol))
            list.push_back(quote);
    // The cache, the list and the set are captured by value, so the work needs nothing from the
    // store and can outlive it.
    const StockDiskCache cache = *m_env.cache;
    auto work = [cache, list, followed] {
        cache.saveQuotes(list);
        cache.pruneCharts(followed);
    };
    // runWrite decides where the writing happens; without it the files are written before this
    // method returns.
    if (m_env.runWrite)
        m_env.runWrite(std::move(work));
    else
        work();
}

void StockQuoteStore::saveCharts(const QString& symbol)
{
    if (!m_env.cache)
        return;
    std::vector<StockChart> list;
    // The chart just loaded is handed over together with the symbol's other ranges, as one list
    // for the symbol.
    for (const StockChart& chart : m_charts.peek())
        if (chart.symbol == symbol)
            list.push_back(chart);
    const StockDiskCache cache = *m_env.cache;
    auto work = [cache, list, symbol] { cache.saveCharts(list, symbol); };
    if (m_env.runWrite)
        m_env.runWrite(std::move(work));
    else
        work();
}

// Charts ------------------------------------------------------------------------------------------------

void StockQuoteStore::chooseRange(TimeRange range)
{
    m_chosenRange.set(range);
}

double StockQuoteStore::chartFreshness(TimeRange range) const
{
    switch (range) {
    case TimeRange::OneHour:
    case TimeRange::OneDay: {
        const double interval = m_env.settings ? m_env.settings->stocksRefreshInterval.get() : 60;
        // The negation also catches NaN, which ends up as 60. A setting of 90 is used as it is,
        // and 300 becomes 120.
        if (!(interval > 60))
            return 60;
        return interval > 120 ? 120 : interval;
    }
    case TimeRange::OneWeek:
        // Longer ranges change more slowly: 15 minutes for a week, an hour for a month and six
        // hours beyond.
        return 900;
    case TimeRange::OneMonth:
        return 3600;
    case TimeRange::ThreeMonths:
    case TimeRange::SixMonths:
    case TimeRange::OneYear:
    case TimeRange::All:
        return 21600;
    }
    return 21600;
}

bool StockQuoteStore::isChartFresh(const std::optional<StockChart>& chart,
                                   const std::optional<StockQuote>& quote, TimeRange range) const
{
    if (!chart)
        return false;
    const QDateTime t = now();
    // A chart dated after now has a negative age and counts as fresh.
    if (seconds(chart->fetchedAt, t) < chartFreshness(range))
        return true;
    // Without a quote the state of the market is unknown, so age alone decides.
    if (!quote)
        return false;
    const std::optional<ExchangeSchedule> exchange = ExchangeSchedule::forExchange(quote->exchangeCode);
    // While the market is open an old chart is stale; the rest of the method is for the hours
    // without trading.
    if (ExchangeSchedule::phase(t, quote->session, exchange).kind == MarketPhase::Kind::Open)
        return false;
    // Closed or at lunch: a chart loaded since trading stopped stays fresh until it resumes.
    std::optional<QDateTime> stopped;
    // Lunch counts when the session is unknown or now lies inside its regular hours. Outside them
    // the end of the session is the stop to look for.
    if (exchange && (!quote->session || quote->session->regular.contains(t)))
        stopped = exchange->lunchStart(t);
    if (!stopped && quote->session && t >= quote->session->regular.end)
        stopped = quote->session->regular.end;
    // With a close at 16:00 and now 16:30, a one-day chart fetched at 15:58 is stale and one
    // fetched at 16:01 stays fresh. If no stop is known, as before the day's opening, the held
    // chart counts as fresh.
    return !stopped || chart->fetchedAt >= *stopped;
}

// Goes by the chart and quote in memory. A missing chart needs a load in every range; a stale one
// needs it too, except in the one-day range while a quote is held.
bool StockQuoteStore::needsChartLoad(const QString& symbol, TimeRange range) const
{
    const auto chartIt = m_charts.peek().constFind(chartKey(symbol, range));
    const auto quoteIt = m_quotes.peek().constFind(symbol);
    const std::optional<StockChart> held =
        chartIt == m_charts.peek().constEnd() ? std::nullopt : std::optional(*chartIt);
    const std::optional<StockQuote> quote =
        quoteIt == m_quotes.peek().constEnd() ? std::nullopt : std::optional(*quoteIt);
    if (isChartFresh(held, quote, range))
        return false;
    // The refresh renews the one-day chart of every quote it keeps.
    return range != TimeRange::OneDay || !held || !quote;
}

// then may run inside this call, when the load has already ended, so callers do nothing after it
// that relies on a wait.
void StockQuoteStore::whenFinished(const std::shared_ptr<LoadTask>& load, std::function<void()> then)
{
    if (load->finished)
        then();
    else
        load->waiters.push_back(std::move(then));
}

// The waits end once: by themselves or, for a caller's task, by its cancellation. The task refers to a
// wait only weakly, so a wait never keeps itself and the task alive in a cycle.
void StockQuoteStore::sleep(const ChartTaskHandle& task, double seconds,
                            std::function<void(bool completed)> then)
{
    // The timer and the cancellation share this function, and the flag lets whichever comes first
    // decide; the other then has no effect.
    auto finish = std::make_shared<std::function<void(bool)>>(
        [fired = false, then = std::move(then)](bool completed) mutable {
            if (fired)
                return;
            fired = true;
            then(completed);
        });
    // Without a scheduler or with a task already cancelled, then(false) runs at once inside this
    // call.
    if (!m_env.scheduler || (task && task->isCancelled())) {
        (*finish)(false);
        return;
    }
    // Shared because the timer is created before the registration whose number it must remove; the
    // number is filled in below.
    auto token = std::make_shared<int>(0);
    Scheduler& scheduler = *m_env.scheduler;
    const Scheduler::TaskId id =
        scheduler.schedule(seconds, [weakTask = std::weak_ptr<ChartTask>(task), token, finish] {
            // Takes the cancel hook back, so a later cancellation does not reach for a timer that
            // has already fired.
            if (const auto alive = weakTask.lock())
                alive->removeOnCancel(*token);
            (*finish)(true);
        });
    if (task)
        *token = task->addOnCancel([&scheduler, id, weak = std::weak_ptr(finish)] {
            const auto alive = weak.lock(); // before the cancelled timer drops its hold
            scheduler.cancel(id);
            if (alive)
                (*alive)(false);
        });
}

// One attempt; after a failure that may pass it waits and calls itself with a higher failure
// count. done is called once, when the last attempt has ended, unless the store is gone by then.
void StockQuoteStore::performChartLoad(const QString& symbol, TimeRange range, bool isPrefetch, int failures,
                                       std::function<void()> done)
{
    const QString key = chartKey(symbol, range);
    const int limit = isPrefetch ? 1 : std::max(1, m_chartRetry.attempts);
    // Marked on the first attempt and kept through the waits between retries, so the key counts as
    // loading until finish. A prefetch leaves the mark alone.
    if (!isPrefetch && failures == 0)
        m_loadingChartKeys.set(m_loadingChartKeys.peek() + QSet<QString>{key});
    auto finish = [this, key, isPrefetch, done] {
        if (!isPrefetch && m_loadingChartKeys.peek().contains(key)) {
            QSet<QString> loading = m_loadingChartKeys.peek();
            loading.remove(key);
            m_loadingChartKeys.set(std::move(loading));
        }
        // Comes after the mark is removed, so whoever waited no longer sees the key as loading.
        done();
    };
    // A held chart, however old, stays drawable and keeps its key out of the offline set.
    auto giveUp = [this, key, isPrefetch, finish] {
        if (!isPrefetch && !m_charts.peek().contains(key))
            m_offlineChartKeys.set(m_offlineChartKeys.peek() + QSet<QString>{key});
        finish();
    };
    if (!m_env.source) {
        giveUp();
        return;
    }
    using Answer = MarketResult<std::vector<StockChartPoint>>;
    startTask<Answer>(
        m_env.source->chart(symbol, range),
        guardedBy(m_self, [this, symbol, range, isPrefetch, failures, limit, key, finish, giveUp,
                           done](Answer answer) mutable {
            // The answer must have two points to be stored, as for the day charts in applyRefresh.
            if (answer && answer->size() >= 2) {
                QHash<QString, StockChart> held = m_charts.peek();
                held.insert(key, StockChart{symbol, TimeRanges::rawValue(range), std::move(*answer), now()});
                m_charts.set(std::move(held));
                // One success clears the whole set, other keys included, since it shows that
                // charts can be reached again.
                if (!m_offlineChartKeys.peek().isEmpty())
                    m_offlineChartKeys.set({});
                saveCharts(symbol);
                finish();
                return;
            }
            // Fewer than two points draw no chart.
            const FetchError error =
                answer ? FetchError::from(MarketDataError::chartUnavailable()) : answer.error();
            // A cancelled request is no sign of being offline, so it ends without the mark and
            // without a retry.
            if (isCancellationError(error)) {
                finish();
                return;
            }
            // The source has no such chart, so asking again would not help: this gives up at once,
            // without counting or logging a failure.
            if (error.is(MarketDataError::Kind::ChartUnavailable)) {
                giveUp();
                return;
            }
            ++failures;
            qCCritical(log::stocks).noquote() << QStringLiteral("Stock chart failed (%1 of %2): %3")
                                                     .arg(failures)
                                                     .arg(limit)
                                                     .arg(errorSummary(error));
            // With three attempts allowed, the first and second failure each lead to a wait and
            // the third gives up. A prefetch gives up at its first.
            if (failures >= limit) {
                giveUp();
                return;
            }
            // No task is passed, because several callers may share this load and one of them
            // leaving must not end it for the others.
            sleep(
                nullptr, m_chartRetry.delay(failures, m_chartRetry.base, m_chartRetry.cap),
                guardedBy(m_self, [this, symbol, range, isPrefetch, failures, done, finish](bool completed) {
                    // Passes on done and not finish, as the next attempt builds a finish of its
                    // own.
                    if (completed)
                        performChartLoad(symbol, range, isPrefetch, failures, done);
                    else
                        finish();
                }));
        }));
}

std::shared_ptr<StockQuoteStore::LoadTask> StockQuoteStore::startChartLoad(const QString& symbol,
                                                                           TimeRange range, bool isPrefetch)
{
    const QString key = chartKey(symbol, range);
    auto load = std::make_shared<LoadTask>();
    // In place before the load starts, so a second caller finds it.
    m_chartLoads.insert(key, ChartLoad{load, isPrefetch});
    // This may complete before it returns, for instance without a source; the returned load is
    // then already finished, which whenFinished handles.
    performChartLoad(symbol, range, isPrefetch, 0, guardedBy(m_self, [this, key, load] {
                         // The entry goes before the waiters run, so a waiter that still needs a
                         // chart starts a new load instead of joining this one. The comparison
                         // spares an entry that belongs to another load.
                         if (const auto it = m_chartLoads.constFind(key);
                             it != m_chartLoads.constEnd() && it->task == load)
                             m_chartLoads.erase(it);
                         load->finished = true;
                         // Moved out first, so the loop does not walk a list that a waiter could
                         // still change.
                         const auto waiters = std::move(load->waiters);
                         for (const auto& waiter : waiters)
                             waiter();
                     }));
    return load;
}

// Calls done when no load is needed or the load has ended, whether or not it brought a chart;
// callers check the result themselves.
void StockQuoteStore::ensureChart(const QString& symbol, TimeRange range, const ChartTaskHandle& task,
                                  std::function<void()> done)
{
    const QString key = chartKey(symbol, range);
    if (!needsChartLoad(symbol, range)) {
        done();
        return;
    }
    auto joinOrStart = [this, symbol, range, key, done] {
        // Looked up again on each call: after a prefetch has ended, another caller may already
        // have started the full load, which is then joined.
        const auto it = m_chartLoads.constFind(key);
        whenFinished(it != m_chartLoads.constEnd() ? it->task : startChartLoad(symbol, range, false), done);
    };
    const auto running = m_chartLoads.constFind(key);
    if (running == m_chartLoads.constEnd()) {
        joinOrStart();
        return;
    }
    // A prefetch makes one request: when it did not bring a fresh chart, a full load follows.
    const bool wasPrefetch = running->isPrefetch;
    whenFinished(running->task,
                 guardedBy(m_self, [this, symbol, range, task, wasPrefetch, joinOrStart, done] {
                     // A full load that ended without a chart is not repeated here, since it has
                     // had its retries. A cancelled task also ends here without starting one.
                     if (wasPrefetch && needsChartLoad(symbol, range) && !task->isCancelled())
                         joinOrStart();
                     else
                         done();
                 }));
}

// Keeps at it until the chart is fresh, the task is cancelled or no wait can be scheduled, and
// then calls done. A caller that loses interest must therefore cancel the task.
void StockQuoteStore::fetchChart(const QString& symbol, TimeRange range, const QStringList& neighbours,
                                 const ChartTaskHandle& task, std::function<void()> done)
{
    if (!done)
        done = [] {};
    if (task->isCancelled()) {
        done();
        return;
    }
    fetchChartPass(symbol, range, neighbours, task, false, 0, std::move(done));
}

// One round: load the chart, load the neighbours if that is still due, then end or wait and start
// the next round. prefetched and waits carry the state from round to round.
void StockQuoteStore::fetchChartPass(const QString& symbol, TimeRange range, const QStringList& neighbours,
                                     const ChartTaskHandle& task, bool prefetched, int waits,
                                     std::function<void()> done)
{
    ensureChart(
        symbol, range, task, guardedBy(m_self, [=, this] {
            const QString key = chartKey(symbol, range);
            auto pollOrEnd = [=, this](bool didPrefetch) {
                // Read again at this point, because loading the neighbours takes time and a
                // refresh may have changed the chart or the quote meanwhile.
                const auto held = m_charts.peek().constFind(key);
                const auto quote = m_quotes.peek().constFind(symbol);
                const bool fresh = isChartFresh(
                    held == m_charts.peek().constEnd() ? std::nullopt : std::optional(*held),
                    quote == m_quotes.peek().constEnd() ? std::nullopt : std::optional(*quote), range);
                if (fresh || task->isCancelled()) {
                    done();
                    return;
                }
                // The slow back-off: polls a chart that cannot become fresh yet ever more rarely.
                sleep(task, m_chartRetry.delay(waits + 1, m_chartRetry.slowBase, m_chartRetry.slowCap),
                      guardedBy(m_self, [=, this](bool completed) {
                          // The count of waits grows with each round, and the retry policy turns
                          // it into the next delay; didPrefetch keeps later rounds from loading
                          // the neighbours again.
                          if (!completed || task->isCancelled())
                              done();
                          else
                              fetchChartPass(symbol, range, neighbours, task, didPrefetch, waits + 1, done);
                      }));
            };
            // The neighbours once per call, after the main chart first became available.
            if (!prefetched && m_charts.peek().contains(key))
                loadChart(neighbours, range, false, task, [pollOrEnd] { pollOrEnd(true); });
            else
                pollOrEnd(prefetched);
        }));
}

void StockQuoteStore::loadChart(const QStringList& symbols, TimeRange range, bool missingOnly,
                                const ChartTaskHandle& task, std::function<void()> done)
{
    loadChartFrom(
        symbols, 0, range, missingOnly, task, done ? std::move(done) : [] {});
}

// Loads one symbol at a time: each load's end calls this method again with the next index, so
// neighbours never ask the source side by side within one call.
void StockQuoteStore::loadChartFrom(const QStringList& symbols, qsizetype index, TimeRange range,
                                    bool missingOnly, const ChartTaskHandle& task, std::function<void()> done)
{
    for (; index < symbols.size(); ++index) {
        // Checked between symbols. A load already started runs to its end, but none follows it.
        if (task->isCancelled())
            break;
        const QString& symbol = symbols[index];
        const QString key = chartKey(symbol, range);
        const bool held = m_charts.peek().contains(key);
        // One-day charts come with the refresh: only a quote without one is worth a request.
        if (range == TimeRange::OneDay && (!m_quotes.peek().contains(symbol) || held))
            continue;
        // A key that someone else is loading is passed over, not waited for.
        if ((missingOnly && held) || !needsChartLoad(symbol, range) || m_chartLoads.contains(key))
            continue;
        // Started as a prefetch: a single request that leaves the loading and offline marks alone.
        // ensureChart follows it with a full load if the user turns to this stock and the chart is
        // still needed.
        whenFinished(startChartLoad(symbol, range, true),
                     guardedBy(m_self, [this, symbols, index, range, missingOnly, task, done] {
                         loadChartFrom(symbols, index + 1, range, missingOnly, task, done);
                     }));
        return;
    }
    // Reached at the end of the list and after a cancellation alike.
    done();
}

} // namespace lumrik
