// The process-wide image cache, made here with the shared scheduler that times its transfers, so that the
// network room itself takes everything through its constructors.

#include "net/RemoteImageCache.h"
#include "platform/Scheduler.h"

namespace lumrik {

RemoteImageCache& RemoteImageCache::shared()
{
    static RemoteImageCache* cache = new RemoteImageCache(TimerScheduler::shared());
    return *cache;
}

} // namespace lumrik
