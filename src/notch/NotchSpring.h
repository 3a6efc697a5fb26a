#pragma once

#include <cmath>
#include <numbers>

namespace lumrik {

// A spring animation curve given, like the notch's animations, by its response (the period of the
// undamped oscillation, seconds) and damping fraction (1 is critically damped, below 1 overshoots).
// progress(t) runs from 0 at t = 0 towards 1, starting at rest.
struct NotchSpring {
    double response = 0.5;
    double dampingFraction = 1.0;

    double progress(double t) const
    {
        if (t <= 0)
            return 0;
        const double omega = 2 * std::numbers::pi / std::max(response, 1e-6);
        const double zeta = std::max(dampingFraction, 0.0);
        if (zeta < 1) {
            const double damped = omega * std::sqrt(1 - zeta * zeta);
            const double envelope = std::exp(-zeta * omega * t);
            return 1 - envelope * (std::cos(damped * t) + zeta * omega / damped * std::sin(damped * t));
        }
        // Critically damped (and beyond, treated as critical).
        return 1 - std::exp(-omega * t) * (1 + omega * t);
    }
};

} // namespace lumrik
