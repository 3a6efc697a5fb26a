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
LUMRIK_NOTIFICATION_NAME(systemActivityChanged, "SystemActivityChanged")
LUMRIK_NOTIFICATION_NAME(lockScreenPlacementChanged, "LockScreenPlacementChanged")
// A price alert asks the notch to show a coin or a stock (user info "coinId"); the object names the display.
LUMRIK_NOTIFICATION_NAME(coinRevealRequested, "CoinRevealRequested")

#undef LUMRIK_NOTIFICATION_NAME

// The user-info key naming the coin (or "stock:" and a symbol) of a coin reveal.
inline QString coinIDKey()
{
    return QStringLiteral("coinId");
}

// The user-info key naming a display.
inline QString screenIDKey()
{
    return QStringLiteral("screenID");
}

} // namespace lumrik::AppNotifications
