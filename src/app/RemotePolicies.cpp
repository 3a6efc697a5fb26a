/*
 * Passes the market policy to the router, then the exchange-rate policy to the rate service,
 * keeping nothing itself.
 */
#include "app/RemotePolicies.h"

#include "markets/data/FXRateService.h"
#include "markets/data/MarketDataRouter.h"

namespace lumrik {

void applyRemotePolicies(MarketDataRouter& router, FXRateService& rates, const MarketDataPolicy& market,
                         const FXPolicy& fx)
{
    router.updatePolicy(market);
    rates.updatePolicy(fx);
}

} // namespace lumrik
