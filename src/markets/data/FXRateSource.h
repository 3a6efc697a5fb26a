#pragma once

#include "common/Task.h"
#include "markets/data/FXRateSet.h"

namespace lumrik {

// Where the converter, the price alerts and the router get their exchange rates; the request never fails.
class FXRateSource {
public:
    virtual ~FXRateSource() = default;
    virtual Task<FXRateSet> currentRates() = 0;
};

// A fixed rate set, for tests and benchmarks.
class FixedFXRateSource final : public FXRateSource {
public:
    explicit FixedFXRateSource(FXRateSet rates = {}) : m_rates(std::move(rates)) {}
    Task<FXRateSet> currentRates() override;
    void setRates(FXRateSet rates) { m_rates = std::move(rates); }
    int requestCount() const { return m_requests; }

private:
    FXRateSet m_rates;
    int m_requests = 0;
};

} // namespace lumrik
