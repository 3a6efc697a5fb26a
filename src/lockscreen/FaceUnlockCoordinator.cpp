#include "lockscreen/FaceUnlockCoordinator.h"

namespace lumrik {

FaceUnlockCoordinator& FaceUnlockCoordinator::shared()
{
    static FaceUnlockCoordinator* coordinator = new FaceUnlockCoordinator; // lives until the process ends
    return *coordinator;
}

void FaceUnlockCoordinator::start()
{
    m_started = true;
}

} // namespace lumrik
