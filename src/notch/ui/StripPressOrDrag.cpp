/*
 * Decides whether a left press on a strip item is a click or a drag of the whole strip. The event
 * filter turns mouse events into a translation from the press point, which dragChanged() and
 * dragEnded() act on. Until the pointer passes the move threshold the item shows its pressed look;
 * past it the strip scrolls with the pointer, and the release adds a fling. The action runs only
 * for a press that never moved. Hiding the item drops the press without action or fling.
 */
#include "notch/ui/StripPressOrDrag.h"

#include "notch/NotchInteractionController.h"
#include "notch/NotchPageMotion.h"
#include "notch/ui/StripScrollDriver.h"
#include "platform/Clock.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace lumrik {

namespace {
// Samples older than this, counted back from the newest, are dropped, so the fling follows the
// latest movement and not the whole drag.
constexpr double kSampleWindow = 0.1;
// The spring of the pressed look.
const PageMotionCurve& pressSpring()
{
    static const PageMotionCurve spring = PageMotionCurve::spring(0.2, 0.85);
    return spring;
}
} // namespace

// The item is the parent, so this object goes when the item does.
StripPressOrDrag::StripPressOrDrag(QWidget* item, StripScrollDriver& driver, double pressedScale,
                                   std::function<void()> action, StripInteractionSink* sink, Clock& clock,
                                   Scheduler& scheduler)
    : QObject(item), m_item(item), m_driver(&driver), m_pressedScale(pressedScale),
      m_action(std::move(action)), m_sink(sink), m_clock(clock), m_scaleTween(clock, scheduler)
{
    if (item) {
        item->installEventFilter(this);
    }
}

StripPressOrDrag::~StripPressOrDrag()
{
    m_scaleTween.stop();
}

double StripPressOrDrag::flingDistance(double predicted, double translation)
{
    // Only the predicted travel beyond the release point counts, limited equally in both
    // directions.
    return std::clamp(predicted - translation, -kFlingLimit, kFlingLimit);
}

void StripPressOrDrag::report(bool began)
{
    if (m_sink && m_sink->handler)
        m_sink->handler(began ? StripInteraction::PressBegan : StripInteraction::PressEnded);
}

void StripPressOrDrag::animateScale()
{
    const bool pressed = isPressed();
    // Called on each small move of a press, so an unchanged target must not restart the running
    // spring.
    if (pressed == m_scaleTargetPressed)
        return;
    m_scaleTargetPressed = pressed;
    // Starting from the present scale keeps a reversal smooth: released at 0.95 on the way down,
    // it grows from 0.95 to 1.
    const double from = m_scale;
    const double to = pressed ? m_pressedScale : 1.0;
    const PageMotionCurve& spring = pressSpring();
    m_scaleTween.start(
        spring.settleTime(), [](double t) { return pressSpring().progress(t); },
        [this, from, to](double p) {
            m_scale = from + (to - from) * p;
            if (onScaleChanged)
                onScaleChanged(m_scale);
            if (m_item)
                m_item->update();
        });
}

void StripPressOrDrag::dragChanged(const QPointF& translation)
{
    if (!m_press)
        report(true);
    // Once moved, a press stays moved, so bringing the pointer back to where it started does not
    // make it a click again.
    if (!m_press || !m_press->moved) {
        const double travel = std::hypot(translation.x(), translation.y());
        m_press = StripPress{travel > kMoveThreshold};
        animateScale();
        if (!m_press->moved)
            return;
    }
    // The strip follows the pointer one to one from where it stood when the press moved.
    const double tx = translation.x();
    const double current = m_driver ? m_driver->currentOffset() : 0.0;
    // Taking the anchor at the first moved step keeps the strip from jumping by the threshold. At
    // offset 40 with tx -12 the anchor is 28 and the strip stays at 40; at tx -30 it scrolls to
    // 58.
    const double anchor = m_pan.anchorX.value_or(current + tx);
    if (m_driver)
        m_driver->scrollTo(anchor - tx, false);
    m_pan.anchorX = anchor;
}

void StripPressOrDrag::dragEnded(const QPointF& translation, const QPointF& predictedEndTranslation)
{
    const std::optional<StripPress> press = m_press;
    // Cleared before the sink and the action are called, so if either hides the item,
    // itemDisappeared() finds no press and does not report its end twice.
    m_press.reset();
    if (press)
        report(false);
    animateScale();
    const double current = m_driver ? m_driver->currentOffset() : 0.0;
    // No anchor means the strip was never dragged.
    if (!m_pan.anchorX) {
        if (press && !press->moved && m_action)
            m_action();
        return;
    }
    const double fling = flingDistance(predictedEndTranslation.x(), translation.x());
    // Dragging left raises the offset, hence the minus: predicted -130 against -100 is a fling of
    // -30, which scrolls 30 further, if the limit allows.
    if (m_driver)
        m_driver->scrollTo(current - fling, true);
    m_pan.anchorX.reset();
}

void StripPressOrDrag::itemDisappeared()
{
    // Forgetting the start makes later moves and the release of this press pass through unhandled.
    m_dragStart.reset();
    m_samples.clear();
    if (!m_press)
        return;
    m_press.reset();
    m_pan.anchorX.reset();
    report(false);
    animateScale();
}

QPointF StripPressOrDrag::predictedTranslation(const QPointF& translation) const
{
    if (m_samples.size() < 2)
        return translation;
    const auto& [firstTime, firstPoint] = m_samples.front();
    const auto& [lastTime, lastPoint] = m_samples.back();
    const double span = lastTime - firstTime;
    // Samples with the same time give no velocity; the prediction is then the translation itself,
    // so there is no fling.
    if (span <= 0)
        return translation;
    const QPointF velocity = (lastPoint - firstPoint) / span;
    return translation + velocity * kPredictionSeconds;
}

bool StripPressOrDrag::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_item)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || m_dragStart)
            break;
        // Global positions, because the item moves with the strip under the pointer and local ones
        // would shift with each scroll.
        m_dragStart = mouse->globalPosition();
        m_samples.assign(1, {m_clock.uptime(), mouse->globalPosition()});
        dragChanged(QPointF(0, 0));
        return true;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!m_dragStart || !(mouse->buttons() & Qt::LeftButton))
            break;
        const double now = m_clock.uptime();
        m_samples.emplace_back(now, mouse->globalPosition());
        // Two samples are kept however old, since a velocity needs both; after a pause the long
        // span between them makes it small.
        while (m_samples.size() > 2 && now - m_samples.front().first > kSampleWindow)
            m_samples.pop_front();
        dragChanged(mouse->globalPosition() - *m_dragStart);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!m_dragStart || mouse->button() != Qt::LeftButton)
            break;
        const QPointF translation = mouse->globalPosition() - *m_dragStart;
        // Has to come before the samples are cleared.
        const QPointF predicted = predictedTranslation(translation);
        m_dragStart.reset();
        m_samples.clear();
        dragEnded(translation, predicted);
        return true;
    }
    case QEvent::Hide:
        itemDisappeared();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace lumrik
