#pragma once

namespace lumrik {

class FXRateService;
class MarketDataRouter;
struct FXPolicy;
struct MarketDataPolicy;

// Hands the market-data and exchange-rate policies of the maker's configuration to the router and the
// exchange-rate service that follow them.
void applyRemotePolicies(MarketDataRouter& router, FXRateService& rates, const MarketDataPolicy& market,
                         const FXPolicy& fx);

} // namespace lumrik
