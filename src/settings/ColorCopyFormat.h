#pragma once

#include "settings/EnumStrings.h"

#include <array>
#include <utility>

namespace lumrik {

// The text a picked colour is copied as; stored as its raw string.
enum class ColorCopyFormat { Hex, Rgb, Hsl, SwiftUI };

template <> struct EnumStrings<ColorCopyFormat> {
    static constexpr std::array<std::pair<ColorCopyFormat, const char*>, 4> table()
    {
        return {{{ColorCopyFormat::Hex, "hex"},
                 {ColorCopyFormat::Rgb, "rgb"},
                 {ColorCopyFormat::Hsl, "hsl"},
                 {ColorCopyFormat::SwiftUI, "swiftui"}}};
    }
};

} // namespace lumrik
