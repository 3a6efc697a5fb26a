#pragma once

#include "notch/NotchNotificationSoundChoice.h"

namespace lumrik {

// Plays a notification sound once, fire and forget; None plays nothing. Used by the notification centre
// and by the sound picker's preview.
class NotchNotificationSoundPlayer {
public:
    virtual ~NotchNotificationSoundPlayer() = default;
    virtual void play(NotchNotificationSoundChoice choice) = 0;

    // The program's player, over the desktop's event sounds.
    static NotchNotificationSoundPlayer& shared();
};

} // namespace lumrik
