#pragma once

#include "platform/NotificationCenter.h"
#include "platform/Observation.h"

namespace lumrik {

// The notch's state on the lock screen.
class LockScreenController {
public:
    enum class Accessory { None, TouchID, FaceID };

    LockScreenController();
    static LockScreenController& shared();

    bool isOnLockScreen() const { return m_isOnLockScreen.get(); }
    Accessory accessory() const { return m_accessory.get(); }

private:
    ObservationRegistrar m_registrar;
    Observed<bool> m_isOnLockScreen{m_registrar, false};
    Observed<Accessory> m_accessory{m_registrar, Accessory::None};
    ScopedObservation m_activityObservation;
};

} // namespace lumrik
