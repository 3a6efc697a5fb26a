#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTimeZone>

#include <optional>
#include <string_view>

namespace lumrik {

// Dates and times in the user's language through ICU, which knows each locale's own forms (Qt's short
// formats add seconds in some locales and cannot build a form from a list of fields). Both answer none
// when ICU cannot, so callers pick their own fallback.

// TIME in ZONE, in LOCALE's best form for SKELETON: the fields wanted, as ICU letters ("EEEMMMd" is the
// abbreviated weekday, month and day; "jm" the locale's hour cycle with minutes).
std::optional<QString> icuDateText(const QDateTime& time, std::u16string_view skeleton, const QLocale& locale,
                                   const QTimeZone& zone = QTimeZone::systemTimeZone());

// TIME in ZONE in LOCALE's short time style: hours and minutes, no date.
std::optional<QString> icuShortTimeText(const QDateTime& time, const QLocale& locale,
                                        const QTimeZone& zone = QTimeZone::systemTimeZone());

// How long ago (or ahead) TIME is from NOW in LOCALE's words, with named forms where the language has them
// ("yesterday", "2 hours ago", "last week", "now").
std::optional<QString> icuRelativeTimeText(const QDateTime& time, const QDateTime& now,
                                           const QLocale& locale);

} // namespace lumrik
