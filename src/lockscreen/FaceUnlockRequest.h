#pragma once

#include "lockscreen/FaceUnlockPolicy.h"
#include "platform/Scheduler.h"
#include "platform/SessionUnlock.h"

#include <QPointer>

#include <functional>
#include <memory>

namespace lumrik {

// The unlock after a face match: with the lock unchanged, asks the session manager to unlock our own
// session (after it checked again that the session is ours, active and locked) and confirms 3 s later.
// It never declares the session unlocked: the unlock reaches the coordinator through the session's own
// events. It reports at most one outcome, and only while its lock is still the current one:
// unavailable when the session cannot be used or the request failed, rejected when the session is still
// locked 3 s after the request (the screen locker ignored it).
class FaceUnlockRequest {
public:
    using Outcome = FaceUnlockPolicy::PasswordEntryOutcome;
    using Report = std::function<void(Outcome)>;
    using CurrentLock = std::function<qint64()>;

    FaceUnlockRequest(SessionUnlock& session, Scheduler& scheduler);
    ~FaceUnlockRequest();
    FaceUnlockRequest(const FaceUnlockRequest&) = delete;
    FaceUnlockRequest& operator=(const FaceUnlockRequest&) = delete;

    // Starts the request for lock number lock. currentLock tells the lock now; requested runs as the unlock
    // is asked for, before logind answers (the coordinator notes the lock as unlocked by the face; a failed
    // request reports unavailable).
    void start(qint64 lock, CurrentLock currentLock, std::function<void()> requested, Report report);
    bool isRunning() const { return m_running; }

    static constexpr double kConfirmSeconds = 3;

private:
    void finish(qint64 lock, std::optional<Outcome> outcome);

    SessionUnlock& m_session;
    Scheduler& m_scheduler;
    ScheduledTask m_confirm;
    CurrentLock m_currentLock;
    Report m_report;
    bool m_running = false;
    // Answers of the session manager that arrive after this request is gone are dropped.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace lumrik
