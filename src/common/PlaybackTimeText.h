#pragma once

#include <QLocale>
#include <QString>

namespace lumrik {

// A playing time spelled out for assistive technologies, in the locale's words: "1 hour, 2 minutes,
// 3 seconds"; units that are zero are left out ("0 seconds" for nothing). Negative, infinite and NaN
// read as 0, at most 24 hours; fractions of a second are dropped.
QString formatPlaybackTime(double seconds, const QLocale& locale = QLocale());

} // namespace lumrik
