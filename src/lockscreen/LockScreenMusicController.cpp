#include "lockscreen/LockScreenMusicController.h"

namespace lumrik {

void LockScreenMusicController::start()
{
    m_started = true;
}

} // namespace lumrik
