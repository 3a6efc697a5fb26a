#include "common/NotchAnimation.h"

#include "common/Spring.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace lumrik {

namespace {

constexpr double SettleDistance = 0.001;

// Position (fraction of the way) of a unit spring released at rest from 0 towards 1.
double springPosition(double response, double zeta, double t)
{
    return 1 - Spring{response, zeta}.offset(1, 0, t);
}

// Cubic Bézier ease-in-out with control points (0.42, 0) and (0.58, 1), at fraction x of its duration.
double easeInOutCurve(double x)
{
    constexpr double x1 = 0.42;
    constexpr double x2 = 0.58;
    const auto bezier = [](double a, double b, double s) {
        const double u = 1 - s;
        return 3 * u * u * s * a + 3 * u * s * s * b + s * s * s;
    };
    // The curve's x is monotonic in s: bisect for the parameter, then read its y.
    double lo = 0;
    double hi = 1;
    for (int i = 0; i < 40; ++i) {
        const double mid = (lo + hi) / 2;
        if (bezier(x1, x2, mid) < x)
            lo = mid;
        else
            hi = mid;
    }
    return bezier(0, 1, (lo + hi) / 2);
}

double springSettleTime(double response, double zeta)
{
    // Walk the curve and note the last moment it was still away from 1. Once it has stayed that close for
    // longer than half an oscillation (or a response, without oscillation), no later swing can leave the
    // settled band again: the envelope only shrinks. What is left then is less than a thousandth of the
    // way (half a pixel of a 500-pixel move), so the frames it would take are not drawn.
    const double omega = 2 * std::numbers::pi / response;
    const double calmSpan =
        zeta < 1 ? std::max(std::numbers::pi / (omega * std::sqrt(1 - zeta * zeta)), response) : response;
    const double step = response / 1000;
    double lastUnsettled = 0;
    for (double t = step; t < 1e6 * step; t += step) {
        if (std::abs(1 - springPosition(response, zeta, t)) >= SettleDistance)
            lastUnsettled = t;
        else if (t - lastUnsettled > calmSpan)
            break;
    }
    return lastUnsettled + step;
}

} // namespace

NotchAnimation NotchAnimation::spring(double response, double dampingFraction, double blendDuration)
{
    NotchAnimation animation;
    animation.kind = Kind::Spring;
    animation.response = response;
    animation.dampingFraction = dampingFraction;
    animation.blendDuration = blendDuration;
    return animation;
}

NotchAnimation NotchAnimation::easeInOut(double duration)
{
    NotchAnimation animation;
    animation.kind = Kind::EaseInOut;
    animation.response = 0;
    animation.dampingFraction = 0;
    animation.duration = duration;
    return animation;
}

double NotchAnimation::progress(double t) const
{
    if (t <= 0)
        return 0;
    if (kind == Kind::EaseInOut) {
        if (duration <= 0 || t >= duration)
            return 1;
        return easeInOutCurve(t / duration);
    }
    if (response <= 0)
        return 1;
    return springPosition(response, std::max(dampingFraction, 0.0), t);
}

double NotchAnimation::settleTime() const
{
    if (kind == Kind::EaseInOut)
        return std::max(duration, 0.0);
    if (response <= 0)
        return 0;
    const double zeta = dampingFraction;
    if (zeta <= 0)
        return std::numeric_limits<double>::infinity();
    // The walk along the curve takes a few thousand steps, and every change of the notch asks for it for
    // each of its properties, nearly always with one of a handful of springs: the last answers are kept.
    struct Known {
        double response;
        double zeta;
        double settle;
    };
    thread_local std::array<Known, 8> known{};
    thread_local size_t nextKnown = 0;
    for (const Known& k : known) {
        if (k.response == response && k.zeta == zeta)
            return k.settle;
    }
    const double settle = springSettleTime(response, zeta);
    known[nextKnown] = {response, zeta, settle};
    nextKnown = (nextKnown + 1) % known.size();
    return settle;
}

} // namespace lumrik
