#include "lockscreen/LockScreenController.h"
#include "platform/SharedInstance.h"

#include "common/AppNotifications.h"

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

bool LockScreenController::expandsNotch() const
{
    switch (phase().kind) {
    case Phase::Kind::Hidden:
    case Phase::Kind::Locked:
    case Phase::Kind::Unlocked:
        return false;
    case Phase::Kind::Tip:
        return true;
    case Phase::Kind::Failed:
    case Phase::Kind::Scanning:
    case Phase::Kind::Recognized:
        break;
    }
    return presentation() == Presentation::Island;
}

} // namespace lumrik
