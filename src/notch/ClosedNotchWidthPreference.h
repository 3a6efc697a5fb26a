#pragma once

#include "settings/EnumStrings.h"

#include <array>
#include <utility>

namespace lumrik {

// How much of the closed notch's wings shows; stored as its raw string.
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

} // namespace lumrik
