#include "music/ui/MusicPageGlow.h"

#include <QPainter>
#include <QRadialGradient>

namespace lumrik {

namespace {
constexpr double kWidth = 440;
constexpr double kHeight = 236;
} // namespace

MusicPageGlow::MusicPageGlow(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
}

void MusicPageGlow::setGlow(std::optional<QPointF> center, std::optional<QColor> tint)
{
    if (m_center == center && m_tint == tint)
        return;
    m_center = center;
    if (center)
        m_lastCenter = center;
    m_tint = tint;
    update();
}

QRectF MusicPageGlow::glowRect() const
{
    const std::optional<QPointF> point = m_center ? m_center : m_lastCenter;
    if (!m_tint || !point)
        return {};
    // 32 points left of and 8 below the artwork's centre.
    return {point->x() - 32 - kWidth / 2, point->y() + 8 - kHeight / 2, kWidth, kHeight};
}

void MusicPageGlow::paintEvent(QPaintEvent*)
{
    const QRectF area = glowRect();
    if (area.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // An ellipse: a circular gradient scaled to the glow's frame.
    painter.translate(area.center());
    painter.scale(area.width() / 2, area.height() / 2);
    QRadialGradient gradient(QPointF(0, 0), 1);
    QColor color = *m_tint;
    const std::pair<double, float> stops[] = {{0, 0.24f}, {0.35, 0.12f}, {0.7, 0.04f}, {1, 0}};
    for (const auto& [at, opacity] : stops) {
        color.setAlphaF(opacity);
        gradient.setColorAt(at, color);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(QPointF(0, 0), 1, 1);
}

} // namespace lumrik
