#pragma once

#include <QString>

namespace lumrik {

// A short interface sound: an event id of the desktop's sound theme.
struct EventSound {
    QString eventId;
    // Spoken by accessibility tools in place of the sound; may be empty.
    QString description;
    bool operator==(const EventSound&) const = default;
};

// Plays interface sounds, fire and forget: play() returns at once and never blocks the caller. A sound
// that cannot be played is skipped silently.
class EventSoundPlayer {
public:
    virtual ~EventSoundPlayer() = default;
    virtual void play(const EventSound& sound) = 0;

    // The real player: libcanberra over the freedesktop sound theme, on a worker thread of its own.
    static EventSoundPlayer& shared();
};

} // namespace lumrik
