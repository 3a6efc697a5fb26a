#include "clipboard/ui/ClipboardNotchContent.h"

#include "clipboard/ui/ClipboardNotchView.h"
#include "notch/ui/NotchContentRegistry.h"
#include "notch/ui/NotchPageStack.h"

namespace lumrik::ClipboardNotchContent {

namespace {

QWidget* makePage(NotchPageStack& stack)
{
    auto* page = ClipboardNotchView::makeProgram();
    page->setMotion(stack.services().clock, stack.services().scheduler, stack.reduceMotion());
    return page;
}

void updatePage(QWidget* view, NotchPageStack& stack, NotchContentChange change)
{
    if (auto* clipboard = qobject_cast<ClipboardNotchView*>(view);
        clipboard && change == NotchContentChange::ReduceMotion)
        clipboard->setMotion(stack.services().clock, stack.services().scheduler, stack.reduceMotion());
}

} // namespace

void registerContent()
{
    NotchContentRegistry::addPage(OpenPageKind::Clipboard, {&makePage, &updatePage});
}

} // namespace lumrik::ClipboardNotchContent
