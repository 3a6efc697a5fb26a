#include "lockscreen/FaceUnlockRequest.h"

#include "platform/Log.h"

namespace lumrik {

FaceUnlockRequest::FaceUnlockRequest(SessionUnlock& session, Scheduler& scheduler)
    : m_session(session), m_scheduler(scheduler)
{}

FaceUnlockRequest::~FaceUnlockRequest()
{
    *m_alive = false;
}

void FaceUnlockRequest::start(qint64 lock, CurrentLock currentLock, std::function<void()> requested,
                              Report report)
{
    m_confirm = {};
    m_currentLock = std::move(currentLock);
    m_report = std::move(report);
    m_running = true;
    std::weak_ptr<bool> alive = m_alive;
    // Asked just before the call goes out. The unlock is the face's from then on: logind tells the screen
    // locker, and with the session's Unlock signal this program, before it answers the call.
    const auto stillWanted = [this, alive, lock, requested] {
        const bool wanted = !alive.expired() && m_running && m_currentLock() == lock;
        if (wanted && requested)
            requested();
        return wanted;
    };
    m_session.requestUnlock(
        stillWanted, [this, alive, lock](SessionUnlock::Outcome outcome, const QString& detail) {
            if (alive.expired() || !m_running)
                return;
            if (outcome == SessionUnlock::Outcome::requested)
                qCInfo(log::faceUnlock) << "Asked logind to unlock this session";
            if (m_currentLock() != lock) {
                // Unlocked or locked anew meanwhile: this request is over.
                finish(lock, std::nullopt);
                return;
            }
            switch (outcome) {
            case SessionUnlock::Outcome::unavailable:
                qCInfo(log::faceUnlock).noquote() << "Unlock request not made:" << detail;
                finish(lock, Outcome::unavailable);
                return;
            case SessionUnlock::Outcome::notLocked:
            case SessionUnlock::Outcome::withdrawn:
                // Unlocked meanwhile, by other means: nothing to report.
                finish(lock, std::nullopt);
                return;
            case SessionUnlock::Outcome::requested:
                break;
            }
            m_confirm = ScheduledTask(m_scheduler, m_scheduler.schedule(kConfirmSeconds, [this, alive, lock] {
                m_session.readState([this, alive, lock](const SessionUnlock::State& state) {
                    if (alive.expired() || !m_running)
                        return;
                    if (m_currentLock() != lock || (state.isUsable() && !state.locked)) {
                        finish(lock, std::nullopt);
                        return;
                    }
                    qCInfo(log::faceUnlock)
                        << "The unlock request did not unlock the session; waiting for a manual unlock";
                    finish(lock, Outcome::rejected);
                });
            }));
        });
}

void FaceUnlockRequest::finish(qint64 lock, std::optional<Outcome> outcome)
{
    m_running = false;
    m_confirm = {};
    auto report = std::move(m_report);
    m_report = nullptr;
    if (outcome && report && m_currentLock() == lock)
        report(*outcome);
}

} // namespace lumrik
