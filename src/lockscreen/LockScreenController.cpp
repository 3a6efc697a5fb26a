#include "lockscreen/LockScreenController.h"

#include "app/AppNotifications.h"

namespace lumrik {

LockScreenController::LockScreenController()
{
    auto& center = NotificationCenter::defaultCenter();
    m_activityObservation = ScopedObservation(
        center, center.addObserver(AppNotifications::systemActivityChanged(), nullptr, [](const Notification&) {}));
}

LockScreenController& LockScreenController::shared()
{
    static LockScreenController* controller = new LockScreenController; // lives until the process ends
    return *controller;
}

} // namespace lumrik
