/*
 * Puts made-up content into a NotchSamples set, where the slot's type picks the place for each
 * value, and returns the set by value. One function converts content prepared for the tour, the
 * other makes its content on the spot.
 */
#include "app/NotchSampleSlots.h"

#include "calendar/CalendarSampleSlot.h"
#include "clipboard/ClipboardSampleSlot.h"
#include "music/MusicSampleSlot.h"
#include "tray/TraySampleSlot.h"

#include <utility>

namespace lumrik::NotchSampleSlots {

NotchSamples tour(const GuidedTourSamples::Content& content)
{
    NotchSamples slots;
    slots.set<MusicSampleSlot>(content.nowPlaying);
    slots.set<CalendarSampleSlot>(content.calendarEvents);
    slots.set<ClipboardSampleSlot>(content.clipboardItems);
    TraySampleSlot::Value files;
    for (const GuidedTourSampleFile& file : content.trayFiles)
        files.push_back({file.name, file.subtitle, file.icon});
    slots.set<TraySampleSlot>(std::move(files));
    return slots;
}

NotchSamples shareCard(const QDateTime& now, bool sampleTrack)
{
    NotchSamples slots;
    slots.set<CalendarSampleSlot>(GuidedTourSamples::makeCalendarEvents(now));
    // With sampleTrack false the music slot stays unset, which is different from setting an empty
    // track.
    if (sampleTrack)
        slots.set<MusicSampleSlot>(GuidedTourSamples::makeNowPlaying());
    return slots;
}

} // namespace lumrik::NotchSampleSlots
