#pragma once

#include "common/Task.h"
#include "markets/data/CoinSearchResult.h"
#include "markets/data/CryptoPrice.h"
#include "net/MarketDataError.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace lumrik {

class Clock;
class CustomCoinStore;
struct MarketLogos;
class MarketsSelection;
class PriceAlertCenter;
class PriceAlertStore;
class Scheduler;
class SettingsManager;
class SettingsRouter;
class StockCatalog;
class StockQuoteStore;
class WatchlistFocusRequest;

// The markets area's long-lived collaborators, made by the composition root and handed to the area's notch
// content and settings pages when they are registered (and on to the views they build). What is costly to
// start (the market data router, the alert centre, the notification service, the coin price store) is
// reached through the functions, so that it starts only when it is used.
struct MarketServices {
    SettingsManager& settings;
    Clock& clock;
    Scheduler& scheduler;
    StockQuoteStore& stocks;
    StockCatalog& stockCatalog;
    MarketsSelection& selection;
    WatchlistFocusRequest& focus;
    CustomCoinStore& customCoins;
    PriceAlertStore& alerts;      // the coin alerts
    PriceAlertStore& stockAlerts; // the stock alerts
    SettingsRouter& settingsRouter;
    // The coin and stock pictures the views paint.
    const MarketLogos& logos;
    // The coin search of the add sheets.
    std::function<Task<MarketResult<QList<CoinSearchResult>>>(QString)> coinSearch;
    // Coin prices in a currency, fetched now.
    std::function<Task<MarketResult<QList<CryptoPrice>>>(QStringList, QString)> fetchPrices;
    // The coin price store's current prices.
    std::function<std::vector<CryptoPrice>()> currentPrices;
    // The alert centre: the latest prices and exchange rates of the alerts.
    std::function<PriceAlertCenter&()> alertCenter;
    // Answers whether desktop notifications can be shown.
    std::function<void(std::function<void(bool available)>)> notificationsAvailable;
};

// The market services, made on their first use (registration happens before any of them may start).
using MarketServicesSource = std::function<const MarketServices&()>;
// The coin and stock pictures alone, made on their first use (for views that need none of the services).
using MarketLogosSource = std::function<const MarketLogos&()>;

// What the closed coin label reads, made apart from the market services so that showing the label starts
// none of them.
struct CoinLabelServices {
    const MarketLogos& logos;
    const CustomCoinStore& customCoins;
    std::function<bool()> sessionSuspended; // whether nobody looks at the screen
};
using CoinLabelServicesSource = std::function<const CoinLabelServices&()>;

} // namespace lumrik
