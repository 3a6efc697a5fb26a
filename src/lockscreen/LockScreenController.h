#pragma once

#include "lockscreen/FaceAuthenticationProgress.h"
#include "lockscreen/FaceUnlockBlinkHint.h"
#include "lockscreen/FaceUnlockPolicy.h"
#include "notch/LockScreenPhase.h"
#include "platform/Clock.h"
#include "platform/Observation.h"
#include "platform/Scheduler.h"

#include <functional>

namespace lumrik {

// The notch's state around a lock; observed on the GUI thread. Nothing is drawn above a Linux screen
// locker, so the notch is never placed on the lock screen there (isOnLockScreen stays false and face
// unlock's feedback goes only to its log); the controller still arms face unlock at every lock and, after
// an armed lock ends, plays the unlocked state in the normal notch: the face success when this lock's
// unlock request was confirmed, else the check ring.
class LockScreenController {
public:
    // What the lock screen offers besides the password: face unlock's camera, or nothing. A fingerprint
    // reader signs in through the screen locker's own PAM stack on Linux, so no fingerprint accessory is
    // shown here.
    enum class Accessory { None, FaceID };
    using Failure = LockScreenFailure;
    using Presentation = LockScreenPresentation;
    // The lock-screen phase (the notch's vocabulary: it shows it).
    using Phase = LockScreenPhase;

    // What the controller works with; the shared one (made in the composition root) uses the program's.
    struct Services {
        Clock* clock = nullptr;
        Scheduler* scheduler = nullptr;
        std::function<bool()> isScreenLocked;
        // The settings' animation speed.
        std::function<double()> animationSpeed;
        // Whether the notch may be placed on the lock screen now (the setting and a lock-screen space).
        std::function<bool()> canPlaceOnLockScreen;
        // Face unlock: arm at a lock; at the unlock, whether this lock was armed and unlocked by the face.
        std::function<void()> arm;
        std::function<std::pair<bool, bool>()> didUnlock;
        std::function<void()> visibilityChanged;
        std::function<qint64()> faceUnlocks;
        std::function<bool()> hasAutomaticCamera;
        std::function<void(const FaceUnlockPolicy::Event&)> handle;
    };

    // Follows isScreenLocked: systemActivityChanged runs after each change of what it reads.
    explicit LockScreenController(Services services);
    LockScreenController(const LockScreenController&) = delete;
    LockScreenController& operator=(const LockScreenController&) = delete;
    static LockScreenController& shared();

    bool isOnLockScreen() const { return m_isOnLockScreen.get(); }
    Accessory accessory() const { return m_accessory.get(); }
    const Phase& phase() const { return m_phase.get(); }
    void setPhase(Phase phase) { m_phase.set(phase); }
    Presentation presentation() const { return m_presentation.get(); }
    void setPresentation(Presentation presentation) { m_presentation.set(presentation); }
    bool showsBlinkHint() const { return m_showsBlinkHint.get(); }
    void setShowsBlinkHint(bool shows) { m_showsBlinkHint.set(shows); }
    FaceScanHint hint() const { return m_hint.get(); }
    bool unlockedWithFace() const { return m_unlockedWithFace.get(); }
    double unlockCheckProgress() const { return m_unlockCheckProgress.get(); }

    // Whether the lock-screen notch is drawn opened: always for the tip; for a failure, a scan and a
    // recognised face only when presented as an island; never while hidden, locked or unlocked.
    bool expandsNotch() const;
    // A click on the notch while the lock-screen notch is up: a look on request when the lock glyph is
    // face unlock's.
    void handleClick();

    // Face unlock's entry points.
    void systemActivityChanged();
    void refreshAccessory();
    void beginScanning(Presentation presentation);
    void updateHint(FaceScanHint hint);
    void showFeedback(const FaceUnlockPolicy::Feedback& feedback);
    void clearBlinkHint();

    // How long a state stays before the next step.
    static constexpr double kRecognizedHold = 1.5;
    static double unlockedHold(bool withFace, double speed);

private:
    void enterLockScreen();
    void leaveLockScreen();
    void finishUnlock(bool withFace);
    void showFailure(Failure failure, Presentation presentation, double settle);
    void scheduleSettle(double delay, std::function<void()> step);
    void refreshBlinkHint();
    double now() const;
    double speed() const;

    Services m_services;
    ObservationRegistrar m_registrar;
    Observed<bool> m_isOnLockScreen{m_registrar, false};
    Observed<Accessory> m_accessory{m_registrar, Accessory::None};
    Observed<Phase> m_phase{m_registrar};
    Observed<Presentation> m_presentation{m_registrar, Presentation::Island};
    Observed<bool> m_showsBlinkHint{m_registrar, false};
    Observed<FaceScanHint> m_hint{m_registrar, FaceScanHint::scanning};
    Observed<bool> m_unlockedWithFace{m_registrar, false};
    Observed<double> m_unlockCheckProgress{m_registrar, 0.0};
    bool m_wasLocked = false;
    std::optional<double> m_recognizedAt;
    ScheduledTask m_settleTask;
    FaceUnlockBlinkHint m_blinkHint;
    ScheduledTask m_blinkHintTask;
    Observer m_activity;
};

} // namespace lumrik
