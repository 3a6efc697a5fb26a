#include "clipboard/LumrikIntelligence.h"

#include "platform/Log.h"

namespace lumrik {

LumrikIntelligence& LumrikIntelligence::shared()
{
    static LumrikIntelligence* intelligence = new LumrikIntelligence; // lives until the process ends
    return *intelligence;
}

void LumrikIntelligence::start()
{
    if (m_started)
        return;
    m_started = true;
    qCInfo(log::intelligence) << "No on-device language model on this system";
}

} // namespace lumrik
