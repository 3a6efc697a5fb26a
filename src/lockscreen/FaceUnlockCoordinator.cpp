#include "lockscreen/FaceUnlockCoordinator.h"
#include "platform/SharedInstance.h"

namespace lumrik {

FaceUnlockCoordinator& FaceUnlockCoordinator::shared()
{
    return sharedInstance<FaceUnlockCoordinator>();
}

void FaceUnlockCoordinator::start()
{
    m_started = true;
}

} // namespace lumrik
