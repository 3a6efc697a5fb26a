#pragma once

#include "activities/ProximityPairingMessage.h"

#include <QHash>

#include <optional>

namespace lumrik {

// Turns a stream of proximity messages into the moments a charging case's lid was opened. Times are
// seconds on one monotonic clock.
class ProximityLidTracker {
public:
    struct Seen {
        double at = 0;
        bool isLidOpen = false;
        int lidCount = 0;
        std::optional<double> lastOpening;
    };
    // How long a model may stay unseen and still count as the same opening (a scan's off phase and
    // two on phases).
    static constexpr double kAbsenceGap = 15.0 + 4.0 + 4.0;
    // Openings of a model closer together than this are one.
    static constexpr double kOpeningSpacing = 4.0;

    // True when the message reports a new opening of the lid; remembers the sighting either way.
    bool observe(const ProximityPairingMessage& message, double now);
    // Takes every remembered model as seen now, so that a lid still open is not reported again.
    void reset(double now);
    // Forgets models not seen for the given time.
    void forgetOlderThan(double now, double age);
    std::optional<Seen> seen(int model) const;

private:
    QHash<int, Seen> m_seen;
};

} // namespace lumrik
