#pragma once

#include "markets/crypto/CryptoPriceStore.h"
#include "markets/crypto/CryptoPricingService.h"

#include <memory>
#include <optional>

namespace lumrik {

class Clock;
class PriceAlertStore;
class Scheduler;
class SettingsManager;

// Made-up prices and charts for the coins on the watchlist, in a price store of their own: what a picture of
// the notch shows (the share card), the same whether the market feeds answer or not. Nothing here reaches
// the network, the disk or the price alerts, and the user's own store is never touched. GUI thread only.
class SampleCryptoPrices {
public:
    SampleCryptoPrices(SettingsManager& settings, PriceAlertStore& alerts, Clock& clock,
                       Scheduler& scheduler);
    ~SampleCryptoPrices();
    SampleCryptoPrices(const SampleCryptoPrices&) = delete;
    SampleCryptoPrices& operator=(const SampleCryptoPrices&) = delete;

    // The store the picture's notch reads; it fills on its first refresh.
    CryptoPriceStore& store() { return *m_store; }

    // A coin's made-up price in a currency at a moment (a code in any letter case; BTC prices it in bitcoin).
    static CryptoPrice price(const QString& coinId, const QString& currency, const QDateTime& now);
    // Its made-up chart for a range, ending at now on the price above.
    static std::vector<ChartDataPoint> chart(const QString& coinId, TimeRange range, const QString& currency,
                                             const QDateTime& now);

private:
    class Service;
    std::unique_ptr<Service> m_service;
    std::unique_ptr<CryptoPriceStore> m_store;
};

} // namespace lumrik
