#include "music/ui/MusicTransportButton.h"

#include "notch/FrameTween.h"
#include "notch/NotchAnimation.h"
#include "notch/ui/NavigationSymbol.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace lumrik {

namespace {
constexpr double kPressedScale = 0.86;
constexpr double kPressedOpacity = 0.7;
// A press springs in and back with a slight overshoot; with reduce motion it eases out over 0.12 s.
const NotchAnimation kPressSpring = NotchAnimation::spring(0.25, 0.65);
const double kPressSpringSeconds = kPressSpring.settleTime();
constexpr double kReducedPressSeconds = 0.12;

double easeOut(double x)
{
    const double rest = 1 - std::clamp(x, 0.0, 1.0);
    return 1 - rest * rest * rest;
}
} // namespace

MusicTransportButton::MusicTransportButton(double symbolSize, double opacity, std::function<void()> action,
                                           QWidget* parent)
    : QWidget(parent), m_symbolSize(symbolSize), m_opacity(opacity), m_action(std::move(action))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

MusicTransportButton::~MusicTransportButton() = default;

void MusicTransportButton::setTiming(Clock& clock, Scheduler& scheduler)
{
    m_pressTween = std::make_unique<FrameTween>(clock, scheduler);
}

void MusicTransportButton::setReduceMotion(bool reduce)
{
    m_reduceMotion = reduce;
    update();
}

double MusicTransportButton::pressScale() const
{
    return m_reduceMotion ? 1.0 : 1 - (1 - kPressedScale) * m_press;
}

double MusicTransportButton::pressOpacity() const
{
    return std::clamp(1 - (1 - kPressedOpacity) * m_press, 0.0, 1.0);
}

bool MusicTransportButton::hitsFace(const QPointF& point) const
{
    const QPointF centre = QRectF(rect()).center();
    const double radius = std::min(width(), height()) / 2.0;
    const QPointF offset = point - centre;
    return offset.x() * offset.x() + offset.y() * offset.y() <= radius * radius;
}

void MusicTransportButton::setPressed(bool pressed)
{
    if (m_pressed == pressed)
        return;
    m_pressed = pressed;
    const double from = m_press;
    const double to = pressed ? 1 : 0;
    if (!m_pressTween) {
        m_press = to;
        update();
        return;
    }
    const bool reduced = m_reduceMotion;
    m_pressTween->start(
        reduced ? kReducedPressSeconds : kPressSpringSeconds,
        [reduced](double seconds) {
            return reduced ? easeOut(seconds / kReducedPressSeconds) : kPressSpring.progress(seconds);
        },
        [this, from, to](double value) {
            m_press = from + (to - from) * value;
            update();
        });
}

void MusicTransportButton::setSymbol(const QString& name, const QString& accessibleName)
{
    if (m_symbol == name && this->accessibleName() == accessibleName)
        return;
    m_symbol = name;
    setAccessibleName(accessibleName);
    setToolTip(accessibleName);
    update();
}

void MusicTransportButton::setOn(bool on)
{
    if (m_on == on)
        return;
    m_on = on;
    update();
}

void MusicTransportButton::setTint(const QColor& tint)
{
    if (m_tint == tint)
        return;
    m_tint = tint;
    update();
}

void MusicTransportButton::click()
{
    if (m_action)
        m_action();
}

void MusicTransportButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // The whole face (backdrop, highlight and symbol) shrinks about its centre and dims.
    const double scale = pressScale();
    painter.translate(box.center());
    painter.scale(scale, scale);
    painter.translate(-box.center());
    painter.setOpacity(pressOpacity());
    painter.setPen(Qt::NoPen);
    if (m_on) {
        QColor backdrop = m_tint;
        backdrop.setAlphaF(0.18f);
        painter.setBrush(backdrop);
        painter.drawEllipse(box);
    }
    if (m_pressed || m_hovering) {
        painter.setBrush(QColor::fromRgbF(1, 1, 1, m_pressed ? 0.14f : 0.08f));
        painter.drawEllipse(box);
    }
    const QPixmap symbol = NavigationSymbol::pixmap(m_symbol, m_symbolSize,
                                                    QColor::fromRgbF(1, 1, 1, static_cast<float>(m_opacity)),
                                                    devicePixelRatioF());
    if (symbol.isNull())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSizeF size = QSizeF(symbol.size()) / symbol.devicePixelRatio();
    painter.drawPixmap(QPointF(box.center().x() - size.width() / 2, box.center().y() - size.height() / 2),
                       symbol);
}

void MusicTransportButton::enterEvent(QEnterEvent*)
{
    m_hovering = true;
    update();
}

void MusicTransportButton::leaveEvent(QEvent*)
{
    m_hovering = false;
    setPressed(false);
    update();
}

void MusicTransportButton::mousePressEvent(QMouseEvent* event)
{
    // Only the round face takes a press; the square's corners belong to what lies behind.
    if (event->button() != Qt::LeftButton || !hitsFace(event->position())) {
        event->ignore();
        return;
    }
    setPressed(true);
}

void MusicTransportButton::mouseReleaseEvent(QMouseEvent* event)
{
    const bool inside = m_pressed && hitsFace(event->position());
    setPressed(false);
    if (inside)
        click();
}

} // namespace lumrik
