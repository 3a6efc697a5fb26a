/*
 * Spells out a playback position in words, in the language of the given locale. The seconds are
 * cleaned and split into hours, minutes and seconds; ICU then words each amount that is not zero
 * and joins the pieces by the locale's own list rules. If the joining fails, a plain comma list
 * takes its place.
 */
#include "common/PlaybackTimeText.h"

#include <unicode/ulistformatter.h>
#include <unicode/unumberformatter.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace lumrik {

namespace {

// One unit's amount with its full, plural-aware name ("2 minutes"), or nothing when ICU cannot.
std::u16string unitText(long long amount, std::u16string_view unit, const QByteArray& locale)
{
    const std::u16string skeleton =
        u"measure-unit/duration-" + std::u16string(unit) + u" unit-width-full-name";
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UNumberFormatter, decltype(&unumf_close)> formatter(
        unumf_openForSkeletonAndLocale(skeleton.c_str(), static_cast<int32_t>(skeleton.size()),
                                       locale.constData(), &status),
        &unumf_close);
    std::unique_ptr<UFormattedNumber, decltype(&unumf_closeResult)> result(unumf_openResult(&status),
                                                                           &unumf_closeResult);
    // One check covers both opens, since an ICU call handed a failed status returns without doing
    // anything; it must come before the handles are used.
    if (U_FAILURE(status))
        return {};
    unumf_formatInt(formatter.get(), amount, result.get(), &status);
    UChar buffer[64];
    const int32_t length = unumf_resultToString(result.get(), buffer, 64, &status);
    // A text of exactly 64 units fits but has no terminator, which ICU reports as a warning and
    // not a failure; the string is therefore built from the length.
    if (U_FAILURE(status) || length > 64)
        return {};
    return std::u16string(buffer, static_cast<size_t>(length));
}

} // namespace

QString formatPlaybackTime(double seconds, const QLocale& locale)
{
    // Negative, NaN and infinite input counts as 0, and anything above a day as 24 hours. Clamping
    // before the cast keeps the value within the range of long long.
    const double value = std::isfinite(seconds) && seconds >= 0 ? std::min(seconds, 86'400.0) : 0.0;
    const auto whole = static_cast<long long>(std::floor(value));
    // Qt's "C" locale names no language, so US English stands in for it.
    const QByteArray name =
        locale.name() == QLatin1String("C") ? QByteArrayLiteral("en_US") : locale.name().toLatin1();
    std::vector<std::u16string> parts;
    // 3725.9 seconds floors to 3725 and splits into 1, 2 and 5; 3605 gives 1, 0 and 5, and the
    // zero minutes are left out.
    for (const auto& [amount, unit] : {std::pair<long long, std::u16string_view>{whole / 3600, u"hour"},
                                       {(whole / 60) % 60, u"minute"},
                                       {whole % 60, u"second"}}) {
        if (amount > 0)
            parts.push_back(unitText(amount, unit, name));
    }
    // With every amount at zero there would be nothing to say, so zero seconds is spoken.
    if (parts.empty())
        parts.push_back(unitText(0, u"second", name));
    if (parts.size() == 1)
        return QString::fromStdU16String(parts.front());
    // The units list of the locale ("1 hour, 2 minutes, 3 seconds").
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UListFormatter, decltype(&ulistfmt_close)> list(
        ulistfmt_openForType(name.constData(), ULISTFMT_TYPE_UNITS, ULISTFMT_WIDTH_WIDE, &status),
        &ulistfmt_close);
    std::vector<const UChar*> items;
    std::vector<int32_t> lengths;
    for (const std::u16string& part : parts) {
        // These pointers refer into the strings of parts, which must not change until the list is
        // formatted.
        items.push_back(part.c_str());
        lengths.push_back(static_cast<int32_t>(part.size()));
    }
    UChar buffer[256];
    const int32_t length = U_SUCCESS(status)
                               ? ulistfmt_format(list.get(), items.data(), lengths.data(),
                                                 static_cast<int32_t>(items.size()), buffer, 256, &status)
                               : 0;
    if (U_FAILURE(status) || length > 256) {
        QStringList joined;
        for (const std::u16string& part : parts)
            joined << QString::fromStdU16String(part);
        return joined.join(QStringLiteral(", "));
    }
    // QChar and UChar are both 16-bit units; QString copies them, so the local buffer may go.
    return QString(reinterpret_cast<const QChar*>(buffer), length);
}

} // namespace lumrik
