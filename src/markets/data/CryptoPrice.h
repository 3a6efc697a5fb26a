#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace lumrik {

// One coin's price in the display currency, as the price store keeps and shows it. The identity of a
// price is its coinId; the last four fields may change after the value is built (stale marking).
struct CryptoPrice {
    QString coinId;
    QString symbol;
    double price = 0;
    double change = 0; // percent over the last 24 hours
    std::optional<double> previousPrice;
    std::optional<QString> image;
    QString quoteCurrency;
    std::optional<double> usdPrice;
    std::optional<double> marketCap;
    std::optional<qint64> marketCapRank;
    std::optional<double> volume24h;
    std::optional<double> high24h;
    std::optional<double> low24h;
    std::optional<double> weeklyChange;
    std::optional<QString> source;
    bool isApproximate = false;
    std::optional<QDateTime> asOf;
    bool isStale = false;

    // Every field compared; a NaN is never equal.
    bool operator==(const CryptoPrice&) const = default;

    // The JSON object of the last-prices file; absent optionals are left out. Nothing when a number is
    // not finite (such a record cannot be written).
    std::optional<QJsonObject> toJson() const;
    // Nothing when a required key is missing or any known key holds a value of the wrong type.
    static std::optional<CryptoPrice> fromJson(const QJsonObject& object);
};

// Seconds since 2001-01-01 00:00:00 UTC, the date form of the market-data files.
double referenceSeconds(const QDateTime& time);
QDateTime fromReferenceSeconds(double seconds);

} // namespace lumrik
