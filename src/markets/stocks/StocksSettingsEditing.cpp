/*
 * Checks and computes list moves without touching the caller's list, and switches stock alerts
 * through the alert store, whose active count is tested before anything is written.
 */
#include "markets/stocks/StocksSettingsEditing.h"

#include "markets/alerts/PriceAlert.h"
#include "markets/alerts/PriceAlertStore.h"

namespace lumrik::StocksSettingsEditing {

bool canMove(qsizetype index, qsizetype count, int offset)
{
    // With 3 rows, index 2 and offset 1 give target 3, which is refused.
    const qsizetype target = index + offset;
    return index >= 0 && index < count && target >= 0 && target < count;
}

std::optional<QStringList> moved(const QStringList& symbols, const QString& symbol, int offset)
{
    const qsizetype index = symbols.indexOf(symbol);
    if (index < 0 || !canMove(index, symbols.size(), offset))
        return std::nullopt;
    QStringList copy = symbols;
    copy.swapItemsAt(index, index + offset);
    return copy;
}

std::optional<QString> alertSymbol(const PriceAlert& alert)
{
    static const QString prefix = QStringLiteral("stock:");
    if (!alert.coinId.startsWith(prefix))
        return std::nullopt;
    return alert.coinId.mid(prefix.size());
}

bool setAlertActive(PriceAlertStore& store, const PriceAlert& alert, bool on,
                    const std::function<std::optional<double>(const QString&)>& currentPrice)
{
    if (on && store.activeCount() >= kMaxActiveAlerts)
        return false;
    // Stays empty when switching off, without a callback, or for an alert of another coin id; the
    // rearm below still runs.
    std::optional<double> price;
    if (on && currentPrice)
        if (const auto symbol = alertSymbol(alert))
            price = currentPrice(*symbol);
    store.rearm(alert.id, on, price);
    return true;
}

} // namespace lumrik::StocksSettingsEditing
