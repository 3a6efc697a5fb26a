/*
 * Registers a factory that makes the closed notch's keep-awake view and brings it up to date with
 * its page stack. Both the creating and the updating function go through follow, so a new view
 * starts with the same fit, layout and motion setting that later changes hand it.
 */
#include "power/ui/KeepAwakeNotchContent.h"

#include "notch/ui/NotchContentRegistry.h"
#include "notch/ui/NotchPageStack.h"
#include "power/KeepAwakeController.h"
#include "power/ui/CompactKeepAwakeView.h"

namespace lumrik::KeepAwakeNotchContent {

namespace {

void follow(CompactKeepAwakeView* view, NotchPageStack& stack)
{
    view->setFit(stack.closedWingFit());
    view->setLayout(stack.closedLayout());
    view->setReduceMotion(stack.reduceMotion());
}

} // namespace

void registerContent(KeepAwakeController& controller)
{
    // The factory keeps a pointer to the controller, which must outlive the registration.
    NotchContentFactory wings(
        [keepAwake = &controller](NotchPageStack& stack) -> QWidget* {
            // The stack's scheduler is the notch's frame scheduler: the digits roll on its frames.
            auto* view =
                new CompactKeepAwakeView(*keepAwake, stack.services().clock, stack.services().scheduler);
            follow(view, stack);
            return view;
        },
        [](QWidget* view, NotchPageStack& stack, NotchContentChange) {
            if (auto* shown = qobject_cast<CompactKeepAwakeView*>(view))
                follow(shown, stack);
        });
    // Set before the factory is moved into the registry.
    wings.transition = &CompactKeepAwakeView::transition;
    NotchContentRegistry::addActivity(ClosedActivity::KeepAwake, std::move(wings));
}

} // namespace lumrik::KeepAwakeNotchContent
