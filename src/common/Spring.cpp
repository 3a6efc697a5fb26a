#include "common/Spring.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumrik {

double Spring::settleTime(double distance, double threshold) const
{
    constexpr double kStep = 1.0 / 240;
    constexpr double kLimit = 2.0;
    const double omega = 2 * std::numbers::pi / std::max(response, 1e-6);
    const double zeta = dampingFraction;
    double t = 0;
    while (true) {
        const double envelope = zeta < 1 ? std::exp(-zeta * omega * t) / std::sqrt(1 - zeta * zeta)
                                         : std::exp(-omega * t) * (1 + omega * t);
        if (distance * envelope <= threshold)
            return t;
        t += kStep;
        if (t >= kLimit)
            return t;
    }
}

} // namespace lumrik
