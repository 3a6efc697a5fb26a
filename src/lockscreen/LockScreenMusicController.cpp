#include "lockscreen/LockScreenMusicController.h"
#include "platform/SharedInstance.h"

namespace lumrik {

LockScreenMusicController& LockScreenMusicController::shared()
{
    return sharedInstance<LockScreenMusicController>();
}

void LockScreenMusicController::start()
{
    m_started = true;
}

} // namespace lumrik
