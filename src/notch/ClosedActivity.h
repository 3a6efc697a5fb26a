#pragma once

#include "notch/ClosedNotchSignals.h"
#include "settings/ClosedNotchWidthPreference.h"

#include <optional>

namespace lumrik {

// The live activity the closed notch shows, in priority order.
enum class ClosedActivity { ColorPeek, Timer, Brightness, Volume, Accessory, Charging, KeepAwake };

// The highest-priority activity that is on; nothing when none is.
std::optional<ClosedActivity> closedNotchActivity(const ClosedNotchSignals& signals);
// Whether the closed notch has live content: an activity, the now-playing expansion on the music page,
// or the page's own closed content (none under activitiesOnly).
bool closedNotchHasActivity(ClosedNotchWidthPreference preference, bool showNowPlayingExpansion,
                            const ClosedNotchSignals& signals);

} // namespace lumrik
