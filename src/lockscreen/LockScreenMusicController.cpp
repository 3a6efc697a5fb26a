#include "lockscreen/LockScreenMusicController.h"

namespace lumrik {

LockScreenMusicController& LockScreenMusicController::shared()
{
    static LockScreenMusicController* controller = new LockScreenMusicController; // lives until the process ends
    return *controller;
}

void LockScreenMusicController::start()
{
    m_started = true;
}

} // namespace lumrik
