#include "notch/ui/NotchNotificationPillButton.h"

#include "common/ui/NotchSymbol.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace lumrik {
namespace {

constexpr qreal kPadding = 11;
constexpr qreal kSymbolSize = 9.5;
constexpr qreal kSymbolSpacing = 4;

} // namespace

NotchNotificationPillButton::NotchNotificationPillButton(const QString& title, std::optional<QString> symbol,
                                                         qreal height, bool reduceMotion, QWidget* parent)
    : QAbstractButton(parent), m_symbol(std::move(symbol)), m_height(height), m_reduceMotion(reduceMotion)
{
    setText(title);
    setFont(notchBannerFont(11.5, QFont::DemiBold));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(sizeHint());
}

NotchNotificationPillButton::PressedLook NotchNotificationPillButton::pressedLook(bool isPressed,
                                                                                  bool reduceMotion)
{
    if (!isPressed)
        return {1, 1};
    return {reduceMotion ? 1.0 : 0.95, 0.8};
}

QSize NotchNotificationPillButton::sizeHint() const
{
    const QFontMetricsF metrics(font());
    qreal width = kPadding * 2 + metrics.horizontalAdvance(text());
    if (m_symbol)
        width += kSymbolSize + kSymbolSpacing;
    return QSize(static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(m_height)));
}

bool NotchNotificationPillButton::hitButton(const QPoint& pos) const
{
    QPainterPath capsule;
    capsule.addRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
    return capsule.contains(pos);
}

void NotchNotificationPillButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const PressedLook look = pressedLook(isDown(), m_reduceMotion);
    painter.setOpacity(look.opacity);
    const QPointF centre = QRectF(rect()).center();
    painter.translate(centre);
    painter.scale(look.scale, look.scale);
    painter.translate(-centre);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);

    qreal x = kPadding;
    if (m_symbol) {
        NotchSymbol::paint(painter, QRectF(x, 0, kSymbolSize, height()), *m_symbol, Qt::black, kSymbolSize);
        x += kSymbolSize + kSymbolSpacing;
    }
    painter.setFont(font());
    painter.setPen(Qt::black);
    painter.drawText(QRectF(x, 0, width() - x - kPadding + 1, height()), Qt::AlignLeft | Qt::AlignVCenter,
                     text());
}

} // namespace lumrik
