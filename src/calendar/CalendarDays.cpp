/*
 * Works out days and weeks in the calendar's time zone and matches events to them. Days are
 * stepped as dates and only then turned back into moments, so a daylight-saving change doesn't
 * shift their edges. The event lookups build a half-open interval for a day and put each event to
 * the same overlap test.
 */
#include "calendar/CalendarDays.h"

#include <QLocale>

#include <algorithm>

namespace lumrik {

CalendarSystem CalendarSystem::current()
{
    return {QTimeZone::systemTimeZone(), QLocale::system().firstDayOfWeek()};
}

namespace CalendarDays {

QDateTime startOfDay(const QDateTime& date, const CalendarSystem& calendar)
{
    // The zone comes first because it decides the date: 23:30 UTC is already the next day at
    // UTC+1.
    return date.toTimeZone(calendar.zone).date().startOfDay(calendar.zone);
}

QDateTime addDays(const QDateTime& dayStart, int days, const CalendarSystem& calendar)
{
    return dayStart.toTimeZone(calendar.zone).date().addDays(days).startOfDay(calendar.zone);
}

Interval dayInterval(const QDateTime& date, const CalendarSystem& calendar)
{
    const QDateTime start = startOfDay(date, calendar);
    QDateTime end = addDays(start, 1, calendar);
    if (!end.isValid())
        end = start.addSecs(86400);
    return {start, end};
}

QDateTime startOfWeek(const QDateTime& date, const CalendarSystem& calendar)
{
    const QDate day = date.toTimeZone(calendar.zone).date();
    // Adding 7 keeps the remainder from going negative: for a Wednesday (3) in a week that starts
    // on Sunday (7), (3 - 7 + 7) % 7 goes back 3 days.
    const int back = (day.dayOfWeek() - static_cast<int>(calendar.firstDayOfWeek) + 7) % 7;
    const QDateTime start = day.addDays(-back).startOfDay(calendar.zone);
    return start.isValid() ? start : startOfDay(date, calendar);
}

std::vector<QDateTime> weekDays(const QDateTime& start, const CalendarSystem& calendar)
{
    std::vector<QDateTime> days;
    for (int i = 0; i < 7; ++i) {
        const QDateTime day = start.toTimeZone(calendar.zone).date().addDays(i).startOfDay(calendar.zone);
        // A day without a valid start is left out, so callers may get fewer than seven.
        if (day.isValid())
            days.push_back(day);
    }
    return days;
}

bool fallsOn(const CalendarEventItem& event, const Interval& day)
{
    // An event from 22:00 to midnight fails both inner tests for the following day, so it doesn't
    // show there.
    return event.start < day.end && (event.end > day.start || event.start >= day.start);
}

std::vector<CalendarEventItem> eventsOnDay(const QDateTime& day, const std::vector<CalendarEventItem>& events,
                                           const CalendarSystem& calendar)
{
    const Interval interval = dayInterval(day, calendar);
    std::vector<CalendarEventItem> on;
    std::copy_if(events.begin(), events.end(), std::back_inserter(on),
                 [&interval](const CalendarEventItem& event) { return fallsOn(event, interval); });
    std::stable_sort(on.begin(), on.end(), CalendarEventItem::sortsBefore);
    return on;
}

QSet<QDateTime> daysWithEvents(const std::vector<QDateTime>& days,
                               const std::vector<CalendarEventItem>& events, const CalendarSystem& calendar)
{
    QSet<QDateTime> result;
    for (const QDateTime& day : days) {
        const Interval interval = dayInterval(day, calendar);
        if (std::any_of(events.begin(), events.end(),
                        [&interval](const CalendarEventItem& event) { return fallsOn(event, interval); }))
            result.insert(day);
    }
    return result;
}

std::optional<QDateTime> nextBoundary(const std::vector<CalendarEventItem>& events, const QDateTime& now)
{
    // Events may come in any order, as every start and end is compared; stays empty when none lies
    // ahead.
    std::optional<QDateTime> next;
    for (const auto& event : events)
        for (const QDateTime& moment : {event.start, event.end})
            if (moment > now && (!next || moment < *next))
                next = moment;
    return next;
}

} // namespace CalendarDays

} // namespace lumrik
