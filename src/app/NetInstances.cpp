// The process-wide image cache, made here with the shared scheduler that times its transfers, so that the
// network room itself takes everything through its constructors.

#include "net/RemoteImageCache.h"
#include "platform/Scheduler.h"
#include "platform/SharedInstance.h"

namespace lumrik {

RemoteImageCache& RemoteImageCache::shared()
{
    return sharedInstance<RemoteImageCache>([] { return new RemoteImageCache(TimerScheduler::shared()); });
}

} // namespace lumrik
