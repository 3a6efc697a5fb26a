#include "settings/ui/SettingsFade.h"

#include <QGraphicsOpacityEffect>
#include <QWidget>

#include <cmath>

namespace lumrik {

SettingsFade::SettingsFade(QWidget& block) : QObject(&block), m_block(block)
{}

SettingsFade::~SettingsFade() = default;

SettingsFade& SettingsFade::of(QWidget& block)
{
    if (auto* fade = block.findChild<SettingsFade*>(QString(), Qt::FindDirectChildrenOnly))
        return *fade;
    return *new SettingsFade(block);
}

const SettingsFade* SettingsFade::find(const QWidget& block)
{
    return block.findChild<const SettingsFade*>(QString(), Qt::FindDirectChildrenOnly);
}

void SettingsFade::start(QGraphicsOpacityEffect& effect, double from, double to, double seconds,
                         double (*ease)(double), std::function<void()> finished)
{
    // Asked now, not when the block was made: by now it may have been placed in a settings window.
    const auto [clock, scheduler] = SettingsMotion::forMotionOf(m_block, m_own);
    if (!m_tween || m_tweenClock != &clock || m_tweenScheduler != &scheduler) {
        m_tween.reset();
        m_tween.emplace(clock, scheduler);
        m_tweenClock = &clock;
        m_tweenScheduler = &scheduler;
    }
    m_target = to;
    m_tween->start(
        seconds, [seconds, ease](double t) { return ease(t / seconds); },
        [effect = QPointer<QGraphicsOpacityEffect>(&effect), from, to](double progress) {
            // At the end exactly `to`, which a block's state is read back from.
            if (effect)
                effect->setOpacity(std::lerp(from, to, progress));
        },
        std::move(finished));
}

void SettingsFade::stop()
{
    if (m_tween)
        m_tween->stop();
}

} // namespace lumrik
