#include "music/ui/MusicTransportButton.h"

#include "notch/ui/NavigationSymbol.h"

#include <QMouseEvent>
#include <QPainter>

namespace lumrik {

MusicTransportButton::MusicTransportButton(double symbolSize, double opacity, std::function<void()> action,
                                           QWidget* parent)
    : QWidget(parent), m_symbolSize(symbolSize), m_opacity(opacity), m_action(std::move(action))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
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
    if (m_on || m_hovering || m_pressed) {
        painter.setPen(Qt::NoPen);
        QColor disc = m_on ? m_tint : QColor(Qt::white);
        disc.setAlpha(m_on ? 46 : (m_pressed ? 38 : 22));
        painter.setBrush(disc);
        painter.drawEllipse(box);
    }
    const double scale = m_pressed ? 0.9 : 1.0;
    const double dpr = devicePixelRatioF();
    const QPixmap symbol = NavigationSymbol::pixmap(
        m_symbol, m_symbolSize * scale, QColor::fromRgbF(1, 1, 1, static_cast<float>(m_opacity)), dpr);
    if (symbol.isNull())
        return;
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
    m_pressed = false;
    update();
}

void MusicTransportButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_pressed = true;
    update();
}

void MusicTransportButton::mouseReleaseEvent(QMouseEvent* event)
{
    const bool inside = m_pressed && rect().contains(event->position().toPoint());
    m_pressed = false;
    update();
    if (inside)
        click();
}

} // namespace lumrik
