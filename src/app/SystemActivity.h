#pragma once

#include "platform/Observation.h"

namespace lumrik {

// Why nobody is looking at the screen (sleep, sleeping displays, lock, screensaver, inactive session),
// with audio playback and open notches; announced with "SystemActivityChanged".
class SystemActivity {
public:
    static SystemActivity& shared();

    // Every flag starts false: nothing is read at creation.
    bool isSystemSleeping() const { return m_systemSleeping; }
    bool areDisplaysSleeping() const { return m_displaysSleeping; }
    bool isScreenLocked() const { return m_screenLocked; }
    bool isScreensaverActive() const { return m_screensaverActive; }
    bool isSessionInactive() const { return m_sessionInactive; }
    bool isUserInactive() const
    {
        return m_systemSleeping || m_displaysSleeping || m_screenLocked || m_screensaverActive ||
               m_sessionInactive;
    }

private:
    bool m_systemSleeping = false;
    bool m_displaysSleeping = false;
    bool m_screenLocked = false;
    bool m_screensaverActive = false;
    bool m_sessionInactive = false;
};

} // namespace lumrik
