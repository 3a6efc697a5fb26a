#pragma once

#include "settings/EnumStrings.h"
#include "settings/NotchMode.h"

#include <array>
#include <optional>
#include <utility>

namespace lumrik {

// The user's closed-notch width setting (`closedNotchWidth`): which wing fits are allowed, whether menu
// titles narrow them, and whether the closed notch hides while no activity runs.
enum class ClosedNotchWidthPreference { Full, Automatic, Compact, ActivitiesOnly, HousingOnly };

template <> struct EnumStrings<ClosedNotchWidthPreference> {
    static constexpr std::array<std::pair<ClosedNotchWidthPreference, const char*>, 5> table()
    {
        return {{{ClosedNotchWidthPreference::Full, "Full"},
                 {ClosedNotchWidthPreference::Automatic, "Automatic"},
                 {ClosedNotchWidthPreference::Compact, "Compact"},
                 {ClosedNotchWidthPreference::ActivitiesOnly, "ActivitiesOnly"},
                 {ClosedNotchWidthPreference::HousingOnly, "HousingOnly"}}};
    }
};

// True for activitiesOnly, unless the music page shows the now-playing expansion.
inline bool hidesWithoutActivity(ClosedNotchWidthPreference preference, std::optional<NotchMode> page,
                                 bool showNowPlayingExpansion)
{
    return preference == ClosedNotchWidthPreference::ActivitiesOnly &&
           !(page == NotchMode::Music && showNowPlayingExpansion);
}

} // namespace lumrik
