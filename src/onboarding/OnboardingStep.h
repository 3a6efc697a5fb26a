#pragma once

#include <QList>
#include <QString>

namespace lumrik {

// The pages of the first-run window, in their order.
enum class OnboardingStep { welcome, personalize, privacy, faceUnlock, finish };

namespace OnboardingSteps {
// The name a step is counted under: "welcome", "personalize", "privacy", "face-unlock", "finish".
QString counterName(OnboardingStep step);
// The pages of a tour: welcome, personalize, privacy, face unlock when offered, finish.
QList<OnboardingStep> make(bool offersFaceUnlock);
} // namespace OnboardingSteps

} // namespace lumrik
