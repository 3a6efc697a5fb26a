#include "common/IcuDateText.h"

#include <unicode/reldatefmt.h>
#include <unicode/udat.h>
#include <unicode/udatpg.h>

#include <cmath>
#include <memory>
#include <vector>

namespace lumrik {

namespace {

using DateFormat = std::unique_ptr<UDateFormat, decltype(&udat_close)>;

QByteArray localeId(const QLocale& locale)
{
    return locale.name().toLatin1();
}

std::optional<QString> format(const DateFormat& formatter, const QDateTime& time)
{
    UErrorCode status = U_ZERO_ERROR;
    const auto when = static_cast<UDate>(time.toMSecsSinceEpoch());
    const int32_t length = udat_format(formatter.get(), when, nullptr, 0, nullptr, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status))
        return std::nullopt;
    std::vector<UChar> text(static_cast<size_t>(length) + 1);
    status = U_ZERO_ERROR;
    udat_format(formatter.get(), when, text.data(), static_cast<int32_t>(text.size()), nullptr, &status);
    if (U_FAILURE(status))
        return std::nullopt;
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(text.data()), length);
}

DateFormat open(UDateFormatStyle timeStyle, UDateFormatStyle dateStyle, const QByteArray& locale,
                const QTimeZone& zone, const std::vector<UChar>& pattern = {})
{
    const QString zoneId = QString::fromLatin1(zone.id());
    UErrorCode status = U_ZERO_ERROR;
    DateFormat formatter(
        udat_open(timeStyle, dateStyle, locale.constData(), reinterpret_cast<const UChar*>(zoneId.utf16()),
                  static_cast<int32_t>(zoneId.size()), pattern.empty() ? nullptr : pattern.data(),
                  pattern.empty() ? -1 : static_cast<int32_t>(pattern.size()), &status),
        &udat_close);
    if (U_FAILURE(status))
        formatter.reset();
    return formatter;
}

} // namespace

std::optional<QString> icuDateText(const QDateTime& time, std::u16string_view skeleton, const QLocale& locale,
                                   const QTimeZone& zone)
{
    if (!time.isValid())
        return std::nullopt;
    const QByteArray id = localeId(locale);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UDateTimePatternGenerator, decltype(&udatpg_close)> generator(
        udatpg_open(id.constData(), &status), &udatpg_close);
    if (U_FAILURE(status))
        return std::nullopt;
    const auto* fields = reinterpret_cast<const UChar*>(skeleton.data());
    const auto fieldCount = static_cast<int32_t>(skeleton.size());
    const int32_t length = udatpg_getBestPattern(generator.get(), fields, fieldCount, nullptr, 0, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status))
        return std::nullopt;
    std::vector<UChar> pattern(static_cast<size_t>(length));
    status = U_ZERO_ERROR;
    udatpg_getBestPattern(generator.get(), fields, fieldCount, pattern.data(), length, &status);
    if (U_FAILURE(status))
        return std::nullopt;
    const DateFormat formatter = open(UDAT_PATTERN, UDAT_PATTERN, id, zone, pattern);
    if (!formatter)
        return std::nullopt;
    return format(formatter, time);
}

std::optional<QString> icuShortTimeText(const QDateTime& time, const QLocale& locale, const QTimeZone& zone)
{
    if (!time.isValid())
        return std::nullopt;
    const DateFormat formatter = open(UDAT_SHORT, UDAT_NONE, localeId(locale), zone);
    if (!formatter)
        return std::nullopt;
    return format(formatter, time);
}

std::optional<QString> icuRelativeTimeText(const QDateTime& time, const QDateTime& now, const QLocale& locale)
{
    if (!time.isValid() || !now.isValid())
        return std::nullopt;
    const double seconds = static_cast<double>(now.msecsTo(time)) / 1000.0;
    const double size = std::abs(seconds);
    struct Unit {
        double seconds;
        URelativeDateTimeUnit unit;
    };
    static constexpr Unit units[] = {{365.0 * 86400, UDAT_REL_UNIT_YEAR},
                                     {30.0 * 86400, UDAT_REL_UNIT_MONTH},
                                     {7.0 * 86400, UDAT_REL_UNIT_WEEK},
                                     {86400, UDAT_REL_UNIT_DAY},
                                     {3600, UDAT_REL_UNIT_HOUR},
                                     {60, UDAT_REL_UNIT_MINUTE},
                                     {1, UDAT_REL_UNIT_SECOND}};
    Unit chosen = units[6];
    for (const Unit& unit : units) {
        if (size >= unit.seconds) {
            chosen = unit;
            break;
        }
    }
    const double count = std::trunc(seconds / chosen.seconds);
    UErrorCode status = U_ZERO_ERROR;
    icu::RelativeDateTimeFormatter formatter(icu::Locale(localeId(locale).constData()), nullptr,
                                             UDAT_STYLE_LONG, UDISPCTX_CAPITALIZATION_NONE, status);
    if (U_FAILURE(status))
        return std::nullopt;
    icu::UnicodeString text;
    formatter.format(count, chosen.unit, text, status);
    if (U_FAILURE(status))
        return std::nullopt;
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

} // namespace lumrik
