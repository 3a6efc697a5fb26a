#pragma once

#include "common/Task.h"
#include "markets/crypto/CryptoPricingService.h"
#include "markets/crypto/PriceSnapshotFile.h"
#include "markets/crypto/StalePrices.h"
#include "markets/data/CryptoPrice.h"
#include "notch/NotchNotification.h"
#include "platform/Observation.h"
#include "platform/Scheduler.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace lumrik {

class Clock;
class PriceAlertStore;
class SettingsManager;

// The one observable store of coin prices. It polls the pricing service while somebody looks at prices
// (an on-screen client) or an armed price alert needs them, never while the user's session is suspended,
// keeps the last prices across restarts through the snapshot file, and reports outages once.
// Everything runs on the GUI thread.
class CryptoPriceStore : public QObject {
    Q_OBJECT
public:
    // Everything outside the store that decides whether and how often it polls.
    struct Inputs {
        double interval = 60;
        QString currency;
        QStringList tracked;
        bool needsPrices = false;
        bool alertsArmed = false;
        bool operator==(const Inputs&) const = default; // interval compared as a number (NaN never equal)
    };

    // The store's collaborators. The references and isSuspended, notify and receiveAlerts are required;
    // the other empty members take the defaults named below.
    struct Environment {
        SettingsManager& settings;
        PriceAlertStore& alerts;
        Clock& clock;
        Scheduler& scheduler;
        // Whether the user's session is suspended (sleep, lock, screensaver, inactive session).
        std::function<bool()> isSuspended;
        // Uniform in [0, 1].
        std::function<double()> unitRandom;
        // The shortest wait allowed between two price requests (the market-data policy's minimum).
        std::function<double()> minimumRefreshInterval;
        // The coin ids that armed price alerts need.
        std::function<QStringList()> alertCoinIds;
        // Posts a notch notice.
        std::function<void(const NotchNotification&)> notify;
        // Hands the fetched prices to the price alerts.
        std::function<void(const std::vector<CryptoPrice>&, const QString&)> receiveAlerts;
        // The last-prices file; none disables it.
        std::optional<PriceSnapshotFile> snapshots;
        // Runs disk work off the GUI thread.
        std::function<void(std::function<void()>)> runInBackground;
    };

    CryptoPriceStore(CryptoPricingService& pricingService, Environment environment);
    ~CryptoPriceStore() override;

    // The program's store, created on first use.
    static CryptoPriceStore& shared();

    // Observable state.
    const std::vector<CryptoPrice>& cryptos() const { return m_cryptos.get(); }
    bool hasPrices() const { return m_hasPrices.get(); }
    bool isLoading() const { return m_isLoading.get(); }
    const std::optional<QDateTime>& lastUpdated() const { return m_lastUpdated.get(); }
    bool pricesUnavailable() const { return m_pricesUnavailable.get(); }
    // Counts the changes of the held prices by a refresh, a restore or the watchlist, each once the list
    // and hasPrices() are both set: what acts on every change follows it (Observer::followChanges).
    quint64 priceChanges() const { return m_priceChanges.get(); }
    const QString& displayCurrencyCode() const { return m_displayCurrencyCode.get(); }

    CryptoPricingService& pricingService() const { return m_service; }
    const std::function<void(const NotchNotification&)>& notify() const { return m_env.notify; }
    Clock& clock() const { return m_env.clock; }
    Scheduler& scheduler() const { return m_env.scheduler; }

    // Starts following the settings and the system state; once.
    void attach();
    // On-screen clients: the store polls only while one is registered (or an alert is armed).
    void registerClient(const void* client);
    void deregisterClient(const void* client);
    // Removes a client without attaching (teardown of a view model).
    void removeClient(const void* client);
    bool hasClient(const void* client) const { return m_clients.count(client) != 0; }
    int clientCount() const { return static_cast<int>(m_clients.size()); }

