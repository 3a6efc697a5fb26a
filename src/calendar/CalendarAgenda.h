#pragma once

#include "calendar/CalendarDays.h"

namespace lumrik {

// The agenda lists of the calendar page, each in the calendar order.
struct CalendarAgenda {
    std::vector<CalendarEventItem> allDayToday;
    std::vector<CalendarEventItem> upcomingToday;
    std::vector<CalendarEventItem> tomorrow;

    bool operator==(const CalendarAgenda&) const = default;

    // Today's all-day events, today's timed events that have not ended, then tomorrow's all-day and timed
    // events.
    static CalendarAgenda upcoming(const std::vector<CalendarEventItem>& events, const QDateTime& now,
                                   const CalendarSystem& calendar);
    // One chosen day: its all-day and all its timed events; tomorrow stays empty.
    static CalendarAgenda forDay(const QDateTime& day, const std::vector<CalendarEventItem>& events,
                                 const CalendarSystem& calendar);
};

} // namespace lumrik
