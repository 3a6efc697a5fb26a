#pragma once

#include "common/NotchAnimation.h"

namespace lumrik {

// The tour's motion values: the spring that moves the spotlight and the card, and how long the tour waits
// after a stop change before it trusts the spotlight to have come to rest.
namespace GuidedTourMotion {

struct Spring {
    double response = 0.42;       // seconds: the period of the undamped spring
    double dampingFraction = 0.8; // 1 is critically damped
    bool operator==(const Spring&) const = default;

    // The tour's spring at an animation speed (the settings' factor; below 0.5 counts as 0.5).
    static Spring forAnimationSpeed(double animationSpeed);
    // The curve that drives a move on this spring (progress from 0 towards 1, may overshoot).
    NotchAnimation animation() const { return NotchAnimation::spring(response, dampingFraction); }
    // Seconds until a move of distance comes within threshold of its end: the oscillation's envelope
    // searched in steps of 1/240 s, at most 2 s.
    double settleTime(double distance, double threshold) const;
};

// How long after a stop change the spotlight counts as settled: 0.25 s under reduced motion, 0.15 s while
// the notch stays where it is, else the time a 260-point move takes to come within half a point, in whole
// milliseconds, plus 20 ms.
double settleDelay(bool isMoving, const Spring& spring, bool reduceMotion);

} // namespace GuidedTourMotion

// How a change of the spotlight and the card is shown.
struct GuidedTourTransition {
    enum class Kind { Spring, None, Fade };
    Kind kind = Kind::None;
    GuidedTourMotion::Spring spring;
    bool operator==(const GuidedTourTransition&) const = default;

    static GuidedTourTransition none() { return {}; }
    // The old state dips out and the new one comes in at its place (reduced motion).
    static GuidedTourTransition fade() { return {Kind::Fade, {}}; }
    static GuidedTourTransition springing(const GuidedTourMotion::Spring& spring)
    {
        return {Kind::Spring, spring};
    }

    // A fade lasts this long; its swap happens at half of it.
    static constexpr double kFadeDuration = 0.2;
};

} // namespace lumrik
