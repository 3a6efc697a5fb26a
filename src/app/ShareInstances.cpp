// The process-wide share card's controller, made here, so that the share room itself makes no instance.

#include "platform/SharedInstance.h"
#include "share/ShareNotchController.h"

namespace lumrik {

ShareNotchController& ShareNotchController::shared()
{
    return sharedInstance<ShareNotchController>();
}

} // namespace lumrik
