#include "notch/ui/NotchNotificationRoundButton.h"

#include "common/Palette.h"
#include "common/ui/NotchSymbol.h"

#include <QEnterEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace lumrik {

NotchNotificationRoundButton::NotchNotificationRoundButton(const QString& symbol, qreal size,
                                                           std::optional<QString> label, QWidget* parent)
    : QAbstractButton(parent), m_symbol(symbol)
{
    const int side = static_cast<int>(std::ceil(size));
    setFixedSize(side, side);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    if (label) {
        setToolTip(*label);
        setAccessibleName(*label);
    }
}

void NotchNotificationRoundButton::setSymbol(const QString& symbol)
{
    m_symbol = symbol;
    update();
}

NotchNotificationRoundButton::Look NotchNotificationRoundButton::look(bool isHovered)
{
    return isHovered ? Look{greyColor(1.0, 0.9), greyColor(1.0, 0.18)}
                     : Look{greyColor(1.0, 0.55), greyColor(1.0, 0.1)};
}

void NotchNotificationRoundButton::enterEvent(QEnterEvent* event)
{
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void NotchNotificationRoundButton::leaveEvent(QEvent* event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

bool NotchNotificationRoundButton::hitButton(const QPoint& pos) const
{
    QPainterPath circle;
    circle.addEllipse(QRectF(rect()));
    return circle.contains(pos);
}

void NotchNotificationRoundButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Look colours = look(m_hovered);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.circle);
    painter.drawEllipse(QRectF(rect()));
    NotchSymbol::paint(painter, QRectF(rect()), m_symbol, colours.symbol, 9.5);
}

NotchNotificationDismissButton::NotchNotificationDismissButton(qreal size, QWidget* parent)
    : NotchNotificationRoundButton(QStringLiteral("xmark"), size, std::nullopt, parent)
{
    setToolTip(tr("Dismiss"));
    setAccessibleName(tr("Dismiss notification"));
}

} // namespace lumrik
