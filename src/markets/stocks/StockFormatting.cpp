/*
 * Turns prices, volumes and quote states into text for a given locale, using ICU for currency
 * symbols, compact numbers and dates. Each ICU step has a plainer fallback, so a failure there
 * still gives readable text. Currency symbols go through a process-wide cache guarded by one
 * mutex; the other functions keep no state of their own.
 */
#include "markets/stocks/StockFormatting.h"

#include "common/IcuDateText.h"
#include "markets/stocks/ExchangeSchedule.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <unicode/ucurr.h>
#include <unicode/unumberformatter.h>

#include <cmath>
#include <memory>

namespace lumrik::StockFormatting {

namespace {

// Nothing is evicted: once the cache is full, further symbols are looked up anew at each call.
constexpr int kMaxCachedSymbols = 512;

QMutex& cacheLock()
{
    static QMutex lock;
    return lock;
}

QHash<QString, QString>& symbolCache()
{
    static QHash<QString, QString> cache;
    return cache;
}

QByteArray icuLocale(const QLocale& locale)
{
    return locale.name().toLatin1();
}

QString fromUChars(const UChar* text, int32_t length)
{
    return QString(reinterpret_cast<const QChar*>(text), length);
}

QString lookUpSymbol(const QString& code, const QLocale& locale)
{
    const QString upper = code.toUpper();
    // ucurr_getName is given no length for the code and expects three letters, so other lengths
    // must not reach it. They come back in upper case, and an empty code comes back empty.
    if (upper.size() != 3)
        return upper.isEmpty() ? code : upper;
    const QByteArray localeName = icuLocale(locale);
    UErrorCode status = U_ZERO_ERROR;
    UBool isChoiceFormat = false;
    int32_t length = 0;
    const UChar* name = ucurr_getName(reinterpret_cast<const UChar*>(upper.utf16()), localeName.constData(),
                                      UCURR_SYMBOL_NAME, &isChoiceFormat, &length, &status);
    // Without a symbol from ICU the code itself stands in front of the number.
    if (U_FAILURE(status) || !name || length <= 0)
        return upper;
    return fromUChars(name, length);
}

QString formatDate(const QDateTime& date, const QLocale& locale, bool sameDay)
{
    return (sameDay ? icuShortTimeText(date, locale) : icuDateText(date, u"MMMdjmm", locale))
        .value_or(locale.toString(date.toLocalTime(), QLocale::ShortFormat));
}

} // namespace

QString currencySymbol(const QString& code, const QLocale& locale)
{
    // The locale is part of the key because the same currency can have different symbols: USD may
    // be "$" in one and "US$" in another.
    const QString key = locale.name() + QLatin1Char('|') + code;
    {
        QMutexLocker locker(&cacheLock());
        const auto found = symbolCache().constFind(key);
        if (found != symbolCache().constEnd())
            return found.value();
    }
    // The lookup runs without the lock, so other threads aren't held up by ICU. Two threads may
    // look up the same key at once; both get the same symbol, and the second insert changes
    // nothing.
    const QString symbol = lookUpSymbol(code, locale);
    QMutexLocker locker(&cacheLock());
    if (symbolCache().size() < kMaxCachedSymbols)
        symbolCache().insert(key, symbol);
    return symbol;
}

int cachedSymbolCount()
{
    QMutexLocker locker(&cacheLock());
    return static_cast<int>(symbolCache().size());
}

QString price(double value, const QString& code, const QLocale& locale)
{
    // The digits are chosen from the unrounded size, whatever the sign: 0.5 gives 0.5000 and 12.3
    // gives 12.30, but 0.99999 gives 1.0000.
    const int digits = std::fabs(value) < 1 ? 4 : 2;
    const QString number = locale.toString(value, 'f', digits);
    // Pence must be caught before currencySymbol, which works in upper case and would turn GBp
    // into GBP, the pound. The comparison is case-sensitive for the same reason.
    if (code == QLatin1String("GBp") || code == QLatin1String("GBX"))
        return number + QLatin1Char('p');
    return currencySymbol(code, locale) + number;
}

QString volume(double value, const QLocale& locale)
{
    UErrorCode status = U_ZERO_ERROR;
    // Short compact form with at most one decimal: 1234567 becomes 1.2M in English.
    const std::u16string skeleton = u"compact-short .#";
    std::unique_ptr<UNumberFormatter, decltype(&unumf_close)> formatter(
        unumf_openForSkeletonAndLocale(skeleton.c_str(), static_cast<int32_t>(skeleton.size()),
                                       icuLocale(locale).constData(), &status),
        &unumf_close);
    std::unique_ptr<UFormattedNumber, decltype(&unumf_closeResult)> result(unumf_openResult(&status),
                                                                           &unumf_closeResult);
    // One status runs through all the ICU calls, so a failed open skips the formatting and ends in
    // the plain number below.
    if (U_SUCCESS(status))
        unumf_formatDouble(formatter.get(), value, result.get(), &status);
    UChar buffer[64];
    const int32_t length = U_SUCCESS(status) ? unumf_resultToString(result.get(), buffer, 64, &status) : 0;
    // A text longer than the buffer is reported as a failure. One of exactly 64 units only lacks
    // its terminator, which does no harm because the length is passed along.
    if (U_FAILURE(status) || length > 64)
        return locale.toString(value, 'f', 0);
    return fromUChars(buffer, length);
}

// Gives the note to show beside a price, or nothing when the price needs none.
std::optional<QString> statusLine(const StockQuoteStatus& status, const QString& exchangeCode,
                                  const QDateTime& now, const QLocale& locale)
{
    switch (status.kind) {
    case StockQuoteStatus::Kind::Live:
        // An empty exchange code gives no note, since nothing is known about a delay.
        if (exchangeCode.isEmpty() || realTimeExchangeCodes().contains(exchangeCode.toUpper()))
            return std::nullopt;
        //: Stocks page: the exchange's prices reach Lumrik about 15 minutes late
        return QCoreApplication::translate("StockFormatting", "Delayed");
    case StockQuoteStatus::Kind::Closed:
        //: Stocks page: the stock's market is closed; the price is its close
        return QCoreApplication::translate("StockFormatting", "Closed");
    case StockQuoteStatus::Kind::LunchBreak:
        //: Stocks page: the exchange's midday pause (Hong Kong, Tokyo, Shanghai)
        return QCoreApplication::translate("StockFormatting", "Lunch break");
    case StockQuoteStatus::Kind::Stale: {
        // Both times are compared as local dates. A price from 23:50 seen at 00:10 is from another
        // day, so its date is shown along with the time.
        const bool sameDay = status.asOf.toLocalTime().date() == now.toLocalTime().date();
        //: Stocks page: the price could not be updated; it is the one from this time
        return QCoreApplication::translate("StockFormatting", "As of %1")
            .arg(formatDate(status.asOf, locale, sameDay));
    }
    }
    return std::nullopt;
}

} // namespace lumrik::StockFormatting
