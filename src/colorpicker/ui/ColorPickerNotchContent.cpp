/*
 * Registers the closed notch's colour peek and the eyedropper's menu with NotchContentRegistry.
 * The peek's factory has one function that makes the view and one that updates it, and both pass
 * through follow, so a new view and a changed one take their fit and layout from the page stack
 * alike.
 */
#include "colorpicker/ui/ColorPickerNotchContent.h"

#include "colorpicker/ColorPickerController.h"
#include "colorpicker/ui/ColorPickerMenu.h"
#include "colorpicker/ui/CompactColorPeekView.h"
#include "notch/ui/NotchContentRegistry.h"
#include "notch/ui/NotchPageStack.h"

namespace lumrik::ColorPickerNotchContent {

namespace {

void follow(CompactColorPeekView* view, NotchPageStack& stack)
{
    view->setFit(stack.closedWingFit());
    view->setLayout(stack.closedLayout());
}

} // namespace

void registerContent(std::function<ColorPickerMenu::Services()> menuServices)
{
    NotchContentFactory peek(
        [](NotchPageStack& stack) -> QWidget* {
            auto* view = new CompactColorPeekView(stack.services().features.get<ColorPickerController>());
            follow(view, stack);
            return view;
        },
        [](QWidget* view, NotchPageStack& stack, NotchContentChange) {
            // A widget of any other type is left as it is.
            if (auto* shown = qobject_cast<CompactColorPeekView*>(view))
                follow(shown, stack);
        });
    peek.transition = &CompactColorPeekView::transition;
    NotchContentRegistry::addActivity(ClosedActivity::ColorPeek, std::move(peek));
    // menuServices is kept for as long as the registration and called for each menu, so it must
    // not be empty.
    NotchContentRegistry::setColorPickerMenu([menuServices = std::move(menuServices)](QWidget* parent) {
        return ColorPickerMenu::make(menuServices(), parent);
    });
}

} // namespace lumrik::ColorPickerNotchContent
