#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace lumrik {

class CustomCoinStore;

// A coin's id, name and ticker.
struct CoinInfo {
    QString id;
    QString name;
    QString symbol;
    bool operator==(const CoinInfo&) const = default;
};

// The fifteen coins the program knows by itself (id = symbol), in their fixed order.
const QList<CoinInfo>& builtInCoins();
// The built-in coin with exactly this id, else the custom coin, else nothing.
std::optional<CoinInfo> coinInfo(const QString& id, const CustomCoinStore& store);
// The built-in coins, then the custom coins whose id is not a built-in one.
QList<CoinInfo> allCoinIds(const CustomCoinStore& store);
// A price as money in the current locale: 0 fraction digits from 1000 up, 2 from 1, 4 from 0.01, else 6.
QString formatPrice(const QString& currencyCode, double value);

} // namespace lumrik
