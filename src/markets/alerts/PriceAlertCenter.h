#pragma once

#include "common/Task.h"
#include "markets/alerts/PriceAlertStore.h"
#include "markets/data/AssetID.h"
#include "markets/data/CryptoPrice.h"
#include "markets/data/FXRateSet.h"
#include "platform/Observation.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace lumrik {

class Clock;
class FXRateSource;
class SettingsManager;

// Runs the coin alerts on every fresh price list: keeps the latest prices and exchange rates for the
// views, steps each active alert, announces firings, and asks a second source at once to confirm a fresh
// crossing (one request per coin). No timer: it works only when prices arrive. GUI thread only.
class PriceAlertCenter {
public:
    // The center's collaborators, all required (the composition root passes the program's own).
    struct Environment {
        PriceAlertStore& store;
        SettingsManager& settings;
        const Clock& clock;
        FXRateSource& fxSource;
        std::optional<FXRateSet>
            rates; // the rates to start from (the program's: the stored ones); else the built-in ones
        // A fresh US-dollar price of a listed asset from a second source.
        std::function<Task<std::optional<double>>(AssetID)> secondOpinion;
        std::function<void(const FiredAlert&)> announce;
        // Run once before the first evaluation, so clicks on notifications are heard.
        std::function<void()> prepareNotifier;
    };

    struct CurrentPrice {
        double price = 0;
        bool isApproximate = false;
    };

    explicit PriceAlertCenter(Environment environment);
    ~PriceAlertCenter();
    static PriceAlertCenter& shared();

    void receive(const std::vector<CryptoPrice>& prices, const QString& currency);
    void refreshRatesIfNeeded();
    void confirmPending(const std::vector<PendingAlert>& pending);
    // The latest price of the alert's coin in its currency.
    std::optional<CurrentPrice> currentPrice(const PriceAlert& alert) const;

    const QHash<QString, CryptoPrice>& latestPrices() const { return m_latest.get(); }
    const QString& latestCurrency() const { return m_currency.get(); }
    const FXRateSet& fxRates() const { return m_rates.get(); }
    bool isRefreshingRates() const { return m_refreshingRates; }

private:
    struct Confirmation;
    void confirmNext(std::shared_ptr<Confirmation> confirmation);
    double now() const;

    Environment m_env;
    ObservationRegistrar m_registrar;
    Observed<QHash<QString, CryptoPrice>> m_latest{m_registrar};
    Observed<QString> m_currency{m_registrar, QStringLiteral("USD")};
    Observed<FXRateSet> m_rates;
    bool m_refreshingRates = false;
    bool m_notifierPrepared = false;
    std::shared_ptr<int> m_lifetime = std::make_shared<int>(0);
};

} // namespace lumrik
