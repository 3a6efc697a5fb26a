#include "power/KeepAwakeController.h"
#include "platform/SharedInstance.h"

#include <QtGlobal>

namespace lumrik {

KeepAwakeController& KeepAwakeController::shared()
{
    return sharedInstance<KeepAwakeController>();
}

void KeepAwakeController::start()
{
    m_started = true;
}

void KeepAwakeController::stop(StopReason reason, bool quiet)
{
    Q_UNUSED(reason);
    Q_UNUSED(quiet);
    m_session.set(std::nullopt);
}

} // namespace lumrik
