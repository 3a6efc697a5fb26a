/*
 * Turns a currency code into its display symbol through ICU. currencySymbol looks in a
 * process-wide cache first and stores whatever lookUp returns, fallbacks included. The mutex is
 * held across lookup and insert, so both touch the cache alone.
 */
#include "markets/StockFormatting.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <unicode/ucurr.h>

namespace lumrik {

namespace StockFormatting {

namespace {

QString lookUp(const QString& code, const QLocale& locale)
{
    const QString upper = code.toUpper();
    // ICU takes three-letter codes, so "usdt" comes back as "USDT" without asking it.
    if (upper.size() != 3)
        return upper.isEmpty() ? code : upper;
    const QByteArray localeName = locale.name().toUtf8();
    UErrorCode status = U_ZERO_ERROR;
    UBool isChoiceFormat = false;
    int32_t length = 0;
    const UChar* name = ucurr_getName(reinterpret_cast<const UChar*>(upper.utf16()), localeName.constData(),
                                      UCURR_SYMBOL_NAME, &isChoiceFormat, &length, &status);
    if (U_FAILURE(status) || !name || length <= 0)
        return upper;
    // Copies the text: ICU may hand back the buffer of upper itself, which ends with this call.
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(name), length);
}

} // namespace

QString currencySymbol(const QString& code, const QLocale& locale)
{
    static QMutex mutex;
    static QHash<QString, QString> cache;
    const QString key = locale.name() + QLatin1Char('|') + code;
    QMutexLocker lock(&mutex);
    if (auto it = cache.constFind(key); it != cache.constEnd())
        return *it;
    const QString symbol = lookUp(code, locale);
    cache.insert(key, symbol);
    return symbol;
}

} // namespace StockFormatting

} // namespace lumrik
