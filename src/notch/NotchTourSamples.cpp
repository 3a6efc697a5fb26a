/*
 * Hands out the tour's sample store by way of sharedInstance.
 */
#include "notch/NotchTourSamples.h"

#include "platform/SharedInstance.h"

namespace lumrik {

NotchTourSamples& NotchTourSamples::shared()
{
    return sharedInstance<NotchTourSamples>();
}

} // namespace lumrik
