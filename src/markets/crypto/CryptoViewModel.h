#pragma once

#include "markets/crypto/ChartLineMemory.h"
#include "markets/crypto/CryptoChartDiskCache.h"
#include "markets/crypto/CryptoPricingService.h"
#include "markets/data/ChartRecords.h"
#include "markets/data/ChartTask.h"
#include "markets/data/CryptoPrice.h"
#include "notch/NotchViewModel.h"
#include "platform/Observation.h"
#include "platform/Scheduler.h"
#include "settings/NotchMode.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QRectF>
#include <QSet>
#include <QSizeF>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QScreen;

namespace lumrik {

class Clock;
class CryptoPriceStore;
class NotchStateChanges;
class SettingsManager;
class StockQuoteStore;
class MarketsSelection;
class WatchlistFocusRequest;

// Collaborators; the references are required, the empty members below take their defaults.
struct CryptoViewModelEnvironment {
    SettingsManager& settings;
    NotchStateChanges* notchStates = nullptr; // none: the notch tells nobody that it opened or closed
    // What the notch reads of the music page (observed): whether a track is published, and whether the
    // closed notch grows for it (unset: no track).
    std::function<bool()> hasNowPlaying;
    std::function<bool()> showsNowPlayingExpansion;
    // Whether the music plays (observed; unset: it does not).
    std::function<bool()> isMusicPlaying;
    StockQuoteStore& stocks;
    MarketsSelection& selection;
    // The closed size of the notch on the display with a screen ID.
    std::function<QSizeF(const std::optional<QString>&)> closedNotchSize;
    // Runs work off the GUI thread, then delivers on the GUI thread.
    std::function<void(std::function<void()> work, std::function<void()> then)> runInBackground;
    // Runs disk writes off the GUI thread (nobody waits for them).
    std::function<void(std::function<void()>)> runDetached;
};

// The view model of one display's notch with its market content: the notch's own state (NotchViewModel),
// which coin the crypto page shows, and the coin charts the pages draw. GUI thread only.
class CryptoViewModel : public NotchViewModel {
    Q_OBJECT
public:
    using Environment = CryptoViewModelEnvironment;

    static constexpr double kChartFreshSeconds = 300;
    static constexpr int kMaxCharts = 48;

    CryptoViewModel(std::optional<QString> screenID, CryptoPriceStore& store,
                    WatchlistFocusRequest& focusRequests, std::optional<CryptoChartDiskCache> chartDisk,
                    Environment environment);
    ~CryptoViewModel() override;

    // The crypto model behind a notch's view model: the notch's view model is always one (the program
    // makes each display's notch with a crypto model).
    static CryptoViewModel& of(NotchViewModel& viewModel);

    CryptoPriceStore& store() const { return m_store; }

    // Observable state.
    // The coin shown is held as that coin: its index is where it stands in the store's list now, so a
    // reordered list keeps it (a coin that left the list leaves its old place shown).
    int shownCryptoIndex() const;
    void setShownCryptoIndex(int index);
    const std::optional<QString>& selectedCryptoId() const { return m_selectedCryptoId.get(); }
    void setSelectedCryptoId(std::optional<QString> id) { m_selectedCryptoId.set(std::move(id)); }
    const QHash<QString, CryptoDetailData>& cryptoDetailData() const;
    TimeRange chosenTimeRange() const { return m_chosenTimeRange.get(); }
    const QSet<QString>& loadingChartKeys() const { return m_loadingChartKeys.get(); }
    const QSet<QString>& offlineChartKeys() const { return m_offlineChartKeys.get(); }
    const QSet<QString>& staleChartKeys() const { return m_staleChartKeys.get(); }
    bool hasReportedChartOutage() const { return m_hasReportedChartOutage; }

    ChartRetryPolicy& chartRetry() { return m_chartRetry; }
    const std::optional<CryptoChartDiskCache>& chartDisk() const { return m_chartDisk; }
    std::optional<QString>& playedChartKey() { return m_playedChartKey; }
    // The last line the display's hero charts drew (never cleared).
    ChartLineMemory& chartLineMemory() { return m_chartLineMemory; }

    // Runs then once seconds have passed since the notch opened (at once when 0.02 s or less remain);
    // a cancelled task never runs it.
    void waitSinceOpened(double seconds, const ChartTaskHandle& task, std::function<void()> then);
    // Registers or deregisters this view model with the price store as showing prices.
    void setOnScreen(bool on);

    // Closed-notch content and coin selection.
    std::vector<CryptoPrice> closedNotchItems() const;
    void openClosedNotchItem(int index);
    void showCoin(const CryptoPrice& price);
    bool takeFocusRequest();
    int clampedShownIndex() const;
    std::optional<CryptoPrice> selectedCrypto() const;
    // The coin whose chart the crypto page shows: the shown coin on a page of coins alone; on the markets
    // page the item chosen there when it is on the shelf (nothing when that is a stock, whose chart is the
    // stock store's); nothing without coins.
    std::optional<CryptoPrice> chartedCoin() const;
    void reloadWatchlist(const std::optional<QString>& coinId);

