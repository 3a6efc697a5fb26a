#pragma once

#include <QObject>

namespace lumrik {

// What the desktop session tells about whether anybody is looking: sleep, sleeping displays, lock,
// screensaver and the session's turn on the seat, as events and as state that can be read again.
class SessionEvents : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The session's own word on whether the screen is locked; false when it cannot be read.
    virtual bool sessionSaysLocked() const = 0;
    // False only when the session can be read and says it is not the active one on its seat.
    virtual bool sessionIsOnConsole() const = 0;
    virtual bool mainDisplayIsAsleep() const = 0;
    virtual bool screensaverIsRunning() const = 0;

Q_SIGNALS:
    void aboutToSleep();
    void wokeUp();
    void screensSlept();
    void screensWoke();
    void sessionDeactivated();
    void sessionActivated();
    void screenIsLocked();
    void screenIsUnlocked();
    void screensaverStarted();
    void screensaverStopped();
};

// Whether the default audio output is playing anything.
class AudioActivityMonitor : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // True when it cannot tell.
    virtual bool isRunning() const = 0;

Q_SIGNALS:
    void runningChanged(bool running);
};

} // namespace lumrik
