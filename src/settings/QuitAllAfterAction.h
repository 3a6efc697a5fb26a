#pragma once

#include "settings/EnumStrings.h"

#include <array>
#include <utility>

namespace lumrik {

// What quit-all does once every application has gone; stored as its raw string.
enum class QuitAllAfterAction { Sleep, Lock, Nothing };

template <> struct EnumStrings<QuitAllAfterAction> {
    static constexpr std::array<std::pair<QuitAllAfterAction, const char*>, 3> table()
    {
        return {{{QuitAllAfterAction::Sleep, "sleep"},
                 {QuitAllAfterAction::Lock, "lock"},
                 {QuitAllAfterAction::Nothing, "nothing"}}};
    }
};

} // namespace lumrik
