#pragma once

#include <QObject>

#include <functional>

namespace lumrik {

// The locks that keep the computer from sleeping on its own: the system lock (sleep and idle) and,
// optionally, the display lock (no screensaver, no display sleep). GUI thread.
class KeepAwakeAssertion : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Takes the system lock when it is not held, and takes or drops the display lock by displayOn. done
    // runs once the system lock is held or refused (true when held), always from the event loop; asking
    // again while held takes nothing new. A release before the answer answers false.
    virtual void acquire(bool displayOn, std::function<void(bool held)> done) = 0;
    // Gives back every lock held, and every lock still being asked for once it is granted.
    virtual void release() = 0;
    virtual bool holdsSystemLock() const = 0;
    virtual bool holdsDisplayLock() const = 0;

    // Why the last ask for the system lock was refused: no answer in time (a later ask may get one), no
    // service to ask (nothing changes by asking again), or a service that said no.
    enum class Refusal { unanswered, noService, denied };
    virtual Refusal lastRefusal() const { return Refusal::unanswered; }
};

} // namespace lumrik
