#pragma once

#include "notch/NotchNotification.h"

#include <optional>
#include <vector>

namespace lumrik {

// What the notch shows and what waits. pending is empty whenever current is absent, holds each key at most
// once and never the key of current. Equal when current and the pending list have the same ids in order.
struct NotchNotificationQueue {
    std::optional<NotchNotification> current;
    // Notices waiting behind a high-priority current one, oldest first.
    std::vector<NotchNotification> pending;

    // Offers a notice: it replaces current unless current is high priority with another key, in which
    // case it waits at the end of the line. True when it must be presented now (it is current and current
    // had another key or was absent).
    bool enqueue(NotchNotification notification);
    // Moves the first waiting notice up (or clears current); true when a notice is current now.
    bool advance();

    bool operator==(const NotchNotificationQueue&) const = default;
};

} // namespace lumrik
