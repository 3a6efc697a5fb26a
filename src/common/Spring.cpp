/*
 * Evaluates a damped spring in closed form and estimates by stepping through time when a move has
 * settled.
 */
#include "common/Spring.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumrik {

double Spring::offset(double x0, double v0, double t) const
{
    const double omega = 2 * std::numbers::pi / std::max(response, 1e-6);
    const double zeta = dampingFraction;
    // Near 1 the other two formulas divide by a difference that goes to zero, so the critical case
    // has its own.
    if (std::abs(zeta - 1) < 1e-6)
        return (x0 + (v0 + omega * x0) * t) * std::exp(-omega * t);
    if (zeta < 1) {
        const double damped = omega * std::sqrt(1 - zeta * zeta);
        const double b = (v0 + zeta * omega * x0) / damped;
        return std::exp(-zeta * omega * t) * (x0 * std::cos(damped * t) + b * std::sin(damped * t));
    }
    // Over-damped: the sum of a slow and a fast decay.
    const double root = std::sqrt(zeta * zeta - 1);
    // Both rates are negative: a damping of 1.25 gives a root of 0.75 and rates of -0.5 and -2
    // times omega.
    const double slow = -omega * (zeta - root);
    const double fast = -omega * (zeta + root);
    const double slowPart = (v0 - fast * x0) / (slow - fast);
    const double fastPart = (slow * x0 - v0) / (slow - fast);
    return slowPart * std::exp(slow * t) + fastPart * std::exp(fast * t);
}

double Spring::settleTime(double distance, double threshold) const
{
    constexpr double kStep = 1.0 / 240;
    constexpr double kLimit = 2.0;
    const double omega = 2 * std::numbers::pi / std::max(response, 1e-6);
    const double zeta = dampingFraction;
    double t = 0;
    while (true) {
        const double envelope = zeta < 1 ? std::exp(-zeta * omega * t) / std::sqrt(1 - zeta * zeta)
                                         : std::exp(-omega * t) * (1 + omega * t);
        // With response 0.5, damping 1, distance 100 and threshold 1, this first holds after 127
        // steps, about 0.529 s.
        if (distance * envelope <= threshold)
            return t;
        t += kStep;
        if (t >= kLimit)
            return t;
    }
}

} // namespace lumrik
