/*
 * Draws the capsule button and feeds its press state into a spring. The base class's pressed and
 * released signals drive m_press, whose callback asks for a repaint, and paintEvent reads the look
 * of that moment through currentLook. Width comes from font, text and symbol, and is fixed once at
 * construction.
 */
#include "notch/ui/NotchNotificationPillButton.h"

#include "common/ui/NotchSymbol.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace lumrik {
namespace {

constexpr qreal kPadding = 11;
constexpr qreal kSymbolSize = 9.5;
constexpr qreal kSymbolSpacing = 4;

} // namespace

NotchNotificationPillButton::NotchNotificationPillButton(const QString& title, std::optional<QString> symbol,
                                                         qreal height, bool reduceMotion, Clock& clock,
                                                         Scheduler& scheduler, QWidget* parent)
    : QAbstractButton(parent), m_symbol(std::move(symbol)), m_height(height), m_reduceMotion(reduceMotion),
      m_press(pressedLook(true, reduceMotion).scale, clock, scheduler, [this] { update(); })
{
    m_press.setSpring(kPressResponse, kPressDampingFraction);
    m_press.setReduceMotion(reduceMotion);
    connect(this, &QAbstractButton::pressed, this, [this] { m_press.setPressed(true); });
    connect(this, &QAbstractButton::released, this, [this] { m_press.setPressed(false); });
    // Text and font must be set before setFixedSize below, because sizeHint measures with both. As
    // the size is fixed there, a longer text set later doesn't widen the button.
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

NotchNotificationPillButton::PressedLook NotchNotificationPillButton::currentLook() const
{
    // The dimming follows the press the way the face does, so the two move as one.
    const PressedLook pressed = pressedLook(true, m_reduceMotion);
    // Half pressed, a fraction of 0.5 gives an opacity of 1 + (0.8 - 1) × 0.5 = 0.9.
    const double fraction = m_press.pressedFraction();
    return {m_press.scale(), 1 + (pressed.opacity - 1) * fraction};
}

QSize NotchNotificationPillButton::sizeHint() const
{
    const QFontMetricsF metrics(font());
    qreal width = kPadding * 2 + metrics.horizontalAdvance(text());
    // A 60-point label with a symbol needs 22 + 60 + 13.5 = 95.5, which is rounded up to 96 so
    // that the label isn't cut.
    if (m_symbol)
        width += kSymbolSize + kSymbolSpacing;
    return QSize(static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(m_height)));
}

bool NotchNotificationPillButton::hitButton(const QPoint& pos) const
{
    // Clicks in the corners outside the rounded ends don't count, although they lie within the
    // widget's rectangle.
    QPainterPath capsule;
    capsule.addRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
    return capsule.contains(pos);
}

void NotchNotificationPillButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const PressedLook look = currentLook();
    // Keeps the opacity valid should the spring swing past rest: a fraction of -0.05 would give
    // 1.01.
    painter.setOpacity(std::clamp(look.opacity, 0.0, 1.0));
    // Applied before the first shape, so that capsule, symbol and label take the press together.
    m_press.apply(painter, QRectF(rect()));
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
    // The extra point gives the label slack against rounding: in the 96-point example it starts at
    // 24.5 and has 61.5 points for its 60.
    painter.drawText(QRectF(x, 0, width() - x - kPadding + 1, height()), Qt::AlignLeft | Qt::AlignVCenter,
                     text());
}

} // namespace lumrik
