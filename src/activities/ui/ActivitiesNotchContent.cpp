/*
 * Gives the notch registry one view factory for each closed-notch activity: how to build the view,
 * how to refresh it and how it enters and leaves. When a factory runs it gets the page stack,
 * builds the view with the stack's clock and scheduler, and passes it through follow before
 * returning it. Later content changes reach the same follow through updater, so a new view and an
 * updated one take fit, layout and reduced motion from one place. The accessory factory also
 * reports an id and has its view observe the accessory center.
 */
#include "activities/ui/ActivitiesNotchContent.h"

#include "activities/AccessoryActivityCenter.h"
#include "activities/BatteryMonitor.h"
#include "activities/ClockTimerMonitor.h"
#include "activities/MediaKeyMonitor.h"
#include "activities/ui/ChargingNotificationView.h"
#include "activities/ui/CompactAccessoryView.h"
#include "activities/ui/CompactClockTimerView.h"
#include "activities/ui/MediaKeyNotificationView.h"
#include "notch/ui/NotchContentRegistry.h"
#include "notch/ui/NotchPageStack.h"
#include "settings/SettingsManager.h"

#include <utility>

namespace lumrik::ActivitiesNotchContent {

namespace {

// A center brought by the page stack wins over the program's own. The accessory view and its id
// lookup both come through here, so they speak about the same center.
AccessoryActivityCenter& accessoriesOf(NotchPageStack& stack, AccessoryActivityCenter& fallback)
{
    AccessoryActivityCenter* center = stack.services().features.find<AccessoryActivityCenter>();
    return center ? *center : fallback;
}

// The notch's plain values a live activity follows: its wing fit, closed layout and reduced motion.
template <class View> void follow(View* view, NotchPageStack& stack)
{
    view->setFit(stack.closedWingFit());
    view->setLayout(stack.closedLayout());
    // Checked at compile time: a view without setReduceMotion leaves the call out, so the template
    // still serves it.
    if constexpr (requires { view->setReduceMotion(true); })
        view->setReduceMotion(stack.reduceMotion());
}

// The lambda captures nothing; the view's class is fixed by the template argument and all values
// are read from the stack at the time of the change.
template <class View> NotchContentFactory::Update updater()
{
    return [](QWidget* view, NotchPageStack& stack, NotchContentChange) {
        // The cast gives null for a null widget or one of another class, and the update is then
        // skipped.
        if (auto* shown = qobject_cast<View*>(view))
            follow(shown, stack);
    };
}

// A factory with the way its view comes and goes while the closed notch stays.
NotchContentFactory moving(NotchContentFactory factory, PageTransition (*transition)(bool reduceMotion))
{
    factory.transition = transition;
    return factory;
}

// Brightness and volume share this builder and differ only in the kind handed to the view.
QWidget* makeMediaKeyView(NotchPageStack& stack, MediaKeyMonitor& monitor,
                          MediaKeyNotificationView::Kind kind)
{
    auto* view =
        new MediaKeyNotificationView(kind, monitor, stack.services().clock, stack.services().scheduler);
    follow(view, stack);
    return view;
}

} // namespace

void registerContent(const Sources& sources)
{
    // The monitors live as long as the program; the factories reach them when they make a view.
    const auto clockTimer = sources.clockTimer;
    const auto mediaKeys = sources.mediaKeys;
    const auto battery = sources.battery;
    const auto accessories = sources.accessories;
    NotchContentRegistry::addActivity(
        ClosedActivity::Timer,
        moving({[clockTimer](NotchPageStack& stack) -> QWidget* {
                    // The callback is copied as the view is made, so the view keeps this one even
                    // if the stack's callbacks are replaced later.
                    const std::function<void()> toggle = stack.callbacks().onCompactTimerToggle;
                    auto* view = new CompactClockTimerView(
                        clockTimer(), stack.services().clock, stack.services().scheduler,
                        stack.callbacks().onCompactMusicPlaybackControlHoverChanged,
                        [toggle, &defaults = stack.services().settings.defaults()] {
                            // Calling an empty std::function throws, hence the test. The clock
                            // opens whether or not a callback is set, and after it has run.
                            if (toggle)
                                toggle();
                            ClockTimerMonitor::openClock(defaults);
                        });
                    follow(view, stack);
                    return view;
                },
                updater<CompactClockTimerView>()},
               &CompactClockTimerView::transition));
    // Kind is captured by value, because each factory outlives its turn of the loop.
    for (const auto& [activity, kind] :
         {std::pair{ClosedActivity::Brightness, MediaKeyNotificationView::Kind::Brightness},
          std::pair{ClosedActivity::Volume, MediaKeyNotificationView::Kind::Volume}})
        NotchContentRegistry::addActivity(activity,
                                          moving({[kind, mediaKeys](NotchPageStack& stack) -> QWidget* {
                                                      return makeMediaKeyView(stack, mediaKeys(), kind);
                                                  },
                                                  updater<MediaKeyNotificationView>()},
                                                 &MediaKeyNotificationView::transition));
    NotchContentRegistry::addActivity(
        ClosedActivity::Accessory,
        moving({[accessories](NotchPageStack& stack) -> QWidget* {
                    AccessoryActivityCenter& center = accessoriesOf(stack, accessories());
                    // The center may have nothing to show by the time the view is made; a default
                    // activity then takes its place, so the view has an activity from the start.
                    auto* view = new CompactAccessoryView(center.current().value_or(AccessoryActivity{}),
                                                          stack.housingWidth(), stack.services().clock,
                                                          stack.services().scheduler);
                    follow(view, stack);
                    // Not the follow above, which sets fit and layout: this member makes the view
                    // observe the center for news of its own accessory, so it comes once, at
                    // creation, and not in updater.
                    view->follow(center);
                    return view;
                },
                updater<CompactAccessoryView>(),
                [accessories](NotchPageStack& stack) -> std::optional<QUuid> {
                    // The id tells one accessory from the next. It goes with
                    // CompactAccessoryView::follow, which ignores an activity with another id, so
                    // an existing view never turns into a different accessory.
                    const std::optional<AccessoryActivity>& accessory =
                        accessoriesOf(stack, accessories()).current();
                    return accessory ? std::optional<QUuid>(accessory->id) : std::nullopt;
                }},
               &CompactAccessoryView::transition));
    NotchContentRegistry::addActivity(ClosedActivity::Charging,
                                      moving({[battery](NotchPageStack& stack) -> QWidget* {
                                                  auto* view = new ChargingNotificationView(
                                                      battery(), stack.services().clock,
                                                      stack.services().scheduler);
                                                  follow(view, stack);
                                                  return view;
                                              },
                                              updater<ChargingNotificationView>()},
                                             &ChargingNotificationView::transition));
}

} // namespace lumrik::ActivitiesNotchContent
