#pragma once

#include <QLocale>
#include <QString>

namespace lumrik {

namespace StockFormatting {

// The symbol a currency-style number of the locale shows for the (upper-cased) code, or the code itself
// when the locale knows none. Cached per locale and code; safe from any thread.
QString currencySymbol(const QString& code, const QLocale& locale = QLocale());

} // namespace StockFormatting

} // namespace lumrik
