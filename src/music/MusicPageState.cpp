/*
 * Returns the one MusicPageState, obtained through the sharedInstance helper.
 */
#include "music/MusicPageState.h"

#include "platform/SharedInstance.h"

namespace lumrik {

MusicPageState& MusicPageState::shared()
{
    return sharedInstance<MusicPageState>();
}

} // namespace lumrik
