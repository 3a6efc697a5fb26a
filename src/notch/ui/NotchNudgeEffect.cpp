#include "notch/ui/NotchNudgeEffect.h"

#include <QVariantAnimation>

namespace lumrik {

NotchNudgeEffect::NotchNudgeEffect(NotchNudge& nudge, NotchNudgeStyle style, std::function<QRectF()> bounds,
                                   std::function<void(const QTransform&)> apply, QObject* parent)
    : QObject(parent), m_nudge(nudge), m_style(style), m_bounds(std::move(bounds)), m_apply(std::move(apply)),
      m_animation(new QVariantAnimation(this))
{
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(NotchNudgeMotion::kDuration);
    m_animation->setDuration(static_cast<int>(NotchNudgeMotion::kDuration * 1000));
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        if (m_apply)
            m_apply(transformAt(value.toDouble()));
    });
    m_lastSerial = m_nudge.serial();
    m_observer.follow([this] {
        const std::int64_t serial = m_nudge.serial();
        if (serial != m_lastSerial) {
            m_lastSerial = serial;
            play();
        }
    });
}

NotchNudgeEffect::~NotchNudgeEffect()
{
    m_observer.stop();
}

bool NotchNudgeEffect::isPlaying() const
{
    return m_animation->state() == QAbstractAnimation::Running;
}

QTransform NotchNudgeEffect::transformAt(double t) const
{
    const QRectF rect = m_bounds ? m_bounds() : QRectF();
    return NotchNudgeMotion::transform(m_nudge.kind(), NotchNudgeMotion::value(t), m_style, rect);
}

void NotchNudgeEffect::play()
{
    if (m_reduceMotion)
        return;
    m_animation->stop();
    m_animation->start();
}

} // namespace lumrik
