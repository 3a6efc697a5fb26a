#pragma once

#include "common/Task.h"
#include "markets/data/ChartRecords.h"
#include "markets/data/ChartTask.h"
#include "markets/data/CryptoPrice.h"
#include "markets/stocks/StockDiskCache.h"
#include "markets/stocks/StockRecords.h"
#include "platform/Observation.h"
#include "platform/Scheduler.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace lumrik {

class Clock;
class PriceAlertStore;
struct FiredAlert;
class SettingsManager;
class StockCatalog;
class StockDataSource;

// The one shared model of the stock data: the latest quote of every followed (or alerted) symbol, the
// charts of every range (the refreshes bring the one-day ones), the selection, and the refresh cycle that
// keeps them current while a view shows stocks or a stock alert is armed, never while the session is
// suspended. Restores both from the disk cache and writes them back off the GUI thread. GUI thread only.
class StockQuoteStore : public QObject {
    Q_OBJECT
public:
    struct Environment {
        SettingsManager* settings = nullptr; // none: nothing is followed and nothing refreshes
        const Clock* clock = nullptr;
        Scheduler* scheduler = nullptr;
        StockDataSource* source = nullptr;
        std::optional<StockDiskCache> cache;
        StockCatalog* catalog = nullptr;
        PriceAlertStore* alerts = nullptr; // the stock alerts
        // Hands a fired stock alert to the banner and the desktop notification.
        std::function<void(const FiredAlert&)> announce;
        std::function<bool()> isSuspended;
        // The floor of every wait between refreshes (the market-data policy's minimum refresh interval).
        std::function<double()> minimumRefreshInterval;
        std::function<double()> unitRandom; // uniform in [0, 1]
        // Runs a disk write away from the GUI thread; writes run one after another in the order given,
        // so the newest write of a file wins.
        std::function<void(std::function<void()>)> runWrite;
    };

    // A store with nothing behind it: no settings, source, disk or timers.
    StockQuoteStore();
    explicit StockQuoteStore(Environment env);
    ~StockQuoteStore();
    StockQuoteStore(const StockQuoteStore&) = delete;
    StockQuoteStore& operator=(const StockQuoteStore&) = delete;

    static StockQuoteStore& shared();
    // The symbol unchanged, "|" and the range code ("AAPL|1D").
    static QString chartKey(const QString& symbol, TimeRange range);
    static constexpr int kMaxFollowed = 30;
    static constexpr int kMaxAlerts = 20;

    // Observed fields.
    const QHash<QString, StockQuote>& quotes() const { return m_quotes.get(); }
    const QHash<QString, StockChart>& charts() const { return m_charts.get(); }
    bool isRefreshing() const { return m_isRefreshing.get(); }
    const std::optional<QDateTime>& lastSuccess() const { return m_lastSuccess.get(); }
    bool lastRefreshFailed() const { return m_lastRefreshFailed.get(); }
    bool hasQuotes() const { return m_hasQuotes.get(); }
    // Counts the changes of the held quotes or the followed list, each once hasQuotes() is set: what acts on
    // every change follows it (Observer::followChanges).
    quint64 quoteChanges() const { return m_quoteChanges.get(); }
    const std::optional<QString>& selectedSymbol() const { return m_selectedSymbol.get(); }
    void setSelectedSymbol(std::optional<QString> symbol) { m_selectedSymbol.set(std::move(symbol)); }
    std::optional<StockChart> chart(const QString& symbol, TimeRange range) const;
    // Keys of the charts whose full load is under way; of those whose full load gave up while no chart
    // of theirs was held (emptied by the next successful chart load of any key).
    const QSet<QString>& loadingChartKeys() const { return m_loadingChartKeys.get(); }
    const QSet<QString>& offlineChartKeys() const { return m_offlineChartKeys.get(); }
    // The range of every stock chart on the pages; one day at start.
    TimeRange chosenRange() const { return m_chosenRange.get(); }
    void chooseRange(TimeRange range);
    // Where quotes, charts and searches come from (none for a store with nothing behind it).
    StockDataSource* source() const { return m_env.source; }

    // The first 30 followed symbols; their held quotes in that order; the symbols of the first 20 active
    // stock alerts (while alerts and stocks are on).
    QStringList symbols() const;
    std::vector<StockQuote> orderedQuotes() const;
    QStringList alertSymbols() const;
    // A followed quote as a price record ("stock:" + symbol, source "stocks").
    static CryptoPrice alertPrice(const StockQuote& quote);
    std::vector<CryptoPrice> alertPrices() const;
    StockQuoteStatus status(const StockQuote& quote) const;

    // The followed list and the selection.
    std::optional<StockQuote> selectedQuote() const;
    void selectAdjacent(int step);
    // Follows the symbol (at most 30) and selects it; false when the list is full.
    bool add(const StockInfo& info);
    void remove(const QString& symbol);

    // Views that show stocks now.
    void attach();
    bool isAttached() const { return m_isAttached; }
    const QSet<const void*>& onScreenClients() const { return m_onScreenClients; }
    // Adds (true) or removes (false) a client; true when the set changed.
    bool setOnScreenClient(const void* client, bool onScreen);

    // The refresh cycle.
    void scheduleRefresh(bool immediate = false, bool staggered = false);
    int refreshSchedules() const { return m_refreshSchedules; }
    bool hasRefreshTask() const { return m_refreshTimer.isPending() || m_refreshRunning; }
    double refreshInterval() const;
    double nextRefreshDelay() const;
    QStringList refreshSymbols() const;
    int consecutiveFailures() const { return m_consecutiveFailures; }
    const std::optional<QDateTime>& lastAttempt() const { return m_lastAttempt; }
    // One refresh; true when it asked the source for anything.
    Task<bool> refresh();
    void applyRefresh(const QHash<QString, StockQuoteUpdate>& updates,
                      const QHash<QString, StockSparkUpdate>& sparks, const QDateTime& time);

