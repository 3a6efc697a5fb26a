#pragma once

#include "calendar/CalendarEventItem.h"
#include "music/MusicPlayerManager.h"
#include "platform/Observation.h"

#include <optional>
#include <vector>

namespace lumrik {

// The guided tour's sample content; active while the tour shows it.
class GuidedTourSamples {
public:
    // What the pages show in place of their own content while the tour runs.
    struct Content {
        NowPlayingInfo nowPlaying;                     // the music page's track when the player has none
        std::vector<CalendarEventItem> calendarEvents; // the calendar page's day (none yet)
        bool operator==(const Content&) const = default;
    };

    static GuidedTourSamples& shared();
    bool isActive() const { return m_isActive.get(); }
    // Activating builds the content once (it is kept while the tour stays active); deactivating drops it.
    void setActive(bool active);
    const std::optional<Content>& content() const { return m_content.get(); }

    // The sample track: a full record with its drawn cover and that cover's tint.
    static NowPlayingInfo makeNowPlaying();

private:
    ObservationRegistrar m_registrar;
    Observed<bool> m_isActive{m_registrar, false};
    Observed<std::optional<Content>> m_content{m_registrar};
};

} // namespace lumrik
