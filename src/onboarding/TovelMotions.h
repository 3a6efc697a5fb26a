#pragma once

#include "onboarding/OnboardingStep.h"
#include "onboarding/TovelPose.h"

#include <QList>

namespace lumrik {

// The bird's four motions as keyframe timelines (pure), and the figures of the scene around them.
namespace TovelMotions {

inline constexpr double kSwoop = 0.46;
inline constexpr double kArrivalDelay = 0.4;
inline constexpr double kWindUp = 0.1;
inline constexpr double kFlyOff = 0.42;

TovelTimeline hop(const TovelPose& from, double target);
TovelTimeline finishHop(const TovelPose& from, double target);
TovelTimeline arrival(double target, double swoop = kSwoop);
TovelTimeline departure(const TovelPose& from, double windUp = kWindUp, double direction = 1,
                        double flyOff = kFlyOff);

// The place of step index among count steps: 38 … 282 on the wire, the centre (160) for fewer than two.
double place(int index, int count);
// The pose while nothing moves; hidden after a departure unless motion is reduced.
TovelPose restPose(double x, bool isLeaving = false, bool reduceMotion = false);
// The arrival's first pose: 78 above the wire, 16 left of the place.
TovelPose arrivalStart(double target);
// One symbol between each two neighbouring places, for every step after the first.
QList<TovelGlyph> glyphs(const QList<OnboardingStep>& steps);
// The motion for a change of step (the finish hop only for a forward move onto the finish page).
TovelTimeline stepChange(const TovelPose& from, const QList<OnboardingStep>& steps, int oldIndex,
                         int newIndex);
// The departure's direction for a pose: −1 when it faces left.
inline double departureDirection(const TovelPose& pose)
{
    return pose.facing < 0 ? -1 : 1;
}

} // namespace TovelMotions

} // namespace lumrik
