#include "activities/BatteryMonitor.h"

#include "platform/SharedInstance.h"

namespace lumrik {

BatteryMonitor& BatteryMonitor::shared()
{
    return sharedInstance<BatteryMonitor>();
}

} // namespace lumrik
