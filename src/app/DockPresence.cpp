#include "app/DockPresence.h"

namespace lumrik {

DockPresence& DockPresence::shared()
{
    static DockPresence* presence = new DockPresence; // lives until the process ends
    return *presence;
}

void DockPresence::start()
{
    if (m_started)
        return;
    m_started = true;
    m_policy = Policy::Accessory;
}

} // namespace lumrik
