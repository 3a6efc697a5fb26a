#include "onboarding/GuidedTourSamples.h"
#include "platform/SharedInstance.h"

namespace lumrik {

GuidedTourSamples& GuidedTourSamples::shared()
{
    return sharedInstance<GuidedTourSamples>();
}

} // namespace lumrik
