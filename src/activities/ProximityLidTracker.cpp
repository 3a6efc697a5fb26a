/*
 * Compares each message with the last sighting of its model to tell a new opening from a lid that
 * simply stays open.
 */
#include "activities/ProximityLidTracker.h"

namespace lumrik {

bool ProximityLidTracker::observe(const ProximityPairingMessage& message, double now)
{
    const auto found = m_seen.constFind(message.model);
    // Read before the insert below, which may move the table's items.
    const Seen* old = found == m_seen.cend() ? nullptr : &*found;
    Seen fresh{now, message.isLidOpen, message.lidCount, old ? old->lastOpening : std::nullopt};
    bool opened = false;
    const bool candidate = message.isLidOpen && !(message.leftInEar && message.rightInEar);
    if (candidate) {
        const auto kind = kindForProduct(message.model);
        const bool caseless = kind && !hasChargingCase(*kind);
        // A changed lid count makes a new opening even if no closed lid was heard in between.
        const bool sameOpening =
            old && old->isLidOpen && old->lidCount == message.lidCount && now - old->at < kAbsenceGap;
        // A refused opening is still remembered as open: after one reported at 10, a new count at
        // 12 is too soon, and the same message at 15 is then the same opening.
        const bool tooSoon = old && old->lastOpening && now - *old->lastOpening < kOpeningSpacing;
        if (!caseless && !sameOpening && !tooSoon) {
            opened = true;
            fresh.lastOpening = now;
        }
    }
    m_seen.insert(message.model, fresh);
    return opened;
}

void ProximityLidTracker::reset(double now)
{
    for (auto& seen : m_seen)
        seen.at = now;
}

void ProximityLidTracker::forgetOlderThan(double now, double age)
{
    // erase already returns the next item, so the loop advances once per round.
    for (auto it = m_seen.begin(); it != m_seen.end();)
        it = now - it->at > age ? m_seen.erase(it) : std::next(it);
}

std::optional<ProximityLidTracker::Seen> ProximityLidTracker::seen(int model) const
{
    const auto it = m_seen.constFind(model);
    return it == m_seen.cend() ? std::nullopt : std::optional<Seen>(*it);
}

} // namespace lumrik
