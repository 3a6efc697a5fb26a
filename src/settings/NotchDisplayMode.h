/*
 * Names the three kinds of content the closed notch can prefer and ties each to the raw string
 * that the EnumStrings conversions write and match.
 */
#pragma once

#include "settings/EnumStrings.h"

#include <array>
#include <utility>

namespace lumrik {

// Which live content the closed notch prefers.
enum class NotchDisplayMode { Crypto, Music, Auto };

template <> struct EnumStrings<NotchDisplayMode> {
    static constexpr std::array<std::pair<NotchDisplayMode, const char*>, 3> table()
    {
        return {{{NotchDisplayMode::Crypto, "Crypto"},
                 {NotchDisplayMode::Music, "Music"},
                 {NotchDisplayMode::Auto, "Auto"}}};
    }
};

} // namespace lumrik
