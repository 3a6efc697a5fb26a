#pragma once

#include <QObject>

namespace lumrik {

// Presses of the left or right mouse button in other programs' windows, reported only while watching
// (nothing listens otherwise). Presses in this program's own windows are not reported. GUI thread.
class OutsideClickWatch : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void setWatching(bool watching) = 0;
    virtual bool isWatching() const = 0;

Q_SIGNALS:
    void pressedElsewhere();
};

} // namespace lumrik
