/*
 * Builds the page order of a tour and names each page for counting; the order matters because
 * OnboardingModel lets a required tour close only past the privacy page.
 */
#include "onboarding/OnboardingStep.h"

namespace lumrik::OnboardingSteps {

QString counterName(OnboardingStep step)
{
    switch (step) {
    case OnboardingStep::welcome:
        return QStringLiteral("welcome");
    case OnboardingStep::personalize:
        return QStringLiteral("personalize");
    case OnboardingStep::privacy:
        return QStringLiteral("privacy");
    case OnboardingStep::faceUnlock:
        return QStringLiteral("face-unlock");
    case OnboardingStep::finish:
        return QStringLiteral("finish");
    }
    // Reached only by a value without a case above, which gets an empty name.
    return {};
}

QList<OnboardingStep> make(bool offersFaceUnlock)
{
    QList<OnboardingStep> steps{OnboardingStep::welcome, OnboardingStep::personalize,
                                OnboardingStep::privacy};
    if (offersFaceUnlock)
        steps.push_back(OnboardingStep::faceUnlock);
    // Finish comes last either way: four pages without face unlock, five with it.
    steps.push_back(OnboardingStep::finish);
    return steps;
}

} // namespace lumrik::OnboardingSteps
