#include "notch/NotchAnimator.h"

#include "platform/Clock.h"

#include <algorithm>
#include <cmath>

namespace lumrik {

NotchAnimator::NotchAnimator(Clock& clock, Scheduler& scheduler) : m_clock(clock), m_scheduler(scheduler)
{
    m_channels[Opacity].to = m_channels[Opacity].from = 1;
    m_channels[ContentOpacity].to = m_channels[ContentOpacity].from = 1;
    m_channels[ShadowOpacity].to = m_channels[ShadowOpacity].from = 1;
}

double NotchAnimator::valueAt(const Channel& channel, double now) const
{
    if (!channel.animation)
        return channel.to;
    if (!channel.started)
        return channel.from;
    const double t = now - channel.start;
    if (t >= channel.settle)
        return channel.to;
    return channel.from + (channel.to - channel.from) * channel.animation->progress(t);
}

double NotchAnimator::value(Property property) const
{
    return valueAt(m_channels[property], m_clock.uptime());
}

NotchAnimator::Values NotchAnimator::values() const
{
    const double now = m_clock.uptime();
    Values result{};
    for (int i = 0; i < PropertyCount; ++i)
        result[static_cast<size_t>(i)] = valueAt(m_channels[static_cast<size_t>(i)], now);
    return result;
}

void NotchAnimator::setTarget(Property property, double value, const std::optional<NotchAnimation>& animation)
{
    Channel& channel = m_channels[property];
    if (channel.to == value)
        return;
    const double now = m_clock.uptime();
    // An animation that would never settle, or a value that is no number, jumps.
    const double settle = animation ? animation->settleTime() : 0;
    const bool animates =
        animation && std::isfinite(settle) && std::isfinite(value) && std::isfinite(channel.to);
    channel.from = animates ? valueAt(channel, now) : value;
    channel.to = value;
    channel.start = now;
    channel.started = !animates;
    channel.animation = animates ? animation : std::nullopt;
    channel.settle = animates ? settle : 0;
    if (animates)
        ensureTicking();
    else if (onFrame)
        onFrame();
}

void NotchAnimator::setTargets(const Values& targets, const std::optional<NotchAnimation>& animation)
{
    for (int i = 0; i < PropertyCount; ++i)
        setTarget(static_cast<Property>(i), targets[static_cast<size_t>(i)], animation);
}

void NotchAnimator::finish()
{
    for (Channel& channel : m_channels) {
        channel.from = channel.to;
        channel.animation.reset();
    }
    m_frame.cancel();
    if (onFrame)
        onFrame();
}

bool NotchAnimator::isAnimating() const
{
    const double now = m_clock.uptime();
    for (const Channel& channel : m_channels) {
        if (channel.animation && (!channel.started || now - channel.start < channel.settle))
            return true;
    }
    return false;
}

void NotchAnimator::ensureTicking()
{
    if (m_frame.isPending())
        return;
    m_frame = ScheduledTask(m_scheduler, m_scheduler.schedule(kFrameInterval, [this] { tick(); }));
}

void NotchAnimator::tick()
{
    const double now = m_clock.uptime();
    for (Channel& channel : m_channels) {
        if (channel.animation && !channel.started) {
            // The first frame shows one frame's way at most, however late it comes.
            channel.start = std::max(channel.start, now - kFrameInterval);
            channel.started = true;
        }
        if (channel.animation && now - channel.start >= channel.settle) {
            channel.from = channel.to;
            channel.animation.reset();
        }
    }
    if (onFrame)
        onFrame();
    // Ticks on while a motion is held: one this frame drew short of its end is drawn at rest by the next
    // tick, even when the clock passed its settle time while the frame was at work (a busy machine); the view
    // would otherwise stay on the drawn value, a little away from the end (a banner kept at a sliver).
    if (std::any_of(m_channels.begin(), m_channels.end(),
                    [](const Channel& channel) { return channel.animation.has_value(); }))
        ensureTicking();
}

} // namespace lumrik
