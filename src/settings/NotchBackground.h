#pragma once

#include "settings/EnumStrings.h"

#include <array>
#include <utility>

namespace lumrik {

// How the notch surface is painted; stored as its raw string.
enum class NotchBackground { Normal, LiquidGlass };

template <> struct EnumStrings<NotchBackground> {
    static constexpr std::array<std::pair<NotchBackground, const char*>, 2> table()
    {
        return {{{NotchBackground::Normal, "Normal"}, {NotchBackground::LiquidGlass, "Liquid Glass"}}};
    }
};

} // namespace lumrik
