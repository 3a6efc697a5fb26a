#pragma once

#include "calendar/CalendarEventItem.h"
#include "music/MusicPlayerManager.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace lumrik {

// Sample content that the notch shows while it is rendered into a share card.
struct ShareNotchSamples {
    std::vector<CalendarEventItem> calendarEvents;
    std::optional<NowPlayingInfo> nowPlaying;
    bool operator==(const ShareNotchSamples&) const = default;
};

} // namespace lumrik
