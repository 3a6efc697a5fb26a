/*
 * Puts the clipboard page into the notch: registration hands the registry a factory and an update
 * function for the Clipboard page kind. The factory builds a view and gives it the stack's clock,
 * scheduler and reduced-motion setting; the update function repeats that hand-over when the
 * setting changes and ignores other changes.
 */
#include "clipboard/ui/ClipboardNotchContent.h"

#include "clipboard/ui/ClipboardNotchView.h"
#include "notch/ui/NotchContentRegistry.h"
#include "notch/ui/NotchPageStack.h"

namespace lumrik::ClipboardNotchContent {

namespace {

QWidget* makePage(NotchPageStack& stack, const std::function<ClipboardNotchView*()>& makeView)
{
    auto* page = makeView();
    page->setMotion(stack.services().clock, stack.services().scheduler, stack.reduceMotion());
    return page;
}

void updatePage(QWidget* view, NotchPageStack& stack, NotchContentChange change)
{
    // A view of another type casts to null and is left alone.
    if (auto* clipboard = qobject_cast<ClipboardNotchView*>(view);
        clipboard && change == NotchContentChange::ReduceMotion)
        clipboard->setMotion(stack.services().clock, stack.services().scheduler, stack.reduceMotion());
}

} // namespace

void registerContent(std::function<ClipboardNotchView*()> makeView)
{
    NotchContentRegistry::addPage(
        OpenPageKind::Clipboard,
        {[makeView = std::move(makeView)](NotchPageStack& stack) { return makePage(stack, makeView); },
         &updatePage});
}

} // namespace lumrik::ClipboardNotchContent
