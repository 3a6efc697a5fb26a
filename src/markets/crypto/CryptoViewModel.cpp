/*
 * Links the notch's pages to the coin price store and the chart service: it decides which coin is
 * shown and keeps a map of chart data keyed by coin, range and currency. A chart load looks in
 * that map, then on disk, then waits for a running prefetch of the same key, and then asks the
 * service with retries. Answers go through applyLoadedChart, which fills the map, clears failure
 * marks and saves to disk; final failures mark the key as offline or stale instead. Cancellation
 * travels in a shared ChartTask handle, and most waits end in a callback whether they finish or
 * are cancelled. Callbacks that may outlive the object are wrapped by guarded.
 */
#include "markets/crypto/CryptoViewModel.h"

#include "common/Task.h"
#include "markets/crypto/CryptoPriceStore.h"
#include "markets/crypto/HeroBandRules.h"
#include "markets/crypto/MarketShelf.h"
#include "markets/crypto/WatchlistFocusRequest.h"
#include "markets/stocks/StockQuoteStore.h"
#include "notch/NotchModules.h"
#include "notch/NotchScreenMetrics.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "settings/SettingsManager.h"

#include <QCoreApplication>
#include <QPointer>
#include <QScreen>
#include <QThreadPool>

#include <algorithm>
#include <cmath>

