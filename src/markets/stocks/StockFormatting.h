#pragma once

#include "markets/stocks/StockRecords.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <optional>

namespace lumrik {

// The texts of stock figures, in the given locale (ICU): currency symbols, prices, compact volumes and
// the status line under a quote's price. Any thread.
namespace StockFormatting {

// The symbol a currency-style number of the locale shows for the (upper-cased) code, or the code itself
// when the locale knows none. Cached per locale and code; the cache is bounded (codes come from the
// network).
QString currencySymbol(const QString& code, const QLocale& locale = QLocale());
// The symbol right before the number (4 fraction digits below 1, else 2); pence ("GBp", "GBX") as the
// number followed by "p".
QString price(double value, const QString& code, const QLocale& locale);
// Compact short form with at most one fraction digit: 15.3K, 1.2M, 2B.
QString volume(double value, const QLocale& locale);
// "Delayed", "Closed", "Lunch break", "As of …", or nothing for a live real-time exchange.
std::optional<QString> statusLine(const StockQuoteStatus& status, const QString& exchangeCode,
                                  const QDateTime& now, const QLocale& locale = QLocale());
// How many symbols the cache holds (for tests).
int cachedSymbolCount();

} // namespace StockFormatting

} // namespace lumrik
