#pragma once

#include "platform/AltTabKeyTap.h"

#include <QObject>

namespace lumrik {

// The switcher's keys on X11: a connection and thread of their own, alive only while the switcher is on.
// The trigger is a checked passive grab on the root (with and without Shift, under every lock
// combination); a trigger press takes the keyboard (an active grab at the press's time) until the switcher
// closes. The routing (AltTabKeyRouter) runs on the thread; a timer there lets go of the keyboard once the
// GUI has owed an answer for 1.5 s, so a GUI that hangs never keeps the keyboard. Whether the trigger's
// modifiers are still down is asked by the thread too (at the grab and at each modifier key), so the GUI
// never reads the thread's connection, and the thread sleeps on its socket while keys are held. While another
// program holds the trigger the connection stays open and idle: further tries reuse it.
class X11AltTabKeyTap final : public QObject, public AltTabKeyTap {
    Q_OBJECT
public:
    X11AltTabKeyTap();
    ~X11AltTabKeyTap() override;

    Start start(quint32 keyCode, quint32 modifiers, Handler handler) override;
    void stop() override;
    bool isListening() const override;
    void setSuspended(bool suspended) override;
    void endCapture() override;
    bool isHeld() override;

private:
    struct Worker;
    void deliver(quint64 generation, const std::function<void(Handler&)>& call);

    std::unique_ptr<Worker> m_worker;
    Handler m_handler;
    quint64 m_generation = 0;
};

} // namespace lumrik
