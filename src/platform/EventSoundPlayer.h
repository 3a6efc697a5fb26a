#pragma once

#include <QByteArray>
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

    // Where the real player sends its sounds: a sound server where one listens (PULSE_SERVER, or the
    // server's socket in the runtime folder; PipeWire's pulse server counts), else straight to the sound
    // card where the kernel lists one (the text of /proc/asound/cards), else nowhere, so that a machine
    // without sound prints nothing (the sound card library writes its errors to the terminal).
    enum class Output { SoundServer, SoundCard, None };
    static Output chooseOutput(bool soundServerListens, const QByteArray& soundCards);
};

} // namespace lumrik
