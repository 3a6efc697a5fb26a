#include "share/ShareNotchController.h"

#include "platform/Log.h"
#include "platform/SharedInstance.h"

namespace lumrik {

ShareNotchController& ShareNotchController::shared()
{
    return sharedInstance<ShareNotchController>();
}

void ShareNotchController::show()
{
    ++m_showCount;
    if (m_presenter)
        m_presenter();
    else
        qCDebug(log::app) << "Share card requested";
}

} // namespace lumrik
