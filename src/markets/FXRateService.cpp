/*
 * Provides the shared exchange-rate source, whose coroutine completes with an empty,
 * non-approximate rate set.
 */
#include "markets/FXRateService.h"

#include "platform/SharedInstance.h"

namespace lumrik {

FXRateService& FXRateService::shared()
{
    return sharedInstance<FXRateService>();
}

Task<FXRateSet> FXRateService::currentRates()
{
    co_return FXRateSet{};
}

} // namespace lumrik
