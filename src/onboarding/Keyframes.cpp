/*
 * Evaluates a value that moves through a list of keyframes over time. The factory functions fill
 * in Keyframe records, and the KeyframeTrack constructor works out once where each keyframe
 * starts, what value it starts from and its tangents. value() then finds the running keyframe and
 * leaves the curve to segmentValue(), changing nothing, so times can be asked for in any order.
 */
#include "onboarding/Keyframes.h"

#include "common/Spring.h"

#include <algorithm>

namespace lumrik {

namespace {

Keyframe frameOf(Keyframe::Kind kind, double target, double duration)
{
    Keyframe frame;
    frame.kind = kind;
    frame.target = target;
    // A negative duration becomes 0. This keeps the start times in m_times from going backwards,
    // which the binary search in value() relies on.
    frame.duration = std::max(duration, 0.0);
    return frame;
}

} // namespace

Keyframe Keyframe::linear(double target, double duration, bool easeOut)
{
    Keyframe frame = frameOf(Kind::linear, target, duration);
    frame.easeOut = easeOut;
    return frame;
}

Keyframe Keyframe::cubic(double target, double duration, std::optional<double> startVelocity,
                         std::optional<double> endVelocity)
{
    Keyframe frame = frameOf(Kind::cubic, target, duration);
    frame.startVelocity = startVelocity;
    frame.endVelocity = endVelocity;
    return frame;
}

Keyframe Keyframe::spring(double target, double duration, double springDuration, double bounce,
                          std::optional<double> startVelocity)
{
    Keyframe frame = frameOf(Kind::spring, target, duration);
    frame.startVelocity = startVelocity;
    frame.springDuration = springDuration;
    frame.bounce = bounce;
    return frame;
}

Keyframe Keyframe::move(double target)
{
    return frameOf(Kind::move, target, 0);
}

namespace {

// A damped spring from offset x0 (value − target) with velocity v0, after t seconds.
double springOffset(double x0, double v0, double springDuration, double bounce, double t)
{
    // A bounce of 0.2 gives a damping ratio of 0.8. The clamp turns a negative bounce into 1,
    // without overshoot, and a bounce of 1 or more into 0, an undamped swing.
    return Spring{springDuration, std::clamp(1 - bounce, 0.0, 1.0)}.offset(x0, v0, t);
}

} // namespace

KeyframeTrack::KeyframeTrack(double initial, std::vector<Keyframe> keyframes)
    : m_keyframes(std::move(keyframes))
{
    m_times.push_back(0);
    m_points.push_back(initial);
    for (const Keyframe& k : m_keyframes) {
        m_times.push_back(m_times.back() + k.duration);
        double end = k.target;
        // A spring may not have settled when its time is up, so the point stored is where it
        // really is. Storing the target instead would make the value jump at the next keyframe.
        if (k.kind == Keyframe::Kind::spring)
            end = k.target + springOffset(m_points.back() - k.target, k.startVelocity.value_or(0),
                                          k.springDuration, k.bounce, k.duration);
        m_points.push_back(end);
    }
    // Catmull-Rom tangents at every point: the slope between the neighbours (one-sided at the ends).
    const std::size_t count = m_points.size();
    m_tangents.assign(count, 0);
    // For times 0, 1, 3 and values 0, 10, 10 the tangents are 10, 10 / 3 and 0. Where the
    // neighbours share one time, as around consecutive moves, the tangent is 0 rather than a
    // division by zero.
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t before = i == 0 ? 0 : i - 1;
        const std::size_t after = i + 1 < count ? i + 1 : i;
        const double span = m_times[after] - m_times[before];
        m_tangents[i] = span > 1e-9 ? (m_points[after] - m_points[before]) / span : 0;
    }
}

double KeyframeTrack::segmentValue(std::size_t index, double local) const
{
    const Keyframe& k = m_keyframes[index];
    const double from = m_points[index];
    const double d = k.duration;
    // Leaves here before the division by d below.
    if (k.kind == Keyframe::Kind::move || d <= 0)
        return m_points[index + 1];
    const double s = std::clamp(local / d, 0.0, 1.0);
    switch (k.kind) {
    case Keyframe::Kind::linear: {
        // Easing out covers more at first: halfway through the time, s = 0.5 gives 0.75 of the
        // way.
        const double eased = k.easeOut ? 1 - (1 - s) * (1 - s) : s;
        return from + (k.target - from) * eased;
    }
    case Keyframe::Kind::cubic: {
        // Velocities are per unit of time while s runs from 0 to 1, so they are scaled by the
        // duration: a velocity of 10 over 0.5 becomes 5.
        const double m0 = k.startVelocity.value_or(m_tangents[index]) * d;
        const double m1 = k.endVelocity.value_or(m_tangents[index + 1]) * d;
        const double s2 = s * s, s3 = s2 * s;
        return (2 * s3 - 3 * s2 + 1) * from + (s3 - 2 * s2 + s) * m0 + (-2 * s3 + 3 * s2) * k.target +
               (s3 - s2) * m1;
    }
    case Keyframe::Kind::spring:
        return k.target + springOffset(from - k.target, k.startVelocity.value_or(0), k.springDuration,
                                       k.bounce, std::clamp(local, 0.0, d));
    case Keyframe::Kind::move:
        break;
    }
    return m_points[index + 1];
}

double KeyframeTrack::value(double time) const
{
    // At time 0 the initial value is returned even if the first keyframe is a move; its jump shows
    // at any later time.
    if (m_keyframes.empty() || time <= 0)
        return m_points.front();
    if (time >= duration())
        return m_points.back();
    // The last keyframe that has started (a move at this time has already jumped).
    const auto upper = std::upper_bound(m_times.begin(), m_times.end() - 1, time);
    // The search leaves out the last entry, the end of the track, so the index names a real
    // keyframe; m_times starts at 0 and time is above 0, so it cannot fall below 0. With times 0,
    // 1, 1, 3 and time 1, the index is 2, past the move at 1.
    const std::size_t index = static_cast<std::size_t>(std::distance(m_times.begin(), upper)) - 1;
    return segmentValue(index, time - m_times[index]);
}

} // namespace lumrik
