#pragma once

namespace lumrik {

// What this area shows in the notch: the calendar page.
namespace CalendarNotchContent {

// Registers it with NotchContentRegistry.
void registerContent();

} // namespace CalendarNotchContent

} // namespace lumrik
