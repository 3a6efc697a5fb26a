#include "settings/SettingsRouter.h"

#include "platform/SharedInstance.h"

namespace lumrik {

SettingsRouter& SettingsRouter::shared()
{
    return sharedInstance<SettingsRouter>();
}

SettingsSection SettingsRouter::takeSection()
{
    if (const auto pending = pendingSection()) {
        m_lastSection = *pending;
        setPendingSection(std::nullopt);
    }
    return m_lastSection;
}

} // namespace lumrik
