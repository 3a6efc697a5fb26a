#pragma once

// Records the market-data router shares with the crypto price store and its views: chart points and
// ranges, display prices and search hits. Kept here until the price store's own headers provide them.

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <optional>

namespace lumrik {

// One chart point; price in the series' currency (US dollars when a provider makes it).
struct ChartDataPoint {
    QUuid id = QUuid::createUuid();
    QDateTime timestamp;
    double price = 0;
};

enum class TimeRange { OneHour, OneDay, OneWeek, OneMonth, ThreeMonths, SixMonths, OneYear, All };

// "1H", "1D", "1W", "1M", "3M", "6M", "1Y", "ALL".
QString timeRangeRawValue(TimeRange range);

// One coin's price in the display currency.
struct CryptoPrice {
    QString coinId;
    QString symbol;
    double price = 0;
    double change = 0;
    std::optional<double> previousPrice;
    std::optional<QString> image;
    QString quoteCurrency;
    std::optional<double> usdPrice;
    std::optional<double> marketCap;
    std::optional<int> marketCapRank;
    std::optional<double> volume24h;
    std::optional<double> high24h;
    std::optional<double> low24h;
    std::optional<double> weeklyChange;
    std::optional<QString> source;
    bool isApproximate = false;
    std::optional<QDateTime> asOf;
    bool isStale = false;

    bool operator==(const CryptoPrice&) const = default;
};

// One coin search hit.
struct CoinSearchResult {
    QString id;
    QString name;
    QString symbol;
    std::optional<QString> detail;
    std::optional<QString> thumbURL;
    std::optional<double> volume24hUSD;
    std::optional<double> liquidityUSD;
    std::optional<bool> isEstablished;

    bool operator==(const CoinSearchResult&) const = default;
};

} // namespace lumrik
