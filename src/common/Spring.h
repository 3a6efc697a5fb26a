#pragma once

#include "common/NotchAnimation.h"

namespace lumrik {

// A spring given by its response (the period of the undamped oscillation, seconds), damping fraction (1 is
// critically damped, below 1 overshoots) and blend duration (how long it takes over the velocity of a
// running spring it interrupts). Its curve is the notch's spring easing (NotchAnimation).
struct Spring {
    double response = 0.5;
    double dampingFraction = 1.0;
    double blendDuration = 0;

    bool operator==(const Spring&) const = default;

    NotchAnimation animation() const
    {
        return NotchAnimation::spring(response, dampingFraction, blendDuration);
    }
    // The eased fraction at t seconds after the start (from 0 towards 1, may overshoot).
    double progress(double t) const { return animation().progress(t); }
    // The time from which the curve stays within 0.001 of its end and is at rest.
    double settleTime() const { return animation().settleTime(); }
    // The offset from its rest point (value − target) t seconds after a start at offset x0 moving at v0 per
    // second: a damped oscillation below a damping fraction of 1, a critically damped or an over-damped decay
    // from 1 on. A response of 0 counts as a microsecond.
    double offset(double x0, double v0, double t) const;
    // Seconds until a move of distance comes within threshold of its end, judged by the oscillation's
    // envelope alone, searched in steps of 1/240 s, at most 2 s.
    double settleTime(double distance, double threshold) const;
};

} // namespace lumrik
