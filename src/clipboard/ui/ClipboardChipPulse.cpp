/*
 * Calls back once a frame while a chip is active, a scheduler is set and motion is allowed, so
 * that its owner can repaint. The setters only record their state and leave starting or stopping
 * to update(). The opacity follows the clock since activation and not the number of ticks, so late
 * frames do not slow the pulse.
 */
#include "clipboard/ui/ClipboardChipPulse.h"

#include "platform/Clock.h"

#include <cmath>
#include <numbers>

namespace lumrik {

ClipboardChipPulse::ClipboardChipPulse(Clock& clock, std::function<void()> changed)
    : m_clock(clock), m_changed(std::move(changed))
{}

void ClipboardChipPulse::setScheduler(Scheduler* scheduler)
{
    if (scheduler == m_scheduler)
        return;
    // The pending tick belongs to the old scheduler. Left alone, it would make isRunning() true
    // and update() would not start on the new one.
    m_tick.cancel();
    m_scheduler = scheduler;
    update();
}

void ClipboardChipPulse::setReduceMotion(bool reduceMotion)
{
    if (reduceMotion == m_reduceMotion)
        return;
    m_reduceMotion = reduceMotion;
    update();
    m_changed();
}

void ClipboardChipPulse::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    m_start = m_clock.now();
    update();
}

// A quarter period in, at 0.3 s, this gives 0.35, the darkest; at 0.9 s it gives 0.85, the
// brightest.
double ClipboardChipPulse::opacityAt(double seconds)
{
    // Starts at the resting level and dims first, so a chip that just turned busy does not flash.
    return kRestingOpacity - kSwing * std::sin(2 * std::numbers::pi * seconds / kPeriodSeconds);
}

double ClipboardChipPulse::opacity() const
{
    if (!isRunning())
        return kRestingOpacity;
    return opacityAt(double(m_start.msecsTo(m_clock.now())) / 1000.0);
}

void ClipboardChipPulse::update()
{
    if (m_active && m_scheduler && !m_reduceMotion) {
        if (!isRunning())
            schedule();
    } else {
        m_tick.cancel();
    }
}

void ClipboardChipPulse::schedule()
{
    m_tick = ScheduledTask(*m_scheduler, m_scheduler->schedule(kFrameSeconds, [this] {
        // The next frame is booked before the callback, so opacity() still sees a running pulse,
        // and a callback that stops the pulse cancels the new tick instead of being overruled by
        // it.
        schedule();
        m_changed();
    }));
}

} // namespace lumrik
