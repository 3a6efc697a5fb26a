/*
 * Hooks the tray page into the notch through a pair of functions: one builds the page, the other
 * passes later changes on to it. Building turns the page stack's callbacks and services and the
 * program's sources into the page's actions and view services. After that the page learns of new
 * files, names, keyboard state and reduced motion only through updatePage, which reads them from
 * the stack again each time.
 */
#include "tray/ui/TrayNotchContent.h"

#include "notch/NotchInteractionController.h"
#include "notch/NotchTrayList.h"
#include "notch/ui/NotchContentRegistry.h"
#include "notch/ui/NotchPageStack.h"
#include "platform/DesktopFiles.h"
#include "tray/ui/ExpandedFileTrayContent.h"
#include "tray/ui/TrayPreviewWindow.h"

namespace lumrik::TrayNotchContent {

namespace {

QWidget* makePage(NotchPageStack& stack, const Sources& sources)
{
    const auto& services = stack.services();
    const auto& callbacks = stack.callbacks();
    ExpandedFileTrayContent::Actions actions;
    actions.isHoveringList = [interaction = &stack.interaction()](bool hovering) {
        interaction->isHoveringList = hovering;
    };
    actions.openFile = callbacks.openTrayFile;
    actions.removeFile = callbacks.removeTrayFile;
    actions.clearAll = callbacks.clearTrayFiles;
    actions.addFiles = callbacks.addTrayFiles;
    actions.addConvertedFiles = callbacks.addConvertedTrayFiles;
    actions.reveal = [](const QList<QUrl>& files) { DesktopFiles::reveal(files); };
    actions.copy = sources.copyFiles;
    // The reference is taken here so that the last lambda can keep its address. That lambda holds
    // the desktop function and calls it only when it runs, so making a page does not reach the
    // window manager.
    TrayQuickLook& quickLook = sources.quickLook();
    // Filled by position, so the values must stay in the order in which TrayViewServices declares
    // its members.
    TrayViewServices view{
        services.clock,
        services.scheduler,
        quickLook,
        sources.thumbnails(),
        sources.dragOut(),
        sources.tourSamples(),
        sources.conversionClock(),
        [look = &quickLook, desktop = sources.desktop] { TrayPreviewWindow::attach(*look, desktop()); }};
    auto* page =
        new ExpandedFileTrayContent(services.tray.files(), services.tray.preferredNames(),
                                    stack.isExpanded() && !stack.interaction().isEditingNavigation.peek(),
                                    std::move(actions), std::move(view));
    page->setReduceMotion(stack.reduceMotion());
    return page;
}

void updatePage(QWidget* view, NotchPageStack& stack, NotchContentChange change)
{
    auto* tray = qobject_cast<ExpandedFileTrayContent*>(view);
    // A motion change ends at the next check, since it is not a Tray change.
    if (tray && change == NotchContentChange::ReduceMotion)
        tray->setReduceMotion(stack.reduceMotion());
    if (!tray || change != NotchContentChange::Tray)
        return;
    const QList<QUrl> files = stack.services().tray.files();
    const QMap<QString, QString> names = stack.services().tray.preferredNames();
    const bool keyboard = stack.isExpanded() && !stack.interaction().isEditingNavigation();
    tray->setFiles(files, names);
    tray->setKeyboardActive(keyboard);
}

} // namespace

void registerContent(const Sources& sources)
{
    // The lambda keeps its own copy of the sources, so the caller's struct need not outlive this
    // call.
    NotchContentRegistry::addPage(
        OpenPageKind::Tray,
        {[sources](NotchPageStack& stack) { return makePage(stack, sources); }, &updatePage});
}

} // namespace lumrik::TrayNotchContent
