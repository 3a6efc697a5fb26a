/*
 * Turns an alert and the inputs of the moment into the text and tone of its row. statusText asks
 * livePrice for a price in the alert's currency, takes the first state that fits and adds
 * resetText where the alert still waits for the price to leave its target. alreadyPastMessage and
 * notAddedMessage word what the form tells the user and return nothing when there is no objection.
 */
#include "markets/alerts/AlertListStatus.h"

#include "markets/alerts/PriceAlertStore.h"
#include "markets/data/CoinCatalog.h"

#include <QCoreApplication>

namespace lumrik::AlertListStatus {

namespace {

const QString kDot = QStringLiteral(" \u00B7 ");

} // namespace

LivePrice livePrice(const PriceAlert& alert, const Inputs& inputs)
{
    if (!inputs.latest)
        return {};
    const auto converted =
        PriceAlertStore::alertCurrencyPrice(*inputs.latest, alert, inputs.displayCurrency, inputs.rates);
    if (!converted)
        return {};
    return {converted->value, converted->isApproximate ? Quality::approximate : Quality::exact};
}

// The factors must match kResetBand in PriceAlert.cpp, which decides the real reset. A target of
// 200 gives 199 for an above alert and 201 for a below alert.
QString resetText(const PriceAlert& alert)
{
    if (alert.direction == PriceAlert::Direction::below)
        return QCoreApplication::translate("AlertListStatus", "Again after a rise above %1")
            .arg(formatPrice(alert.currency, alert.targetPrice * 1.005));
    return QCoreApplication::translate("AlertListStatus", "Again after a dip below %1")
        .arg(formatPrice(alert.currency, alert.targetPrice * 0.995));
}

// The order of the tests matters. Past the paused test the alert is active, and past the
// approximate test its price is exact or there is no latest price at all.
QString statusText(const PriceAlert& alert, const Inputs& inputs)
{
    if (alert.isTriggered())
        return alert.detailText(inputs.now);
    const LivePrice live = livePrice(alert, inputs);
    // A price is there but cannot be brought into the alert's currency. Without any latest price
    // the alert reads as active instead.
    if (alert.isActive && inputs.latest && live.quality == Quality::none)
        return QCoreApplication::translate("AlertListStatus",
                                           "Waiting: prices are shown in %1, this alert is in %2")
            .arg(inputs.displayCurrency, alert.currency);
    if (!alert.isActive)
        return QCoreApplication::translate("AlertListStatus", "Paused");
    if (live.quality == Quality::approximate)
        return QCoreApplication::translate(
                   "AlertListStatus", "Approximate rate · now about %1. Fires once live exchange rates load.")
            .arg(formatPrice(alert.currency, live.value));
    if (alert.awaitsReset) {
        // An alert can wait for a reset without ever having fired: rearm sets this up when the
        // price is already past the target.
        if (!alert.triggeredAt)
            return QCoreApplication::translate("AlertListStatus", "Active") + kDot + resetText(alert);
        return alert.detailText(inputs.now) + kDot + resetText(alert);
    }
    if (!alert.triggeredAt) {
        // The list already shows prices in the display currency: only another currency's price is news.
        if (alert.currency == inputs.displayCurrency || live.quality == Quality::none)
            return QCoreApplication::translate("AlertListStatus", "Active");
        return QCoreApplication::translate("AlertListStatus", "Active · now %1")
            .arg(formatPrice(alert.currency, live.value));
    }
    // A repeating alert that has been reset keeps showing its last hit.
    return QCoreApplication::translate("AlertListStatus", "Active") + kDot + alert.detailText(inputs.now);
}

Tone iconTone(const PriceAlert& alert, bool colorsPriceChanges)
{
    if (alert.isTriggered()) {
        if (!colorsPriceChanges)
            return Tone::grey;
        return alert.direction == PriceAlert::Direction::above ? Tone::rise : Tone::fall;
    }
    return alert.isActive ? Tone::white : Tone::grey;
}

std::optional<QString> alreadyPastMessage(const QString& symbol, PriceAlert::Direction direction,
                                          double target, std::optional<double> currentPrice)
{
    // Without a known price there is nothing to compare, so the form gets no objection.
    if (!currentPrice)
        return std::nullopt;
    if (direction == PriceAlert::Direction::below && *currentPrice <= target)
        return QCoreApplication::translate("AlertListStatus", "%1 is already below that price.").arg(symbol);
    if (direction == PriceAlert::Direction::above && *currentPrice >= target)
        return QCoreApplication::translate("AlertListStatus", "%1 is already above that price.").arg(symbol);
    return std::nullopt;
}

std::optional<QString> notAddedMessage(PriceAlertStore::AddResult result)
{
    if (result == PriceAlertStore::AddResult::full) {
        const int most = PriceAlertStore::kMaxAlerts;
        return QCoreApplication::translate("AlertListStatus", "You can keep up to %n alert(s).", nullptr,
                                           most);
    }
    if (result == PriceAlertStore::AddResult::notStorable)
        return QCoreApplication::translate("AlertListStatus", "The alert could not be saved.");
    return std::nullopt;
}

} // namespace lumrik::AlertListStatus