namespace lumrik {

namespace {

// Marks the stock entries of the mixed closed-notch list: an id of "stock:ABC" stands for the
// symbol "ABC", and an id without the prefix is a coin.
const QString kStockPrefix = QStringLiteral("stock:");

// Looks at the handle as well as the error, because a cancelled task may still receive some other
// error, which must not count as a failed attempt.
bool isCancellation(const ChartTaskHandle& task, const PricingError& error)
{
    return task->isCancelled() || error.kind == PricingError::Kind::Cancelled;
}

} // namespace

// The state shared by the attempts of one loadChart call. Currency and key are fixed when the load
// starts, so an answer that arrives after a change of display currency is still filed under the
// currency it was requested in.
struct CryptoViewModel::Load {
    CryptoPrice coin;
    TimeRange range = TimeRange::OneDay;
    QString currency;
    QString key;
    ChartTaskHandle task;
    int failures = 0;
    std::function<void()> done;
};

// Wraps a callback so that it does nothing once m_lifetime is released. The callable sits behind a
// shared pointer, so the wrapper can be copied into a std::function even when F is move-only, and
// the copies share its state, such as the fired flags below.
template <class F> auto CryptoViewModel::guarded(F f)
{
    return [weak = std::weak_ptr<int>(m_lifetime), f = std::make_shared<F>(std::move(f))](auto&&... args) {
        if (weak.lock())
            (*f)(std::forward<decltype(args)>(args)...);
    };
}

// The base class is initialised first and reads its parts of environment before the parameter is
// moved into m_env. The body must therefore use m_env, since environment is moved from by then.
CryptoViewModel::CryptoViewModel(std::optional<QString> screenID, CryptoPriceStore& store,
                                 WatchlistFocusRequest& focusRequests,
                                 std::optional<CryptoChartDiskCache> chartDisk, Environment environment)
    : NotchViewModel(std::move(screenID), environment.settings, environment.notchStates,
                     environment.closedNotchSize),
      m_store(store), m_focusRequests(focusRequests), m_env(std::move(environment)),
      m_chartDisk(std::move(chartDisk))
{
    if (!m_env.runInBackground) {
        m_env.runInBackground = [this](std::function<void()> work, std::function<void()> then) {
            QPointer<CryptoViewModel> self(this);
            QThreadPool::globalInstance()->start(
                [self, work = std::move(work), then = std::move(then)]() mutable {
                    work();
                    if (self)
                        QMetaObject::invokeMethod(self.data(), std::move(then), Qt::QueuedConnection);
                });
        };
    }
    if (!m_env.runDetached)
        m_env.runDetached = [](std::function<void()> work) {
            QThreadPool::globalInstance()->start(std::move(work));
        };
    // The serial present at construction counts as already shown, so takeFocusRequest reacts only
    // once the serial differs from it.
    m_shownFocusSerial = m_focusRequests.serial();
}

// For callers that hold the base type. Another kind of view model ends the program here instead of
// giving back a bad reference.
CryptoViewModel& CryptoViewModel::of(NotchViewModel& viewModel)
{
    auto* crypto = qobject_cast<CryptoViewModel*>(&viewModel);
    if (!crypto)
        qFatal("The notch's view model is not a crypto view model");
    return *crypto;
}

// The store keeps clients as plain addresses. One left behind would still count as an on-screen
// client and keep the polling going.
CryptoViewModel::~CryptoViewModel()
{
    m_store.removeClient(this);
}

// Uses the store's clock, so chart ages and the store's own times come from one source.
QDateTime CryptoViewModel::now() const
{
    return m_store.clock().now();
}

// What the notch reads of the page content.

double CryptoViewModel::uptime() const
{
    return m_store.clock().uptime();
}

// The three queries here read optional callbacks; an unset one counts as false.
bool CryptoViewModel::hasNowPlaying() const
{
    return m_env.hasNowPlaying && m_env.hasNowPlaying();
}

bool CryptoViewModel::isMusicPlaying() const
{
    return m_env.isMusicPlaying && m_env.isMusicPlaying();
}

bool CryptoViewModel::showsNowPlayingExpansion() const
{
    return m_env.showsNowPlayingExpansion && m_env.showsNowPlayingExpansion();
}

// Drops the key noted by prepareChartForPicture, so the mark does not outlast this opening of the
// notch.
void CryptoViewModel::willCollapse()
{
    m_playedChartKey.reset();
}

// Counts the wait from the moment the notch opened, not from this call. With seconds 0.5 and the
// notch open for 0.2, it sleeps 0.3; at 0.49 the remaining 0.01 is under the threshold and then
// runs at once, inside the call. On cancellation then is dropped without being called, so nothing
// may depend on it for cleanup.
void CryptoViewModel::waitSinceOpened(double seconds, const ChartTaskHandle& task, std::function<void()> then)
{
    const double remaining = seconds - (m_store.clock().uptime() - openedAt());
    if (remaining > 0.02) {
        sleep(task, remaining, [then = std::move(then)](bool completed) {
            if (completed)
                then();
        });
        return;
    }
    if (!task->isCancelled())
        then();
}

// The object's address is its identity in the store, so the same pointer has to be passed when
// registering, deregistering and in the destructor.
void CryptoViewModel::setOnScreen(bool on)
{
    if (on)
        m_store.registerClient(this);
    else
        m_store.deregisterClient(this);
}

// Closed-notch content and coin selection.

std::vector<CryptoPrice> CryptoViewModel::closedNotchItems() const
{
    const SettingsManager& settings = m_env.settings;
    std::vector<CryptoPrice> coins;
    if (settings.cryptoEnabled() && settings.cryptoShowInClosedNotch())
        coins = m_store.cryptos();
    std::vector<CryptoPrice> stocks;
    if (settings.effectiveStocksShowInClosedNotch())
        stocks = m_env.stocks.alertPrices();
    // openClosedNotchItem takes an index into the list returned here, so both branches fix what an
    // index means: coins followed by stocks, or the shelf's order from the settings.
    if (settings.separateCryptoAndStocks()) {
        coins.insert(coins.end(), stocks.begin(), stocks.end());
        return coins;
    }
    return MarketShelf::orderedPrices(coins, stocks, settings.marketItemOrder());
}

// Rebuilds the list and resolves the index against it. The list may have shrunk since the index
// was taken, so one out of range is ignored.
void CryptoViewModel::openClosedNotchItem(int index)
{
    const auto items = closedNotchItems();
    if (index < 0 || index >= static_cast<int>(items.size()))
        return;
    const CryptoPrice& item = items[static_cast<size_t>(index)];
    if (item.coinId.startsWith(kStockPrefix)) {
        const QString symbol = item.coinId.mid(kStockPrefix.size());
        if (m_env.stocks.selectedSymbol() != symbol)
            m_env.stocks.setSelectedSymbol(symbol);
        m_env.selection.select(item.coinId);
        return;
    }
    m_env.selection.select(item.coinId);
    // The tapped index counts stocks too and may follow another order, so the coin's place in the
    // store's list is looked up by id.
    const auto& list = m_store.cryptos();
    const auto it =
        std::find_if(list.begin(), list.end(), [&](const CryptoPrice& p) { return p.coinId == item.coinId; });
    if (it == list.end())
        return;
    setShownCryptoIndex(static_cast<int>(it - list.begin()));
}

// The id wins over the stored index, so the shown coin survives a reordering: with b shown in a,
// b, c the result is 1, and after a change to b, a, c it is 0. If the coin has left the list, the
// last index set comes back, which can be out of range; clampedShownIndex handles that.
int CryptoViewModel::shownCryptoIndex() const
{
    if (const std::optional<QString>& id = m_shownCryptoId.get()) {
        const auto& list = m_store.cryptos();
        const auto it =
            std::find_if(list.begin(), list.end(), [&](const CryptoPrice& p) { return p.coinId == *id; });
        if (it != list.end())
            return static_cast<int>(it - list.begin());
    }
    return m_shownCryptoIndex.get();
}

// Stores the index together with the id of the coin at that place. An index outside the list
// clears the id but is kept: index 2 set on an empty list points at the third coin once the list
// fills.
void CryptoViewModel::setShownCryptoIndex(int index)
{
    const auto& list = m_store.cryptos();
    m_shownCryptoId.set(index >= 0 && index < static_cast<int>(list.size())
                            ? std::optional(list[static_cast<size_t>(index)].coinId)
                            : std::nullopt);
    m_shownCryptoIndex.set(index);
}

// The footprint is updated last, when the shown coin and the selected id already agree.
void CryptoViewModel::applyShownCoin(int index, const QString& coinId)
{
    setShownCryptoIndex(index);
    m_selectedCryptoId.set(coinId);
    updateExpandedFootprint();
}

void CryptoViewModel::showCoin(const CryptoPrice& price)
{
    const auto& list = m_store.cryptos();
    const auto it = std::find_if(list.begin(), list.end(),
                                 [&](const CryptoPrice& p) { return p.coinId == price.coinId; });
    if (it == list.end())
        return;
    const int index = static_cast<int>(it - list.begin());
    // Both conditions are needed. After reloadWatchlist has cleared the selection the first coin
    // is shown but not selected, and a request to show it must still set the id.
    if (m_selectedCryptoId.peek() == price.coinId && index == clampedShownIndex())
        return;
    // While the crypto page is open the change shows at once; otherwise the views animate it.
    applyShownCoin(index, price.coinId);
}

// Returns true only when a new request was carried out. Requests are told apart by serial, so
// asking again for the same coin works if the serial has changed, and of several requests made
// between two calls only the current one is seen.
bool CryptoViewModel::takeFocusRequest()
{
    const int serial = m_focusRequests.serial();
    if (serial == m_shownFocusSerial)
        return false;
    const auto& coinId = m_focusRequests.coinId();
    if (!coinId)
        return false;
    const auto& list = m_store.cryptos();
    const auto it =
        std::find_if(list.begin(), list.end(), [&](const CryptoPrice& p) { return p.coinId == *coinId; });
    if (it == list.end())
        return false; // stays pending until the coin is in the list
    // Recorded before the coin is shown, so a call made during that change finds the request
    // already taken.
    m_shownFocusSerial = serial;
    showCoin(*it);
    return true;
}

// Falls back to the first coin rather than the nearest end: index 5 in a list of three gives 0,
// not 2. An empty list also gives 0, so a caller must check for that before indexing, as
// chartedCoin does.
int CryptoViewModel::clampedShownIndex() const
{
    const int index = shownCryptoIndex();
    return index >= 0 && index < static_cast<int>(m_store.cryptos().size()) ? index : 0;
}

// Gives a copy, and nothing when no coin is selected or the selected one is no longer in the list.
std::optional<CryptoPrice> CryptoViewModel::selectedCrypto() const
{
    const auto& id = m_selectedCryptoId.get();
    if (!id)
        return std::nullopt;
    for (const CryptoPrice& price : m_store.cryptos()) {
        if (price.coinId == *id)
            return price;
    }
    return std::nullopt;
}

// The coin whose chart belongs on the page. With coins and stocks separate it is the shown coin;
// with a common shelf the shared selection decides, and a chosen stock gives nothing because the
// charts here belong to coins.
std::optional<CryptoPrice> CryptoViewModel::chartedCoin() const
{
    const std::vector<CryptoPrice>& coins = m_store.cryptos();
    if (coins.empty())
        return std::nullopt;
    const CryptoPrice current = coins[static_cast<size_t>(clampedShownIndex())];
    if (m_env.settings.separateCryptoAndStocks())
        return current;
    const std::vector<CryptoPrice> shelf =
        MarketShelf::orderedPrices(coins, m_env.stocks.alertPrices(), m_env.settings.marketItemOrder.get());
    const std::optional<CryptoPrice> chosen = m_env.selection.selectedPrice(shelf, current);
    if (!chosen || MarketShelf::stockSymbol(chosen->coinId))
        return std::nullopt;
    return chosen;
}

// Rebuilds the list first, so the index is looked up in the new order. Without an id, or with one
// missing from the new list, the first coin is shown and the selection is cleared.
void CryptoViewModel::reloadWatchlist(const std::optional<QString>& coinId)
{
    m_store.rebuildList();
    if (coinId) {
        const auto& list = m_store.cryptos();
        const auto it =
            std::find_if(list.begin(), list.end(), [&](const CryptoPrice& p) { return p.coinId == *coinId; });
        if (it != list.end()) {
            setShownCryptoIndex(static_cast<int>(it - list.begin()));
            m_selectedCryptoId.set(*coinId);
            return;
        }
    }
    setShownCryptoIndex(0);
    m_selectedCryptoId.set(std::nullopt);
}

// Charts.

const QHash<QString, CryptoDetailData>& CryptoViewModel::cryptoDetailData() const
{
    // The map is a plain member, so the read is registered by hand under the same address that
    // writeCharts reports as changed. Internal checks use heldChart, which registers nothing.
    m_registrar.access(&m_cryptoDetailData);
    return m_cryptoDetailData;
}

// Joins id, range and currency with dashes, so a "bitcoin" chart in euros ends in "-EUR". The
// code's letter case is kept and is part of the key. Without a currency the current display
// currency is used, so the same call can give another key after the user switches.
QString CryptoViewModel::chartKey(const CryptoPrice& coin, TimeRange range,
                                  const std::optional<QString>& currency) const
{
    const QString code = currency.value_or(m_store.displayCurrencyCode());
    return coin.coinId + QLatin1Char('-') + TimeRanges::rawValue(range) + QLatin1Char('-') + code;
}

// The age is taken in fractional seconds and the limit itself still counts as fresh. A fetch time
// later than now gives a negative age and is fresh too.
bool CryptoViewModel::isFresh(const CryptoDetailData& detail) const
{
    return static_cast<double>(detail.fetchedAt.msecsTo(now())) / 1000.0 <= kChartFreshSeconds;
}

// The pointer leads into the map and must not be kept across writeCharts, which replaces the map.
const CryptoDetailData* CryptoViewModel::heldChart(const QString& key) const
{
    auto it = m_cryptoDetailData.constFind(key);
    return it == m_cryptoDetailData.constEnd() ? nullptr : &*it;
}

// Removes the charts with the oldest fetch times until kMaxCharts remain; two above the limit
// means the two oldest go. A chart just inserted from disk can be among them, so callers look it
// up again instead of assuming it is held.
void CryptoViewModel::trimCharts(QHash<QString, CryptoDetailData>& charts)
{
    if (charts.size() <= kMaxCharts)
        return;
    std::vector<std::pair<QDateTime, QString>> byAge;
    for (auto it = charts.constBegin(); it != charts.constEnd(); ++it)
        byAge.emplace_back(it->fetchedAt, it.key());
    std::stable_sort(byAge.begin(), byAge.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    const auto excess = static_cast<size_t>(charts.size() - kMaxCharts);
    for (size_t i = 0; i < excess; ++i)
        charts.remove(byAge[i].second);
}

// Replaces the whole map before reporting the change, so observers see insertion and trimming as
// one step.
void CryptoViewModel::writeCharts(QHash<QString, CryptoDetailData> charts)
{
    m_cryptoDetailData = std::move(charts);
    m_registrar.didChange(&m_cryptoDetailData);
}

void CryptoViewModel::setChartData(const CryptoDetailData& detail, const QString& key)
{
    auto charts = m_cryptoDetailData;
    charts.insert(key, detail);
    trimCharts(charts);
    writeCharts(std::move(charts));
}

// Handles answers from the service, including "no chart exists". One answer shows that the service
// is reachable again, so the offline marks of all keys are cleared and the next outage may be
// reported anew. The stale mark goes only for this key, because other old charts have not been
// renewed. Charts read from disk go through setChartData instead, as they say nothing about the
// connection.
void CryptoViewModel::applyLoadedChart(const CryptoDetailData& detail, const QString& key,
                                       const QString& coinId)
{
    setChartData(detail, key);
    if (!m_offlineChartKeys.peek().isEmpty())
        m_offlineChartKeys.set({});
    if (m_staleChartKeys.peek().contains(key)) {
        auto stale = m_staleChartKeys.peek();
        stale.remove(key);
        m_staleChartKeys.set(std::move(stale));
    }
    m_hasReportedChartOutage = false;
    // The job holds its own copies of the cache object and the chart, so it does not touch the
    // view model from another thread.
    if (m_chartDisk)
        m_env.runDetached([disk = *m_chartDisk, detail, coinId] { disk.save(detail, coinId); });
}

void CryptoViewModel::markChartOffline(const QString& key)
{
    auto offline = m_offlineChartKeys.peek();
    offline.insert(key);
    if (!m_offlineChartKeys.set(std::move(offline)))
        m_registrar.didChange(&m_offlineChartKeys); // told even when the key was there already
    // One notice per outage, until applyLoadedChart resets the flag. While the store already
    // reports its prices unavailable no second notice is posted, and the flag stays false so that
    // a later chart failure can still be reported.
    if (m_hasReportedChartOutage || m_store.pricesUnavailable())
        return;
    m_hasReportedChartOutage = true;
    m_store.notify()(CryptoPriceStore::outageNotice(
        QStringLiteral("crypto-chart-offline"), QStringLiteral("chart.xyaxis.line"),
        QCoreApplication::translate("CryptoViewModel", "Chart is offline"), 4, false));
}

// The waits below end once: by themselves or by cancellation. The task refers to a wait only weakly, so a
// wait nobody ends (a request never answered) does not keep itself, the task and the load alive in a cycle.
void CryptoViewModel::sleep(const ChartTaskHandle& task, double seconds,
                            std::function<void(bool completed)> then)
{
    // Timer and cancellation both call this, and the fired flag lets the first one through. The
    // callback gets true when the time has passed and false when the task was cancelled.
    auto finish = std::make_shared<std::function<void(bool)>>(
        [fired = false, then = guarded(std::move(then))](bool completed) mutable {
            if (fired)
                return;
            fired = true;
            then(completed);
        });
    // On an already cancelled task the callback runs inside this call, so callers must be ready
    // for that.
    if (task->isCancelled()) {
        (*finish)(false);
        return;
    }
    // The timer callback needs the token from addOnCancel, while the cancel callback needs the
    // timer's id. The shared integer breaks this circle: it is filled in once the timer exists.
    auto token = std::make_shared<int>(0);
    Scheduler& scheduler = m_store.scheduler();
    // The pending timer holds the strong references to the task and to finish, which keep them
    // alive for the length of the wait.
    const Scheduler::TaskId id = scheduler.schedule(seconds, [task, token, finish] {
        task->removeOnCancel(*token);
        (*finish)(true);
    });
    *token = task->addOnCancel([&scheduler, id, weak = std::weak_ptr(finish)] {
        auto alive = weak.lock(); // before the cancelled timer drops its hold
        scheduler.cancel(id);
        if (alive)
            (*alive)(false);
    });
}

void CryptoViewModel::requestChart(const ChartTaskHandle& task, const QString& coinId, TimeRange range,
                                   const QString& currency,
                                   std::function<void(CryptoPricingService::ChartResult)> then)
{
    using Result = CryptoPricingService::ChartResult;
    // The service's answer and the cancellation compete here. Whichever comes second is dropped,
    // so an answer arriving after the cancel cannot reach the caller.
    auto finish = std::make_shared<std::function<void(Result)>>(
        [fired = false, then = guarded(std::move(then))](Result result) mutable {
            if (fired)
                return;
            fired = true;
            then(std::move(result));
        });
    if (task->isCancelled()) {
        (*finish)(unexpected(PricingError::cancelled()));
        return;
    }
    // Registered before the request starts. The caller thus gets its Cancelled error from the
    // handle itself and does not depend on the service answering a cancelled request.
    const int token = task->addOnCancel([weak = std::weak_ptr(finish)] {
        if (auto alive = weak.lock())
            (*alive)(unexpected(PricingError::cancelled()));
    });
    startTask<Result>(m_store.pricingService().chart(coinId, range, currency, task->pricing()),
                      [weakTask = std::weak_ptr(task), token, finish](Result result) {
                          if (auto alive = weakTask.lock())
                              alive->removeOnCancel(token);
                          (*finish)(std::move(result));
                      });
}

// Gets the page's data ready before a picture is taken and returns a function that cancels the
// wait. Without prices there is no coin to chart, so the crypto page first refreshes the store if
// the watchlist has coins.
std::function<void()> CryptoViewModel::prepareForPicture(NotchMode mode, std::function<void()> ready)
{
    if (mode != NotchMode::Crypto || m_store.hasPrices() || m_env.settings.trackedCryptoIds().isEmpty())
        return prepareChartForPicture(mode, std::move(ready));
    // The refresh belongs to the store and its other clients, so cancelling sets this flag and
    // leaves the refresh running. The chart's own canceller exists only after the refresh has
    // ended and is then kept in cancelChart.
    auto cancelled = std::make_shared<bool>(false);
    auto cancelChart = std::make_shared<std::function<void()>>();
    m_store.refresh(guarded([this, mode, cancelled, cancelChart, ready = std::move(ready)]() mutable {
        if (!*cancelled)
            *cancelChart = prepareChartForPicture(mode, std::move(ready));
    }));
    return [cancelled, cancelChart] {
        *cancelled = true;
        // Still empty before the refresh has ended, and also when prepareChartForPicture found
        // nothing to load.
        if (*cancelChart)
            (*cancelChart)();
    };
}

std::function<void()> CryptoViewModel::prepareChartForPicture(NotchMode mode, std::function<void()> ready)
{
    const std::optional<CryptoPrice> shown = mode == NotchMode::Crypto ? chartedCoin() : std::nullopt;
    // With nothing to chart, ready runs inside this call and the returned function is empty, so it
    // must be tested before it is called.
    if (!shown) {
        ready();
        return {};
    }
    const CryptoPrice coin = *shown;
    const TimeRange range = chosenTimeRange();
    const ChartTaskHandle task = ChartTask::make();
    auto finished = std::make_shared<bool>(false);
    // A load also ends when it fails, so ready runs then as well and the picture does not wait for
    // the slow retries. A cancelled task does not call ready.
    loadChart(coin, range, task, [this, coin, range, task, finished, ready = std::move(ready)] {
        if (*finished || task->isCancelled())
            return;
        *finished = true;
        // Noted before ready runs, from the points now held, so that the chart in the picture
        // already counts as played.
        m_playedChartKey = HeroBandRules::replayKey(coin.coinId, range, m_store.displayCurrencyCode(),
                                                    chartPoints(coin, range).size());
        ready();
    });
    return [task] { task->cancel(); };
}

// One load with its quick retries. The done callback may run inside this call when a fresh chart
// is held; otherwise it runs at the end, whether the load succeeded, failed or was cancelled.
void CryptoViewModel::loadChart(const CryptoPrice& coin, TimeRange range, const ChartTaskHandle& task,
                                std::function<void()> done)
{
    auto load = std::make_shared<Load>();
    load->coin = coin;
    load->range = range;
    load->currency = m_store.displayCurrencyCode();
    load->key = chartKey(coin, range, load->currency);
    load->task = task;
    load->done = std::move(done);

    // The disk is tried once per key, directly on the calling thread. A chart too old to be fresh
    // is still put into the map, so it can be shown while the service is asked.
    if (m_chartDisk && !heldChart(load->key) && !m_diskCheckedChartKeys.contains(load->key)) {
        m_diskCheckedChartKeys.insert(load->key);
        if (auto detail = m_chartDisk->load(coin.coinId, range, load->currency))
            setChartData(*detail, load->key);
    }
    // Kept as a step of its own because it may run after a prefetch has ended. The freshness test
    // is inside it so that a chart delivered by that prefetch makes a second request unnecessary.
    auto proceed = [this, load] {
        if (const CryptoDetailData* held = heldChart(load->key); held && isFresh(*held)) {
            if (load->done)
                load->done();
            return;
        }
        m_loadingChartKeys.set(m_loadingChartKeys.peek() + QSet<QString>{load->key});
        load->failures = 0;
        loadAttempt(load);
    };
    if (!heldChart(load->key)) {
        // Joins the running request for the same key. Waiters are also called when the prefetch
        // fails, and proceed then makes its own request; if the task was cancelled meanwhile, that
        // request ends at once as Cancelled.
        if (auto it = m_prefetches.find(load->key); it != m_prefetches.end() && !it->second->finished) {
            it->second->waiters.push_back(guarded(std::move(proceed)));
            return;
        }
    }
    proceed();
}

void CryptoViewModel::loadAttempt(const std::shared_ptr<Load>& load)
{
    requestChart(load->task, load->coin.coinId, load->range, load->currency,
                 [this, load](CryptoPricingService::ChartResult result) {
                     if (result) {
                         applyLoadedChart(
                             CryptoDetailData{std::move(*result), load->range, load->currency, now(), false},
                             load->key, load->coin.coinId);
                         finishLoad(load);
                         return;
                     }
                     const PricingError& error = result.error();
                     if (error.kind == PricingError::Kind::ChartUnavailable) {
                         // "No chart exists" is kept as an empty chart with a fetch time. It
                         // counts as fresh like other charts, so the service is not asked again
                         // until kChartFreshSeconds have passed.
                         applyLoadedChart(CryptoDetailData{{}, load->range, load->currency, now(), true},
                                          load->key, load->coin.coinId);
                         finishLoad(load);
                         return;
                     }
                     if (isCancellation(load->task, error)) {
                         finishLoad(load);
                         return;
                     }
                     // No quick retry here, since repeating would add requests to a service that
                     // is already throttling. The key gets neither an offline nor a stale mark.
                     if (error.kind == PricingError::Kind::RateLimited) {
                         qCCritical(log::crypto, "Chart skipped: rate limited");
                         finishLoad(load);
                         return;
                     }
                     ++load->failures;
                     qCCritical(log::crypto, "Chart fetch failed (%d of %d): %s %s", load->failures,
                                m_chartRetry.attempts, qUtf8Printable(log::escaped(error.summary)),
                                qUtf8Printable(log::priv(error.detail)));
                     // The limit counts requests, not repeats: with attempts at 3, failures 1 and
                     // 2 wait and try again, and failure 3 gives up.
                     if (load->failures < m_chartRetry.attempts) {
                         sleep(load->task,
                               m_chartRetry.delay(load->failures, m_chartRetry.base, m_chartRetry.cap),
                               [this, load](bool completed) {
                                   if (completed)
                                       loadAttempt(load);
                                   else
                                       finishLoad(load);
                               });
                         return;
                     }
                     // Giving up.
                     const CryptoDetailData* held = heldChart(load->key);
                     // Without a chart the key is marked offline. With an old one it is marked
                     // stale, so staleChartDate can give its date. A held "no chart exists" entry
                     // gets neither mark.
                     if (!held) {
                         markChartOffline(load->key);
                     } else if (!isFresh(*held) && !held->isUnavailable) {
                         m_staleChartKeys.set(m_staleChartKeys.peek() + QSet<QString>{load->key});
                     }
                     finishLoad(load);
                 });
}

// The loading mark is removed before done runs, so code called from there no longer sees this key
// as loading.
void CryptoViewModel::finishLoad(const std::shared_ptr<Load>& load)
{
    if (m_loadingChartKeys.peek().contains(load->key)) {
        auto loading = m_loadingChartKeys.peek();
        loading.remove(load->key);
        m_loadingChartKeys.set(std::move(loading));
    }
    if (load->done)
        load->done();
}

// Repeats whole loads until a fresh chart is held or the task is cancelled, and calls done at that
// end. It sets no limit on the number of passes, so the caller has to cancel the task when the
// chart is no longer wanted.
void CryptoViewModel::loadChartWithRetry(const CryptoPrice& coin, TimeRange range,
                                         const ChartTaskHandle& task, std::function<void()> done)
{
    if (task->isCancelled()) {
        if (done)
            done();
        return;
    }
    retryPass(coin, range, task, 0, std::move(done));
}

void CryptoViewModel::retryPass(const CryptoPrice& coin, TimeRange range, const ChartTaskHandle& task,
                                int pass, std::function<void()> done)
{
    // Shared because several nested callbacks may have to end the run. When another pass starts,
    // the function is moved on to it, which leaves this one empty.
    auto finish = std::make_shared<std::function<void()>>(std::move(done));
    loadChart(coin, range, task, [this, coin, range, task, pass, finish] {
        const auto end = [finish] {
            if (*finish)
                (*finish)();
        };
        // The key is built from the current display currency, not the one the load began with. If
        // a load began in EUR and the user switched to USD, the USD key is not held, so a further
        // pass loads it.
        if (const CryptoDetailData* held = heldChart(chartKey(coin, range)); held && isFresh(*held))
            return end();
        if (task->isCancelled())
            return end();
        const int next = pass + 1;
        // The slow delay grows with the pass number, separately from the quick delays inside a
        // load. The first pass to end without a fresh chart waits for delay(1), the next for
        // delay(2).
        sleep(task, m_chartRetry.delay(next, m_chartRetry.slowBase, m_chartRetry.slowCap),
              [this, coin, range, task, next, finish, end](bool completed) {
                  if (!completed || task->isCancelled())
                      return end();
                  retryPass(coin, range, task, next, std::move(*finish));
              });
    });
}

// Fills the map ahead of need for charts that are not held at all; an old chart counts as held and
// is not renewed here. Disk files are read in the background first, then the remaining charts are
// requested one after another.
void CryptoViewModel::prefetchCharts(const std::vector<CryptoPrice>& coins, TimeRange range,
                                     const ChartTaskHandle& task, std::function<void()> done)
{
    const QString currency = m_store.displayCurrencyCode();
    std::vector<CryptoPrice> missing;
    for (const CryptoPrice& coin : coins) {
        if (!heldChart(chartKey(coin, range, currency)))
            missing.push_back(coin);
    }
    if (missing.empty()) {
        if (done)
            done();
        return;
    }
    std::vector<std::pair<QString, QString>> diskList; // (coin id, key)
    if (m_chartDisk) {
        for (const CryptoPrice& coin : missing) {
            const QString key = chartKey(coin, range, currency);
            if (!m_diskCheckedChartKeys.contains(key)) {
                // Shares its set with loadChart, so a key handed to the background job is not read
                // from disk a second time there.
                m_diskCheckedChartKeys.insert(key);
                diskList.emplace_back(coin.coinId, key);
            }
        }
    }
    if (diskList.empty()) {
        prefetchNetwork(std::move(missing), 0, range, currency, task, std::move(done));
        return;
    }
    // Filled by the background work and read by the follow-up, which must therefore run after the
    // work has finished.
    auto found = std::make_shared<std::vector<std::pair<QString, CryptoDetailData>>>();
    const CryptoChartDiskCache disk = *m_chartDisk;
    m_env.runInBackground(
        [disk, diskList, range, currency, found] {
            for (const auto& [coinId, key] : diskList) {
                if (auto detail = disk.load(coinId, range, currency))
                    found->emplace_back(key, std::move(*detail));
            }
        },
        guarded([this, found, missing = std::move(missing), range, currency, task,
                 done = std::move(done)]() mutable {
            if (task->isCancelled() || m_store.displayCurrencyCode() != currency) {
                if (done)
                    done();
                return;
            }
            if (!found->empty()) {
                auto charts = m_cryptoDetailData;
                for (const auto& [key, detail] : *found) {
                    // A chart that arrived while the disk was being read is kept, as the one from
                    // disk may be older.
                    if (!charts.contains(key))
                        charts.insert(key, detail);
                }
                trimCharts(charts);
                writeCharts(std::move(charts));
            }
            // The full list is passed on, since prefetchNetwork skips the keys that the disk has
            // just filled.
            prefetchNetwork(std::move(missing), 0, range, currency, task, std::move(done));
        }));
}

// Sends one request at a time: the loop skips to the next coin that needs one, starts it and
// returns, and its answer calls this method again with the following index. A cancelled task or a
// changed currency stops the run before the next request, and done still runs.
void CryptoViewModel::prefetchNetwork(std::vector<CryptoPrice> missing, size_t index, TimeRange range,
                                      QString currency, ChartTaskHandle task, std::function<void()> done)
{
    for (; index < missing.size(); ++index) {
        if (task->isCancelled() || m_store.displayCurrencyCode() != currency)
            break;
        const CryptoPrice& coin = missing[index];
        const QString key = chartKey(coin, range, currency);
        // Leaves out charts that are held, being loaded by loadAttempt or already requested by
        // another prefetch run.
        if (heldChart(key) || m_loadingChartKeys.peek().contains(key) || m_prefetches.count(key))
            continue;
        auto prefetch = std::make_shared<Prefetch>();
        m_prefetches[key] = prefetch;
        // Copied because coin refers into missing, which is moved into the callback below.
        const QString coinId = coin.coinId;
        // The prefetch's own request: cancelling the run does not cancel it.
        requestChart(
            ChartTask::make(), coinId, range, currency,
            [this, prefetch, key, coinId, range, currency, missing = std::move(missing), index, task,
             done = std::move(done)](CryptoPricingService::ChartResult result) mutable {
                bool proceed = true;
                if (result) {
                    // The answer is dropped if the display currency has changed or another load
                    // has delivered the chart meanwhile.
                    if (m_store.displayCurrencyCode() == currency && !heldChart(key))
                        applyLoadedChart(CryptoDetailData{std::move(*result), range, currency, now(), false},
                                         key, coinId);
                } else {
                    const auto kind = result.error().kind;
                    // Cancellation and throttling would meet the following coins as well, so they
                    // end the run. Other failures cost just this coin, and the run goes on with
                    // the next.
                    proceed =
                        kind != PricingError::Kind::Cancelled && kind != PricingError::Kind::RateLimited;
                }
                // The order matters: the chart is stored, the prefetch is marked finished and
                // taken out of the map, and then the waiters run. They find the chart in place,
                // and a load started from them does not join a request that has ended.
                prefetch->finished = true;
                prefetch->result = proceed;
                if (auto it = m_prefetches.find(key); it != m_prefetches.end() && it->second == prefetch)
                    m_prefetches.erase(it);
                // Moved out first, so the loop does not walk a list that a waiter could change.
                auto waiters = std::move(prefetch->waiters);
                for (auto& waiter : waiters)
                    waiter();
                if (!proceed) {
                    if (done)
                        done();
                    return;
                }
                prefetchNetwork(std::move(missing), index + 1, range, currency, task, std::move(done));
            });
        return;
    }
    if (done)
        done();
}

std::vector<ChartDataPoint> CryptoViewModel::chartPoints(const CryptoPrice& coin, TimeRange range) const
{
    const auto& charts = cryptoDetailData();
    const QString key = chartKey(coin, range);
    // An exact match ends the search even when it is a "no chart exists" entry, whose points are
    // empty.
    if (auto it = charts.constFind(key); it != charts.constEnd())
        return it->chartData;
    // From here on, a chart of the same coin and range in another currency stands in until the
    // right one arrives. Bitcoin as a currency is left out on both sides, because a price curve
    // measured in it can run quite differently. The borrowed points keep their own currency's
    // amounts, so they must not be read as values in the display currency.
    if (m_store.displayCurrencyCode().toUpper() == QLatin1String("BTC"))
        return {};
    if (m_offlineChartKeys.get().contains(key))
        return {};
    // The closing dash keeps a range from matching a longer one that begins with the same
    // characters. Among the matches the most recently fetched chart wins.
    const QString prefix = coin.coinId + QLatin1Char('-') + TimeRanges::rawValue(range) + QLatin1Char('-');
    const CryptoDetailData* best = nullptr;
    for (auto it = charts.constBegin(); it != charts.constEnd(); ++it) {
        if (!it.key().startsWith(prefix) || it->isUnavailable ||
            it->quoteCurrency.toUpper() == QLatin1String("BTC"))
            continue;
        if (!best || it->fetchedAt > best->fetchedAt)
            best = &*it;
    }
    return best ? best->chartData : std::vector<ChartDataPoint>{};
}

void CryptoViewModel::selectTimeRange(TimeRange range)
{
    m_chosenTimeRange.set(range);
}

// True only when the service has said that no chart exists for this key in the display currency. A
// chart not loaded yet gives false.
bool CryptoViewModel::isChartUnavailable(const CryptoPrice& coin, TimeRange range) const
{
    const auto& charts = cryptoDetailData();
    auto it = charts.constFind(chartKey(coin, range));
    return it != charts.constEnd() && it->isUnavailable;
}

// Gives the date of an old chart only when there is a reason to show it: its reload has failed, or
// the coin's price is stale too. An old chart that is merely waiting for its reload gives nothing,
// and neither does one with fewer than two points.
std::optional<QDateTime> CryptoViewModel::staleChartDate(const CryptoPrice& coin, TimeRange range) const
{
    const auto& charts = cryptoDetailData();
    const QString key = chartKey(coin, range);
    auto it = charts.constFind(key);
    if (it == charts.constEnd() || it->chartData.size() < 2 || isFresh(*it))
        return std::nullopt;
    if (m_staleChartKeys.get().contains(key) || coin.isStale)
        return it->fetchedAt;
    return std::nullopt;
}

} // namespace lumrik
