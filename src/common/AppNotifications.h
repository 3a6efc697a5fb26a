#pragma once

#include <QString>

// Names of the app-wide notifications that components exchange on NotificationCenter::defaultCenter().
// A Boolean state travels as a bool object; a notification about one display names it under "screenID".
namespace lumrik::AppNotifications {

#define LUMRIK_NOTIFICATION_NAME(function, literal)                                                          \
    inline QString function()                                                                                \
    {                                                                                                        \
        return QStringLiteral(literal);                                                                      \
    }

LUMRIK_NOTIFICATION_NAME(notchStateChanged, "NotchStateChanged")

#undef LUMRIK_NOTIFICATION_NAME

// The user-info key naming a display.
inline QString screenIDKey()
{
    return QStringLiteral("screenID");
}

} // namespace lumrik::AppNotifications
