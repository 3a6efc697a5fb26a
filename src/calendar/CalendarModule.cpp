/*
 * Decides whether the calendar module may show; calendarEnabled is required even while the tour's
 * samples are active.
 */
#include "calendar/CalendarModule.h"

#include "calendar/CalendarService.h"

namespace lumrik {

bool showsCalendarModule(bool calendarEnabled, CalendarAccess access, bool tourSamplesActive)
{
    return calendarEnabled &&
           (access == CalendarAccess::Granted || access == CalendarAccess::Unavailable || tourSamplesActive);
}

} // namespace lumrik
