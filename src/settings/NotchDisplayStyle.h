#pragma once

#include "settings/EnumStrings.h"

#include <array>
#include <utility>

namespace lumrik {

// How one display shows the notch: around the camera housing, as an island, or not at all.
enum class NotchDisplayStyle { Notch, Island, Hidden };

template <> struct EnumStrings<NotchDisplayStyle> {
    static constexpr std::array<std::pair<NotchDisplayStyle, const char*>, 3> table()
    {
        return {{{NotchDisplayStyle::Notch, "notch"},
                 {NotchDisplayStyle::Island, "island"},
                 {NotchDisplayStyle::Hidden, "hidden"}}};
    }
};

} // namespace lumrik
