#pragma once

#include <QDateTime>
#include <QSet>
#include <QString>

namespace lumrik {

// The locale data the currency lists and price texts need, from ICU.
namespace CurrencyLocale {

// The language currency names are shown in: the program's running translation, else "en".
QString nameLanguage();
// The display name of an ISO currency code in a language ("Euro"), or the code when ICU has none.
QString currencyName(const QString& code, const QString& language);
// Every ISO 4217 code ICU knows, current and past.
const QSet<QString>& isoCurrencyCodes();
// Every two-letter ISO region code ICU knows.
const QSet<QString>& isoRegionCodes();
// The flag of a region: each character moved to its regional-indicator letter.
QString flagEmoji(const QString& regionCode);
// A value as money in the current locale, with exactly fractionDigits after the separator; the code is
// upper-cased. A code ICU cannot use gives the number and the code.
QString formatCurrency(const QString& code, double value, int fractionDigits);
// The number of fraction digits an ISO currency is written with (2 for EUR, 0 for JPY, 3 for BHD); 2 for a
// code ICU does not know.
int fractionDigits(const QString& code);
// The current locale's day and abbreviated month of a date in UTC ("14 Oct", "Oct 14").
QString dayAndMonth(const QDateTime& date);

} // namespace CurrencyLocale
} // namespace lumrik
