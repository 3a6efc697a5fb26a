#pragma once

#include "calendar/CalendarEventItem.h"
#include "music/MusicPlayerManager.h"
#include "platform/Observation.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QUrl>

#include <optional>
#include <vector>

namespace lumrik {

// One sample file of the tray page, told apart by its name.
struct GuidedTourSampleFile {
    QString name;
    QString subtitle;
    QImage icon;
    bool operator==(const GuidedTourSampleFile&) const = default;
};

// The guided tour's sample content; active while the tour shows it.
class GuidedTourSamples {
public:
    // What the pages show in place of their own content while the tour runs.
    struct Content {
        NowPlayingInfo nowPlaying;                     // the music page's track when the player has none
        std::vector<CalendarEventItem> calendarEvents; // the calendar page's day
        std::vector<GuidedTourSampleFile> trayFiles;   // the tray page's files while the tray is empty
        bool operator==(const Content&) const = default;
    };

    static GuidedTourSamples& shared();
    bool isActive() const { return m_isActive.get(); }
    // Activating builds the content once for the day of now (it is kept while the tour stays active);
    // deactivating drops it. The shared samples also hand the pages their slots (NotchTourSamples).
    void activate(const QDateTime& now);
    void deactivate();
    void setActive(bool active);
    const std::optional<Content>& content() const { return m_content.get(); }

    // The four sample events of the day that holds now (local time): a review six minutes after the
    // current minute, focus time and a one-on-one on the next quarter hours after 75 and 150 minutes, and a
    // stand-up at 09:30 the next day.
    static std::vector<CalendarEventItem> makeCalendarEvents(const QDateTime& now);
    // The sample meeting link.
    static QUrl meetingURL();
    // The sample track: a full record with its drawn cover and that cover's tint.
    static NowPlayingInfo makeNowPlaying();
    // The sample tray files with their type icons (GUI thread).
    static std::vector<GuidedTourSampleFile> makeTrayFiles();

private:
    ObservationRegistrar m_registrar;
    Observed<bool> m_isActive{m_registrar, false};
    Observed<std::optional<Content>> m_content{m_registrar};
};

} // namespace lumrik
