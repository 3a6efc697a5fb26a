#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace lumrik {

class PriceAlertStore;
struct PriceAlert;

// The edits the stocks pane of the settings window makes to the followed list and the stock alerts. The
// followed list may hold more than the 30 an add allows (an imported file): every edit keeps all of it.
namespace StocksSettingsEditing {

// The refresh interval menu's choices, in seconds.
inline constexpr std::array<int, 2> kRefreshIntervals{60, 120};
// The most stock alerts that can be switched on from the list.
inline constexpr int kMaxActiveAlerts = 20;

// Whether the row at index of count rows can move by offset (−1 up, +1 down).
bool canMove(qsizetype index, qsizetype count, int offset);
// The list with the first entry equal to symbol swapped with its neighbour at offset; none when the
// symbol is absent or the neighbour lies outside the list.
std::optional<QStringList> moved(const QStringList& symbols, const QString& symbol, int offset);
// The symbol of a stock alert ("stock:" + symbol), or none for any other coin id.
std::optional<QString> alertSymbol(const PriceAlert& alert);
// Switches a stock alert on (re-armed against the stock's current price, when there is a quote) or off.
// Switching on is refused, and nothing written, while kMaxActiveAlerts are on: false then.
bool setAlertActive(PriceAlertStore& store, const PriceAlert& alert, bool on,
                    const std::function<std::optional<double>(const QString&)>& currentPrice);

} // namespace StocksSettingsEditing

} // namespace lumrik
