/*
 * Hands out the one instance whose flags the whole process shares.
 */
#include "app/SystemActivity.h"
#include "platform/SharedInstance.h"

namespace lumrik {

SystemActivity& SystemActivity::shared()
{
    return sharedInstance<SystemActivity>();
}

} // namespace lumrik
