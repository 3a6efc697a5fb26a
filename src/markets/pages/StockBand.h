#pragma once

#include "markets/stocks/StockRecords.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <vector>

namespace lumrik {

// The pure rules of the stocks page: the hero band's figures (its columns follow the coin band's
// HeroBandRules) and the empty state.
namespace StockBand {
// The change in percent: over the chart for every range but one day; against the previous close for
// one day or when the chart gives none; 0 without a previous close above 0.
double change(TimeRange range, const std::vector<ChartDataPoint>& points, const StockQuote& quote);
// The longest formatted price among the quotes (the first on a tie); the fallback when there are none.
QString widestPriceText(const std::vector<StockQuote>& quotes, const QString& fallback,
                        const QLocale& locale);
// "AAPL · NasdaqGS": the catalogue's exchange, else the quote's exchange name, else its code.
QString nameLine(const StockQuote& quote, const QString& catalogueExchange);
// "H $1.00", "L $0.90", "Vol 15.3K", each only when known (volume only above 0).
QStringList figures(const StockQuote& quote, const QLocale& locale);

struct EmptyState {
    QString icon;
    QString title;
    bool operator==(const EmptyState&) const = default;
};
EmptyState emptyState(bool includesCoins, bool followsStocks, bool followsCoins, bool lastRefreshFailed);
} // namespace StockBand

} // namespace lumrik
