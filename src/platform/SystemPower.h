#pragma once

#include <QObject>

#include <functional>

namespace lumrik {

// Putting the computer to sleep and locking the session. GUI thread; every call answers asynchronously.
class SystemPower : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Asks the system to suspend now; done tells whether the system took the request.
    virtual void suspend(std::function<void(bool accepted)> done = {}) = 0;
    // Locks the session; once the session confirms it is locked, turns the displays off. done tells whether
    // the lock was confirmed (the displays stay on when not).
    virtual void lockAndBlank(std::function<void(bool locked)> done = {}) = 0;
};

} // namespace lumrik
