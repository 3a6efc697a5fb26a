#pragma once

#include "platform/NotificationCenter.h"
#include "platform/Observation.h"

namespace lumrik {

// The notch's state on the lock screen; observed on the GUI thread.
class LockScreenController {
public:
    enum class Accessory { None, TouchID, FaceID };
    enum class Failure { NotRecognized, PasswordNeeded, FaceNeedsSetup, KeyboardBusy, Unavailable };
    // How the current state is shown: with the notch opened (island) or in the closed notch (wing).
    enum class Presentation { Island, Wing };

    // The lock-screen phase. Every phase but hidden means the lock-screen notch is up. Two failed phases
    // are equal only when their failures are.
    struct Phase {
        enum class Kind { Failed, Hidden, Locked, Tip, Scanning, Recognized, Unlocked };
        Kind kind = Kind::Hidden;
        Failure failure = Failure::NotRecognized; // meaningful for Failed only

        static Phase failed(Failure failure) { return {Kind::Failed, failure}; }
        bool isHidden() const { return kind == Kind::Hidden; }
        bool operator==(const Phase& other) const
        {
            return kind == other.kind && (kind != Kind::Failed || failure == other.failure);
        }
    };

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
