#include "activities/ui/ActivitiesNotchContent.h"

#include "activities/AccessoryActivityCenter.h"
#include "activities/ui/ChargingNotificationView.h"
#include "activities/ui/CompactAccessoryView.h"
#include "activities/ui/CompactClockTimerView.h"
#include "activities/ui/MediaKeyNotificationView.h"
#include "notch/ui/NotchContentRegistry.h"
#include "notch/ui/NotchPageStack.h"

namespace lumrik::ActivitiesNotchContent {

namespace {

std::optional<AccessoryActivity> currentAccessory(NotchPageStack& stack)
{
    AccessoryActivityCenter* center = stack.services().accessoryActivity;
    return (center ? *center : AccessoryActivityCenter::shared()).current();
}

} // namespace

void registerContent()
{
    NotchContentRegistry::addActivity(ClosedActivity::Timer, {[](NotchPageStack& stack) -> QWidget* {
                                          return new CompactClockTimerView(
                                              stack.callbacks().onCompactMusicPlaybackControlHoverChanged,
                                              stack.callbacks().onCompactTimerToggle);
                                      }});
    NotchContentRegistry::addActivity(ClosedActivity::Brightness, {[](NotchPageStack&) -> QWidget* {
                                          return new MediaKeyNotificationView(
                                              MediaKeyNotificationView::Kind::Brightness);
                                      }});
    NotchContentRegistry::addActivity(ClosedActivity::Volume, {[](NotchPageStack&) -> QWidget* {
                                          return new MediaKeyNotificationView(
                                              MediaKeyNotificationView::Kind::Volume);
                                      }});
    NotchContentRegistry::addActivity(
        ClosedActivity::Accessory,
        {[](NotchPageStack& stack) -> QWidget* {
             return new CompactAccessoryView(currentAccessory(stack).value_or(AccessoryActivity{}),
                                             stack.housingWidth());
         },
         {},
         [](NotchPageStack& stack) -> std::optional<QUuid> {
             const std::optional<AccessoryActivity> accessory = currentAccessory(stack);
             return accessory ? std::optional<QUuid>(accessory->id) : std::nullopt;
         }});
    NotchContentRegistry::addActivity(
        ClosedActivity::Charging, {[](NotchPageStack&) -> QWidget* { return new ChargingNotificationView; }});
}

} // namespace lumrik::ActivitiesNotchContent
