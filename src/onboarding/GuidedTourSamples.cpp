#include "onboarding/GuidedTourSamples.h"

namespace lumrik {

GuidedTourSamples& GuidedTourSamples::shared()
{
    static GuidedTourSamples* samples = new GuidedTourSamples; // lives until the process ends
    return *samples;
}

} // namespace lumrik
