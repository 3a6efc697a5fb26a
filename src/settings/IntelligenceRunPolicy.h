#pragma once

#include "settings/EnumStrings.h"

#include <array>
#include <utility>

namespace lumrik {

// When on-device model requests may run; stored as its raw string.
enum class IntelligenceRunPolicy { Always, WhenCharging };

template <> struct EnumStrings<IntelligenceRunPolicy> {
    static constexpr std::array<std::pair<IntelligenceRunPolicy, const char*>, 2> table()
    {
        return {{{IntelligenceRunPolicy::Always, "always"},
                 {IntelligenceRunPolicy::WhenCharging, "whenCharging"}}};
    }
};

} // namespace lumrik
