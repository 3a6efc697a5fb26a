#include "settings/ui/SettingsMotion.h"

#include "platform/Clock.h"
#include "platform/Scheduler.h"

#include <QVariant>
#include <QWidget>

namespace lumrik {

namespace {

const char* const kProperty = "lumrikSettingsMotion";

} // namespace

SettingsMotion::SettingsMotion(QWidget& root, Clock& clock, Scheduler& scheduler)
    : QObject(&root), m_clock(clock), m_scheduler(scheduler)
{}

void SettingsMotion::provide(QWidget& root, Clock& clock, Scheduler& scheduler)
{
    // What root was given before goes.
    delete root.property(kProperty).value<SettingsMotion*>();
    root.setProperty(kProperty, QVariant::fromValue(new SettingsMotion(root, clock, scheduler)));
}

const SettingsMotion* SettingsMotion::of(const QWidget& widget)
{
    for (const QWidget* at = &widget; at; at = at->parentWidget()) {
        if (const auto* motion = at->property(kProperty).value<SettingsMotion*>())
            return motion;
    }
    return nullptr;
}

SettingsMotion::Own::Own() = default;

SettingsMotion::Own::~Own() = default;

std::pair<Clock&, Scheduler&> SettingsMotion::forMotionOf(const QWidget& widget, Own& own)
{
    if (const SettingsMotion* motion = of(widget))
        return {motion->clock(), motion->scheduler()};
    if (!own.m_clock) {
        own.m_clock = std::make_unique<SystemClock>();
        own.m_scheduler = std::make_unique<TimerScheduler>();
    }
    return {*own.m_clock, *own.m_scheduler};
}

FrameTween& SettingsMotion::Tween::of(const QWidget& widget)
{
    const auto [clock, scheduler] = forMotionOf(widget, m_own);
    if (!m_tween || m_clock != &clock || m_scheduler != &scheduler) {
        m_tween.reset();
        m_tween.emplace(clock, scheduler);
        m_clock = &clock;
        m_scheduler = &scheduler;
    }
    return *m_tween;
}

} // namespace lumrik
