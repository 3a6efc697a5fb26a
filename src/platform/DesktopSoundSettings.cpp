#include "platform/DesktopSoundSettings.h"

#include "platform/DesktopSettingsMonitor.h"

namespace lumrik {
namespace {

class GSettingsDesktopSoundSettings final : public DesktopSoundSettings {
public:
    explicit GSettingsDesktopSoundSettings(const DesktopSettingsMonitor& monitor) : m_monitor(monitor) {}
    // Followed through the desktop's change signal, so the user's change counts at once.
    std::optional<bool> eventSoundsSwitch() const override { return m_monitor.eventSounds(); }

private:
    const DesktopSettingsMonitor& m_monitor;
};

} // namespace

std::unique_ptr<DesktopSoundSettings> DesktopSoundSettings::following(const DesktopSettingsMonitor& monitor)
{
    return std::make_unique<GSettingsDesktopSoundSettings>(monitor);
}

} // namespace lumrik
