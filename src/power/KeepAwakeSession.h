#pragma once

#include "notch/ClosedPillSides.h"
#include "settings/KeepAwakeDuration.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace lumrik {

// One keep-awake session: when it began and, unless it runs open-ended, when it ends.
struct KeepAwakeSession {
    QDateTime startedAt;
    std::optional<QDateTime> endsAt;
    KeepAwakeDuration duration = KeepAwakeDuration::Indefinitely;
    bool operator==(const KeepAwakeSession&) const = default;

    // Whole minutes left at a moment, rounded up and never below 0; none for an open-ended session.
    std::optional<qint64> remainingMinutes(const QDateTime& at) const;
    // The first moment of the minute grid: endsAt minus the session's length in whole minutes (rounded
    // up), so every minute after it falls when the minutes left change. None for an open-ended session.
    std::optional<QDateTime> minuteGridAnchor() const;
    // The next moment on the minute grid after at, none for an open-ended session or once it has ended.
    std::optional<QDateTime> nextMinuteTick(const QDateTime& at) const;
};

// Choices of the battery level below which a session ends, in percent.
inline constexpr int keepAwakeBatteryThresholds[] = {10, 20, 30, 50};

// The accent colour of keep-awake.
QColor keepAwakeTint();

// The narrow minutes text of a duration: "15m", "1h", "1h 9m".
QString keepAwakeMinutesText(qint64 minutes);
// The wide form: "1 hour, 5 minutes", "45 minutes".
QString keepAwakeWideMinutesText(qint64 minutes);
// A minute of the day (held to 0…1439) as a short time of day in the user's language.
QString keepAwakeUntilTimeText(int minuteOfDay);
// The end of an until-a-time session started at startedAt: the next local time after it at that minute of
// the day (held to 0…1439), seconds 0; none when the calendar has no such time.
std::optional<QDateTime> keepAwakeUntilEnd(const QDateTime& startedAt, int minuteOfDay);
// The settings picker's short label of a duration ("1 hour") and its title in menus and banners ("For 1
// Hour", "Until 6:00 PM").
QString keepAwakeDurationLabel(KeepAwakeDuration duration);
QString keepAwakeDurationTitle(KeepAwakeDuration duration, int untilMinute);

// The minute counts whose texts the closed keep-awake wing may show during a session of the given length
// in minutes: the length itself, then one- and two-digit minutes and hours that fit within it.
QList<qint64> keepAwakeWidthCandidates(qint64 sessionMinutes);
// The widths of the closed keep-awake wings: the cup, and the widest countdown the session can show
// (the infinity sign for an open-ended session or none), so the width holds for the whole session.
ClosedPillSides keepAwakeLabelWidth(const std::optional<KeepAwakeSession>& session, bool isIsland);

} // namespace lumrik
