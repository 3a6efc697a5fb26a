#include "music/ui/MusicPageGlow.h"

#include <QPainter>
#include <QRadialGradient>

namespace lumrik {

namespace {
constexpr double kRadius = 150;
}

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
    m_tint = tint;
    update();
}

void MusicPageGlow::paintEvent(QPaintEvent*)
{
    if (!m_center)
        return;
    QPainter painter(this);
    QColor color = m_tint.value_or(QColor(Qt::white));
    QRadialGradient gradient(*m_center, kRadius);
    color.setAlphaF(0.35f);
    gradient.setColorAt(0, color);
    color.setAlphaF(0);
    gradient.setColorAt(1, color);
    painter.fillRect(rect(), gradient);
}

} // namespace lumrik