    // Replaces the pending schedule (and cancels a request in flight).
    void scheduleRefresh(bool immediate, bool jitter);
    bool isScheduled() const { return m_refreshTask.isPending() || m_inFlight.has_value(); }
    // One update; done runs when it has ended (not when it was cancelled).
    void refresh(std::function<void()> done = {});
    // Puts the list into the watchlist order, dropping coins no longer tracked.
    void rebuildList();
    void clearPrices();

    // The first 30 ids of the watchlist, in order, repeats kept.
    QStringList trackedIds() const;
    Inputs currentInputs() const;
    bool shouldPoll() const;
    double nextInterval() const;
    qint64 consecutiveFailures() const { return m_consecutiveFailures; }
    const std::optional<QDateTime>& retryNotBefore() const { return m_retryNotBefore; }
    const std::optional<QDateTime>& lastAttempt() const { return m_lastAttempt; }
    const PriceOutageMonitor& outage() const { return m_outage; }

    // The notice posted when prices are offline.
    static NotchNotification offlineNotice();
    // A notice of an outage of market data: the symbol tinted orange, a close button, no sound.
    static NotchNotification outageNotice(const QString& key, const QString& symbol, const QString& title,
                                          int durationSeconds, bool pausesOnHover);
    // The ids of the first list then the second, without empty ids and repeats, at most limit of them.
    static QStringList uniqueCoinIds(const QStringList& first, const QStringList& second, int limit);

private:
    struct Request {
        quint64 id = 0;
        PricingCancellation cancellation;
        std::optional<QDateTime> previousAttempt;
        bool tracking = false;
        QString requestCurrency;
        QString displayCurrency;
        std::function<void(bool requested)> done;
    };

    void restoreSnapshot();
    void observeInputs();
    void inputsChanged();
    void systemActivityChanged();
    void pollOnce();
    void performRefresh(std::function<void(bool requested)> done);
    // Awaits the answer to the request in flight and applies it, unless the store is gone or the request
    // was cancelled meanwhile.
    detail::DetachedTask awaitPrices(QStringList ids, QString currency, quint64 id,
                                     PricingCancellation cancellation);
    void cancelRequest();
    void handleSuccess(const Request& request, std::vector<CryptoPrice> fetched);
    void handleFailure(const Request& request, const PricingError& error);
    void applyStaleness();
    void handleOutage(PriceFailureKind kind, bool tracking);
    void saveSnapshot();
    void setCryptos(std::vector<CryptoPrice> list);
    void countPriceChange();
    QDateTime now() const;
    bool isSuspended() const;
    // Wraps a callback so it does nothing once the store is gone.
    template <class F> auto guarded(F f);

    CryptoPricingService& m_service;
    Environment m_env;
    std::shared_ptr<int> m_lifetime = std::make_shared<int>(0);

    ObservationRegistrar m_registrar;
    Observed<std::vector<CryptoPrice>> m_cryptos{m_registrar};
    Observed<bool> m_hasPrices{m_registrar, false};
    Observed<bool> m_isLoading{m_registrar, false};
    Observed<std::optional<QDateTime>> m_lastUpdated{m_registrar};
    Observed<bool> m_pricesUnavailable{m_registrar, false};
    Observed<QString> m_displayCurrencyCode{m_registrar, QStringLiteral("USD")};
    Observed<quint64> m_priceChanges{m_registrar, 0};

    std::set<const void*> m_clients;
    ScheduledTask m_refreshTask;
    std::optional<Request> m_inFlight;
    quint64 m_nextRequestId = 1;
    quint64 m_scheduleGeneration = 0;
    std::optional<QDateTime> m_lastAttempt;
    qint64 m_consecutiveFailures = 0;
    PriceOutageMonitor m_outage;
    std::optional<QDateTime> m_retryNotBefore;
    bool m_isAttached = false;
    std::optional<Inputs> m_inputs;
    bool m_wasSuspended = false;
    ObservationHandle m_inputsTracking;
    ScheduledTask m_inputsTask;
    Observer m_activity; // follows isSuspended once attached
};

} // namespace lumrik
