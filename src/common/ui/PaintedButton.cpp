/*
 * Draws a fixed-size button through a caller's paint function and runs its action on a left click,
 * with an optional press effect and an optional round hit area. Mouse presses, releases and hiding
 * go through setPressed(), which keeps m_pressed and the press style in step, and paintEvent()
 * combines that style with the hover and focus state. Accessibility tools arrive through click(),
 * which skips the pointer tests but still respects a disabled button.
 */
#include "common/ui/PaintedButton.h"

#include "common/ui/PaintedElementAccessible.h"
#include "common/ui/PressableStyle.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace lumrik {

namespace {

QAccessibleInterface* buttonAccessible(const QString& className, QObject* object)
{
    // Qt offers a factory class names it may not know; null leaves the object to others. The name
    // check is also what makes the cast below valid.
    if (className != QLatin1String("lumrik::PaintedButton") || !object || !object->isWidgetType())
        return nullptr;
    auto* button = static_cast<PaintedButton*>(object);
    return new SelfDrawnButtonAccessible(button, [button] { button->click(); });
}

} // namespace

PaintedButton::PaintedButton(QSize size, const QString& name, Painter painter, std::function<void()> action,
                             QWidget* parent)
    : QWidget(parent), m_painter(std::move(painter)), m_action(std::move(action))
{
    // Before anything asks for the button's accessible interface (setting its name may, and it is kept).
    static const bool installed = [] {
        // Runs for the first button only, as the initialiser of a function static.
        QAccessible::installFactory(&buttonAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setFixedSize(size);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(name);
    setToolTip(name);
}

PaintedButton::~PaintedButton() = default;

void PaintedButton::setPressable(double pressedScale, Clock& clock, Scheduler& scheduler)
{
    m_press = std::make_unique<PressableStyle>(pressedScale, clock, scheduler, [this] { update(); });
}

void PaintedButton::setReduceMotion(bool reduceMotion)
{
    if (m_press)
        m_press->setReduceMotion(reduceMotion);
}

bool PaintedButton::hits(const QPointF& point) const
{
    const QRectF bounds = rect();
    if (!m_round)
        return bounds.contains(point);
    const QPointF offset = point - bounds.center();
    const double radius = std::min(bounds.width(), bounds.height()) / 2;
    // Compares squares, so no root is needed. A 40 × 24 button has radius 12 about (20, 12): a
    // point at (33, 12) is 13 away and misses.
    return offset.x() * offset.x() + offset.y() * offset.y() <= radius * radius;
}

void PaintedButton::setPressed(bool pressed)
{
    m_pressed = pressed;
    if (m_press)
        m_press->setPressed(pressed);
}

void PaintedButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        painter.setOpacity(0.25);
    // Applied before the content and the focus ring, so both follow the press.
    if (m_press)
        m_press->apply(painter, QRectF(rect()));
    if (m_painter)
        m_painter(painter, QRectF(rect()), m_hovered);
    if (hasFocus()) {
        // The keyboard's ring, as the open notch draws it round the control Tab reached.
        const QRectF ring = QRectF(rect()).adjusted(1, 1, -1, -1);
        const double radius = ring.height() / 2;
        painter.setPen(QPen(QColor(255, 255, 255, 217), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(ring, radius, radius);
    }
}

void PaintedButton::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void PaintedButton::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void PaintedButton::enterEvent(QEnterEvent*)
{
    m_hovered = true;
    if (m_hoverChanged)
        m_hoverChanged(true);
    update();
}

void PaintedButton::leaveEvent(QEvent*)
{
    m_hovered = false;
    if (m_hoverChanged)
        m_hoverChanged(false);
    update();
}

void PaintedButton::mousePressEvent(QMouseEvent* event)
{
    if (!m_press && !m_round) {
        QWidget::mousePressEvent(event);
        return;
    }
    if (event->button() != Qt::LeftButton || !hits(event->position())) {
        event->ignore();
        return;
    }
    setPressed(true);
}

void PaintedButton::mouseReleaseEvent(QMouseEvent* event)
{
    // A button that follows its presses clicks only when the press began on it too.
    const bool pressed = m_pressed || (!m_press && !m_round);
    // Clears m_pressed, which is why it was read first. It runs wherever the pointer is, so a
    // release outside ends the press without a click.
    setPressed(false);
    if (pressed && event->button() == Qt::LeftButton && hits(event->position()) && m_action)
        m_action();
}

void PaintedButton::click()
{
    if (isEnabled() && m_action)
        m_action();
}

void PaintedButton::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A button hidden in mid-press may get no release, so the press ends here, before finish()
    // settles the style.
    setPressed(false);
    if (m_press)
        m_press->finish();
}

} // namespace lumrik
