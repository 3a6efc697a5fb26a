/*
 * Does the time arithmetic behind keep-awake sessions and turns durations into texts and wing
 * widths. The minutes left, the minute grid and the wing width all round through wholeMinutesUp(),
 * so the countdown, the moments it changes and the room kept for it agree. The functions hold no
 * session state: the caller passes in the moment or session, and only keepAwakeUntilTimeText()
 * looks at the current date.
 */
#include "power/KeepAwakeSession.h"

#include "common/IcuDateText.h"
#include "notch/ClosedWingText.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace lumrik {

namespace {

// Rounds up and holds negative spans to 0: 1 ms and 60000 ms both give 1, 60001 ms give 2, and 0
// gives 0.
qint64 wholeMinutesUp(qint64 msecs)
{
    return (std::max<qint64>(msecs, 0) + 59999) / 60000;
}

} // namespace

std::optional<qint64> KeepAwakeSession::remainingMinutes(const QDateTime& at) const
{
    if (!endsAt)
        return std::nullopt;
    return wholeMinutesUp(at.msecsTo(*endsAt));
}

// The anchor can lie up to a minute before the start. A session from 10:00:20 to 10:15:00 lasts 14
// min 40 s, rounded up to 15, so its anchor is 10:00:00 and the count changes on full minutes.
std::optional<QDateTime> KeepAwakeSession::minuteGridAnchor() const
{
    if (!endsAt)
        return std::nullopt;
    return endsAt->addSecs(-60 * wholeMinutesUp(startedAt.msecsTo(*endsAt)));
}

std::optional<QDateTime> KeepAwakeSession::nextMinuteTick(const QDateTime& at) const
{
    const std::optional<QDateTime> anchor = minuteGridAnchor();
    if (!anchor || at >= *endsAt)
        return std::nullopt;
    // The result lies strictly after a moment on the grid: 60000 ms past the anchor give the tick
    // at 120000. A moment before the anchor is held to -1, which divides to 0 and gives the tick
    // one minute after the anchor.
    const qint64 passed = std::max<qint64>(anchor->msecsTo(at), -1);
    return anchor->addMSecs((passed / 60000 + 1) * 60000);
}

QColor keepAwakeTint()
{
    static const QColor tint = QColor::fromRgbF(0.96f, 0.70f, 0.36f, 1.0f);
    return tint;
}

// Hours and minutes are translated apart, so each gets its own plural form. A zero part is left
// out, except that 0 minutes in all still gives the minutes text.
QString keepAwakeWideMinutesText(qint64 minutes)
{
    minutes = std::max<qint64>(minutes, 0);
    const int hours = static_cast<int>(minutes / 60);
    const int rest = static_cast<int>(minutes % 60);
    const QString hourText = QCoreApplication::translate("KeepAwake", "%n hours", nullptr, hours);
    const QString minuteText = QCoreApplication::translate("KeepAwake", "%n minutes", nullptr, rest);
    if (hours == 0)
        return minuteText;
    if (rest == 0)
        return hourText;
    //: Hours and minutes left, e.g. "1 hour, 5 minutes"
    return QCoreApplication::translate("KeepAwake", "%1, %2").arg(hourText, minuteText);
}

std::optional<QDateTime> keepAwakeUntilEnd(const QDateTime& startedAt, int minuteOfDay)
{
    minuteOfDay = std::clamp(minuteOfDay, 0, 1439);
    const QTime time(minuteOfDay / 60, minuteOfDay % 60);
    const QDateTime local = startedAt.toLocalTime();
    // Today is tried first, then the next two days. For 18:00 (minute 1080), a start at 18:30 ends
    // tomorrow; a start at exactly 18:00 does too, since the end must be later. The third day
    // serves when tomorrow's time is not valid.
    for (int day = 0; day <= 2; ++day) {
        const QDateTime candidate(local.date().addDays(day), time);
        // A time the clocks skip (a daylight-saving gap) moves on; only a real later time counts.
        if (candidate.isValid() && candidate > startedAt)
            return candidate.toUTC();
    }
    return std::nullopt;
}

