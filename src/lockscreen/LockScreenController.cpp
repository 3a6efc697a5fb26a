#include "lockscreen/LockScreenController.h"
#include "platform/SharedInstance.h"

#include "app/AppNotifications.h"

namespace lumrik {

LockScreenController::LockScreenController()
{
    auto& center = NotificationCenter::defaultCenter();
    m_activityObservation =
        ScopedObservation(center, center.addObserver(AppNotifications::systemActivityChanged(), nullptr,
                                                     [](const Notification&) {}));
}

LockScreenController& LockScreenController::shared()
{
    return sharedInstance<LockScreenController>();
}

} // namespace lumrik
