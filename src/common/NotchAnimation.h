#pragma once

namespace lumrik {

// The notch's animation curves: one spring easing, given by its response (the period of the undamped
// oscillation, seconds) and damping fraction (1 is critically damped, below 1 overshoots), and a plain
// ease-in-out over a fixed duration. progress(t) runs from 0 at t = 0 towards 1 (a spring starts at
// rest and may overshoot). The blend duration says over how long a spring that interrupts a running one
// takes over its velocity; it does not change the curve itself.
struct NotchAnimation {
    enum class Kind { Spring, EaseInOut };

    Kind kind = Kind::Spring;
    double response = 0.5;
    double dampingFraction = 1.0;
    double blendDuration = 0;
    double duration = 0; // ease-in-out only

    static NotchAnimation spring(double response, double dampingFraction, double blendDuration = 0);
    static NotchAnimation easeInOut(double duration);

    // The eased fraction at t seconds after the start.
    double progress(double t) const;
    // The time from which the curve stays within 0.001 of 1 and (for a spring) is at rest; infinite for
    // an undamped spring.
    double settleTime() const;

    bool operator==(const NotchAnimation&) const = default;
};

} // namespace lumrik