QString keepAwakeUntilTimeText(int minuteOfDay)
{
    minuteOfDay = std::clamp(minuteOfDay, 0, 1439);
    const QDateTime at(QDate::currentDate(), QTime(minuteOfDay / 60, minuteOfDay % 60));
    // The locale's own short format steps in when the ICU text is not available.
    return icuShortTimeText(at, QLocale()).value_or(QLocale().toString(at.time(), QLocale::ShortFormat));
}

QString keepAwakeDurationLabel(KeepAwakeDuration duration)
{
    switch (duration) {
    case KeepAwakeDuration::FifteenMinutes:
        return QCoreApplication::translate("KeepAwake", "15 minutes");
    case KeepAwakeDuration::OneHour:
        return QCoreApplication::translate("KeepAwake", "1 hour");
    case KeepAwakeDuration::TwoHours:
        return QCoreApplication::translate("KeepAwake", "2 hours");
    case KeepAwakeDuration::UntilTime:
        return QCoreApplication::translate("KeepAwake", "Until a time");
    case KeepAwakeDuration::Indefinitely:
        break;
    }
    // Indefinitely leaves the switch and ends here, as would a value without a case.
    return QCoreApplication::translate("KeepAwake", "Until turned off");
}

QString keepAwakeDurationTitle(KeepAwakeDuration duration, int untilMinute)
{
    switch (duration) {
    case KeepAwakeDuration::FifteenMinutes:
        return QCoreApplication::translate("KeepAwake", "For 15 Minutes");
    case KeepAwakeDuration::OneHour:
        return QCoreApplication::translate("KeepAwake", "For 1 Hour");
    case KeepAwakeDuration::TwoHours:
        return QCoreApplication::translate("KeepAwake", "For 2 Hours");
    case KeepAwakeDuration::UntilTime:
        //: Keep the computer awake until a time of day, e.g. Until 6:00 PM
        return QCoreApplication::translate("KeepAwake", "Until %1").arg(keepAwakeUntilTimeText(untilMinute));
    case KeepAwakeDuration::Indefinitely:
        break;
    }
    return QCoreApplication::translate("KeepAwake", "Until Turned Off");
}

QString keepAwakeMinutesText(qint64 minutes)
{
    const qint64 hours = minutes / 60;
    const qint64 rest = minutes % 60;
    if (hours == 0)
        return QString::number(rest) + QLatin1Char('m');
    if (rest == 0)
        return QString::number(hours) + QLatin1Char('h');
    return QString::number(hours) + QStringLiteral("h ") + QString::number(rest) + QLatin1Char('m');
}

// For 75 minutes the list is 75, 9, 59, 60, 69: 0 is dropped, 119 is too long, and the steps from
// 9 hours on do not fit. A length below 1 is treated as 1.
QList<qint64> keepAwakeWidthCandidates(qint64 sessionMinutes)
{
    const qint64 f = sessionMinutes >= 2 ? sessionMinutes : 1;
    QList<qint64> candidates{f};
    for (qint64 hours : {0, 1, 9, 10, 99}) {
        const qint64 m = 60 * hours;
        if (m >= f)
            continue;
        for (qint64 candidate : {m, m + 9, m + 59}) {
            if (candidate > 0 && candidate <= f)
                candidates.push_back(candidate);
        }
    }
    return candidates;
}

ClosedPillSides keepAwakeLabelWidth(const std::optional<KeepAwakeSession>& session, bool isIsland)
{
    const double inset = isIsland ? 12 : 4;
    if (!session || !session->endsAt)
        return {22, 18 + inset};
    // Measured from the session's start, not from now, so the wing does not shrink as time runs
    // down.
    const qint64 minutes = wholeMinutesUp(session->startedAt.msecsTo(*session->endsAt));
    double widest = 0;
    // The longest time need not have the widest text: a two-hour session begins with "2h" but
    // later shows "1h 59m", which is why the candidates are all measured.
    for (qint64 candidate : keepAwakeWidthCandidates(minutes))
        widest =
            std::max(widest, closedWingDigitsWidth(keepAwakeMinutesText(candidate), QFont::DemiBold) + 1);
    return {22, widest + inset};
}

} // namespace lumrik