    // Charts. Loads run on their own: cancelling the task of a caller ends its waits at once but never a
    // load in flight, which at most one runs per chart key (3 tries; a prefetch 1). done runs at the end.
    // Keeps the symbol's chart loaded and fresh until the task is cancelled, polling with the slow back-off,
    // and prefetches the neighbours' charts once the symbol's chart is held.
    void fetchChart(const QString& symbol, TimeRange range, const QStringList& neighbours,
                    const ChartTaskHandle& task, std::function<void()> done = {});
    // Prefetches the charts of the symbols one after another, one request each; with missingOnly, only
    // the charts not held at all.
    void loadChart(const QStringList& symbols, TimeRange range, bool missingOnly, const ChartTaskHandle& task,
                   std::function<void()> done = {});
    // The freshness window of a range in seconds; whether a held chart is still fresh now.
    double chartFreshness(TimeRange range) const;
    bool isChartFresh(const std::optional<StockChart>& chart, const std::optional<StockQuote>& quote,
                      TimeRange range) const;
    bool needsChartLoad(const QString& symbol, TimeRange range) const;
    bool hasChartLoad(const QString& key) const { return m_chartLoads.contains(key); }
    ChartRetryPolicy& chartRetry() { return m_chartRetry; }

    // The disk.
    void loadFromDisk();
    void saveQuotes();
    void saveCharts(const QString& symbol);

    void inputsChanged();
    void activityChanged();

private:
    struct Inputs {
        bool enabled = false;
        double interval = 60;
        QStringList symbols;
        bool alertsArmed = false;
        bool operator==(const Inputs&) const = default;
    };
    Inputs currentInputs() const;
    void trackInputs();
    void updateHasQuotes();
    void countQuoteChange();
    bool stocksEnabled() const;
    bool suspended() const;
    QDateTime now() const;
    double unitRandom() const;
    double minimumRefreshInterval() const;
    struct LoadTask {
        bool finished = false;
        std::vector<std::function<void()>> waiters;
    };
    struct ChartLoad {
        std::shared_ptr<LoadTask> task;
        bool isPrefetch = false;
    };
    void ensureChart(const QString& symbol, TimeRange range, const ChartTaskHandle& task,
                     std::function<void()> done);
    std::shared_ptr<LoadTask> startChartLoad(const QString& symbol, TimeRange range, bool isPrefetch);
    void performChartLoad(const QString& symbol, TimeRange range, bool isPrefetch, int failures,
                          std::function<void()> done);
    void fetchChartPass(const QString& symbol, TimeRange range, const QStringList& neighbours,
                        const ChartTaskHandle& task, bool prefetched, int waits, std::function<void()> done);
    void loadChartFrom(const QStringList& symbols, qsizetype index, TimeRange range, bool missingOnly,
                       const ChartTaskHandle& task, std::function<void()> done);
    // Calls then(true) after the wait, or then(false) at once when the task (if any) is cancelled first.
    void sleep(const ChartTaskHandle& task, double seconds, std::function<void(bool completed)> then);
    static void whenFinished(const std::shared_ptr<LoadTask>& load, std::function<void()> then);
    void startPass(double delay);
    void runPass();
    // Drops quotes and charts of symbols that are neither followed, alerted nor selected.
    void dropUnused();
    // Steps the stock alerts with the quotes whose price changed; announces what fired.
    void evaluateAlerts(const std::vector<StockQuote>& changed);

    Environment m_env;
    ObservationRegistrar m_registrar;
    Observed<QHash<QString, StockQuote>> m_quotes{m_registrar};
    Observed<QHash<QString, StockChart>> m_charts{m_registrar};
    Observed<bool> m_isRefreshing{m_registrar, false};
    Observed<std::optional<QDateTime>> m_lastSuccess{m_registrar};
    Observed<bool> m_lastRefreshFailed{m_registrar, false};
    Observed<bool> m_hasQuotes{m_registrar, false};
    Observed<std::optional<QString>> m_selectedSymbol{m_registrar};
    Observed<QSet<QString>> m_loadingChartKeys{m_registrar};
    Observed<QSet<QString>> m_offlineChartKeys{m_registrar};
    Observed<TimeRange> m_chosenRange{m_registrar, TimeRange::OneDay};
    Observed<quint64> m_quoteChanges{m_registrar, 0};
    ChartRetryPolicy m_chartRetry;
    QHash<QString, ChartLoad> m_chartLoads;

    QSet<const void*> m_onScreenClients;
    bool m_isAttached = false;
    bool m_didLoadDisk = false;
    bool m_wasSuspended = false;
    std::optional<Inputs> m_inputs;
    ObservationHandle m_inputsTracking;
    ScheduledTask m_inputsTask;
    Observer m_activity; // follows isSuspended once attached
    ScheduledTask m_refreshTimer;
    bool m_refreshRunning = false;
    quint64 m_generation = 0; // a new value cancels the pass in flight
    std::optional<QDateTime> m_lastAttempt;
    int m_consecutiveFailures = 0;
    int m_refreshSchedules = 0;
    std::shared_ptr<StockQuoteStore*> m_self; // weak references from tasks and handlers
};

} // namespace lumrik
