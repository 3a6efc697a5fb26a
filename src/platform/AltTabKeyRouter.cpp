#include "platform/AltTabKeyRouter.h"

#include <algorithm>

namespace lumrik {

AltTabKeyRouter::Outcome AltTabKeyRouter::route(Type type, quint8 key, quint16 state, bool isModifierKey,
                                                qint64 nowMs)
{
    if (type == Type::Release) {
        if (isCapturing && isModifierKey)
            return Outcome::Flags;
        if (swallowed.erase(key) > 0)
            return Outcome::Drop;
        return Outcome::Pass;
    }
    if (isOverdue(nowMs)) {
        if (!isCapturing)
            return Outcome::Pass;
        isCapturing = false;
        return Outcome::Release;
    }
    if (isCapturing) {
        if (isModifierKey)
            return Outcome::Flags;
        swallowed.insert(key);
        return Outcome::Deliver;
    }
    if (!isSuspended && triggerKeys.count(key) > 0 && (state & relevant & ~kShift) == hold) {
        isCapturing = true;
        swallowed.insert(key);
        return (state & kShift) ? Outcome::OpenBack : Outcome::Open;
    }
    return Outcome::Pass;
}

std::optional<qint64> AltTabKeyRouter::watchdogDue(qint64 nowMs) const
{
    if (!pendingSince)
        return std::nullopt;
    return std::max<qint64>(0, *pendingSince + kWatchdogMs + 1 - nowMs);
}

void AltTabKeyRouter::sent(qint64 nowMs)
{
    ++pending;
    if (!pendingSince)
        pendingSince = nowMs;
}

void AltTabKeyRouter::handled()
{
    if (--pending <= 0) {
        pending = 0;
        pendingSince.reset();
    }
}

} // namespace lumrik
