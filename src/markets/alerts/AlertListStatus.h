#pragma once

#include "markets/alerts/PriceAlert.h"
#include "markets/alerts/PriceAlertStore.h"
#include "markets/data/CryptoPrice.h"
#include "markets/data/FXRateSet.h"

#include <QString>

#include <optional>

namespace lumrik {

// What one row of the alert list says about its alert: the live price in the alert's currency, the status
// line and the tone of the icon. Pure: everything it reads is passed in.
namespace AlertListStatus {

enum class Quality { exact, approximate, none };

struct LivePrice {
    double value = 0; // 0 when the quality is none
    Quality quality = Quality::none;
};

enum class Tone { rise, fall, grey, white };

struct Inputs {
    std::optional<CryptoPrice> latest; // the alert centre's latest price of the alert's coin
    QString displayCurrency;           // the user's display currency, upper-cased
    std::optional<FXRateSet> rates;
    double now = 0;
};

// The latest price in the alert's currency: as listed when that is the display currency, else converted
// from the US-dollar price (never into BTC).
LivePrice livePrice(const PriceAlert& alert, const Inputs& inputs);
// "Again after a dip below <target − 0.5 %>" (above) or "Again after a rise above <target + 0.5 %>".
QString resetText(const PriceAlert& alert);
// The line under the alert's summary: fired, waiting for comparable prices, paused, approximate, active.
QString statusText(const PriceAlert& alert, const Inputs& inputs);
Tone iconTone(const PriceAlert& alert, bool colorsPriceChanges);

// The form's check before adding: a current price already on the alert's side (equal counts) gives
// "<SYMBOL> is already above/below that price.".
std::optional<QString> alreadyPastMessage(const QString& symbol, PriceAlert::Direction direction,
                                          double target, std::optional<double> currentPrice);
// Why the store did not add an alert: "You can keep up to 50 alerts." when it is full, "The alert could not
// be saved." when the alert holds a number that cannot be stored; nothing once it was added.
std::optional<QString> notAddedMessage(PriceAlertStore::AddResult result);

} // namespace AlertListStatus

} // namespace lumrik
