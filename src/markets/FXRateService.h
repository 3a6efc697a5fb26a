#pragma once

#include "markets/FXRateSource.h"

namespace lumrik {

// The program's exchange-rate source. Until the rate providers come, it answers with an empty rate set,
// so only US dollars and coins are priced.
class FXRateService final : public FXRateSource {
public:
    static FXRateService& shared();
    Task<FXRateSet> currentRates() override;
};

} // namespace lumrik
