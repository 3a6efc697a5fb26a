#pragma once

#include <QString>

#include <optional>

namespace lumrik {

// Whether a request or a notch change that names its display (or none) concerns the notch of screenID: a
// named display must be the notch's own, and a notch without a display answers none of them; one that names
// no display concerns every notch.
inline bool addressesScreen(const std::optional<QString>& display, const std::optional<QString>& screenID)
{
    return !display || (screenID && *display == *screenID);
}

} // namespace lumrik
