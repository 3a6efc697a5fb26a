/*
 * Keeps at most one feedback sheet in step with the controller's presented flag. A change of the
 * flag is copied and queued to the event loop, and that later turn makes a sheet or closes the
 * current one. One guarded static pointer is the only record of the sheet, shared by every
 * function here.
 */
#include "support/ui/FeedbackSheetHost.h"

#include "common/ui/GlassStyle.h"
#include "platform/Observation.h"
#include "support/FeedbackController.h"
#include "support/ui/FeedbackSheet.h"

#include <QCoreApplication>
#include <QPointer>

namespace lumrik::FeedbackSheetHost {

namespace {
QPointer<FeedbackSheet>& sheet()
{
    static QPointer<FeedbackSheet> shown;
    return shown;
}

void follow(FeedbackController& controller, const std::function<GlassServices()>& glass,
            const std::function<QWidget*()>& window, bool presented)
{
    QPointer<FeedbackSheet>& current = sheet();
    if (presented && !current) {
        QWidget* host = window();
        if (!host)
            return;
        current = new FeedbackSheet(controller, glass(), host);
        // Closing deletes the sheet, which empties the guarded pointer, so the next presentation
        // makes a fresh one.
        current->setAttribute(Qt::WA_DeleteOnClose);
        current->setWindowFlag(Qt::Sheet);
        current->show();
        current->raise();
        current->activateWindow();
    } else if (!presented && current) {
        current->close();
    }
}
} // namespace

void install(FeedbackController& controller, Observer& observer, std::function<GlassServices()> glass,
             std::function<QWidget*()> window)
{
    // A second call returns here and follows nothing, whatever arguments it brings.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    observer.follow([&controller, glass, window] {
        const bool presented = controller.isPresented();
        // On the event loop's next turn: never while the controller is still changing.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [&controller, glass, window, presented] {
                // If the flag went true and back to false before this turn, the queued true no
                // longer matches and no sheet is made.
                if (controller.isPresented.peek() == presented)
                    follow(controller, glass, window, presented);
            },
            Qt::QueuedConnection);
    });
}

QWidget* currentSheet()
{
    return sheet();
}

} // namespace lumrik::FeedbackSheetHost
