/*
 * Turns a sound choice into a desktop theme event and plays it unless one of the checks in play()
 * asks for silence.
 */
#include "notch/NotchNotificationSoundPlayer.h"

#include "platform/DesktopSoundSettings.h"
#include "platform/EventSoundPlayer.h"

#include <QGuiApplication>

namespace lumrik {

bool SystemNotchNotificationSoundPlayer::isTestPlatform()
{
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

bool SystemNotchNotificationSoundPlayer::uiSoundsEnabled() const
{
    return m_settings.eventSoundsEnabled();
}

void SystemNotchNotificationSoundPlayer::play(NotchNotificationSoundChoice choice)
{
    const auto eventId = NotchNotificationSoundChoices::themeEventId(choice);
    // The missing id is tested first, since the id is dereferenced below; the desktop setting is
    // asked anew on every play.
    if (!eventId || (m_silentOnTestPlatform && isTestPlatform()) || !uiSoundsEnabled())
        return;
    m_player.play({*eventId, NotchNotificationSoundChoices::displayName(choice)});
}

} // namespace lumrik
