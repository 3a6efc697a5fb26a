#pragma once

#include "calendar/CalendarService.h"
#include "common/PrivacyPermission.h"

namespace lumrik {

// The calendar access as a permission: no folder chosen is not asked yet, no chosen folder readable is
// refused, and a build without an iCalendar reader cannot tell.
inline PermissionState calendarPermission(CalendarAccess access)
{
    switch (access) {
    case CalendarAccess::NotDetermined:
        return PermissionState::notAsked;
    case CalendarAccess::Denied:
        return PermissionState::denied;
    case CalendarAccess::Granted:
        return PermissionState::granted;
    case CalendarAccess::Unavailable:
        break;
    }
    return PermissionState::unknown;
}

} // namespace lumrik
