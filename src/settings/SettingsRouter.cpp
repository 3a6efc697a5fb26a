/*
 * Picks the page to open; a pending request is stored before it is cleared.
 */
#include "settings/SettingsRouter.h"

namespace lumrik {

SettingsSection SettingsRouter::takeSection()
{
    if (const auto pending = pendingSection()) {
        m_lastSection = *pending;
        setPendingSection(std::nullopt);
    }
    return m_lastSection;
}

} // namespace lumrik
