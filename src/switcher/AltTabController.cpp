#include "switcher/AltTabController.h"
#include "platform/SharedInstance.h"

#include "switcher/AltTabSettings.h"

namespace lumrik {

AltTabController& AltTabController::shared()
{
    return sharedInstance<AltTabController>();
}

void AltTabController::setEnabled(bool enabled, const ShortcutSpec& shortcut)
{
    m_enabled = enabled;
    m_shortcut = shortcut;
}

void AltTabController::follow(AltTabSettings& settings)
{
    if (m_isFollowing)
        return;
    m_isFollowing = true;
    m_settingsObserver.follow([this, &settings] {
        const bool enabled = settings.isEnabled();
        const ShortcutSpec shortcut = settings.effectiveShortcut();
        setEnabled(enabled, shortcut);
    });
}

} // namespace lumrik
