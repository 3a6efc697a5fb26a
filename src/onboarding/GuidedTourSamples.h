#pragma once

#include "calendar/CalendarEventItem.h"
#include "clipboard/ClipboardItem.h"
#include "music/MusicPlayerManager.h"
#include "notch/NotchSamples.h"
#include "platform/Observation.h"

#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <functional>
#include <optional>
#include <vector>

class QPainter;

namespace lumrik {

class NotchTourSamples;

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
        QList<ClipboardItem> clipboardItems;         // the clipboard page's items while the history is empty
        std::vector<GuidedTourSampleFile> trayFiles; // the tray page's files while the tray is empty
        bool operator==(const Content&) const = default;
    };

    // What each of the notch's pages reads of the content, in its slot.
    using PageSlots = std::function<NotchSamples(const Content& content)>;

    // pages: where the notch's pages find the samples while active, filled by slots (the program's shared
    // samples hand them theirs); none keeps them to these samples alone.
    explicit GuidedTourSamples(NotchTourSamples* pages = nullptr, PageSlots slots = {})
        : m_pages(pages), m_slots(std::move(slots))
    {}
    static GuidedTourSamples& shared();
    bool isActive() const { return m_isActive.get(); }
    // Activating builds the content once for the day of now (it is kept while the tour stays active);
    // deactivating drops it. With pages, the pages also get their slots.
    void activate(const QDateTime& now);
    void deactivate();
    void setActive(bool active);
    const std::optional<Content>& content() const { return m_content.get(); }
    // Whether the item with this id is one of the sample clipboard items shown now (false while inactive).
    bool isSampleClipboardItem(const QUuid& id) const;

    // The four sample events of the day that holds now (local time): a review six minutes after the
    // current minute, focus time and a one-on-one on the next quarter hours after 75 and 150 minutes, and a
    // stand-up at 09:30 the next day.
    static std::vector<CalendarEventItem> makeCalendarEvents(const QDateTime& now);
    // The sample meeting link.
    static QUrl meetingURL();
    // The sample track: a full record with its drawn cover and that cover's tint.
    static NowPlayingInfo makeNowPlaying();
    // The four sample clipboard items, dated before now: a pinned colour, a sentence, a link and a picture
    // (its thumbnail drawn, no bytes of its own). Each call gives them new ids.
    static QList<ClipboardItem> makeClipboardItems(const QDateTime& now);
    // The sample tray files with their type icons (GUI thread).
    static std::vector<GuidedTourSampleFile> makeTrayFiles();
    // The samples' pictures: a gradient of the colours (in order, evenly spread) at -60° across rect, with a
    // pale sun near its top-right corner when sun.
    static void drawArtwork(QPainter& painter, const QList<QColor>& colors, bool sun, const QRectF& rect);

private:
    NotchTourSamples* m_pages = nullptr;
    PageSlots m_slots;
    ObservationRegistrar m_registrar;
    Observed<bool> m_isActive{m_registrar, false};
    Observed<std::optional<Content>> m_content{m_registrar};
};

} // namespace lumrik
