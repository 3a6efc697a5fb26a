/*
 * Draws a symbol on a circle and blends both colours by one hover amount. Enter and leave events
 * set m_hovered at once and start a tween that moves m_hoverAmount towards 1 or 0, repainting on
 * each step. paintEvent sees only that amount, so the drawn look trails isHovered() while the
 * tween runs. The dismiss button reuses all this and sets just its symbol and texts.
 */
#include "notch/ui/NotchNotificationRoundButton.h"

#include "common/Palette.h"
#include "common/ui/NotchSymbol.h"
#include "notch/NotchPageMotion.h"

#include <QEnterEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace lumrik {

NotchNotificationRoundButton::NotchNotificationRoundButton(const QString& symbol, qreal size,
                                                           std::optional<QString> label, Clock& clock,
                                                           Scheduler& scheduler, QWidget* parent)
    : QAbstractButton(parent), m_symbol(symbol), m_hoverTween(clock, scheduler)
{
    // Rounded up to whole points and used for both sides, so the ellipse is a true circle: 22.5
    // becomes 23.
    const int side = static_cast<int>(std::ceil(size));
    setFixedSize(side, side);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    setLabel(label);
}

void NotchNotificationRoundButton::setLabel(const std::optional<QString>& label)
{
    // No label becomes an empty string, which clears a tooltip and name set earlier.
    setToolTip(label.value_or(QString()));
    setAccessibleName(label.value_or(QString()));
}

void NotchNotificationRoundButton::setSymbol(const QString& symbol)
{
    m_symbol = symbol;
    update();
}

NotchNotificationRoundButton::Look NotchNotificationRoundButton::look(bool isHovered)
{
    // The arguments must be doubles to select the other overload; an int would be ambiguous
    // between bool and double.
    return look(isHovered ? 1.0 : 0.0);
}

NotchNotificationRoundButton::Look NotchNotificationRoundButton::look(double hoverAmount)
{
    // Halfway, at 0.5, the symbol's second value is 0.725 and the circle's 0.14.
    const double t = std::clamp(hoverAmount, 0.0, 1.0);
    return {greyColor(1.0, 0.55 + (0.9 - 0.55) * t), greyColor(1.0, 0.1 + (0.18 - 0.1) * t)};
}

void NotchNotificationRoundButton::easeHover(double target)
{
    const PageMotionCurve curve = PageMotionCurve::easeOut(kHoverSeconds);
    // Starts from the amount reached so far, so a pointer that leaves at 0.4 eases back from 0.4
    // without a jump. The way back still takes the full kHoverSeconds.
    const double from = m_hoverAmount;
    m_hoverTween.start(
        kHoverSeconds, [curve](double t) { return curve.progress(t); },
        [this, from, target](double progress) {
            m_hoverAmount = from + (target - from) * progress;
            update();
        });
}

void NotchNotificationRoundButton::enterEvent(QEnterEvent* event)
{
    m_hovered = true;
    easeHover(1);
    QAbstractButton::enterEvent(event);
}

void NotchNotificationRoundButton::leaveEvent(QEvent* event)
{
    m_hovered = false;
    easeHover(0);
    QAbstractButton::leaveEvent(event);
}

bool NotchNotificationRoundButton::hitButton(const QPoint& pos) const
{
    QPainterPath circle;
    // Limits hover-independent hit testing to the circle; the square's corners don't take clicks.
    circle.addEllipse(QRectF(rect()));
    return circle.contains(pos);
}

void NotchNotificationRoundButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Look colours = look(m_hoverAmount);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.circle);
    painter.drawEllipse(QRectF(rect()));
    NotchSymbol::paint(painter, QRectF(rect()), m_symbol, colours.symbol, 9.5);
}

NotchNotificationDismissButton::NotchNotificationDismissButton(qreal size, Clock& clock, Scheduler& scheduler,
                                                               QWidget* parent)
    : NotchNotificationRoundButton(QStringLiteral("xmark"), size, std::nullopt, clock, scheduler, parent)
{
    // Set after the base constructor, which got no label, because the two texts differ here and
    // setLabel would make them equal. A later setLabel call replaces both.
    setToolTip(tr("Dismiss"));
    setAccessibleName(tr("Dismiss notification"));
}

} // namespace lumrik
