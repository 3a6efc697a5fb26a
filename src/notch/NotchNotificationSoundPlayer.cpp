#include "notch/NotchNotificationSoundPlayer.h"

#include "platform/SharedInstance.h"

namespace lumrik {
namespace {

class SilentSoundPlayer final : public NotchNotificationSoundPlayer {
public:
    void play(NotchNotificationSoundChoice) override {}
};

} // namespace

NotchNotificationSoundPlayer& NotchNotificationSoundPlayer::shared()
{
    return sharedInstance<SilentSoundPlayer>();
}

} // namespace lumrik
