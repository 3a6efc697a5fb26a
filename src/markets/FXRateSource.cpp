/*
 * Looks up exchange rates regardless of letter case, with US dollars answered before the table is
 * consulted, and serves a fixed rate set while counting requests.
 */
#include "markets/FXRateSource.h"

#include <cmath>

namespace lumrik {

std::optional<double> FXRateSet::rate(const QString& code) const
{
    const QString upper = code.toUpper();
    if (upper == QLatin1String("USD"))
        return 1.0;
    const auto it = unitsPerUSD.constFind(upper);
    if (it == unitsPerUSD.constEnd() || !std::isfinite(*it) || *it <= 0)
        return std::nullopt;
    return *it;
}

Task<FXRateSet> FixedFXRateSource::currentRates()
{
    ++m_requests;
    co_return m_rates;
}

} // namespace lumrik
