#pragma once

#include <algorithm>
#include <cmath>

namespace lumrik::Easing {

// Eased fractions of the way for a frame tween's curve: each limits its argument to 0…1 first (not a number
// counts as 0) and answers 0 at 0 and 1 at 1.
inline double clamped(double x)
{
    return std::isnan(x) ? 0.0 : std::clamp(x, 0.0, 1.0);
}
inline double linear(double x)
{
    return clamped(x);
}
inline double inCubic(double x)
{
    x = clamped(x);
    return x * x * x;
}
inline double outCubic(double x)
{
    const double rest = 1 - clamped(x);
    return 1 - rest * rest * rest;
}
inline double inOutCubic(double x)
{
    x = clamped(x);
    return x < 0.5 ? 4 * x * x * x : 1 - std::pow(-2 * x + 2, 3) / 2;
}
inline double inOutQuad(double x)
{
    x = clamped(x);
    return x < 0.5 ? 2 * x * x : 1 - 2 * (1 - x) * (1 - x);
}
// Fast at first, slowing to a stop.
inline double outQuad(double x)
{
    const double u = clamped(x);
    return u * (2 - u);
}
// Runs past the end by a little before it comes back (the larger overshoot, the further).
inline double outBack(double x, double overshoot)
{
    const double u = clamped(x) - 1;
    return u * u * ((overshoot + 1) * u + overshoot) + 1;
}

} // namespace lumrik::Easing
