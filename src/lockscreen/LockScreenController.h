#pragma once

#include "notch/LockScreenPhase.h"
#include "platform/NotificationCenter.h"
#include "platform/Observation.h"

namespace lumrik {

// The notch's state on the lock screen; observed on the GUI thread.
class LockScreenController {
public:
    enum class Accessory { None, TouchID, FaceID };
    using Failure = LockScreenFailure;
    using Presentation = LockScreenPresentation;
    // The lock-screen phase (the notch's vocabulary: it shows it).
    using Phase = LockScreenPhase;

    LockScreenController();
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

    // Whether the lock-screen notch is drawn opened: always for the tip; for a failure, a scan and a
    // recognised face only when presented as an island; never while hidden, locked or unlocked.
    bool expandsNotch() const;
    // A click on the notch while the lock-screen notch is up. It belongs to face unlock, which does not
    // take clicks yet: nothing happens.
    void handleClick() {}

private:
    ObservationRegistrar m_registrar;
    Observed<bool> m_isOnLockScreen{m_registrar, false};
    Observed<Accessory> m_accessory{m_registrar, Accessory::None};
    Observed<Phase> m_phase{m_registrar};
    Observed<Presentation> m_presentation{m_registrar, Presentation::Island};
    Observed<bool> m_showsBlinkHint{m_registrar, false};
    ScopedObservation m_activityObservation;
};

} // namespace lumrik
