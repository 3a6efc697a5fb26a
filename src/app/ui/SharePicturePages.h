#pragma once

#include "markets/crypto/CryptoViewModel.h"
#include "share/ui/ShareNotchWindow.h"

namespace lumrik {

class Clock;
class PriceAlertStore;
class Scheduler;
class SettingsManager;
class WatchlistFocusRequest;

// What the share window's pictures of the notch are drawn with: a notch view model of their own, with no
// display, over made-up coin prices and charts (SampleCryptoPrices), never the user's price store: a card
// looks the same whether the market feeds answer or not.
struct SharePicturePages {
    SettingsManager& settings;
    PriceAlertStore& alerts;
    WatchlistFocusRequest& focusRequests;
    Clock& clock;
    Scheduler& scheduler;
    CryptoViewModelEnvironment environment;

    ShareNotchWindow::Services::Pages make() const;
};

} // namespace lumrik
