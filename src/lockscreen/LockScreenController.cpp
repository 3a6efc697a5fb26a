#include "lockscreen/LockScreenController.h"

#include <algorithm>

namespace lumrik {

LockScreenController::LockScreenController(Services services) : m_services(std::move(services))
{
    m_activity.followChanges([this] { (void)(m_services.isScreenLocked && m_services.isScreenLocked()); },
                             [this] { systemActivityChanged(); });
}

double LockScreenController::now() const
{
    return m_services.clock->uptime();
}

double LockScreenController::speed() const
{
    return std::max(m_services.animationSpeed ? m_services.animationSpeed() : 1.0, 0.5);
}

double LockScreenController::unlockedHold(bool withFace, double speed)
{
    return (withFace ? 0.5 / speed : std::max(0.5 / speed, 0.8 / speed)) + 0.7;
}

bool LockScreenController::expandsNotch() const
{
    switch (phase().kind) {
    case Phase::Kind::Hidden:
    case Phase::Kind::Locked:
    case Phase::Kind::Unlocked:
        return false;
    case Phase::Kind::Tip:
        return true;
    case Phase::Kind::Failed:
    case Phase::Kind::Scanning:
    case Phase::Kind::Recognized:
        break;
    }
    return presentation() == Presentation::Island;
}

void LockScreenController::handleClick()
{
    if (isOnLockScreen() && accessory() == Accessory::FaceID && m_services.handle)
        m_services.handle(FaceUnlockPolicy::Event::of(FaceUnlockPolicy::Event::Kind::click));
}

void LockScreenController::systemActivityChanged()
{
    const bool locked = m_services.isScreenLocked && m_services.isScreenLocked();
    if (locked != m_wasLocked) {
        m_wasLocked = locked;
        if (locked)
            enterLockScreen();
        else
            leaveLockScreen();
    }
    if (m_services.visibilityChanged)
        m_services.visibilityChanged();
}

void LockScreenController::enterLockScreen()
{
    // Face unlock arms at every lock, whether or not the notch can be placed above the locker.
    if (!m_services.canPlaceOnLockScreen || !m_services.canPlaceOnLockScreen()) {
        if (m_services.arm)
            m_services.arm();
        return;
    }
    m_settleTask.cancel();
    m_recognizedAt.reset();
    m_unlockCheckProgress.set(0);
    m_accessory.set(m_services.hasAutomaticCamera && m_services.hasAutomaticCamera() ? Accessory::FaceID
                                                                                     : Accessory::None);
    m_isOnLockScreen.set(true);
    m_phase.set(Phase{Phase::Kind::Locked});
    m_presentation.set(Presentation::Island);
    m_hint.set(FaceScanHint::scanning);
    m_unlockedWithFace.set(false);
    clearBlinkHint();
    if (m_services.arm)
        m_services.arm();
}

void LockScreenController::leaveLockScreen()
{
    const auto [armed, byFace] = m_services.didUnlock ? m_services.didUnlock() : std::pair{false, false};
    if (!isOnLockScreen()) {
        // Not placed on the lock screen (always so on Linux): the unlock of an armed lock plays in the
        // normal notch.
        if (armed) {
            m_settleTask.cancel();
            finishUnlock(byFace);
        }
        return;
    }
    m_isOnLockScreen.set(false);
    const bool wasRecognized = phase().kind == Phase::Kind::Recognized;
    const double hold = m_recognizedAt ? kRecognizedHold - (now() - *m_recognizedAt) : 0;
    m_recognizedAt.reset();
    if (wasRecognized && hold > 0)
        scheduleSettle(hold, [this] { finishUnlock(true); });
    else
        finishUnlock(wasRecognized);
}

void LockScreenController::finishUnlock(bool withFace)
{
    clearBlinkHint();
    m_unlockedWithFace.set(withFace);
    m_phase.set(Phase{Phase::Kind::Unlocked});
    if (!withFace) {
        // The view draws the check ring from empty to full.
        m_unlockCheckProgress.set(0);
        m_unlockCheckProgress.set(1);
    }
    scheduleSettle(unlockedHold(withFace, speed()), [this] {
        if (!phase().isHidden())
            m_phase.set(Phase{Phase::Kind::Hidden});
    });
}

void LockScreenController::refreshAccessory()
{
    if (!isOnLockScreen())
        return;
    const auto probed = m_services.hasAutomaticCamera && m_services.hasAutomaticCamera() ? Accessory::FaceID
                                                                                         : Accessory::None;
    if (probed != accessory())
        m_accessory.set(probed);
}

void LockScreenController::beginScanning(Presentation presentation)
{
    if (!isOnLockScreen())
        return;
    const auto kind = phase().kind;
    if (presentation == Presentation::Wing && expandsNotch() && kind != Phase::Kind::Scanning &&
        kind != Phase::Kind::Tip)
        return;
    m_settleTask.cancel();
    clearBlinkHint();
    m_hint.set(FaceScanHint::scanning);
    m_presentation.set(presentation);
    m_phase.set(Phase{Phase::Kind::Scanning});
}

void LockScreenController::updateHint(FaceScanHint hint)
{
    if (phase().kind != Phase::Kind::Scanning)
        return;
    if (presentation() == Presentation::Wing) {
        m_blinkHint.update(hint, now());
        refreshBlinkHint();
    } else {
        m_hint.set(hint);
    }
}

void LockScreenController::refreshBlinkHint()
{
    const double t = now();
    const qint64 count = m_services.faceUnlocks ? m_services.faceUnlocks() : 0;
    const bool visible = phase().kind == Phase::Kind::Scanning && presentation() == Presentation::Wing &&
                         m_blinkHint.isDue(t, count);
    m_showsBlinkHint.set(visible);
    if (!visible) {
        if (const auto due = m_blinkHint.dueDate(t, count)) {
            if (!m_blinkHintTask.isPending())
                m_blinkHintTask = ScheduledTask(
                    *m_services.scheduler, m_services.scheduler->schedule(std::max(0.0, *due - t), [this] {
                        m_blinkHintTask = {};
                        refreshBlinkHint();
                    }));
            return;
        }
    }
    m_blinkHintTask.cancel();
}

void LockScreenController::clearBlinkHint()
{
    m_blinkHint.waitingSince.reset();
    m_blinkHintTask.cancel();
    m_showsBlinkHint.set(false);
}

void LockScreenController::showFailure(Failure failure, Presentation presentation, double settle)
{
    m_presentation.set(presentation);
    m_phase.set(Phase::failed(failure));
    scheduleSettle(settle, [this] {
        if (phase().kind == Phase::Kind::Failed)
            m_phase.set(Phase{Phase::Kind::Locked});
    });
}

void LockScreenController::showFeedback(const FaceUnlockPolicy::Feedback& feedback)
{
    if (!isOnLockScreen())
        return;
    using Kind = FaceUnlockPolicy::Feedback::Kind;
    const auto wingIf = [](bool quiet) { return quiet ? Presentation::Wing : Presentation::Island; };
    switch (feedback.kind) {
    case Kind::recognized:
        m_settleTask.cancel();
        m_recognizedAt = now();
        clearBlinkHint();
        m_presentation.set(wingIf(feedback.quiet));
        m_phase.set(Phase{Phase::Kind::Recognized});
        return;
    case Kind::notRecognized:
        clearBlinkHint();
        showFailure(Failure::NotRecognized, wingIf(feedback.quiet), feedback.quiet ? 0.9 : 1.8);
        return;
    case Kind::idle:
        if (phase().kind == Phase::Kind::Scanning) {
            clearBlinkHint();
            m_phase.set(Phase{Phase::Kind::Locked});
        }
        return;
    case Kind::tip:
        if (phase().kind == Phase::Kind::Locked) {
            m_presentation.set(Presentation::Island);
            m_phase.set(Phase{Phase::Kind::Tip});
            scheduleSettle(4, [this] {
                if (phase().kind == Phase::Kind::Tip)
                    m_phase.set(Phase{Phase::Kind::Locked});
            });
        }
        return;
    case Kind::passwordNeeded:
    case Kind::faceNeedsSetup:
    case Kind::keyboardBusy:
    case Kind::unavailable: {
        // The failures shown opened, and how long each stays.
        const auto [failure, settle] =
            feedback.kind == Kind::passwordNeeded   ? std::pair{Failure::PasswordNeeded, 1.8}
            : feedback.kind == Kind::faceNeedsSetup ? std::pair{Failure::FaceNeedsSetup, 4.0}
            : feedback.kind == Kind::keyboardBusy   ? std::pair{Failure::KeyboardBusy, 1.8}
                                                    : std::pair{Failure::Unavailable, 1.8};
        clearBlinkHint();
        showFailure(failure, Presentation::Island, settle);
        return;
    }
    }
}

void LockScreenController::scheduleSettle(double delay, std::function<void()> step)
{
    m_settleTask =
        ScheduledTask(*m_services.scheduler, m_services.scheduler->schedule(delay, std::move(step)));
}

} // namespace lumrik
