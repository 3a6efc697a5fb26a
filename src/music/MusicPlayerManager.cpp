#include "music/MusicPlayerManager.h"

#include "platform/SharedInstance.h"

namespace lumrik {

MusicPlayerManager& MusicPlayerManager::shared()
{
    return sharedInstance<MusicPlayerManager>();
}

} // namespace lumrik
