#pragma once

#include "markets/alerts/PriceAlert.h"

#include <functional>
#include <optional>

namespace lumrik {

class PriceAlertStore;
class SettingsManager;

// What a page's coin alert composer reads: the settings (the display currency), the coin alerts, the latest
// price of an alert's coin (for re-arming; empty: none) and whether desktop notifications can be shown
// (empty: not asked, the composer shows them on).
struct CoinAlertLinks {
    SettingsManager& settings;
    PriceAlertStore& alerts;
    std::function<std::optional<double>(const PriceAlert&)> currentPrice;
    std::function<void(std::function<void(bool available)>)> notificationsAvailable;
};

} // namespace lumrik
