#include "clipboard/LumrikIntelligence.h"
#include "platform/SharedInstance.h"

#include "platform/Log.h"

namespace lumrik {

LumrikIntelligence& LumrikIntelligence::shared()
{
    return sharedInstance<LumrikIntelligence>();
}

void LumrikIntelligence::start()
{
    if (m_started)
        return;
    m_started = true;
    qCDebug(log::intelligence) << "No on-device language model on this system";
}

} // namespace lumrik
