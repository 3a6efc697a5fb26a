/*
 * Paints the artwork's glow as a soft ellipse and cross-fades it when the tint changes. setGlow
 * stores the new tint, keeps a replaced one in m_oldTint and starts a tween that moves m_fade from
 * 0 to 1; paintEvent draws both, weighted by m_fade. Without setTiming there is no tween, and a
 * new tint shows at once.
 */
#include "music/ui/MusicPageGlow.h"

#include "common/FrameTween.h"
#include "common/NotchAnimation.h"

#include <QPainter>
#include <QRadialGradient>

namespace lumrik {

namespace {
constexpr double kWidth = 440;
constexpr double kHeight = 236;
const NotchAnimation kTintFade = NotchAnimation::spring(0.6, 1.0);

void paintEllipse(QPainter& painter, const QRectF& area, QColor color, double opacity)
{
    painter.save();
    // An ellipse: a circular gradient scaled to the glow's frame.
    painter.translate(area.center());
    painter.scale(area.width() / 2, area.height() / 2);
    QRadialGradient gradient(QPointF(0, 0), 1);
    // Shares of the tint's own alpha from centre to rim: an opaque tint at half fade has 0.12 in
    // the middle, and 0 at the rim leaves no visible edge.
    const std::pair<double, double> stops[] = {{0, 0.24}, {0.35, 0.12}, {0.7, 0.04}, {1, 0}};
    const double alpha = color.alphaF();
    for (const auto& [at, level] : stops) {
        color.setAlphaF(static_cast<float>(alpha * level * opacity));
        gradient.setColorAt(at, color);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(QPointF(0, 0), 1, 1);
    painter.restore();
}
} // namespace

MusicPageGlow::MusicPageGlow(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
}

MusicPageGlow::~MusicPageGlow() = default;

void MusicPageGlow::setTiming(Clock& clock, Scheduler& scheduler)
{
    m_tween = std::make_unique<FrameTween>(clock, scheduler);
}

void MusicPageGlow::setGlow(std::optional<QPointF> center, std::optional<QColor> tint)
{
    if (m_center == center && m_tint == tint)
        return;
    m_center = center;
    // Remembered so that a glow can fade out in place after its centre is withdrawn.
    if (center)
        m_lastCenter = center;
    // The stronger of two tints becomes the old one. With red fading to blue, a change to green at
    // 0.3 keeps red and drops blue, while at 0.6 blue is the one that fades out. The choice reads
    // m_tint and m_fade, so both are set only afterwards.
    if (m_tint != tint && m_tween) {
        // The glow on screen (mid-fade: the one fading in) fades out as the new one fades in.
        m_oldTint = m_fade >= 0.5 || !m_oldTint ? m_tint : m_oldTint;
        m_fade = 0;
        m_tween->start(
            kTintFade.settleTime(), [](double seconds) { return kTintFade.progress(seconds); },
            [this](double value) {
                m_fade = value;
                update();
            },
            [this] {
                m_oldTint.reset();
                setVisible(m_tint.has_value());
            });
    }
    m_tint = tint;
    // Shown while there is a glow to draw: a withdrawn one until it has faded out.
    setVisible(m_tint || m_oldTint);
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
    const std::optional<QPointF> point = m_center ? m_center : m_lastCenter;
    if (!point)
        return;
    // With the artwork centred at (140, 90) this starts at (-112, -20).
    const QRectF area(point->x() - 32 - kWidth / 2, point->y() + 8 - kHeight / 2, kWidth, kHeight);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_oldTint && m_fade < 1)
        paintEllipse(painter, area, *m_oldTint, 1 - m_fade);
    if (m_tint)
        paintEllipse(painter, area, *m_tint, m_fade);
}

} // namespace lumrik
