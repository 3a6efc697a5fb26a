#pragma once

#include "markets/data/MarketDataPolicy.h"

namespace lumrik {

// Fetches the signed remote configuration and notices.
class RemoteConfigController {
public:
    static RemoteConfigController& shared();
    // Starts its fetch loop once; with no vendor address it stays idle.
    void start();
    bool isStarted() const { return m_started; }
    // The market-data policy in force: the built-in one, overlaid with an applied remote configuration
    // (none is applied yet, so the built-in policy holds).
    MarketDataPolicy marketDataPolicy() const { return MarketDataPolicy::defaults(); }

private:
    bool m_started = false;
};

} // namespace lumrik
