/*
 * Watches the whole application's events through one filter while a rearrange mode runs, and calls
 * the owner's end function on Escape or on a click outside the row. The filter does not remove
 * itself: the mode's owner calls stop(), or start() again, which replaces both callbacks.
 */
#include "notch/ui/RearrangeEditEvents.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace lumrik {

RearrangeEditEvents::RearrangeEditEvents(QObject* parent) : QObject(parent)
{}

RearrangeEditEvents::~RearrangeEditEvents()
{
    stop();
}

void RearrangeEditEvents::start(std::function<bool()> keepEditing, std::function<void()> end)
{
    // Without this a second start would leave the old callbacks in use until they are overwritten
    // one by one.
    stop();
    m_keepEditing = std::move(keepEditing);
    m_end = std::move(end);
    if (QCoreApplication* app = QCoreApplication::instance()) {
        app->installEventFilter(this);
        m_active = true;
    }
}

void RearrangeEditEvents::stop()
{
    if (!m_active)
        return;
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
    m_active = false;
}

bool RearrangeEditEvents::eventFilter(QObject* watched, QEvent* event)
{
    // Each input event is seen once, at the widget it is delivered to (not at its window as well).
    if (!watched->isWidgetType())
        return false;
    if (event->type() == QEvent::KeyPress) {
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            if (m_end) {
                // The call runs on a copy because end may lead to start(), which would replace
                // m_end while it is still executing.
                auto end = m_end;
                end();
            }
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        const auto button = static_cast<QMouseEvent*>(event)->button();
        // keepEditing is asked only for left and right presses; other buttons leave the mode
        // running. Without a keepEditing, such a press anywhere ends it.
        if ((button == Qt::LeftButton || button == Qt::RightButton) && !(m_keepEditing && m_keepEditing()) &&
            m_end) {
            auto end = m_end;
            end();
        }
    }
    return false;
}

} // namespace lumrik
