#include "power/KeepAwakeController.h"

#include <QtGlobal>

namespace lumrik {

KeepAwakeController& KeepAwakeController::shared()
{
    static KeepAwakeController* controller = new KeepAwakeController; // lives until the process ends
    return *controller;
}

void KeepAwakeController::start()
{
    m_started = true;
}

void KeepAwakeController::stop(StopReason reason, bool quiet)
{
    Q_UNUSED(reason);
    Q_UNUSED(quiet);
    m_active = false;
}

} // namespace lumrik
