#pragma once

#include "common/AppNotifications.h"
#include "platform/NotificationCenter.h"

#include <optional>

namespace lumrik {

// The Boolean a notification carries for one display: its object when that is a bool and its user info
// names no display or the given one. Nothing when the object is no bool, the displays differ, or the
// notification names a display while the caller has none.
inline std::optional<bool> screenFlag(const Notification& notification,
                                      const std::optional<QString>& screenID)
{
    if (notification.object.metaType().id() != QMetaType::Bool)
        return std::nullopt;
    const QVariant named = notification.userInfo.value(AppNotifications::screenIDKey());
    if (named.isValid() && (!screenID || named.toString() != *screenID))
        return std::nullopt;
    return notification.object.toBool();
}

// Whether a request whose object may name a display (a string) concerns the notch of screenID: a named
// display must be the notch's own, and a notch without a display answers none of them; a request with no
// string object concerns every notch.
inline bool addressesScreen(const Notification& notification, const std::optional<QString>& screenID)
{
    if (notification.object.metaType().id() != QMetaType::QString)
        return true;
    return screenID && notification.object.toString() == *screenID;
}

// The same rule for a request that names its display (or none).
inline bool addressesScreen(const std::optional<QString>& display, const std::optional<QString>& screenID)
{
    return !display || (screenID && *display == *screenID);
}

} // namespace lumrik
