#pragma once

#include "common/MarketDirection.h"
#include "markets/data/CryptoPrice.h"

#include <QLocale>
#include <QString>

#include <vector>

namespace lumrik {

// The large price of the coin page: sign, currency symbol, then the number with 0, 2, 4, 6 or 8 fraction
// digits by size (grouped as the locale groups), whatever the locale's own currency pattern.
QString heroPriceText(double value, const QString& currencyCode, const QLocale& locale = QLocale());

// The direction of a change in percent once rounded to two decimals.
MarketDirection heroChangeDirection(double change);

// The kinds of day statistic; the day figures show volume, high and low.
enum class DayStatKind { Volume, High, Low, MarketCap, WeeklyChange };

struct DayFigure {
    QString label;
    QString value;
    bool operator==(const DayFigure&) const = default;
};

// The day figures of a coin for the kinds asked, in order: "Vol" in compact form, "High" and "Low" as
// currency amounts with 0, 2, 4 or 6 fraction digits by size; absent figures and other kinds give nothing.
std::vector<DayFigure> dayFigureItems(const CryptoPrice& crypto, const QString& quoteCurrencyCode,
                                      const std::vector<DayStatKind>& kinds,
                                      const QLocale& locale = QLocale());

// Large amounts as symbol, number with two fraction digits and K, M, B or T; below 1000 the full amount.
QString compactCurrencyText(double value, const QString& code, const QLocale& locale = QLocale());

// The currency symbol of a code in the current locale, kept for the rest of the process.
QString statCurrencySymbol(const QString& code);

} // namespace lumrik
