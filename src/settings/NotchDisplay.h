#pragma once

#include "settings/NotchScreen.h"

#include <QList>
#include <QString>

#include <optional>

namespace lumrik {

// One attached display as the display settings and the notch-window rules see it.
struct NotchDisplay {
    QString id;       // stable identifier: the display's uuid when known, else its screen ID
    QString screenID; // screenID() of the screen
    QString name;
    bool isBuiltIn = false;
    bool hasNotch = false; // has a camera housing (never on Linux)
    bool isMain = false;

    bool operator==(const NotchDisplay&) const = default;

    static NotchDisplay from(const NotchScreen& screen);
    // One per current screen, in the application's screen order.
    static QList<NotchDisplay> current();
    // The first display with a notch, else the first main display, else the first; nothing when empty.
    static std::optional<NotchDisplay> preferred(const QList<NotchDisplay>& displays);
};

} // namespace lumrik
