#include "lockscreen/LockReturnDetector.h"

#include <algorithm>

namespace lumrik {

LockReturnDetector LockReturnDetector::armed(double now, double idle)
{
    return armed(now, idle, Thresholds());
}

LockReturnDetector LockReturnDetector::armed(double now, double idle, Thresholds thresholds)
{
    return {thresholds, now, now - std::max(idle, 0.0)};
}

std::optional<LockReturnDetector::Event> LockReturnDetector::observe(double now, double idle)
{
    const double inputAt = now - std::max(idle, 0.0);
    const double gap = inputAt - lastInput;
    if (!(gap > thresholds.jitter))
        return std::nullopt;
    lastInput = inputAt;
    if (gap >= thresholds.awayIdle && inputAt >= lockedAt + thresholds.afterLock)
        return Event::returned(inputAt, gap);
    return Event::activity(inputAt);
}

} // namespace lumrik
