/*
 * Holds one current notice and a line behind it, replacing records by key.
 */
#include "notch/NotchNotificationQueue.h"

#include <algorithm>

namespace lumrik {

bool NotchNotificationQueue::enqueue(NotchNotification notification)
{
    // Runs on both paths below, so a re-posted key loses its place: with A and B waiting, a new A
    // leaves B, A.
    std::erase_if(pending,
                  [&](const NotchNotification& waiting) { return waiting.key() == notification.key(); });
    if (current && current->key() != notification.key() &&
        current->priority == NotchNotification::Priority::High) {
        pending.push_back(std::move(notification));
        return false;
    }
    // Must be worked out before the move overwrites current.
    const bool presents = !current || current->key() != notification.key();
    current = std::move(notification);
    return presents;
}

bool NotchNotificationQueue::advance()
{
    if (pending.empty()) {
        current.reset();
        return false;
    }
    current = std::move(pending.front());
    pending.erase(pending.begin());
    return true;
}

} // namespace lumrik
