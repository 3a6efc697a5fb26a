#pragma once

#include "calendar/CalendarService.h"
#include "notch/NotchNotificationCenter.h"
#include "notch/NotchTestModels.h"
#include "platform/Clock.h"
#include "support/TestSupport.h"

namespace lumrik::test {

// A calendar service over a settings file of its own, on a manual clock at Monday 2 March 2026, 09:50 UTC,
// its reminders posted to a notification centre that plays and says nothing: what the calendar's tests of
// the service and its settings stand on (a fixture takes it as a base, its members under these names).
struct CalendarTestService {
    TempDefaults defaults;
    ManualClock clock{QDateTime(QDate(2026, 3, 2), QTime(9, 50), QTimeZone::utc())};
    ManualScheduler scheduler{clock};
    SilentSoundPlayer sounds;
    SilentAnnouncer announcer;
    NotchNotificationCenter center{scheduler, sounds, [] { return NotchNotificationSoundChoice::Glass; },
                                   announcer};
    CalendarService service{clock, scheduler, *defaults, center};
};

} // namespace lumrik::test
