/*
 * Attaches a clock and scheduler pair to a widget as a dynamic property and finds it again by
 * walking up the parents when a motion starts. Tween asks through forMotionOf, which falls back to
 * a pair kept in Own, and fadeIn runs an opacity effect on the tween it gets. The lookup is made
 * at each start, so provide has to come before the motion starts, not before its widget is made.
 */
#include "settings/ui/SettingsMotion.h"

#include "common/Spring.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"

#include <QGraphicsOpacityEffect>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <algorithm>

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
    // The new object is a child of root and dies with it. On a first call the property reads as
    // null, and the delete above does nothing.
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
    // Both are made together, so testing one is enough. The references returned below hold only as
    // long as own does.
    if (!own.m_clock) {
        own.m_clock = std::make_unique<SystemClock>();
        own.m_scheduler = std::make_unique<TimerScheduler>();
    }
    return {*own.m_clock, *own.m_scheduler};
}

void SettingsMotion::fadeIn(QWidget& widget, const Spring& spring, Tween& tween)
{
    auto* effect = new QGraphicsOpacityEffect(&widget);
    effect->setOpacity(0);
    widget.setGraphicsEffect(effect);
    tween.of(widget).start(
        spring.settleTime(), [spring](double t) { return spring.progress(t); },
        [effect = QPointer<QGraphicsOpacityEffect>(effect)](double progress) {
            // Null once another effect has replaced this one, as a widget deletes its old effect.
            // A spring can overshoot: a progress of 1.04 is drawn as 1.0.
            if (effect)
                effect->setOpacity(std::clamp(progress, 0.0, 1.0));
        },
        [target = QPointer<QWidget>(&widget), effect = QPointer<QGraphicsOpacityEffect>(effect)] {
            // At rest it draws without the effect.
            if (target && effect && target->graphicsEffect() == effect)
                target->setGraphicsEffect(nullptr);
        });
}

FrameTween& SettingsMotion::Tween::of(const QWidget& widget)
{
    const auto [clock, scheduler] = forMotionOf(widget, m_own);
    // Compared by address: a restart under the same pair keeps the tween, while a new pair ends
    // the old one.
    if (!m_tween || m_clock != &clock || m_scheduler != &scheduler) {
        m_tween.reset();
        m_tween.emplace(clock, scheduler);
        m_clock = &clock;
        m_scheduler = &scheduler;
    }
    return *m_tween;
}

} // namespace lumrik
