#include "platform/DesktopSoundSettings.h"

#include "platform/DesktopSettingsMonitor.h"
#include "platform/SharedInstance.h"

namespace lumrik {
namespace {

class GSettingsDesktopSoundSettings final : public DesktopSoundSettings {
public:
    // Followed through the desktop's change signal, so the user's change counts at once.
    std::optional<bool> eventSoundsSwitch() const override
    {
        return DesktopSettingsMonitor::shared().eventSounds();
    }
};

} // namespace

DesktopSoundSettings& DesktopSoundSettings::shared()
{
    return sharedInstance<GSettingsDesktopSoundSettings>();
}

} // namespace lumrik
