#pragma once

namespace lumrik {

// Keeps the computer awake for a chosen time.
class KeepAwakeController {
public:
    enum class StopReason { User, Expired, LowBattery, Unplugged, Quit };

    static KeepAwakeController& shared();
    // Starts once.
    void start();
    bool isStarted() const { return m_started; }
    bool isActive() const { return m_active; }
    // Ends the session; a quiet stop posts no notch notification.
    void stop(StopReason reason, bool quiet);

private:
    bool m_started = false;
    bool m_active = false;
};

} // namespace lumrik
