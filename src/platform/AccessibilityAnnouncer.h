#pragma once

#include <QString>

namespace lumrik {

// Asks the screen reader to speak a short text now (an assertive announcement).
class AccessibilityAnnouncer {
public:
    virtual ~AccessibilityAnnouncer() = default;
    virtual void announce(const QString& text) = 0;

    // The real announcer: an alert event of Qt's accessibility layer (reaching AT-SPI), carrying the text
    // as the name of the program's announcement object. Does nothing without an application object.
    static AccessibilityAnnouncer& shared();
};

} // namespace lumrik
