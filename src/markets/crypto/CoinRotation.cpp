/*
 * Computes the closed notch's rotation delay and its next index.
 */
#include "markets/crypto/CoinRotation.h"

#include <cmath>

namespace lumrik {

int CoinRotation::stepMilliseconds() const
{
    const double seconds = std::isnan(interval) ? 1.0 : std::fmax(interval, 1.0);
    // The one-day cap keeps the result at 86,400,000 at most, which fits an int even for an
    // infinite interval.
    return static_cast<int>(std::lround(std::fmin(seconds, 86400.0) * 1000));
}

std::optional<int> CoinRotation::nextIndex(std::optional<int> current, int fallback, int count)
{
    if (count < 2)
        return std::nullopt;
    int start = current.value_or(fallback);
    if (start < 0 || start >= count)
        start = 0;
    return (start + 1) % count;
}

} // namespace lumrik
