#include "activities/MediaKeyMonitor.h"

#include "platform/SharedInstance.h"

namespace lumrik {

MediaKeyMonitor& MediaKeyMonitor::shared()
{
    return sharedInstance<MediaKeyMonitor>();
}

} // namespace lumrik
