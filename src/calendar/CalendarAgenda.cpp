/*
 * Sorts calendar events into the agenda's lists, either around the present moment or for one
 * chosen day. Day edges come from CalendarDays, so both ways follow the calendar's time zone. Each
 * works on copies and leaves the caller's events as they were.
 */
#include "calendar/CalendarAgenda.h"

#include <algorithm>

namespace lumrik {

CalendarAgenda CalendarAgenda::upcoming(const std::vector<CalendarEventItem>& events, const QDateTime& now,
                                        const CalendarSystem& calendar)
{
    const QDateTime todayStart = CalendarDays::startOfDay(now, calendar);
    QDateTime tomorrowStart = CalendarDays::addDays(todayStart, 1, calendar);
    if (!tomorrowStart.isValid())
        tomorrowStart = todayStart.addSecs(86400);
    QDateTime dayAfter = CalendarDays::addDays(todayStart, 2, calendar);
    if (!dayAfter.isValid())
        dayAfter = todayStart.addSecs(172800);

    std::vector<CalendarEventItem> sorted = events;
    std::stable_sort(sorted.begin(), sorted.end(), CalendarEventItem::sortsBefore);

    CalendarAgenda agenda;
    // Held apart until the loop ends, so that tomorrow's all-day events come first even where a
    // timed one sorts before them.
    std::vector<CalendarEventItem> tomorrowTimed;
    for (const auto& event : sorted) {
        if (event.isAllDay) {
            if (event.start < tomorrowStart && event.end > todayStart)
                agenda.allDayToday.push_back(event);
            // A separate test, not an else: an all-day event that covers both days goes into both
            // lists.
            if (event.start < dayAfter && event.end > tomorrowStart)
                agenda.tomorrow.push_back(event);
        } else {
            if (event.start < tomorrowStart && event.end > now)
                agenda.upcomingToday.push_back(event);
            // Only the start counts here, so an event from 23:00 today to 01:00 tomorrow stays in
            // today's list alone.
            if (event.start >= tomorrowStart && event.start < dayAfter)
                tomorrowTimed.push_back(event);
        }
    }
    agenda.tomorrow.insert(agenda.tomorrow.end(), tomorrowTimed.begin(), tomorrowTimed.end());
    return agenda;
}

CalendarAgenda CalendarAgenda::forDay(const QDateTime& day, const std::vector<CalendarEventItem>& events,
                                      const CalendarSystem& calendar)
{
    CalendarAgenda agenda;
    for (auto& event : CalendarDays::eventsOnDay(day, events, calendar))
        (event.isAllDay ? agenda.allDayToday : agenda.upcomingToday).push_back(std::move(event));
    return agenda;
}

} // namespace lumrik
