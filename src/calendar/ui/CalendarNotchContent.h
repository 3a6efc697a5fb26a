#pragma once

#include <functional>

namespace lumrik {

class AccessibilityAnnouncer;
class CalendarService;
class NotchTourSamples;
class UserDefaults;

// What this area shows in the notch: the calendar page.
namespace CalendarNotchContent {

// What a page reads besides the notch's clock and frames; asked for each time a page is built.
struct Sources {
    CalendarService& calendar;
    UserDefaults& defaults;
    AccessibilityAnnouncer& announcer;
    const NotchTourSamples& tour;
};

// Registers it with NotchContentRegistry.
void registerContent(std::function<Sources()> sources);

} // namespace CalendarNotchContent

} // namespace lumrik
