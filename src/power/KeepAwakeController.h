#pragma once

#include "platform/Observation.h"
#include "power/KeepAwakeSession.h"

#include <optional>

namespace lumrik {

// Keeps the computer awake for a chosen time; observed on the GUI thread.
class KeepAwakeController {
public:
    enum class StopReason { User, Expired, LowBattery, Unplugged, Quit };

    KeepAwakeController() = default;
    KeepAwakeController(const KeepAwakeController&) = delete;
    KeepAwakeController& operator=(const KeepAwakeController&) = delete;
    static KeepAwakeController& shared();

    // Starts once.
    void start();
    bool isStarted() const { return m_started; }
    // True while a session exists.
    bool isActive() const { return m_session.get().has_value(); }
    const std::optional<KeepAwakeSession>& session() const { return m_session.get(); }
    // Ends the session; a quiet stop posts no notch notification.
    void stop(StopReason reason, bool quiet);
    // Replaces the session (what starting one records).
    void setSession(std::optional<KeepAwakeSession> session) { m_session.set(std::move(session)); }

private:
    ObservationRegistrar m_registrar;
    bool m_started = false;
    Observed<std::optional<KeepAwakeSession>> m_session{m_registrar};
};

} // namespace lumrik
