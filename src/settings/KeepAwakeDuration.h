#pragma once

#include "settings/EnumStrings.h"

#include <array>
#include <utility>

namespace lumrik {

// How long keeping awake lasts when it starts; stored as its raw string.
enum class KeepAwakeDuration { FifteenMinutes, OneHour, TwoHours, UntilTime, Indefinitely };

template <> struct EnumStrings<KeepAwakeDuration> {
    static constexpr std::array<std::pair<KeepAwakeDuration, const char*>, 5> table()
    {
        return {{{KeepAwakeDuration::FifteenMinutes, "15m"},
                 {KeepAwakeDuration::OneHour, "1h"},
                 {KeepAwakeDuration::TwoHours, "2h"},
                 {KeepAwakeDuration::UntilTime, "until"},
                 {KeepAwakeDuration::Indefinitely, "off"}}};
    }
};

} // namespace lumrik
