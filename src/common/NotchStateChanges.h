#pragma once

#include <QObject>
#include <QString>

#include <optional>

namespace lumrik {

// Where the notches say that they opened or closed: each display's notch tells it, and so does the
// launch when a display's notch goes away with it. GUI thread only.
class NotchStateChanges : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The program's channel (made by the composition root).
    static NotchStateChanges& shared();

    void announce(const std::optional<QString>& screenID, bool open)
    {
        Q_EMIT notchStateChanged(screenID, open);
    }

Q_SIGNALS:
    // The notch of screenID opened or closed; a notch without a display names none.
    void notchStateChanged(const std::optional<QString>& screenID, bool open);
};

} // namespace lumrik