    // Charts.
    QString chartKey(const CryptoPrice& coin, TimeRange range,
                     const std::optional<QString>& currency = {}) const;
    // Brings the coin's chart into cryptoDetailData unless a fresh one is held; done runs at the end.
    void loadChart(const CryptoPrice& coin, TimeRange range, const ChartTaskHandle& task = ChartTask::make(),
                   std::function<void()> done = {});
    // Repeats loadChart with slow waits until a fresh chart is held or the task is cancelled.
    void loadChartWithRetry(const CryptoPrice& coin, TimeRange range, const ChartTaskHandle& task,
                            std::function<void()> done = {});
    // Loads the missing charts of the coins: from disk first, then one request at a time; stops at the
    // first rate limit, cancellation or currency change.
    void prefetchCharts(const std::vector<CryptoPrice>& coins, TimeRange range, const ChartTaskHandle& task,
                        std::function<void()> done = {});
    std::vector<ChartDataPoint> chartPoints(const CryptoPrice& coin, TimeRange range) const;
    // Readies the page of a mode before a picture of it: the crypto page loads the chart it will show and
    // marks it played, so that the picture shows it drawn whole, after a first refresh of a store that
    // holds no prices yet while coins are on the watchlist. ready runs once that chart is in (at once for
    // another page or without a coin), never after the answered cancel has run.
    std::function<void()> prepareForPicture(NotchMode mode, std::function<void()> ready);
    void selectTimeRange(TimeRange range);
    bool isChartUnavailable(const CryptoPrice& coin, TimeRange range) const;
    std::optional<QDateTime> staleChartDate(const CryptoPrice& coin, TimeRange range) const;
    void setChartData(const CryptoDetailData& detail, const QString& key);
    void applyLoadedChart(const CryptoDetailData& detail, const QString& key, const QString& coinId);
    void markChartOffline(const QString& key);
    bool hasPrefetch(const QString& key) const { return m_prefetches.count(key) != 0; }
    const QSet<QString>& diskCheckedChartKeys() const { return m_diskCheckedChartKeys; }

protected:
    double uptime() const override;
    bool hasNowPlaying() const override;
    bool isMusicPlaying() const override;
    bool showsNowPlayingExpansion() const override;
    void willCollapse() override;

private:
    struct Prefetch {
        bool finished = false;
        bool result = false;
        std::vector<std::function<void()>> waiters;
    };
    struct Load;

    QDateTime now() const;
    bool isFresh(const CryptoDetailData& detail) const;
    const CryptoDetailData* heldChart(const QString& key) const;
    void writeCharts(QHash<QString, CryptoDetailData> charts);
    static void trimCharts(QHash<QString, CryptoDetailData>& charts);
    void sleep(const ChartTaskHandle& task, double seconds, std::function<void(bool completed)> then);
    void requestChart(const ChartTaskHandle& task, const QString& coinId, TimeRange range,
                      const QString& currency, std::function<void(CryptoPricingService::ChartResult)> then);
    void loadAttempt(const std::shared_ptr<Load>& load);
    void finishLoad(const std::shared_ptr<Load>& load);
    void retryPass(const CryptoPrice& coin, TimeRange range, const ChartTaskHandle& task, int pass,
                   std::function<void()> done);
    void prefetchNetwork(std::vector<CryptoPrice> missing, size_t index, TimeRange range, QString currency,
                         ChartTaskHandle task, std::function<void()> done);
    void applyShownCoin(int index, const QString& coinId);
    template <class F> auto guarded(F f);
    // prepareForPicture once the store has had its prices.
    std::function<void()> prepareChartForPicture(NotchMode mode, std::function<void()> ready);

    CryptoPriceStore& m_store;
    WatchlistFocusRequest& m_focusRequests;
    Environment m_env;
    std::shared_ptr<int> m_lifetime = std::make_shared<int>(0);

    ObservationRegistrar m_registrar;
    Observed<int> m_shownCryptoIndex{m_registrar, 0};
    Observed<std::optional<QString>> m_shownCryptoId{m_registrar}; // the coin at that index when it was set
    Observed<std::optional<QString>> m_selectedCryptoId{m_registrar};
    QHash<QString, CryptoDetailData> m_cryptoDetailData; // every write is reported
    Observed<TimeRange> m_chosenTimeRange{m_registrar, TimeRange::OneDay};
    Observed<QSet<QString>> m_loadingChartKeys{m_registrar};
    Observed<QSet<QString>> m_offlineChartKeys{m_registrar};
    bool m_hasReportedChartOutage = false;
    ChartRetryPolicy m_chartRetry;
    Observed<QSet<QString>> m_staleChartKeys{m_registrar};
    std::optional<CryptoChartDiskCache> m_chartDisk;
    QSet<QString> m_diskCheckedChartKeys;
    int m_shownFocusSerial = 0;
    std::optional<QString> m_playedChartKey;
    ChartLineMemory m_chartLineMemory;
    std::map<QString, std::shared_ptr<Prefetch>> m_prefetches;
};

} // namespace lumrik
