/*
 * Answers questions about currency names, codes, flags, prices and dates through ICU's C
 * interface, using the locale Qt reports or the language the caller passes. Locale names go
 * through one helper first, so Qt's "C" locale formats like the rest of the program. Where a name,
 * digit count or text cannot be had from ICU, the code itself, two digits or Qt's own formatting
 * stands in, so callers get no error to handle. Price formatters are kept per thread and reused,
 * so their digit settings must be set again at each use.
 */
#include "markets/data/CurrencyLocale.h"

#include "common/AppLanguage.h"

#include <QLocale>

#include <unicode/ucurr.h>
#include <unicode/udat.h>
#include <unicode/udatpg.h>
#include <unicode/uenum.h>
#include <unicode/uloc.h>
#include <unicode/unum.h>

#include <memory>
#include <vector>

namespace lumrik::CurrencyLocale {

namespace {

QByteArray icuLocale(const QString& name)
{
    // Qt's C locale writes numbers the English way with grouping ("68,926"); ICU's reading of "C" is the
    // POSIX locale, which writes "$ 68926": prices follow the rest of the program's numbers.
    if (name == QLatin1String("C") || name == QLatin1String("POSIX"))
        return QByteArrayLiteral("en_US");
    return name.toLatin1();
}

// UChar and QChar are both 16-bit UTF-16 units, which is what the cast relies on. The characters
// are copied, and with an explicit length no terminating zero is needed.
QString fromUChars(const UChar* text, int32_t length)
{
    return QString(reinterpret_cast<const QChar*>(text), length);
}

} // namespace

QString nameLanguage()
{
    return AppLanguageSettings::runningLanguage().value_or(QStringLiteral("en"));
}

QString currencyName(const QString& code, const QString& language)
{
    const QString upper = code.toUpper();
    if (upper.size() != 3)
        return code;
    UChar iso[4] = {upper[0].unicode(), upper[1].unicode(), upper[2].unicode(), 0};
    UErrorCode status = U_ZERO_ERROR;
    UBool isChoice = false;
    int32_t length = 0;
    // ICU separates language and region with an underscore, so "pt-BR" is passed as "pt_BR".
    const QByteArray locale = icuLocale(QString(language).replace(QLatin1Char('-'), QLatin1Char('_')));
    const UChar* name = ucurr_getName(iso, locale.constData(), UCURR_LONG_NAME, &isChoice, &length, &status);
    // ICU answers the code itself when it has no name; so does this.
    if (U_FAILURE(status) || !name || length <= 0)
        return code;
    return fromUChars(name, length);
}

const QSet<QString>& isoCurrencyCodes()
{
    // Built on the first call and shared afterwards. C++ runs this initialiser once even when
    // threads arrive together, and the set does not change later, so the returned reference can be
    // read from several threads.
    static const QSet<QString> codes = [] {
        QSet<QString> set;
        UErrorCode status = U_ZERO_ERROR;
        UEnumeration* all = ucurr_openISOCurrencies(UCURR_ALL, &status);
        if (U_FAILURE(status))
            return set;
        int32_t length = 0;
        while (const char* code = uenum_next(all, &length, &status)) {
            if (U_FAILURE(status))
                break;
            set.insert(QString::fromLatin1(code, length));
        }
        uenum_close(all);
        return set;
    }();
    return codes;
}

const QSet<QString>& isoRegionCodes()
{
    static const QSet<QString> codes = [] {
        QSet<QString> set;
        for (const char* const* country = uloc_getISOCountries(); *country; ++country)
            set.insert(QString::fromLatin1(*country));
        return set;
    }();
    return codes;
}

QString flagEmoji(const QString& regionCode)
{
    QString flag;
    for (const char32_t scalar : regionCode.toUcs4()) {
        // Regional indicators start at U+1F1E6 for "A" (65 + 127397 = 127462), so "DE" becomes
        // 127465 and 127466, which fonts draw as one flag. Upper-case letters are expected, as
        // nothing here changes the case.
        const char32_t shifted = scalar + 127397;
        if (shifted <= 0x10FFFF)
            flag += QString::fromUcs4(&shifted, 1);
    }
    return flag;
}

namespace {

using NumberFormat = std::unique_ptr<UNumberFormat, decltype(&unum_close)>;

// A currency formatter for a locale and an upper-case three-letter code, opened once per thread and kept
// (each thread keeps its own: a formatter is not safe to share while it formats). Null when ICU cannot
// use the pair.
UNumberFormat* currencyFormat(const QByteArray& locale, const QString& code)
{
    struct Entry {
        QByteArray locale;
        QString code;
        NumberFormat format;
    };
    // A handful of pairs in use at once: the prices' currencies in the running locale.
    constexpr size_t kept = 16;
    thread_local std::vector<Entry> formats;
    for (const Entry& entry : formats) {
        if (entry.code == code && entry.locale == locale)
            return entry.format.get();
    }
    UErrorCode status = U_ZERO_ERROR;
    NumberFormat format(unum_open(UNUM_CURRENCY, nullptr, 0, locale.constData(), nullptr, &status),
                        &unum_close);
    const std::u16string iso = code.toStdU16String();
    if (U_SUCCESS(status))
        unum_setTextAttribute(format.get(), UNUM_CURRENCY_CODE, iso.c_str(), 3, &status);
    // A failed pair is stored as null too, so later calls find it in the list and do not try to
    // open it again.
    if (U_FAILURE(status))
        format.reset();
    // The entry opened longest ago goes first, however recently it was used. Erasing it closes its
    // formatter, so a pointer from this function must not be kept across later calls.
    if (formats.size() >= kept)
        formats.erase(formats.begin());
    formats.push_back({locale, code, std::move(format)});
    return formats.back().format.get();
}

} // namespace

int fractionDigits(const QString& code)
{
    const QString upper = code.toUpper();
    if (upper.size() != 3)
        return 2;
    UErrorCode status = U_ZERO_ERROR;
    const int digits = ucurr_getDefaultFractionDigits(reinterpret_cast<const UChar*>(upper.utf16()), &status);
    return U_SUCCESS(status) && digits >= 0 && digits <= 4 ? digits : 2;
}

QString formatCurrency(const QString& code, double value, int fractionDigits)
{
    const QString upper = code.toUpper();
    UNumberFormat* format = upper.size() == 3 ? currencyFormat(icuLocale(QLocale().name()), upper) : nullptr;
    if (!format)
        return QLocale().toString(value, 'f', fractionDigits) + QLatin1Char(' ') + upper;
    // The formatter is shared by calls that want different digits, so both limits are set each
    // time. Equal limits both pad and round: with 2, an English locale writes 1.5 as "1.50".
    unum_setAttribute(format, UNUM_MIN_FRACTION_DIGITS, fractionDigits);
    unum_setAttribute(format, UNUM_MAX_FRACTION_DIGITS, fractionDigits);
    UErrorCode status = U_ZERO_ERROR;
    UChar buffer[128];
    const int32_t length = unum_formatDouble(format, value, buffer, 128, nullptr, &status);
    // Exactly 128 units fit without a terminating zero, which ICU reports as a warning, not a
    // failure; the explicit length makes that result usable.
    if (U_FAILURE(status) || length > 128)
        return QLocale().toString(value, 'f', fractionDigits) + QLatin1Char(' ') + upper;
    return fromUChars(buffer, length);
}

QString dayAndMonth(const QDateTime& date)
{
    const QByteArray locale = icuLocale(QLocale().name());
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UDateTimePatternGenerator, decltype(&udatpg_close)> generator(
        udatpg_open(locale.constData(), &status), &udatpg_close);
    if (U_FAILURE(status))
        return QLocale().toString(date.date(), QStringLiteral("d MMM"));
    // A skeleton names the wanted fields, not their order; ICU picks the pattern that suits the
    // locale.
    const std::u16string skeleton = u"dMMM";
    UChar pattern[64];
    const int32_t patternLength = udatpg_getBestPattern(
        generator.get(), skeleton.c_str(), static_cast<int32_t>(skeleton.size()), pattern, 64, &status);
    const std::u16string utc = u"UTC";
    std::unique_ptr<UDateFormat, decltype(&udat_close)> format(
        udat_open(UDAT_PATTERN, UDAT_PATTERN, locale.constData(), utc.c_str(),
                  static_cast<int32_t>(utc.size()), pattern, patternLength, &status),
        &udat_close);
    // One check covers both calls: ICU functions do nothing when handed a status that has already
    // failed, so a pattern error carries through to here.
    if (U_FAILURE(status))
        return QLocale().toString(date.date(), QStringLiteral("d MMM"));
    UChar buffer[64];
    const int32_t length =
        udat_format(format.get(), static_cast<UDate>(date.toMSecsSinceEpoch()), buffer, 64, nullptr, &status);
    if (U_FAILURE(status) || length > 64)
        return QLocale().toString(date.date(), QStringLiteral("d MMM"));
    return fromUChars(buffer, length);
}

} // namespace lumrik::CurrencyLocale
