/*
 * One shared event filter stands in front of the controls given to install(). While such a control
 * lacks focus, its wheel events are remade for the nearest enclosing scroll area and sent to that
 * area's viewport.
 */
#include "settings/ui/WheelNeedsFocus.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWheelEvent>
#include <QWidget>

namespace lumrik {

namespace {

class WheelFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel)
            return false;
        const auto* control = qobject_cast<QWidget*>(watched);
        if (!control || control->hasFocus())
            return false;
        // The page the control sits in scrolls instead.
        for (QWidget* parent = control->parentWidget(); parent; parent = parent->parentWidget()) {
            auto* area = qobject_cast<QAbstractScrollArea*>(parent);
            if (!area || !area->viewport())
                continue;
            const auto* wheel = static_cast<QWheelEvent*>(event);
            // The local position must be in the viewport's coordinates, not the control's; the
            // global one stays the same.
            const QPointF at = area->viewport()->mapFromGlobal(wheel->globalPosition());
            QWheelEvent forwarded(at, wheel->globalPosition(), wheel->pixelDelta(), wheel->angleDelta(),
                                  wheel->buttons(), wheel->modifiers(), wheel->phase(), wheel->inverted(),
                                  wheel->source(), wheel->pointingDevice());
            QCoreApplication::sendEvent(area->viewport(), &forwarded);
            return true;
        }
        // Without a scroll area the control still doesn't get the event; ignoring it lets Qt offer
        // it to the parents.
        event->ignore();
        return true;
    }
};

WheelFilter& filter()
{
    // Created at the first install and owned by the application object, which must exist by then.
    static auto* shared = new WheelFilter(QCoreApplication::instance());
    return *shared;
}

} // namespace

void WheelNeedsFocus::install(QWidget* control)
{
    if (!control)
        return;
    // Click and Tab give focus, the wheel never does.
    control->setFocusPolicy(Qt::StrongFocus);
    control->installEventFilter(&filter());
}

} // namespace lumrik
