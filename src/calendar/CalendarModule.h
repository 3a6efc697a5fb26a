#pragma once

namespace lumrik {

enum class CalendarAccess;

// The calendar's notch module can show while calendarEnabled is on and access is granted or unavailable,
// or the guided tour's sample content is showing.
bool showsCalendarModule(bool calendarEnabled, CalendarAccess access, bool tourSamplesActive);

} // namespace lumrik
