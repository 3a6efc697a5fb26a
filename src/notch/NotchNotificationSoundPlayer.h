#pragma once

#include "settings/NotchNotificationSoundChoice.h"

namespace lumrik {

class DesktopSoundSettings;
class EventSoundPlayer;

// Plays a notification sound once, fire and forget; None plays nothing. Used by the notification centre
// and by the sound picker's preview.
class NotchNotificationSoundPlayer {
public:
    virtual ~NotchNotificationSoundPlayer() = default;
    virtual void play(NotchNotificationSoundChoice choice) = 0;

    // The program's player, over the desktop's event sounds.
    static NotchNotificationSoundPlayer& shared();
};

// Plays the choice as an interface sound of the desktop's sound theme. Silent for None, while the desktop
// has event sounds switched off, and under the test platform (offscreen), where no one listens.
class SystemNotchNotificationSoundPlayer final : public NotchNotificationSoundPlayer {
public:
    SystemNotchNotificationSoundPlayer(EventSoundPlayer& player, const DesktopSoundSettings& settings,
                                       bool silentOnTestPlatform = true)
        : m_player(player), m_settings(settings), m_silentOnTestPlatform(silentOnTestPlatform)
    {}
    void play(NotchNotificationSoundChoice choice) override;
    // Whether the user allows interface sounds; the settings page also reads it to explain the silence.
    bool uiSoundsEnabled() const;
    static bool isTestPlatform();

private:
    EventSoundPlayer& m_player;
    const DesktopSoundSettings& m_settings;
    bool m_silentOnTestPlatform;
};

} // namespace lumrik
