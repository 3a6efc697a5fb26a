/*
 * Answers each request with a copy of the held set and counts it.
 */
#include "markets/data/FXRateSource.h"

namespace lumrik {

Task<FXRateSet> FixedFXRateSource::currentRates()
{
    ++m_requests;
    co_return m_rates;
}

} // namespace lumrik
