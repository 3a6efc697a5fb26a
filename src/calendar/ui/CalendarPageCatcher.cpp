/*
 * Turns key presses and sideways scrolls, seen by an application-wide event filter, into calls of
 * two callbacks. Key presses are checked for window and focus, mapped by keyFor and offered to
 * m_onKey, whose answer decides whether the event stops here. Wheel events over the page are
 * brought to common units and fed to m_stepper, which may answer with a step for m_onStep.
 */
#include "calendar/ui/CalendarPageCatcher.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>

namespace lumrik {

CalendarPageCatcher::CalendarPageCatcher(QWidget* page, std::function<bool(CalendarKey)> onKey,
                                         std::function<void(int)> onStep, QObject* parent)
    : QObject(parent), m_page(page), m_onKey(std::move(onKey)), m_onStep(std::move(onStep))
{
    qApp->installEventFilter(this);
}

CalendarPageCatcher::~CalendarPageCatcher()
{
    qApp->removeEventFilter(this);
}

std::optional<CalendarKey> CalendarPageCatcher::keyFor(int key, Qt::KeyboardModifiers modifiers)
{
    // The keypad flag is not in this mask, so arrow keys that a platform reports with that flag
    // still map.
    if (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    switch (key) {
    case Qt::Key_Up:
        return CalendarKey::Up;
    case Qt::Key_Down:
        return CalendarKey::Down;
    case Qt::Key_Left:
        return CalendarKey::Left;
    case Qt::Key_Right:
        return CalendarKey::Right;
    case Qt::Key_Escape:
        return CalendarKey::Escape;
    default:
        return std::nullopt;
    }
}

bool CalendarPageCatcher::eventFilter(QObject* watched, QEvent* event)
{
    // m_page is a QPointer, so it reads null once the page is destroyed, even if this object lives
    // longer.
    if (!m_page || !m_page->isVisible())
        return false;
    if (event->type() == QEvent::KeyPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        QWidget* window = m_page->window();
        // A key travels from the focus widget up to its parents: only its first delivery counts.
        if (!widget || widget->window() != window || !window->isActiveWindow())
            return false;
        // With no focus widget the window itself receives the key, so that delivery is the one
        // accepted.
        if (QWidget* focus = QApplication::focusWidget(); focus ? widget != focus : widget != window)
            return false;
        auto* press = static_cast<QKeyEvent*>(event);
        const auto key = keyFor(press->key(), press->modifiers());
        // True stops the event before the widget sees it; an unmapped key, an empty callback or a
        // refusal gives false.
        return key && m_onKey && m_onKey(*key);
    }
    if (event->type() == QEvent::Wheel) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || (widget != m_page && !m_page->isAncestorOf(widget)))
            return false;
        auto* wheel = static_cast<QWheelEvent*>(event);
        // An ignored wheel event travels on to the parents: only its first delivery counts.
        const WheelMark mark{wheel->timestamp(), wheel->globalPosition(), wheel->angleDelta(),
                             wheel->pixelDelta()};
        if (mark == m_lastWheel)
            return false;
        m_lastWheel = mark;
        CalendarSwipeStepper::Phase phase = CalendarSwipeStepper::Phase::None;
        switch (wheel->phase()) {
        case Qt::ScrollBegin:
            phase = CalendarSwipeStepper::Phase::Began;
            break;
        case Qt::ScrollUpdate:
            phase = CalendarSwipeStepper::Phase::Changed;
            break;
        case Qt::ScrollEnd:
            phase = CalendarSwipeStepper::Phase::Ended;
            break;
        case Qt::ScrollMomentum:
            phase = CalendarSwipeStepper::Phase::Momentum;
            break;
        case Qt::NoScrollPhase:
            break;
        }
        // Pixel deltas win when the device reports them. angleDelta counts eighths of a degree, so
        // a wheel notch of 120 becomes 15.
        const QPointF delta =
            !wheel->pixelDelta().isNull() ? QPointF(wheel->pixelDelta()) : QPointF(wheel->angleDelta()) / 8.0;
        const bool rightToLeft = m_page->layoutDirection() == Qt::RightToLeft;
        // The event's timestamp is in milliseconds and is passed on in seconds: 2500 becomes 2.5.
        if (const auto step = m_stepper.handle(phase, delta.x(), delta.y(),
                                               static_cast<double>(wheel->timestamp()) / 1000.0, rightToLeft);
            step && m_onStep)
            m_onStep(*step);
    }
    return false;
}

} // namespace lumrik
