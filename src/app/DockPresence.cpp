/*
 * Marks the program as started with the accessory policy, once; later starts change nothing.
 */
#include "app/DockPresence.h"
#include "platform/SharedInstance.h"

namespace lumrik {

DockPresence& DockPresence::shared()
{
    return sharedInstance<DockPresence>();
}

void DockPresence::start()
{
    if (m_started)
        return;
    m_started = true;
    m_policy = Policy::Accessory;
}

} // namespace lumrik
