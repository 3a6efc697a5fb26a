#pragma once

#include <QString>

namespace lumrik {

// Asks the screen reader to speak a short text now (an assertive announcement).
class AccessibilityAnnouncer {
public:
    virtual ~AccessibilityAnnouncer() = default;
    virtual void announce(const QString& text) = 0;

    // The real announcer: the program's announcement object, an alert whose name is the text, shown anew
    // for each text (a screen reader speaks an alert as it shows: Qt's bridge to AT-SPI passes on the
    // showing, not its alert event). Does nothing without an application object.
    static AccessibilityAnnouncer& shared();
};

} // namespace lumrik
