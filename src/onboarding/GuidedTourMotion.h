#pragma once

#include "common/Spring.h"

namespace lumrik {

// The tour's motion values: the spring that moves the spotlight and the card, and how long the tour waits
// after a stop change before it trusts the spotlight to have come to rest.
namespace GuidedTourMotion {

// The tour's spring at the normal animation speed.
inline constexpr Spring kSpring{0.42, 0.8};
// The tour's spring at an animation speed (the settings' factor; below 0.5 counts as 0.5).
Spring springForAnimationSpeed(double animationSpeed);

// How long after a stop change the spotlight counts as settled: 0.25 s under reduced motion, 0.15 s while
// the notch stays where it is, else the time a 260-point move takes to come within half a point, in whole
// milliseconds, plus 20 ms.
double settleDelay(bool isMoving, const Spring& spring, bool reduceMotion);

} // namespace GuidedTourMotion

// How a change of the spotlight and the card is shown.
struct GuidedTourTransition {
    enum class Kind { Spring, None, Fade };
    Kind kind = Kind::None;
    Spring spring = GuidedTourMotion::kSpring;
    bool operator==(const GuidedTourTransition&) const = default;

    static GuidedTourTransition none() { return {}; }
    // The old state dips out and the new one comes in at its place (reduced motion).
    static GuidedTourTransition fade() { return {Kind::Fade, GuidedTourMotion::kSpring}; }
    static GuidedTourTransition springing(const Spring& spring) { return {Kind::Spring, spring}; }

    // A fade lasts this long; its swap happens at half of it.
    static constexpr double kFadeDuration = 0.2;
};

} // namespace lumrik
