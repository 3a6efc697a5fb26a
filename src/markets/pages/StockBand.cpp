/*
 * Works out the figures and texts of the stocks page's hero band and the icon and title it shows
 * when empty. Each function uses its arguments alone, apart from the translations and the
 * formatting it asks for, and keeps no state between calls. Optional quote fields are tested
 * before they are read, so an incomplete quote gives fewer texts or a zero change.
 */
#include "markets/pages/StockBand.h"

#include "markets/crypto/HeroBandRules.h"
#include "markets/stocks/StockFormatting.h"

#include <QCoreApplication>

namespace lumrik::StockBand {

double change(TimeRange range, const std::vector<ChartDataPoint>& points, const StockQuote& quote)
{
    // The test above 0 also keeps the division defined. A price of 110 against a previous close of
    // 100 gives 10.
    const double sincePreviousClose = quote.previousClose && *quote.previousClose > 0
                                          ? (quote.price - *quote.previousClose) / *quote.previousClose * 100
                                          : 0;
    // One day returns before the points are looked at, so an intraday chart that starts away from
    // the previous close can't alter the figure.
    if (range == TimeRange::OneDay)
        return sincePreviousClose;
    return HeroBandRules::chartChangePercent(points, sincePreviousClose);
}

QString widestPriceText(const std::vector<StockQuote>& quotes, const QString& fallback, const QLocale& locale)
{
    if (quotes.empty())
        return fallback;
    QString widest;
    for (const StockQuote& quote : quotes) {
        const QString text = StockFormatting::price(quote.price, quote.currency, locale);
        // Length counts characters, not pixels: a text of nine characters replaces one of seven.
        if (text.size() > widest.size())
            widest = text;
    }
    return widest;
}

QString nameLine(const StockQuote& quote, const QString& catalogueExchange)
{
    QString exchange = catalogueExchange;
    // The code stands in only for an absent name; value_or keeps a name that is present but empty.
    if (exchange.isEmpty())
        exchange = quote.exchangeName.value_or(quote.exchangeCode);
    return quote.symbol + QStringLiteral(" \u00B7 ") + exchange;
}

QStringList figures(const StockQuote& quote, const QLocale& locale)
{
    QStringList texts;
    if (quote.dayHigh)
        texts.append(QCoreApplication::translate("StockChartColumn", "H %1")
                         .arg(StockFormatting::price(*quote.dayHigh, quote.currency, locale)));
    if (quote.dayLow)
        texts.append(QCoreApplication::translate("StockChartColumn", "L %1")
                         .arg(StockFormatting::price(*quote.dayLow, quote.currency, locale)));
    if (quote.volume && *quote.volume > 0)
        texts.append(QCoreApplication::translate("StockChartColumn", "Vol %1")
                         .arg(StockFormatting::volume(*quote.volume, locale)));
    return texts;
}

EmptyState emptyState(bool includesCoins, bool followsStocks, bool followsCoins, bool lastRefreshFailed)
{
    // Followed coins count only where the page includes coins: a user with coins alone still gets
    // the prompt to follow on a stocks-only page.
    const bool hasFollowed = followsStocks || (includesCoins && followsCoins);
    if (!hasFollowed)
        return {QStringLiteral("chart.line.uptrend.xyaxis"),
                includesCoins
                    ? QCoreApplication::translate("MarketsEmptyState", "Follow a coin, stock, ETF or index")
                    : QCoreApplication::translate("MarketsEmptyState", "Follow a stock, ETF or index")};
    // Tested after the prompt to follow, so a failed refresh isn't reported to a user who follows
    // nothing.
    if (lastRefreshFailed)
        return {
            QStringLiteral("wifi.exclamationmark"),
            QCoreApplication::translate("MarketsEmptyState", "Prices are offline. Lumrik will keep trying.")};
    return {QStringLiteral("hourglass"), QCoreApplication::translate("MarketsEmptyState", "Loading prices…")};
}

} // namespace lumrik::StockBand
