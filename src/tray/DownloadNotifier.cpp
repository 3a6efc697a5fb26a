#include "tray/DownloadNotifier.h"
#include "platform/SharedInstance.h"

#include "platform/UserDefaults.h"
#include "settings/SettingsManager.h"

namespace lumrik {

DownloadNotifier& DownloadNotifier::shared()
{
    return sharedInstance<DownloadNotifier>();
}

void DownloadNotifier::setEnabled(bool enabled)
{
    if (!m_isEnabled.set(enabled))
        return;
    UserDefaults::standard().set(QStringLiteral("downloadNotificationsEnabled"), enabled);
    updateWatching();
}

void DownloadNotifier::updateWatching()
{
    // The folder watcher itself comes with the file tray; until then nothing is watched.
    m_watching = false;
}

void DownloadNotifier::followOnboarding(SettingsManager& settings)
{
    if (m_isStarted)
        return;
    m_isStarted = true;
    m_settingsObserver.follow([this, &settings] {
        m_isOnboarded = settings.onboardingCompleted();
        updateWatching();
    });
}

} // namespace lumrik
