#pragma once

#include "calendar/CalendarEventItem.h"

#include <QDateTime>
#include <QSet>
#include <QTimeZone>

#include <optional>
#include <utility>
#include <vector>

namespace lumrik {

// The user's calendar as the day rules need it: the time zone and the first day of the week.
struct CalendarSystem {
    QTimeZone zone = QTimeZone::systemTimeZone();
    Qt::DayOfWeek firstDayOfWeek = Qt::Monday;

    // The system's zone and the locale's first weekday.
    static CalendarSystem current();
};

// Day arithmetic shared by the agenda, the week strip and the service's wake-ups. Pure: every function
// takes the calendar and never reads the clock.
namespace CalendarDays {

struct Interval {
    QDateTime start;
    QDateTime end;
};

// The calendar day containing the date (23 or 25 hours long around a daylight-saving change).
Interval dayInterval(const QDateTime& date, const CalendarSystem& calendar);
QDateTime startOfDay(const QDateTime& date, const CalendarSystem& calendar);
// Start of the day that is `days` calendar days after the day of date.
QDateTime addDays(const QDateTime& dayStart, int days, const CalendarSystem& calendar);
QDateTime startOfWeek(const QDateTime& date, const CalendarSystem& calendar);
std::vector<QDateTime> weekDays(const QDateTime& start, const CalendarSystem& calendar);
// An event falls on [dayStart, dayEnd) when it starts before dayEnd and ends after dayStart or starts in
// the day (so an event of no length at midnight counts).
bool fallsOn(const CalendarEventItem& event, const Interval& day);
std::vector<CalendarEventItem> eventsOnDay(const QDateTime& day, const std::vector<CalendarEventItem>& events,
                                           const CalendarSystem& calendar);
QSet<QDateTime> daysWithEvents(const std::vector<QDateTime>& days,
                               const std::vector<CalendarEventItem>& events, const CalendarSystem& calendar);
// The earliest start or end strictly after now.
std::optional<QDateTime> nextBoundary(const std::vector<CalendarEventItem>& events, const QDateTime& now);

} // namespace CalendarDays

} // namespace lumrik
