#pragma once

#include "music/MusicPlayerManager.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace lumrik {

// A calendar entry shown as sample content.
struct SampleCalendarEvent {
    QString title;
    QDateTime start;
    QDateTime end;
    bool operator==(const SampleCalendarEvent&) const = default;
};

// Sample content that the notch shows while it is rendered into a share card.
struct ShareNotchSamples {
    QList<SampleCalendarEvent> calendarEvents;
    std::optional<NowPlayingInfo> nowPlaying;
    bool operator==(const ShareNotchSamples&) const = default;
};

} // namespace lumrik
