#include "music/MusicSiteFilter.h"

#include "platform/SharedInstance.h"

namespace lumrik {

MusicSiteFilter& MusicSiteFilter::shared()
{
    return sharedInstance<MusicSiteFilter>();
}

} // namespace lumrik
