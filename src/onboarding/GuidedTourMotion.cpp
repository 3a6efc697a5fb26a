#include "onboarding/GuidedTourMotion.h"

#include <algorithm>
#include <cmath>

namespace lumrik::GuidedTourMotion {

Spring springForAnimationSpeed(double animationSpeed)
{
    return {kSpring.response / std::max(animationSpeed, 0.5), kSpring.dampingFraction};
}

double settleDelay(bool isMoving, const Spring& spring, bool reduceMotion)
{
    if (reduceMotion)
        return 0.25;
    if (!isMoving)
        return 0.15;
    const double seconds = spring.settleTime(260, 0.5);
    return (std::trunc(seconds * 1000) + 20) / 1000;
}

} // namespace lumrik::GuidedTourMotion
