#pragma once

#include "markets/Task.h"

#include <QHash>
#include <QString>

#include <optional>

namespace lumrik {

// Exchange rates against the US dollar.
struct FXRateSet {
    QHash<QString, double> unitsPerUSD;
    bool isApproximate = false;
    bool operator==(const FXRateSet&) const = default;

    // Units of the currency per US dollar: 1 for "USD"; nothing for a missing, non-positive or
    // non-finite rate.
    std::optional<double> rate(const QString& code) const;
};

// Where the router gets its exchange rates; the request never fails.
class FXRateSource {
public:
    virtual ~FXRateSource() = default;
    virtual Task<FXRateSet> currentRates() = 0;
};

// A fixed rate set. Until the exchange-rate service exists the router's shared instance uses an empty one,
// so only US dollars and bitcoin are available as display currencies.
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
