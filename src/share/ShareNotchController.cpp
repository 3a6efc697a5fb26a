/*
 * Counts each request before handing it to the presenter or the log.
 */
#include "share/ShareNotchController.h"

#include "platform/Log.h"

namespace lumrik {

void ShareNotchController::show()
{
    ++m_showCount;
    if (m_presenter)
        m_presenter();
    else
        qCDebug(log::app) << "Share card requested";
}

} // namespace lumrik
